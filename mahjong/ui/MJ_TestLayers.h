#pragma once
// Three layers of the mahjong game that no screen creates, kept ready for tests and later
// screens:
//   MJ_MsgBox       the game's own message box (the table uses the shared GameMsgBox);
//   MJ_PeiPaiLayer  the tile-picking test layer: 34 faces to pick a hand of up to 14 tiles
//                   (at most four of a tile), turned into tile bytes by its first button;
//   MJ_TalkTip      the quick-phrase bubble of one screen position, gone after 3 s.
// Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"

class ZorvLableText;

namespace engine {
class Sprite;
}

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_MsgBox : public ZorvGameLayer {
public:
    static constexpr int kZOrder = 1000001;

    // Auto-close kinds: 1 answers cancel when a cancel callback exists, others confirm.
    void ShowMessage(const engine::Point& point, engine::Sprite* content, int type, ZorvGameLayer* owner,
                     engine::MenuSelector confirm, engine::MenuSelector cancel, float seconds, int autoClose, bool flag,
                     ZorvGameLayer* parent);
    void OnBtnConfirm(engine::Ref* sender);
    void OnBtnCancel(engine::Ref* sender);
    void OnSecond(float dt);
    void CloseDialog(float dt);
    void onExit() override;

    ZorvGameLayer* m_pOwner = nullptr;   // not owned
    ZorvGameLayer* m_pParent = nullptr;  // not owned
    engine::MenuSelector m_pfnConfirm = nullptr;
    engine::MenuSelector m_pfnCancel = nullptr;
    int m_iAutoClose = 0;
    int m_iSecondsLeft = 0;
    int m_iType = 0;
    bool m_bFlag = false;
    ZorvLableText* m_pCountDown = nullptr;

private:
    void Answer(engine::MenuSelector callback);
};

// The box, created on first use (it lives for the process).
MJ_MsgBox* shareMJMessageBox();

class MJ_PeiPaiLayer : public MJ_SpriteCardManage {
public:
    static constexpr int kTiles = 34;
    static constexpr int kMaxPicked = 14;

    explicit MJ_PeiPaiLayer(DREBMJ_GameView* view) : m_pGameView(view) {}
    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    // Adds tile `index` unless four of it or 14 tiles are picked; false when refused.
    bool PickTile(int index);
    void OnBtnOk(engine::Ref* sender);
    void OnBtnBack(engine::Ref* sender);
    // The picture cell of a tile face in "mj_hand_cardnum-1.png" (9 columns, 5 rows): 0..8
    // row 0, 9..17 row 1, 18..26 row 2, 27..33 row 3, 36..43 row 4; false for others.
    static bool InitSelfHandSingleCardNum(int index, int* column, int* row);
    // Pairs of hexadecimal characters (digits, lower-case letters) into bytes; the count.
    static int HextoString(const char* text, unsigned char* bytes, int length);

    DREBMJ_GameView* m_pGameView;  // not owned
    std::vector<int> m_vcPicked;
    std::vector<unsigned char> m_vcBytes;  // the picked tiles as tile bytes, after the first button
    std::vector<engine::Sprite*> m_vcPickedSprites;  // children while on the stage
};

class MJ_TalkTip : public ZorvGameLayer {
public:
    static constexpr float kShowSeconds = 3.0f;

    explicit MJ_TalkTip(int position) : m_iPosition(position) {}
    // The text of a phrase: with the setting "key_sound_type" 1 (the default) mahjong game
    // text phrase + 25 (sex 1) or + 17 (sex 0); else game text phrase + 661 or + 652.
    static std::string PhraseText(int sex, int phrase);
    void Talk(int sex, int phrase);
    void HideTip(float dt);
    void onExit() override;

    int m_iPosition;
    engine::Node* m_pTip = nullptr;  // child while shown
    std::string m_strText;
};

}  // namespace fourmj_Zuqhimvelo
