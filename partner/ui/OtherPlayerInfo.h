#pragma once
// OtherPlayerInfo: the seat panel of one screen position (0 left, 1 the own seat, 2 right,
// 3 top): the head picture (made by the first SetPlayerInfo after entering the stage), the
// nickname cut to 12 width units, the score, the banker mark (from the view's banker-side
// marks and alone flag, or set by the replay) and the "TS" count. Position 1 shows no score
// and no name frame; position 2 is laid out mirrored. Hidden on entering the stage until
// SetPlayerInfo. With a table view a touch asks the view to show the position's detail
// pop-up (a touch on the name frame) or to hide it (any other touch); the touch goes on to
// whatever lies below. The view (null in the replay player) outlives the panel. Engine
// thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class LabelTTF;
class Sprite;
}

class ZorvLableAscIIEx;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;
class ThirdUserIcon;
class kletddz_AniHeadIconLandlord;
struct PlayerNodeDef;

class OtherPlayerInfo : public ZorvGameLayer {
public:
    static constexpr int kNameWidth = 12;

    OtherPlayerInfo(int position, SRGameView* view) : ZorvGameLayer(nullptr), m_iPosition(position), m_pGameView(view) {}

    void onEnter() override;
    void onExit() override;
    // Null: nothing.
    void SetPlayerInfo(const PlayerNodeDef* node);
    // On: the mark's kind changes, or a mark is added; off: the mark goes.
    void SetLandOwner(bool on, bool alone);
    // n below 1: nothing. The count's frame, flower and label come on first use (not for
    // position 1, which shows the own count on the bottom bar).
    void SetPlayerTS(int n);
    // Drops the banker mark and the TS items (the head picture stays).
    void ResetPlayerInfo();
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // "seat name=%s score=%d banker=%d alone=%d ts=%d"
    std::string describe() const override;
    // Where the head picture sits (pixels, in the panel).
    engine::Point HeadPoint() const;

    int m_iPosition;
    SRGameView* m_pGameView;
    int m_iUserID = 0;
    int m_iScore = 0;
    char m_szNickName[32] = {};
    bool m_bBanker = false;  // a banker mark shows
    bool m_bAlone = false;   // of the alone kind
    int m_iTS = 0;           // the count shown, 0 none

    // --- children while on the stage -------------------------------------------------------
    engine::Sprite* m_pNameFrame = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    ThirdUserIcon* m_pHead = nullptr;
    kletddz_AniHeadIconLandlord* m_pBanker = nullptr;  // child of the head picture
    engine::Sprite* m_pTSFrame = nullptr;
    engine::Sprite* m_pTSFlower = nullptr;
    ZorvLableAscIIEx* m_pTSNum = nullptr;

private:
    void AddBankerMark(bool alone);
    void RemoveBankerMark();
};

}  // namespace ns_yulkts_Zuqhimvelo
