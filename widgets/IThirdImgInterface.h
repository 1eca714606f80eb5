#pragma once
// What the head-picture cache (LobbyThirdUserImg) tells a waiting screen element: the picture of
// user or club `id` is at `path` (ok 1), or could not be had (ok 0; path null after a failed
// download, the would-be path when there was no usable URL). A listener that cannot make a
// picture from a delivered file deletes it, so the next request downloads it again. A listener
// must be removed from the cache (RemoveInterface) before it is destroyed. Engine thread only.

class IThirdImgInterface {
public:
    virtual ~IThirdImgInterface() = default;
    virtual void CallBackGetThirdImg(int id, int ok, const char* path) { (void)id, (void)ok, (void)path; }
};
