#pragma once
// The settings panel under the top bar's settings button: one switch that turns the lobby's
// music and sound on or off together, and the log-out button. The sound state lives in the
// table settings (GameViewBase::m_GlobalInfo) and is mirrored into the engine's settings store
// ("key_musci_vol", "key_sound_vol", "key_musci_open", "key_sound_open", all floats) and into
// "setting.conf". Built when it enters the stage. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Scale9Sprite;
}
class GameLobbyLayer;
class ZorvButton;

class QuamLobbySetLayer : public ZorvGameLayer {
public:
    // A new, auto-released panel of `owner`.
    static QuamLobbySetLayer* CreateView(GameLobbyLayer* owner);

    void onEnter() override;
    void onExit() override;
    // Flips music and sound together: on plays "lobby_01.mp3" looped at 0.4 and 0.4, off
    // stops it at 0 and 0; the four keys, the sound manager and "setting.conf" follow.
    void OnBtnMusicShift(engine::Ref* sender);
    void OnBtnQuitLogin(engine::Ref* sender);

    GameLobbyLayer* m_pOwner = nullptr;
    engine::RefPtr<engine::Scale9Sprite> m_pBg;
    engine::RefPtr<ZorvButton> m_pBtnOn;
    engine::RefPtr<ZorvButton> m_pBtnOff;

private:
    QuamLobbySetLayer() = default;
};
