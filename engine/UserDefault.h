#pragma once
// The settings store: small typed values under string keys, kept in the file
// "engine_settings.txt" in the writable folder.
//
// The file is read when the instance is created (from the writable folder of that moment).
// Setters change memory only; flush() writes the file (temporary file + rename), and
// destroyInstance() flushes too. A missing, damaged or truncated file reads as empty (logged).
// A value stored as one type and read as another gives the default unless it parses as that
// type. Engine thread only.
#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Flushes pending changes and deletes the singleton; the next getInstance reads the file.
    static void destroyInstance();
    // Full path of the settings file in the current writable folder.
    static std::string getFilePath();

    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    float getFloatForKey(const char* key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const char* key, double defaultValue = 0.0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // Writes the values to the file when anything changed since the last write.
    // Returns false when the write failed (the values stay in memory, still pending).
    bool flush();

    // Serialised form of a set of values, and its reader (false: damaged; *out untouched).
    static std::string encode(const std::map<std::string, std::string>& values);
    static bool decode(const std::string& text, std::map<std::string, std::string>* out);

private:
    UserDefault();
    const std::string* find(const char* key) const;
    void set(const char* key, std::string value);

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace engine
