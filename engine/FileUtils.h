#pragma once
// File utilities: the resource root and its search paths, full-path lookup, whole-file reads,
// the writable folder, files and directories, and an atomic file writer.
//
// Relative names are looked up under the resource root (default "assets", relative to the
// working directory) in each search path in order; "./" (or "" or ".") is the root itself and
// an absolute search path is used as it stands. With no search paths the root alone is
// searched. Absolute names pass through unchanged.
//
// Thread safety: getInstance, fullPathForFilename, isFileExist, getFileData, getContents,
// getStringFromFile, readFile, getWritablePath and the popup flag may be called from any
// thread (the settings are guarded by a mutex; the file system is read outside it). The
// setters and destroyInstance belong to the engine thread.
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Deletes the singleton (tests; no other thread may use it then); the next getInstance
    // starts from the defaults.
    static void destroyInstance();

    void setResourceRoot(const std::string& root);
    std::string getResourceRoot() const;

    // Replaces the search paths; they are kept in exactly this order.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Appends one search path (at the end of the order).
    void addSearchPath(const std::string& path);
    std::vector<std::string> getSearchPaths() const;

    // The first existing file for `name` in search-path order. An absolute name is returned as
    // it is. When no match exists the name is returned as given, so the caller's open fails
    // on that name (and logs it) instead of on an invented path.
    std::string fullPathForFilename(const std::string& name) const;

    // True when `name` resolves to an existing regular file.
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);

    // The whole file, binary. Returns a new[] buffer the caller frees with delete[] and its
    // size in *size; null (and *size 0) when the file is missing or unreadable. An empty file
    // gives a non-null buffer of size 0.
    unsigned char* getFileData(const std::string& name, unsigned long* size) const;
    // The whole file into *out; false (out untouched) when missing or unreadable.
    bool getContents(const std::string& name, std::string* out) const;
    // The whole file as a string; empty when missing.
    std::string getStringFromFile(const std::string& name) const;
    // The whole file at `path` as it stands: a path already resolved (or one in the writable
    // folder) is not looked up over the search paths again. False (out untouched) when
    // missing or unreadable.
    static bool readFile(const std::string& path, std::string* out);

    // The folder for files the application writes; always ends in "/". Created when set.
    // Default: "writable/" under the working directory (created on first use).
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Files and directories (paths as given, not resolved over the search paths).
    // createDirectory makes missing parents too; removeDirectory removes the whole tree.
    bool createDirectory(const std::string& path) const;
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    // Names (not paths) of the entries of a directory, sorted, without "." and "..".
    std::vector<std::string> listDirectory(const std::string& path) const;
    // Size in bytes of a file (path as given), -1 when missing.
    long long getFileSize(const std::string& path) const;

    // Writes `path` so that it holds either its old or its whole new contents, never a part:
    // a temporary file "<path>.tmpXXXXXX" in the same folder is written, synced and renamed
    // over `path`. Returns false (and logs) when any step fails; the old file is then left as
    // it was.
    static bool writeFileAtomically(const std::string& path, const void* data, std::size_t size);
    static bool writeFileAtomically(const std::string& path, const std::string& contents);
    // Removes, in `folder` and its sub-folders (symbolic links are not followed), the
    // temporary files of writeFileAtomically that were last changed before this process
    // started: what writes cut short by a kill left behind. Writes of this process are never
    // touched. Returns the number of files removed. setWritablePath sweeps the folder it sets.
    static int sweepStaleTemporaryFiles(const std::string& folder);

    // Opens `path` for reading ("rb") only when it is a regular file: a named pipe, device or
    // folder in its place is refused without blocking (an open of a pipe would wait for a
    // writer for ever). Null when missing or refused. Every file read of the library goes
    // through this check.
    static std::FILE* openRegularFile(const std::string& path);

    // Whether failed file reads in the application show a notification box. Default on.
    bool isPopupNotify() const;
    void setPopupNotify(bool notify);

private:
    FileUtils();
    static std::string joinPath(const std::string& dir, const std::string& name);
    static std::string searchDirectory(const std::string& root, const std::string& searchPath);

    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::string root_;
    std::vector<std::string> searchPaths_;
    mutable std::string writablePath_;
    mutable bool writableCreated_ = false;
    bool popupNotify_ = true;
};

}  // namespace engine
