#pragma once
// Helpers of the application-scene tests: launch records as hex text, a scriptable device
// service, and child lookups.
#include "engine/Node.h"
#include "framework/platform/OsApiCommon.h"
#include "framework/scene/UserLoginData.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace spinetest {

inline UserLoginData Record(int gameId, int userId) {
    UserLoginData r;
    std::memset(&r, 0, sizeof r);
    r.iGameID = gameId;
    r.iUserID = userId;
    return r;
}

// The record as the host hands it over: two hex digits a byte.
inline std::string Hex(const UserLoginData& record) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    std::string text;
    char pair[3];
    for (std::size_t i = 0; i < sizeof record; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

// The first direct child of kind T, or null.
template <class T>
T* ChildOf(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (T* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

// A device whose orientation, screen and type name the test sets. The screen keeps its old
// shape (`oldWidth` x `oldHeight`) for the first `oldShapeChecks` reads after the first one,
// then reports the turned shape.
class ScriptedDevice : public OsApiCommon {
public:
    int orientation = 1;
    std::string typeName = "android";
    int oldWidth = 0, oldHeight = 0;
    int oldShapeChecks = 0;
    int turnedTo = -1;
    int exits = 0;

    int GetScreenOrientation() override { return orientation; }
    void SetScreenOrientation(int o) override { turnedTo = o; }
    const char* GetOsTypeName(bool) override { return typeName.c_str(); }
    int GetScreenWidth() override {
        ++widthReads_;
        return Turned() ? oldHeight : oldWidth;
    }
    int GetScreenHeight() override { return Turned() ? oldWidth : oldHeight; }
    void GameExit() override { ++exits; }
    // Starts counting the screen reads afresh.
    void Rearm() { widthReads_ = 0; }

private:
    bool Turned() const { return widthReads_ - 1 > oldShapeChecks; }
    int widthReads_ = 0;
};

}  // namespace spinetest
