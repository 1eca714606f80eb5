/*
 * Lists a zip archive once at open and later reads single entries into memory through minizip.
 * open walks the central directory and fills entries_ and positions_ in step, so one index serves
 * both; readEntry looks the name up and jumps straight to the saved position. file_ is set only
 * after the whole list was read, so a failed open leaves the object closed and empty.
 */
#include "engine/ZipArchive.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <unzip.h>

#include <algorithm>

namespace engine {
namespace {
// An archive claiming more entries than this is refused rather than listed.
const std::size_t kMaxEntries = 200000;
const std::size_t kMaxNameLength = 4096;
}  // namespace

ZipArchive::~ZipArchive() { close(); }

void ZipArchive::close() {
    if (file_) unzClose(static_cast<unzFile>(file_));
    file_ = nullptr;
    entries_.clear();
    positions_.clear();
    path_.clear();
}

bool ZipArchive::open(const std::string& path) {
    close();
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // The zip reader opens the path itself: a pipe in its place would hold it for ever.
    if (FileUtils::getInstance()->getFileSize(full) < 0) {
        log("ZipArchive::open: [%s] is missing or not a regular file", full.c_str());
        return false;
    }
    unzFile zf = unzOpen64(full.c_str());
    if (!zf) {
        log("ZipArchive::open: [%s] is missing or not a zip archive", full.c_str());
        return false;
    }
    // The extra byte leaves room for a terminator after the longest accepted name.
    std::vector<char> name(kMaxNameLength + 1);
    int rc = unzGoToFirstFile(zf);
    while (rc == UNZ_OK) {
        unz_file_info64 info{};
        // The entry limit is tested before the push, so exactly 200000 entries pass and one more
        // makes the archive count as damaged.
        if (unzGetCurrentFileInfo64(zf, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            info.size_filename > kMaxNameLength || entries_.size() >= kMaxEntries) {
            rc = UNZ_BADZIPFILE;
            break;
        }
        unz64_file_pos pos{};
        if (unzGetFilePos64(zf, &pos) != UNZ_OK) {
            rc = UNZ_BADZIPFILE;
            break;
        }
        ZipEntry entry;
        entry.name.assign(name.data(), info.size_filename);
        entry.size = info.uncompressed_size;
        entry.compressedSize = info.compressed_size;
        entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
        entries_.push_back(std::move(entry));
        positions_.push_back(Position{pos.pos_in_zip_directory, pos.num_of_file, (info.flag & 1u) != 0});
        rc = unzGoToNextFile(zf);
    }
    // Only the end-of-list code means that the walk was complete; any other code discards the
    // partial list.
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        log("ZipArchive::open: [%s] has a damaged entry list (code %d)", full.c_str(), rc);
        unzClose(zf);
        entries_.clear();
        positions_.clear();
        return false;
    }
    file_ = zf;
    path_ = full;
    return true;
}

int ZipArchive::findEntry(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool ZipArchive::readEntry(const std::string& name, std::vector<unsigned char>* out, std::size_t maxSize) {
    if (!out) return false;
    out->clear();
    int index = findEntry(name);
    if (!file_ || index < 0) {
        log("ZipArchive::readEntry: no entry [%s] in [%s]", name.c_str(), path_.c_str());
        return false;
    }
    const ZipEntry& entry = entries_[static_cast<std::size_t>(index)];
    const Position& where = positions_[static_cast<std::size_t>(index)];
    if (entry.isDirectory || where.encrypted) {
        log("ZipArchive::readEntry: entry [%s] is %s", name.c_str(), entry.isDirectory ? "a directory" : "encrypted");
        return false;
    }
    unzFile zf = static_cast<unzFile>(file_);
    // Seeking by saved position reads the very entry findEntry chose, which is the first one when
    // names repeat.
    unz64_file_pos pos{where.directoryOffset, where.fileNumber};
    if (unzGoToFilePos64(zf, &pos) != UNZ_OK || unzOpenCurrentFile(zf) != UNZ_OK) {
        log("ZipArchive::readEntry: cannot open entry [%s]", name.c_str());
        return false;
    }
    out->reserve(static_cast<std::size_t>(std::min<uint64_t>(entry.size, maxSize)));
    unsigned char chunk[65536];
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zf, chunk, sizeof chunk);
        if (n < 0) {
            log("ZipArchive::readEntry: entry [%s] is damaged (code %d)", name.c_str(), n);
            ok = false;
            break;
        }
        if (n == 0) break;
        // The cap is applied to bytes actually inflated, since the declared size may be too small.
        // With maxSize 100000, a first chunk of 65536 is kept, and a second full one would make
        // 131072, so the read fails.
        if (out->size() + static_cast<std::size_t>(n) > maxSize) {
            log("ZipArchive::readEntry: entry [%s] is larger than %zu bytes", name.c_str(), maxSize);
            ok = false;
            break;
        }
        out->insert(out->end(), chunk, chunk + n);
    }
    // This runs after a failed read too, to release the open entry. minizip reports a CRC mismatch
    // here, once all the data has been read, so success is not known before this call.
    int closeRc = unzCloseCurrentFile(zf);
    if (ok && closeRc != UNZ_OK) {
        log("ZipArchive::readEntry: entry [%s] fails its check (code %d)", name.c_str(), closeRc);
        ok = false;
    }
    if (!ok) {
        // clear alone would keep the capacity; shrink_to_fit asks for the memory to be released as
        // well.
        out->clear();
        out->shrink_to_fit();
    }
    return ok;
}

}  // namespace engine
