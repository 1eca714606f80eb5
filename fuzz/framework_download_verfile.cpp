// The resource update's version-file reader fed arbitrary files. A file it accepts lists only
// paths that stay inside the update folder, each with a 32-character digest; a refused file
// yields no entry.
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/store/ZorvFileTools.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZorvFileTools reader = ZorvFileTools::FromMemory(data, size);
    std::vector<VerFileEntry> entries;
    const bool valid = ZorvFileDowndloader::ParseVersionFile(reader, &entries);
    if (!valid && !entries.empty()) std::abort();
    for (const VerFileEntry& entry : entries) {
        if (entry.strMD5.size() != 32 || !ZorvFileDowndloader::IsSafeRelativePath(entry.strPath)) std::abort();
        if (entry.strPath.find("..") != std::string::npos) {
            // ".." is allowed only inside a longer segment ("a..b"), never as one.
            const std::string wrapped = "/" + entry.strPath + "/";
            if (wrapped.find("/../") != std::string::npos) std::abort();
        }
    }
    return 0;
}
