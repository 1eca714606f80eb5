#pragma once
// MJ_ShareResult: the full-screen show-off picture of a winning hand (z 3005, tag 12 on the
// table view): the background scaled to the window width, the winner's melds and hand in one
// row of own-hand tiles scaled to fit 1180 pixels (a 5 pixel gap after each group, 15 before
// the hand's last tile), the share table's picture for the hand's scoring, a close button and
// two share buttons (2 a friend, 4 the moments feed). A share hides the buttons, saves a
// screenshot of the running scene as "yulkmj_share_juesha.png" in the writable folder and
// hands it to the device service (GameImgShare, tag "game_juesha_share"); the share result
// comes back through the table view (SendShareLogReq).
//
// MJ_ShareCardOrbitCamera: one tile face tilted by an orbit-camera action (drawn flat by this
// engine); no screen makes one. Engine thread only.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_ShareResult : public ZorvGameLayer {
public:
    static constexpr float kRowWidth = 1180;
    static constexpr float kRowY = 104;
    static constexpr float kGroupGap = 5;
    static constexpr float kLastTileGap = 15;

    // A new autoreleased layer (negative tile indices skipped; a meld ends at -1).
    static MJ_ShareResult* CreateView(const std::vector<int>& tiles, const std::vector<CPGType>& melds, const std::string& picture);

    void onEnter() override;
    void OnBtnCloseView(engine::Ref* sender);
    void OnBtnShareWX(engine::Ref* sender);
    void OnBtnShareWXFriends(engine::Ref* sender);
    void ShowAgain(engine::Ref* sender);
    virtual void SendShareLogReq(int platform, int result, const char* tag);
    // The picture path into `path` (size `size`); true when the screenshot was written.
    bool GetShareImg(char* path, int size);
    static void ClearShareImg(const char* path);

    // The tile groups: one per meld (its tiles until -1, at most four), then the hand.
    static std::vector<std::vector<int>> Groups(const std::vector<int>& tiles, const std::vector<CPGType>& melds);
    // The scale of the row: (1180 - (non-empty meld groups x 5 + 15)) / (all tiles x tile width).
    static float RowScale(const std::vector<std::vector<int>>& groups, float tileWidth);

    std::vector<int> m_vcTiles;
    std::vector<CPGType> m_vcMelds;
    std::string m_strPicture;
    engine::Sprite* m_pBackground = nullptr;  // children while on the stage
    ZorvButton* m_pBtn[3] = {};
    float m_fScale = 0;
    std::vector<engine::Sprite*> m_vcTileSprites;

private:
    void Share(int target);
};

class MJ_ShareCardOrbitCamera : public engine::Node {
public:
    static MJ_ShareCardOrbitCamera* CreateNode(int tile);
    int m_iTile = -1;
};

}  // namespace fourmj_Zuqhimvelo
