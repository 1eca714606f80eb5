#pragma once
// The animated player figure beside a card-table seat: a layer with a body sprite, a shadow,
// eyes that blink (figures other than 2) and an effect sprite for acts 1 to 3, animated frame
// by frame from the figure's sheet "yulkts_playerShow<id>.plist". It loops the standing act,
// plays a requested act a number of times, rests a random 3 to 6 s, then stands or blinks.
//
// A figure's geometry and timing come from "yulkts_playerpart.conf" (offsets), "effectflag2.conf"
// and "effectoffset.conf" (effect frames and offsets of acts 1 to 3), "contrl_<id>.dat" (frame
// counts of acts 0 to 3) and "speed_<id>.dat" (frame intervals, x 10 ms); each figure's record
// is read once and kept for the process in m_vcLoadConfIndex. An act without frames is never
// started (logged). Every existing figure is listed in m_vcUsePlayerShow. Random choices use
// std::rand, which each figure seeds with the engine clock's seconds. Engine thread only.
#include <memory>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

// The figure's acts: 0 the standing loop, 1..3 acts that may carry an effect, 4 the blink.
enum BIG_PLAYER_ACT_TYPE {
    BIG_PLAYER_ACT_STAND = 0,
    BIG_PLAYER_ACT_1 = 1,
    BIG_PLAYER_ACT_2 = 2,
    BIG_PLAYER_ACT_3 = 3,
    BIG_PLAYER_ACT_BLINK = 4,
};

// One figure's data. Acts are indexed 0..4 (act 4, the blink, has 2 frames, none for figure 2,
// and act 0's interval); effects are indexed by act, 1..3 used.
struct PlayerShowConf {
    int iPlayerID = 0;
    int iFrameCount[5] = {0, 0, 0, 0, 0};
    int iFrameInterval[5] = {0, 0, 0, 0, 0};  // x 10 ms
    engine::Point ptBody, ptEye, ptShadow;
    int iEffectFrames[4] = {0, 0, 0, 0};
    engine::Point ptEffect[4];
};

class PlayerShow : public ZorvGameLayer {
public:
    // `side` above 1 faces one way, 1 or less is mirrored.
    explicit PlayerShow(int side);
    ~PlayerShow() override;

    // Builds the sprites of figure `figure` (below 0: a figure no other shows; above 3: 0) at
    // `position` (pixels) with the figure's offsets, all scaled by `scale`; the figure stands.
    void IniImage(int figure, const engine::Point& position, float scale);
    // Starts `act` for `repeats` cycles. Ignored without images or data, or when the act has
    // no frames (logged).
    void ShowPlayerAct(BIG_PLAYER_ACT_TYPE act, int repeats);
    // Removes the sprites, gives the sheet back, stops the timer and forgets the figure.
    void RemoveImage();

    // Entering the stage stands the figure (act 0, once). Leaving it drops the sprites (the
    // base layer removes its children and gives its sheets back); the figure id stays.
    void onEnter() override;
    void onExit() override;

    // The frame timer: advances the act, the effect and the rest.
    void OnPlayerActTimer(float dt);

    // The figure id (-1 without images); its lowest bit picks the voice.
    int GetPlayerID() const { return m_iPlayerID; }

    // A figure id no existing figure shows (random among the free ones), else 0.
    static int GetUniqueImageIndex();
    // The figure's record, read on first use and kept for the process.
    static PlayerShowConf* LoadPlayerConf(int figure);

    static std::vector<PlayerShow*> m_vcUsePlayerShow;
    static std::vector<std::unique_ptr<PlayerShowConf>> m_vcLoadConfIndex;

    int m_iSide;
    int m_iPlayerID = -1;
    int m_iNowAct = 5;  // before the first act
    engine::RefPtr<engine::Sprite> m_pBody, m_pEye, m_pEffect, m_pShadow;
    PlayerShowConf* m_pConf = nullptr;
    int m_iRepeat = 0;
    bool m_bRest = false;
    float m_fRestTime = 0;
    float m_fRestElapsed = 0;
    int m_iFrame = 0;
    int m_iLoopCount = 0;
    int m_iEffectIndex = -1;
    float m_fScale = 1.0f;

private:
    // Places a sprite from the body's position with an offset, anchored and mirrored by side.
    void PlaceFromBody(engine::Sprite* sprite, const engine::Point& offset);
    void ShowFrame();
    void RemoveEffect();
    void StopActTimer();
};
