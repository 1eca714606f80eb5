#pragma once
// kletddz_AniHeadIconLandlord: the banker mark on a seat's head picture: the banker or the
// alone picture that squashes and sparkles once, then waits a random pause between the
// minimum and the maximum (1 s both at creation) and plays again while auto play is on. A
// plain widget the seat panel owns (not a queued animation); the seat panel sets its kind
// before it enters the stage. States: idle, playing, waiting for the next play. Engine thread
// only.
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class kletddz_AniHeadIconLandlord : public ZorvGameLayer {
public:
    enum PlayState { PLAY_IDLE, PLAY_RUNNING, PLAY_WAITING };
    static constexpr float kPlayTime = 0.2083f * 3 + 0.0417f + 0.125f * 2 + 1.8333f;  // one play's squash and rest

    // Built and auto-released.
    static kletddz_AniHeadIconLandlord* create();

    void onEnter() override;
    void onExit() override;
    // On: a play starts unless one runs or waits; off: a waiting play is dropped.
    void setAutoPlay(bool on);
    // The pauses between plays, seconds; negatives count as 0.
    void setIntervalTime(float minSeconds, float maxSeconds);
    void playOnce();
    void callFuncPlayOver();
    // Shows the alone (true) or the banker picture when the kind changes.
    void ChangeLandOwnerTextrure(bool alone);
    void OnNextPlay(float dt);

    bool IsAlone() const { return m_iKind != 0; }
    // The picture shown ("" while off the stage).
    const char* PictureName() const;

    int m_iKind = 0;  // 0 banker, non-zero alone
    bool m_bAutoPlay = false;
    float m_fMinInterval = 1;
    float m_fMaxInterval = 1;
    PlayState m_eState = PLAY_IDLE;
    engine::Node* m_pAniNode = nullptr;     // child while on the stage
    engine::Sprite* m_pPicture = nullptr;   // child of the animated node

private:
    kletddz_AniHeadIconLandlord() : ZorvGameLayer(nullptr) { setContentSize(engine::Size()); }
    void ShowPicture();
};

}  // namespace ns_yulkts_Zuqhimvelo
