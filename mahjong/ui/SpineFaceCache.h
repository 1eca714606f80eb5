#pragma once
// The process-wide cache of the skeleton data of the chat faces, by name, in its least form:
// it holds nothing yet (the face animations come with the in-table chat's own work), so
// clearing it, as the table does when it leaves, has nothing to drop. Engine thread only.
namespace fourmj_Zuqhimvelo {

class SpineFaceCache {
public:
    static void Clear() {}
};

}  // namespace fourmj_Zuqhimvelo
