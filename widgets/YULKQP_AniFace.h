#pragma once
// The thrown-item effects of the card tables: a flower, an egg, a clap and coins fly from the
// thrower's seat to the target's, play where they land and take their layer out of the scene.
// Each effect is a layer made autoreleased (create()); its parent owns it until the effect
// hands it to the deferred removal (ZorvRemoveChildManage) when it ends. The Show call may come
// before the layer is added; its actions run once the layer is on the stage. Points are pixels
// in the coordinates of the layer's parent. Sounds come from YULKQP_CommonSound.
//
// Flower, egg and clap load their sheets ("yulkqp_aniFaceFlower.plist", "yulkqp_aniFaceEgg.plist",
// "yulkqp_aniFaceClap.plist") as uses of the layer; the coins' frames ("dzpk_dj_icon_ani.png",
// "baodian.png") must already be loaded by the table. A missing frame gives an empty sprite, so
// the effect still runs its course and ends. Leaving the stage drops the sprites the effect
// holds. Engine thread only.
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

// What differs between the tables' throws: the card tables' look is the default; the mahjong
// table's effects (mahjong/ui/MJ_AniFace.h) set their own.
struct YULKQP_FaceLook {
    int iFlowerLastFrame = 2;           // the bloom plays "dzpk_face_flower_effect_1_%d.png" 0..this
    engine::Point ptFlowerBloom;        // where the bloom plays, from the flower's landing point
    float fEggAimBelow = 0;             // the egg lands this far below the given end point
    int iEggLastFrame = 5;              // the splash plays "dzpk_face_egg_effect_%d.png" 0..this
    float fEggFrameSeconds = 1.0f / 6;  // each splash frame
    float fEggSplashBelow = 20;         // the splash plays this far below the egg
    bool bCoinLandsTwice = false;       // each coin's landing step runs when it arrives and again 0.3 s later
};

class YULKQP_AniFaceFlower : public ZorvGameLayer {
public:
    static YULKQP_AniFaceFlower* create();
    // Plays face sound 2; the flower grows, flies to `end`, blooms and blinks out (1.7 s).
    void ShowFaceFlower(engine::Point start, engine::Point end);
    void CallBackMoveEnd();
    void CallBackAniEnd();
    void onExit() override;

    engine::RefPtr<engine::Sprite> m_pFly;
    engine::Point m_ptStart, m_ptEnd;
    YULKQP_FaceLook m_Look;
};

class YULKQP_AniFaceEgg : public ZorvGameLayer {
public:
    static YULKQP_AniFaceEgg* create();
    // Plays face sound 1; the egg flies to `end` turning, breaks in two halves and splashes;
    // the effect ends with the left half, 0.4 s after the landing (1.1 s).
    void ShowFaceEgg(engine::Point start, engine::Point end);
    void CallBackMoveEnd();
    void CallBackAniEnd();
    void onExit() override;

    engine::RefPtr<engine::Sprite> m_pFly;
    engine::Point m_ptStart, m_ptEnd;
    YULKQP_FaceLook m_Look;
};

class YULKQP_AniFaceClap : public ZorvGameLayer {
public:
    static YULKQP_AniFaceClap* create();
    // Plays face sound 0; the hands fly to `end` and clap three times (1.9 s).
    void ShowFaceClap(engine::Point start, engine::Point end);
    void CallBackMoveEnd();
    void CallBackAniEnd();
    void onExit() override;

    engine::RefPtr<engine::Sprite> m_pFly;
    YULKQP_FaceLook m_Look;  // the clap looks the same on every table
};

class YULKQP_AniFaceMoney : public ZorvGameLayer {
public:
    enum { COIN_COUNT = 8 };

    static YULKQP_AniFaceMoney* create();
    // Eight coins fly one after another, 0.125 s apart, to the drop point (end + (0, 16)),
    // each flashing the burst and sliding aside as it lands; the first four ring (face sound 3).
    // The effect ends 1 s after the last coin's slide.
    void ShowFaceMoney(engine::Point start, engine::Point end);
    // The landing step of the coin numbered by `data` (intptr_t 0..7): once as it arrives
    // (and, with bCoinLandsTwice, again when its 0.3 s turn ends).
    void CallBackMoveEnd(engine::Node* coin, void* data);
    void CallBackAniEnd();
    void onExit() override;

    engine::RefPtr<engine::Sprite> m_pBurst;  // made on the first landing
    engine::RefPtr<engine::Sprite> m_pMoney[COIN_COUNT];
    engine::Point m_ptStart, m_ptDrop;
    int m_iLanded = -1;  // index of the last coin landed, -1 before the first
    YULKQP_FaceLook m_Look;

    // Where coin i slides after landing, and the rotation it turns to meanwhile.
    static const engine::Point m_ptMoney[COIN_COUNT];
    static const float m_fRotate[COIN_COUNT];
};
