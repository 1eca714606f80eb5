// ZorvUnZip: unpacking of downloaded archives (declared with the downloader).
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipArchive.h"
#include "framework/net/ZorvFileDowndloader.h"

#include <atomic>
#include <string>
#include <vector>

const uint64_t ZorvUnZip::kMaxEntrySize;
const uint64_t ZorvUnZip::kMaxTotalSize;

namespace {
bool WriteWhole(const std::string& path, const void* data, std::size_t size) {
    return engine::FileUtils::writeFileAtomically(path, data, size);
}
std::atomic<ZorvUnZip::FileWriter> g_writer{&WriteWhole};
}  // namespace

void ZorvUnZip::SetFileWriter(FileWriter writer) { g_writer = writer ? writer : &WriteWhole; }

ZorvUnZip::ZorvUnZip(uint64_t maxEntrySize, uint64_t maxTotalSize)
    : m_uMaxEntrySize(maxEntrySize), m_uMaxTotalSize(maxTotalSize) {}

int ZorvUnZip::UnZip(const char* zipPath, const char* destDir) {
    if (!zipPath || !*zipPath) return UNZIP_OPEN;
    const std::string zip(zipPath);
    std::string dest;
    if (destDir && *destDir) {
        dest = destDir;
    } else {
        std::size_t slash = zip.rfind('/');
        if (slash != std::string::npos) dest = zip.substr(0, slash + 1);
    }
    if (!dest.empty() && dest.back() != '/' && dest.back() != '\\') dest += '/';

    engine::ZipArchive archive;
    if (!archive.open(zip)) return UNZIP_OPEN;
    const std::vector<engine::ZipEntry>& entries = archive.entries();
    if (entries.empty()) {
        engine::log("ZorvUnZip::UnZip: [%s] holds no entry", zipPath);
        return UNZIP_FIRST_ENTRY;
    }
    // Every name and size is judged before anything is written.
    uint64_t total = 0;
    for (const engine::ZipEntry& entry : entries) {
        if (entry.isDirectory && entry.size == 0) continue;
        if (entry.isDirectory || !ZorvFileDowndloader::IsSafeRelativePath(entry.name)) {
            engine::log("ZorvUnZip::UnZip: [%s] has the refused entry [%s]", zipPath, entry.name.c_str());
            return UNZIP_REFUSED;
        }
        total += entry.size;
        if (entry.size > m_uMaxEntrySize || total > m_uMaxTotalSize) {
            engine::log("ZorvUnZip::UnZip: [%s] entry [%s] goes over the size limits", zipPath, entry.name.c_str());
            return UNZIP_REFUSED;
        }
    }
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::vector<unsigned char> data;
    for (const engine::ZipEntry& entry : entries) {
        ZorvThread::Sleep(1);
        if (entry.isDirectory) continue;
        // The declared size is the cap: an entry that inflates to more is damaged.
        if (!archive.readEntry(entry.name, &data, static_cast<std::size_t>(entry.size)) || data.size() != entry.size) {
            engine::log("ZorvUnZip::UnZip: cannot read [%s] of [%s] whole", entry.name.c_str(), zipPath);
            return UNZIP_READ_ENTRY;
        }
        const std::string path = dest + entry.name;
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos && slash > 0 && !fu->createDirectory(path.substr(0, slash))) {
            return UNZIP_MAKE_DIR;
        }
        if (!g_writer.load()(path, data.data(), data.size())) return UNZIP_WRITE;
    }
    return UNZIP_OK;
}
