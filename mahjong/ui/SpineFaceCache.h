#pragma once
// The process-wide cache of the skeleton data of the chat faces, by name, in its least form:
// it holds nothing yet and makes no face (the face animations and their data come with the
// in-table chat's own work), so a seat panel asked for a face shows none and clearing the
// cache, as the table does when it leaves, has nothing to drop. Engine thread only.
namespace engine {
class SkeletonAnimation;
}

namespace fourmj_Zuqhimvelo {

class SpineFaceCache {
public:
    // A new, autoreleased animated node of the skeleton data `name`; null (least form).
    static engine::SkeletonAnimation* CreateFace(const char* name) {
        (void)name;
        return nullptr;
    }
    static void Clear() {}
};

}  // namespace fourmj_Zuqhimvelo
