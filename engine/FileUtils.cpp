/*
 * Finds, reads, writes and removes files through one shared object. Resource names are resolved
 * against the root and the search paths, then read whole through a descriptor that is checked to
 * be a regular file. Writes go to a temporary file that is renamed over the target, and setting
 * the writable folder sweeps up temporaries left by earlier runs. The settings are guarded by
 * mutex_, which is released before the disk is touched; creation and destruction of the shared
 * object have a mutex of their own.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileUtils* g_instance = nullptr;

// When this process started (the library's load): temporary files older than this belong to
// an earlier run.
timespec processStart() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}
// Wall-clock time, because it is compared with file modification times.
const timespec g_processStart = processStart();

const char kTempTag[] = ".tmp";
const std::size_t kTempTagLength = sizeof kTempTag - 1;
const std::size_t kTempRandomLength = 6;  // the XXXXXX of mkstemp
const int kSweepDepth = 16;

// "<name>.tmpXXXXXX" as writeFileAtomically names its temporary files.
bool isTemporaryName(const std::string& name) {
    // At least one character must precede the tag, and the check keeps the subtraction below from
    // wrapping. In "save.dat.tmpAb12Cd", 18 characters long, the tag starts at 18 - 4 - 6 = 8.
    if (name.size() <= kTempTagLength + kTempRandomLength) return false;
    std::size_t tag = name.size() - kTempTagLength - kTempRandomLength;
    if (name.compare(tag, kTempTagLength, kTempTag) != 0) return false;
    for (std::size_t i = tag + kTempTagLength; i < name.size(); ++i) {
        char c = name[i];
        bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

// Strictly earlier: a file stamped at the very moment of the start counts as this run's and stays.
bool changedBeforeProcessStart(const struct stat& st) {
    if (st.st_mtim.tv_sec != g_processStart.tv_sec) return st.st_mtim.tv_sec < g_processStart.tv_sec;
    return st.st_mtim.tv_nsec < g_processStart.tv_nsec;
}

// Collects the names and closes the folder before it removes or descends, so deletions do not
// disturb the listing and only one folder is open at a time however deep the recursion goes.
int sweepFolder(const std::string& folder, int depth) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : names) {
        std::string path = folder.back() == '/' ? folder + name : folder + "/" + name;
        struct stat st {};
        // lstat does not follow links, so the sweep neither enters a linked folder nor removes a
        // link that has a temporary-looking name. An entry that has vanished meanwhile is skipped.
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            // The starting folder has depth 0. Files in a folder at depth 16 are still swept, but
            // its subfolders are not.
            if (depth < kSweepDepth) removed += sweepFolder(path, depth + 1);
        } else if (S_ISREG(st.st_mode) && isTemporaryName(name) && changedBeforeProcessStart(st)) {
            if (::unlink(path.c_str()) == 0) {
                ++removed;
            } else {
                log("FileUtils::sweepStaleTemporaryFiles: cannot remove [%s]: %s", path.c_str(), std::strerror(errno));
            }
        }
    }
    return removed;
}

// Opens `path` read-only when it is a regular file; -1 otherwise. O_NONBLOCK keeps the open
// of a named pipe from waiting for a writer; it is cleared again for the reads.
int openRegularDescriptor(const std::string& path) {
    if (path.empty()) return -1;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    // Checks the open descriptor and not the path, so the answer is about the very file that will
    // be read. A directory opens read-only without error and is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log("FileUtils: [%s] is not a regular file; not read", path.c_str());
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}
std::mutex g_instanceMutex;  // workers may be the first to ask for the instance

// stat follows links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withTrailingSlash(std::string path) {
    if (path.empty()) return "./";
    if (path.back() != '/') path += '/';
    return path;
}

// Reads the whole file at `path` (already resolved) into `out`.
bool readWholeFile(const std::string& path, std::string* out) {
    int fd = openRegularDescriptor(path);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    std::string data;
    // The size is only a hint to avoid regrowth. The loop reads until end of file, so a file that
    // changes length meanwhile does not depend on it.
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Reached only after a complete read; on any failure the caller's string keeps its old
    // contents.
    out->swap(data);
    return true;
}

// write may take fewer bytes than offered, so the loop goes on with the rest: of 10000 bytes with
// 4096 taken, 5904 remain. A call interrupted by a signal is repeated. Size 0 succeeds without a
// write.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils::FileUtils() : root_("assets") {}

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance = new FileUtils();
    return g_instance;
}

// Pointers obtained earlier from getInstance are invalid afterwards. The next getInstance builds a
// new object with default settings, so root and search paths must be set again.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

void FileUtils::setResourceRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = root;
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return root_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.push_back(path);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir == ".") return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// With root "assets", "./ui" becomes "assets/ui" and "./" becomes "assets". An absolute search
// path is used as it is, without the root.
std::string FileUtils::searchDirectory(const std::string& root, const std::string& searchPath) {
    if (isAbsolutePath(searchPath)) return searchPath;
    std::string sub = searchPath;
    while (sub.size() >= 2 && sub.compare(0, 2, "./") == 0) sub.erase(0, 2);
    if (sub.empty() || sub == ".") return root;
    return joinPath(root, sub);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || isAbsolutePath(name)) return name;
    std::string root;
    std::vector<std::string> paths;
    {
        // Copies root and paths together, so the search sees one consistent pair and the file
        // checks below run without the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        root = root_;
        paths = searchPaths_;
    }
    // Without search paths the root itself is searched.
    if (paths.empty()) paths.push_back("./");
    for (const std::string& p : paths) {
        std::string candidate = joinPath(searchDirectory(root, p), name);
        // The first match wins, so the order of the search paths decides between files of the same
        // name.
        if (isRegularFile(candidate)) return candidate;
    }
    // Nothing matched: the name comes back unchanged, and a later open takes it relative to the
    // working directory. The result alone therefore does not tell whether the file exists.
    return name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return isRegularFile(fullPathForFilename(name));
}

bool FileUtils::isDirectoryExist(const std::string& path) const { return isDirectory(path); }

// The caller owns the returned array and frees it with delete[]. Null means the read failed, and
// size is then 0; an empty file gives a non-null array with size 0.
unsigned char* FileUtils::getFileData(const std::string& name, unsigned long* size) const {
    if (size) *size = 0;
    std::string data;
    if (!getContents(name, &data)) return nullptr;
    auto* buffer = new unsigned char[data.size() + 1];
    std::memcpy(buffer, data.data(), data.size());
    if (size) *size = static_cast<unsigned long>(data.size());
    return buffer;
}

bool FileUtils::getContents(const std::string& name, std::string* out) const {
    return readFile(fullPathForFilename(name), out);
}

// Takes the path as it stands, without the search that getContents does first.
bool FileUtils::readFile(const std::string& path, std::string* out) { return out && readWholeFile(path, out); }

// Returns an empty string for a failed read as well as for an empty file; getContents tells the
// two apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string data;
    getContents(name, &data);
    return data;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::string dir = withTrailingSlash(path);
    if (!createDirectory(dir)) log("FileUtils::setWritablePath: cannot create [%s]", dir.c_str());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        writablePath_ = dir;
        // Set even when the folder could not be created, so getWritablePath does not try again.
        writableCreated_ = true;
    }
    int swept = sweepStaleTemporaryFiles(dir);
    if (swept > 0) log("FileUtils::setWritablePath: removed %d stale temporary files under [%s]", swept, dir.c_str());
}

std::string FileUtils::getWritablePath() const {
    std::string dir;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writablePath_.empty()) writablePath_ = "writable/";
        if (writableCreated_) return writablePath_;
        // Set under the lock, so only one caller goes on to create the folder; the disk work then
        // happens outside the lock.
        writableCreated_ = true;
        dir = writablePath_;
    }
    if (!createDirectory(dir)) log("FileUtils::getWritablePath: cannot create [%s]", dir.c_str());
    return dir;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    if (isDirectory(path)) return true;
    // Create each missing prefix from the top down.
    std::size_t pos = 0;
    for (;;) {
        // The search starts at index 1, which skips the slash of an absolute path: "/a/b" yields
        // "/a", then "/a/b". The last round finds no slash, and substr then returns the whole
        // path.
        pos = path.find('/', pos + 1);
        std::string prefix = path.substr(0, pos);
        if (!prefix.empty() && !isDirectory(prefix)) {
            // EEXIST is accepted because another thread or process may create the folder after the
            // check. If a plain file holds the name, the final isDirectory reports the failure.
            if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
                log("FileUtils::createDirectory: mkdir [%s] failed: %s", prefix.c_str(), std::strerror(errno));
                return false;
            }
        }
        if (pos == std::string::npos) break;
    }
    return isDirectory(path);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
    // lstat keeps links from being followed: a link, like a plain file, is itself unlinked and its
    // target stays.
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    bool ok = true;
    for (const std::string& entry : listDirectory(path)) {
        std::string child = joinPath(path, entry);
        struct stat cst {};
        if (::lstat(child.c_str(), &cst) != 0) continue;
        if (S_ISDIR(cst.st_mode)) {
            // The removal stands before "&& ok" so that it still runs after an earlier failure. As
            // much as possible is deleted, and the result is false if any part failed.
            ok = removeDirectory(child) && ok;
        } else {
            ok = ::unlink(child.c_str()) == 0 && ok;
        }
    }
    return ::rmdir(path.c_str()) == 0 && ok;
}

bool FileUtils::removeFile(const std::string& path) const {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

// An existing file at the new name is replaced. The rename fails when the two paths lie on
// different file systems.
bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> FileUtils::listDirectory(const std::string& path) const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes the result repeatable. A folder that cannot be
    // opened yields the same empty list as an empty one.
    std::sort(names.begin(), names.end());
    return names;
}

long long FileUtils::getFileSize(const std::string& path) const {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// The temporary file lies beside the target, so the rename stays within one file system and
// replaces the target in one step: readers see the old contents or the new, never a mixture.
bool FileUtils::writeFileAtomically(const std::string& path, const void* data, std::size_t size) {
    if (path.empty() || (size > 0 && !data)) return false;
    std::size_t slash = path.rfind('/');
    // The folder is needed for the sync at the end: "save/a.dat" gives "save", "a.dat" gives ".",
    // and "/a.dat" gives an empty string that becomes "/".
    std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    if (dir.empty()) dir = "/";
    std::string tmpl = path + ".tmpXXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    // The same buffer then names the file for the rename or the removal.
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    int fd = ::mkstemp(tmpName.data());
    if (fd < 0) {
        log("FileUtils::writeFileAtomically: cannot create a temporary file for [%s]: %s", path.c_str(),
            std::strerror(errno));
        return false;
    }
    // mkstemp creates the file for its owner only, hence the change of mode. The data is synced
    // before the rename; otherwise a crash could leave the final name on incomplete contents.
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, static_cast<const unsigned char*>(data), size) &&
              ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even after a
    // failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmpName.data(), path.c_str()) != 0) ok = false;
    if (!ok) {
        log("FileUtils::writeFileAtomically: writing [%s] failed: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmpName.data());
        return false;
    }
    // Make the rename itself durable.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened does not turn the result
    // into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& contents) {
    return writeFileAtomically(path, contents.data(), contents.size());
}

int FileUtils::sweepStaleTemporaryFiles(const std::string& folder) {
    if (folder.empty()) return 0;
    return sweepFolder(folder, 0);
}

std::FILE* FileUtils::openRegularFile(const std::string& path) {
    int fd = openRegularDescriptor(path);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    // On success the stream owns the descriptor and the caller's fclose closes it; only when
    // fdopen fails must it be closed here.
    if (!file) ::close(fd);
    return file;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return popupNotify_;
}

void FileUtils::setPopupNotify(bool notify) {
    std::lock_guard<std::mutex> lock(mutex_);
    popupNotify_ = notify;
}

}  // namespace engine
