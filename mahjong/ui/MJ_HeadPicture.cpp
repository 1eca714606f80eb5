/*
 * Turns a user id or a file path into a sprite of the wanted width. MJ_UserHeadPicture tries the
 * cached file through MJ_LoadHeadPicture and falls back to MJ_DefaultHeadPicture. Even the
 * fallback can give null, so callers have to check the result.
 */
#include "mahjong/ui/MJ_HeadPicture.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "framework/ui/ZorvImageSprite.h"
#include "widgets/LobbyUserImgName.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kDefaultHead = "quam_lob_head.png";

// Both axes scale alike, so the height follows: a picture 160 wide asked for at 80 gets scale 0.5.
// A sprite of zero width keeps its scale, which avoids a division by zero.
void ScaleToWidth(engine::Sprite* sprite, float width) {
    const float w = sprite->getContentSize().width;
    if (w > 0) sprite->setScale(width / w);
}

}  // namespace

engine::Sprite* MJ_LoadHeadPicture(const std::string& path, float width, ZorvGameLayer* owner) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) return nullptr;
    engine::Sprite* sprite = ZorvImageSprite::spriteWithFile(path.c_str(), owner);
    if (!sprite) {
        engine::log("MJ_LoadHeadPicture:[%s] does not load, deleted", path.c_str());
        // The texture entry is dropped along with the file, so nothing cached under this path
        // outlives it.
        engine::TextureCache::getInstance()->removeTextureForKey(path);
        files->removeFile(path);
        return nullptr;
    }
    ScaleToWidth(sprite, width);
    return sprite;
}

engine::Sprite* MJ_DefaultHeadPicture(float width) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kDefaultHead);
    if (!sprite) sprite = engine::Sprite::create(kDefaultHead);
    if (sprite) ScaleToWidth(sprite, width);
    return sprite;
}

engine::Sprite* MJ_UserHeadPicture(int userId, float width, float defaultWidth, ZorvGameLayer* owner) {
    if (userId > 0) {
        if (engine::Sprite* sprite = MJ_LoadHeadPicture(LobbyUserImgName::GetInstance()->GetUserImgName(userId), width, owner)) {
            return sprite;
        }
    }
    return MJ_DefaultHeadPicture(defaultWidth);
}

}  // namespace fourmj_Zuqhimvelo
