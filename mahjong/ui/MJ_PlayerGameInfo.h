#pragma once
// MJ_PlayerGameInfo: the state marks of one screen position (0 left, 1 self, 2 right, 3 top):
// the ready mark (never for the own position), the ting bar, the offline mark, the voice
// flag with its three waves, the chat bubble and the animated face. Every picture stands at
// the position's layout point (PT) of the current view model; SwitchViewMode moves them.
// The voice flag, the bubble and the face close themselves after the seconds they were shown
// for; a new text or face replaces the old one.
//
// Ownership: the view holds it for the table's life; its marks are its children. Engine
// thread only.
#include <string>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Node;
}

namespace fourmj_Zuqhimvelo {

class MJ_PlayerGameInfo : public ZorvGameLayer {
public:
    static constexpr int kWaves = 3;
    static constexpr float kWaveStep = 0.15f;
    static constexpr float kTextWrapWidth = 340;
    static constexpr int kFaceCount = 8;

    explicit MJ_PlayerGameInfo(int seat) : m_iSeat(seat) {}

    // "drebmj_zb_zb.png" at PT::g_ptReady; never for position 1 (logs "showread[%d]").
    void ShowReady(bool on);
    // "mj_lizhi_%d.png": 0 for positions 0 and 2 (mirrored for 2), 1 for 1 and 3 (position 3
    // scaled 0.8 x 0.6), at PT::g_ptListenBar.
    void ShowListenBar(bool on);
    // "mj_off_line.png" at PT::g_ptOffLine.
    void ShowOffLine(bool on);
    // The bubble "drebmj_zb_qp.png" with three waves stepping every 0.15 s, for `seconds`.
    void ShowVoiceFlag(bool on, float seconds);
    // The chat bubble holding `text` (wrapped at 340), for `seconds`.
    void ShowTextChat(const char* text, bool on, float seconds);
    // The face animation `face` (0..7) of the face cache's "majiangbiaoqing", for `seconds`.
    void ShowFaceSpine(int face, bool on, float seconds);
    // Stops the timers and removes every mark.
    void HideAllInfo();
    void SwitchViewMode();

    void OnWaveStep(float dt);
    void OnVoiceOver(float dt);
    void OnTextOver(float dt);
    void OnFaceOver(float dt);

    // Whether a mark is on (also when its picture is missing from the sheets).
    bool IsReadyShown() const { return m_bReady; }
    bool IsOffLineShown() const { return m_bOffLine; }
    bool IsListenBarShown() const { return m_bListenBar; }
    bool IsVoiceFlagShown() const { return m_bVoiceFlag; }
    const std::string& ChatText() const { return m_strText; }
    int FaceShown() const { return m_iFace; }
    void onExit() override;
    // "ready=R offline=O" (and "ting=1", "voice=1", "text=...", "face=N" while shown).
    std::string describe() const override;

    int m_iSeat;

private:
    // A mark sprite of `frame` at `at` on this layer, in `slot` (the old one removed).
    engine::Sprite* PutMark(engine::RefPtr<engine::Sprite>& slot, const char* frame, const engine::Point& at, int zOrder);
    static void DropNode(engine::RefPtr<engine::Node>& slot);
    static void DropMark(engine::RefPtr<engine::Sprite>& slot);
    engine::Point FacePoint() const;

    engine::RefPtr<engine::Sprite> m_pReady;
    engine::RefPtr<engine::Sprite> m_pListenBar;
    engine::RefPtr<engine::Sprite> m_pOffLine;
    engine::RefPtr<engine::Sprite> m_pVoiceFlag;
    engine::RefPtr<engine::Sprite> m_pWave[kWaves];
    engine::RefPtr<engine::Node> m_pTextChat;  // the bubble, holding the text
    engine::RefPtr<engine::Node> m_pFace;
    bool m_bReady = false;
    bool m_bOffLine = false;
    bool m_bListenBar = false;
    bool m_bVoiceFlag = false;
    int m_iWaveCount = 0;
    int m_iFace = -1;
    std::string m_strText;
};

}  // namespace fourmj_Zuqhimvelo
