#pragma once
// Reading of zip archives (on minizip): the entries with names, sizes and directory flags,
// and whole-entry reads into memory under a size cap. The archive file stays open until
// close() or destruction. One object is used by one thread at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ZipEntry {
    std::string name;             // as stored, "/"-separated
    uint64_t size = 0;            // uncompressed size the archive declares
    uint64_t compressedSize = 0;  // as the archive declares
    bool isDirectory = false;     // name ends in "/"
};

class ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens the archive (the name is resolved through FileUtils) and reads its entry list.
    // False (logged) when the file is missing or not a readable archive.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return file_ != nullptr; }

    // The entries in archive order; empty when closed.
    const std::vector<ZipEntry>& entries() const { return entries_; }
    // Index of the first entry with that name, or -1.
    int findEntry(const std::string& name) const;

    // Reads the whole entry into *out. False (logged; *out emptied) when the entry is missing,
    // a directory, encrypted, larger than maxSize once inflated, or damaged (CRC mismatch).
    // The declared size is never trusted for allocation beyond maxSize.
    bool readEntry(const std::string& name, std::vector<unsigned char>* out, std::size_t maxSize);

private:
    struct Position {
        uint64_t directoryOffset = 0;
        uint64_t fileNumber = 0;
        bool encrypted = false;
    };

    void* file_ = nullptr;  // unzFile
    std::string path_;
    std::vector<ZipEntry> entries_;
    std::vector<Position> positions_;
};

}  // namespace engine
