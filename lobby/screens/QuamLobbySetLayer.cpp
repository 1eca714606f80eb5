/*
 * Builds the panel's children when it enters the stage and drops its references to them when it
 * leaves. The switch is really two buttons in one place, both calling OnBtnMusicShift, with one of
 * them visible at a time. A press changes the shared table settings first, and the settings store
 * and the sound manager's volumes are then filled from that record.
 */
#include "lobby/screens/QuamLobbySetLayer.h"

#include "engine/UserDefault.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"

using namespace quamui;

namespace {
const float kDefaultVolume = 0.4f;
}  // namespace

QuamLobbySetLayer* QuamLobbySetLayer::CreateView(GameLobbyLayer* owner) {
    QuamLobbySetLayer* layer = new QuamLobbySetLayer();
    layer->m_pOwner = owner;
    layer->autorelease();
    return layer;
}

void QuamLobbySetLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // The anchor (0.5, 1) hangs the background from its top edge: at a height of 254 it spans from
    // top.y + 40 down to top.y - 214. Order -1 keeps it behind the buttons.
    const engine::Point& top = QuamPT::g_pBtnFunc[3];
    m_pBg = AddScale9(this, "quam_lob_extra_bk.png", engine::Rect(), engine::Size(84, 254),
                      engine::Point(top.x - 2, top.y + 40), engine::Point(0.5f, 1), -1);
    m_pBtnOn = ZorvButton::create("quam_lob_music_on.png", nullptr, nullptr, nullptr, this,
                                  engine::menuSelector(&QuamLobbySetLayer::OnBtnMusicShift));
    m_pBtnOff = ZorvButton::create("quam_lob_music_off.png", nullptr, nullptr, nullptr, this,
                                   engine::menuSelector(&QuamLobbySetLayer::OnBtnMusicShift));
    for (ZorvButton* button : {m_pBtnOn.get(), m_pBtnOff.get()}) {
        if (!button) continue;
        button->setPosition(QuamPT::g_pBtnFunc[4]);
        addChild(button);
    }
    if (ZorvButton* quit = ZorvButton::create("quam_lob_quit.png", nullptr, nullptr, nullptr, this,
                                              engine::menuSelector(&QuamLobbySetLayer::OnBtnQuitLogin))) {
        quit->setPosition(QuamPT::g_pBtnFunc[5]);
        addChild(quit);
    }
    const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    bool on = g.bMusicOpen || g.bSoundOpen;
    if (m_pBtnOff) m_pBtnOff->setVisible(!on);
    if (m_pBtnOn) m_pBtnOn->setVisible(on);
}

void QuamLobbySetLayer::onExit() {
    m_pBg = nullptr;
    m_pBtnOn = nullptr;
    m_pBtnOff = nullptr;
    ZorvGameLayer::onExit();
}

void QuamLobbySetLayer::OnBtnMusicShift(engine::Ref*) {
    if (m_pBtnOn && m_pBtnOff) {
        // Read once before either button changes; after the first setVisible the old state could
        // no longer be told from m_pBtnOn.
        bool onShown = m_pBtnOn->isVisible();
        m_pBtnOn->setVisible(!onShown);
        m_pBtnOff->setVisible(onShown);
    }
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    bool on = !g.bMusicOpen;
    SoundManage* sound = SoundManage::shareSoundManage();
    sound->SetBackgroundMusicOpen(on);
    if (on) {
        // Switching off writes 0 over both volumes, so there is no earlier level to return to and
        // both start again from the default.
        g.fMusicVolume = g.fSoundVolume = kDefaultVolume;
        g.bMusicOpen = g.bSoundOpen = 1;
        sound->PlayMusicByFile("lobby_01.mp3", true);
    } else {
        sound->StopBackgroundMusic();
        g.bMusicOpen = g.bSoundOpen = 0;
        g.fMusicVolume = g.fSoundVolume = 0;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Saved after both branches, so the store gets the values just set. The flags go in as 1.0 or
    // 0.0, which ReadLobbySoundSetting turns back into 1 or 0.
    settings->setFloatForKey("key_musci_vol", g.fMusicVolume);
    settings->setFloatForKey("key_sound_vol", g.fSoundVolume);
    settings->setFloatForKey("key_musci_open", g.bMusicOpen ? 1.0f : 0.0f);
    settings->setFloatForKey("key_sound_open", g.bSoundOpen ? 1.0f : 0.0f);
    sound->SetVolumeInfo(g.fMusicVolume, g.fSoundVolume);
    sound->SetSoundOpen(on);
    GameViewBase::WriteSettingInfo();
    settings->flush();
}

void QuamLobbySetLayer::OnBtnQuitLogin(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnQuitLogin();
}
