#pragma once
// The head pictures of the mahjong seat panels and result screens: a player's cached picture
// (LobbyUserImgName) scaled to a width, or the default picture "quam_lob_head.png" (a sheet
// frame, else a file). A cached file that exists but does not load is deleted, so the next
// request downloads it again. Engine thread only.
#include <string>

namespace engine {
class Sprite;
}
class ZorvGameLayer;

namespace fourmj_Zuqhimvelo {

// The picture at `path` scaled to `width` (its texture counted for `owner`); null when the
// file is missing or does not load (a file that does not load is deleted, logged).
engine::Sprite* MJ_LoadHeadPicture(const std::string& path, float width, ZorvGameLayer* owner);
// The default picture scaled to `width`; null when there is none.
engine::Sprite* MJ_DefaultHeadPicture(float width);
// The cached picture of `userId` or, failing that, the default one, each at its width.
engine::Sprite* MJ_UserHeadPicture(int userId, float width, float defaultWidth, ZorvGameLayer* owner);

}  // namespace fourmj_Zuqhimvelo
