#pragma once
// The local store and the external resource folder.
//
// The external resource folder holds the files the application writes and keeps (the local
// store, external configuration files, downloads). ZorvLocalData keeps small player values
// as entries of section "LOCAL_DATA_INFO" of "local_data.conf" in that folder, through the
// configuration functions; when the folder is the engine's writable folder it uses the
// engine's settings store instead. Values change in memory; flush() writes them (a temporary
// file renamed into place). Engine thread only.
#include <string>

// The external resource folder, ending in "/"; empty until first needed.
extern std::string g_strExternalResourcePath;

// The folder followed by `name` (no separator added), or the folder alone for a null name.
// When none is stored yet, asks the device service (GetSDResPath) and stores its answer; with
// no answer the engine's writable folder is used.
std::string GetExternalResourcePath(const char* name);

// Stores `path` (a "/" is added when it lacks one); when it differs from the engine's
// writable folder, creates it and its missing parents (CheckLocalDir).
void SetExternalResourcePath(const char* path);

// Creates the folders of `path`: "\" is read as "/", every prefix ending in "/" (a leading
// "/" alone excepted) that is missing is created, with permissions 0777, from the deepest
// existing one down, logging "%s  no exsit --  create !" for each. False when a creation
// fails, true otherwise (also when everything exists).
bool CheckLocalDir(std::string path);

class ZorvLocalData {
public:
    // The singleton, created on the first call; `prefix` (first call only) makes the file
    // "<prefix>_local_data.conf".
    static ZorvLocalData* sharedLocalData(const char* prefix = nullptr);
    // Deletes the singleton without flushing (tests); the next call creates it again.
    static void destroyInstance();

    // The entry's decimal value; `def` when missing or empty.
    int getIntegerForKey(const char* key, int def);
    std::string getStringForKey(const char* key, const std::string& def);
    // Replace or append the entry, in memory.
    void setIntegerForKey(const char* key, int value);
    void setStringForKey(const char* key, const std::string& value);
    // Writes the file (or flushes the engine's settings store). False when the write failed;
    // the values then stay in memory.
    bool flush();
    // Drops the cached file so that the next read takes it from disk again; unflushed changes
    // are lost. Nothing to do in settings-store mode.
    void reset();

    bool IsUseUserDefault() const { return bUseUserDefault; }
    const std::string& GetFileName() const { return m_strFileName; }

private:
    explicit ZorvLocalData(const char* prefix);

    std::string m_strFileName;
    bool bUseUserDefault = false;
};

extern ZorvLocalData* g_pLocalData;
