#pragma once
// SRTopUI: the top bar of the partner table and its replay (room number, hands played, base
// point, the called card). The frame and the room-number word picture are made on entering
// the stage; the word picture carries every other item, each made by the first setter that
// needs it and kept (on entering again the items of the values set so far are made again).
// The table view and the replay player call the setters. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvLableAscIIEx;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRTopUI : public ZorvGameLayer {
public:
    static constexpr int kCallAlone = 999;

    SRTopUI() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void onExit() override;
    // The room number in the bar's image font.
    void SetTableID(int id);
    // "hand x count": the hand number (count - remaining) and the hand count.
    void SetPlayNum(int count, int remaining);
    // Coin rooms: the base point (the frame moves left on the first call).
    void SetBasePoint(int point);
    // 999 the banker plays alone, else the called card's byte; the earlier call's picture
    // goes in any case.
    void SetCallCard(int value);
    void ResetCallCard();

    // "room=%d hand=%d/%d base=%d call=%d" (-1: never set / none).
    std::string describe() const override;

    // --- what was set -------------------------------------------------------------------
    int m_iTableID = 0;
    bool m_bTableID = false;
    int m_iPlayCount = 0;
    int m_iPlayRemaining = 0;
    bool m_bPlayNum = false;
    int m_iBasePoint = -1;  // -1: never set
    int m_iCallCard = -1;   // -1: none

    // --- children while on the stage (the items children of the room-number word) -------------
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pRoomWord = nullptr;
    ZorvLableAscIIEx* m_pRoomNum = nullptr;
    engine::Sprite* m_pPlayWord = nullptr;
    ZorvLableAscIIEx* m_pPlayNum = nullptr;
    engine::Sprite* m_pBaseWord = nullptr;
    ZorvLableAscIIEx* m_pBaseNum = nullptr;
    engine::Sprite* m_pCallBg = nullptr;
    engine::Sprite* m_pCallCard = nullptr;

private:
    void ShowTableID();
    void ShowPlayNum();
    void ShowBasePoint();
    void ShowCallCard();
};

}  // namespace ns_yulkts_Zuqhimvelo
