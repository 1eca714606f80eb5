#pragma once
// SpineFaceCache: the process-wide cache of the chat faces' skeleton data by name (the files
// "<name>.atlas" and "<name>.json"), shared by the chat window and the seat panels. The first
// request of a name reads both files; a name whose files are missing or refused is
// remembered as such (logged once: "SpineFaceCache: Error reading atlas file %s." or
// "SpineFaceCache: json error[%s]") and gives no face until the cache is cleared, which the
// table view does when it leaves. Engine thread only.
#include <map>
#include <string>

namespace engine {
class SkeletonAnimation;
}

namespace fourmj_Zuqhimvelo {

class SpineFaceCache {
public:
    static SpineFaceCache* GetInstance();

    // Whether the skeleton data of `name` is usable (read on first use).
    bool getSkeletonData(const char* name);
    // Drops every remembered name.
    void ClearCache();

    // A new, autoreleased animated node of the skeleton data `name`; null when it has none.
    static engine::SkeletonAnimation* CreateFace(const char* name);
    static void Clear() { GetInstance()->ClearCache(); }

    // The face animations of the skeleton "majiangbiaoqing" by face number 0..7; "" for any
    // other number.
    static const char* FaceName(int face);
    static const char* const kFaceData;  // "majiangbiaoqing"

private:
    bool InitSkeletonData(const std::string& name);
    std::map<std::string, bool> m_mapData;
};

}  // namespace fourmj_Zuqhimvelo
