/*
 * Builds a zip on disk entry by entry; ZipBytes does so at a temporary path, reads the result back
 * and deletes it. A failing entry ends the loop, but the archive is still closed, which releases
 * minizip's handle.
 */
#include "support/ZipMaker.h"

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zipmaker {

bool WriteZip(const std::string& path, const Entries& entries) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    bool ok = true;
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        const bool directory = !entry.first.empty() && entry.first.back() == '/';
        if (zipOpenNewFileInZip64(zf, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  directory ? 0 : Z_DEFLATED, directory ? 0 : Z_DEFAULT_COMPRESSION, 0) != ZIP_OK) {
            ok = false;
            break;
        }
        // An empty entry skips the write: opening and closing it already stores a zero-length
        // member.
        if (!entry.second.empty() &&
            zipWriteInFileInZip(zf, entry.second.data(), static_cast<unsigned>(entry.second.size())) != ZIP_OK) {
            ok = false;
        }
        if (zipCloseFileInZip(zf) != ZIP_OK) ok = false;
        if (!ok) break;
    }
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    return ok;
}

std::string ZipBytes(const Entries& entries) {
    char path[] = "/tmp/gc_zip_XXXXXX";
    // mkstemp creates the file to reserve a unique name; the descriptor is closed at once because
    // WriteZip opens the path itself.
    int fd = mkstemp(path);
    if (fd < 0) return std::string();
    close(fd);
    std::string bytes;
    if (WriteZip(path, entries)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        bytes = all.str();
    }
    std::remove(path);
    return bytes;
}

}  // namespace zipmaker
