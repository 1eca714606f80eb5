// Fuzzes the scrambled-image reader on bytes read whole (package files) and on a file of the
// file system.
#include "engine/Log.h"
#include "framework/ui/ZorvEncImageLoader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    // The process id keeps fuzzers running in parallel from overwriting each other's file.
    static const std::string path = "/tmp/gc_fuzz_encimage_" + std::to_string(getpid()) + ".png";

    unsigned long length = static_cast<unsigned long>(size);
    // An empty input still gets a one-byte allocation, while length stays 0.
    unsigned char* bytes = new unsigned char[size > 0 ? size : 1];
    if (size > 0) std::memcpy(bytes, data, size);
    // The returned pointer replaces bytes, and only that one is freed here; length is passed by
    // address so the call can change it.
    bytes = ZorvEncImageLoader::CheckAndroidFile(bytes, &length);
    delete[] bytes;

    if (std::FILE* fp = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, fp);
        std::fclose(fp);
        unsigned char* image = ZorvEncImageLoader::GetImageData(path.c_str(), &length);
        // A null result needs no test, as delete[] ignores it.
        delete[] image;
        std::remove(path.c_str());
    }
    return 0;
}
