/*
 * Builds the settings panel when the layer enters the stage and turns touches on it into volume,
 * voice and leave actions. A drag runs from touchBegan through touchMoved to ApplyVolumes, which
 * passes the volumes to the sound manager and the shared settings at once, while m_bChanged makes
 * onExit store them. The ways of closing meet in CloseWindow, which queues the removal of the
 * layer. What the leave button does is fixed in onEnter through m_iLeaveMode, so it follows the
 * room's state at that moment.
 */
#include "partner/ui/SetLayer.h"

#include <algorithm>

#include "engine/ClippingNode.h"
#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/screens/QuamLobbyText.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_set_res.plist";
const engine::Size kPanelSize(600, 408);
const engine::Point kMarkRegional(130, 291);
const engine::Point kMarkStandard(327.5f, 289.5f);
constexpr int kTextLeaving = 101;    // lobby text
constexpr int kTextAskDissolve = 147;  // game text
constexpr int kOwnPosition = 1;

// Returns a reference to the shared settings, so a write through it is seen at once by other code
// that reads m_GlobalInfo.
GameGlobalInfo& Settings() { return GameViewBase::m_GlobalInfo; }

}  // namespace

SetLayer::SetLayer(ZorvGameLayer* roomList, SRGameView* view)
    : ZorvGameLayer(nullptr), m_pRoomList(roomList), m_pGameView(view) {
    // Modal: the table's buttons (the invitation among them) lie beneath the panel's.
    m_bDisableOtherTouch = true;
}

void SetLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    // These flags belong to one showing of the panel; a leftover m_bClosing would make CloseWindow
    // do nothing after entering again.
    m_bClosing = false;
    m_bChanged = false;
    m_iDragBar = BAR_NONE;
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 130));
    // The dimming layer is enlarged and put at order -1, behind the panel.
    dim->setScale(2);
    addChild(dim, -1);
    const engine::Point centre(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f);
    m_pPanel = AddNineSlice(this, "kletddz_ty_bg.png", kPanelSize, centre);
    const float w = kPanelSize.width;
    const float h = kPanelSize.height;
    AddPanelCorners(m_pPanel, "kletddz_ty_bgbjxs.png");
    engine::Sprite* titleBg = AddFrameSprite(m_pPanel, "kletddz_ty_titlebg.png", engine::Point(w / 2, h - 10), 2);
    AddFrameSprite(titleBg, "kletddz_sz_title.png",
                   engine::Point(titleBg->getContentSize().width / 2, titleBg->getContentSize().height / 2));
    struct Place {
        const char* szFrame;
        engine::Point ptAt;
        engine::MenuSelector pfnSel;
    };
    const Place styles[] = {{"kletddz_sz_shh.png", {196, 310}, engine::menuSelector(&SetLayer::OnBtnKletSound)},
                            {"kletddz_sz_pth.png", {396, 310}, engine::menuSelector(&SetLayer::OnBtnNormalSound)}};
    for (const Place& place : styles) {
        if (ZorvButton* button = ZorvButton::buttonWithSpriteFrame(place.szFrame, nullptr, nullptr, this, place.pfnSel)) {
            button->SetBtnPos(place.ptAt);
            m_pPanel->addChild(button, 2);
        }
    }
    AddNineSlice(m_pPanel, "kletddz_sz_bgs.png", engine::Size(450, 150), engine::Point(w / 2, h / 2), 1);
    AddFrameSprite(m_pPanel, "kletddz_sz_yy.png", engine::Point(150, h / 2 + 32), 2);
    AddFrameSprite(m_pPanel, "kletddz_sz_yx.png", engine::Point(150, h / 2 - 32), 2);
    // Both rows get the same two track pictures, 32 above and below the middle; with a height of
    // 408 that is y 236 and 172.
    for (float dy : {32.0f, -32.0f}) {
        AddFrameSprite(m_pPanel, "kletddz_sz_jdtd.png", engine::Point(338, h / 2 + dy), 1);
        AddFrameSprite(m_pPanel, "kletddz_sz_yel.png", engine::Point(343, h / 2 + dy), 1);
    }
    // Needs m_pPanel, since the bars are added to it.
    BuildBars();
    m_pBtnClose = ZorvButton::buttonWithSpriteFrame("kletddz_ty_close.png", nullptr, nullptr, this,
                                                    engine::menuSelector(&SetLayer::OnBtnClose));
    if (m_pBtnClose) {
        m_pBtnClose->SetBtnPos(engine::Point(w, h - 80));
        m_pPanel->addChild(m_pBtnClose, 3);
    }
    // The leave button's mode.
    m_iLeaveMode = LEAVE_TABLE;
    // A started room wins over ownership: the owner of a started room gets LEAVE_DISSOLVE without
    // a question, and only before the start LEAVE_ASK_DISSOLVE. Without a view the mode stays
    // LEAVE_TABLE.
    if (m_pGameView) {
        const PlayerNodeDef* own = m_pGameView->GetPlayerNode(kOwnPosition);
        if (m_pGameView->m_TableItem.bRoomStarted) {
            m_iLeaveMode = LEAVE_DISSOLVE;
        } else if (own && own->cRoomOwner == 1) {
            m_iLeaveMode = LEAVE_ASK_DISSOLVE;
        }
    }
    const char* word = m_iLeaveMode == LEAVE_DISSOLVE       ? "kletddz_sz_btnwenzi02.png"
                       : m_iLeaveMode == LEAVE_ASK_DISSOLVE ? "kletddz_sz_btnwenzi03.png"
                                                            : "kletddz_sz_btnwenzi01.png";
    m_pBtnLeave = ZorvButton::create("kletddz_sz_btn.png", nullptr, nullptr, word, this,
                                     engine::menuSelector(&SetLayer::OnBtnLeaveReq));
    if (m_pBtnLeave) {
        m_pBtnLeave->SetBtnPos(engine::Point(w / 2, 80));
        // The button is off once the table has reached TABLE_PHASE_ROOM_END.
        m_pBtnLeave->SetButtonEnabled(!(m_pGameView && m_pGameView->m_TableItem.iGameState == TABLE_PHASE_ROOM_END));
        m_pPanel->addChild(m_pBtnLeave, 3);
    }
    // The starting place is provisional; MoveSelectMark puts the mark on the stored style right
    // away.
    m_pSelectMark = AddFrameSprite(m_pPanel, "kletddz_sz_xz.png", kMarkStandard, 4, engine::Vec2(0, 0));
    MoveSelectMark();
    // Opens at three quarters of its size and grows to full size in 0.15 s.
    m_pPanel->setScale(0.75f);
    m_pPanel->runAction(engine::ScaleTo::create(0.15f, 1.0f));
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void SetLayer::onExit() {
    // Runs only after a drag or a switch set the flag, so merely opening and closing the panel
    // leaves these keys alone.
    if (m_bChanged) {
        GameViewBase::WriteSettingInfo();
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setFloatForKey("key_musci_open", Settings().bMusicOpen ? 1.0f : 0.0f);
        store->setFloatForKey("key_musci_vol", m_fMusicVolume);
        store->setFloatForKey("key_sound_open", Settings().bSoundOpen ? 1.0f : 0.0f);
        store->setFloatForKey("key_sound_vol", m_fSoundVolume);
        store->flush();
        m_bChanged = false;
    }
    unschedule(engine::scheduleSelector(&SetLayer::LeaveGameTimer));
    ZorvGameLayer::onExit();  // drops the children
    // The children are gone by now, so the pointers are cleared; ShowBar, MoveSelectMark and
    // touchMoved test them before use.
    m_pPanel = nullptr;
    m_pSelectMark = nullptr;
    m_pBtnLeave = m_pBtnClose = nullptr;
    for (int bar = 0; bar < BAR_COUNT; ++bar) {
        m_pFill[bar] = nullptr;
        m_pThumb[bar] = nullptr;
    }
}

void SetLayer::BuildBars() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A missing key gives 0.4, and a stored value outside the range is pulled in, for example 1.7
    // to 1.0, which keeps the thumbs on their bars.
    m_fMusicVolume = std::clamp(store->getFloatForKey("key_musci_vol", kDefaultVolume), 0.0f, 1.0f);
    m_fSoundVolume = std::clamp(store->getFloatForKey("key_sound_vol", kDefaultVolume), 0.0f, 1.0f);
    // While music is off both bars start at 0, whatever was stored.
    if (!Settings().bMusicOpen) m_fMusicVolume = m_fSoundVolume = 0;
    for (int bar = 0; bar < BAR_COUNT; ++bar) {
        // This sprite is only the stencil of the clipping node. The picture that is seen is the
        // second one, added below, which stays still while ShowBar slides the stencil over it.
        m_pFill[bar] = MakeFrameSprite("kletddz_sz_red.png");
        engine::ClippingNode* clip = engine::ClippingNode::create(m_pFill[bar]);
        clip->setPositionInPixels(PT::g_ptGameSetMusicVol[bar]);
        clip->addChild(MakeFrameSprite("kletddz_sz_red.png"));
        m_pPanel->addChild(clip, 2);
        m_pThumb[bar] = AddFrameSprite(m_pPanel, "kletddz_sz_tj.png", PT::g_ptGameSetMusicVol[bar], 3);
        ShowBar(bar);
    }
}

void SetLayer::ShowBar(int bar) {
    if (!m_pFill[bar] || !m_pThumb[bar]) return;
    const float w = static_cast<float>(PT::g_iGameSetVolumeWidth);
    const float v = Volume(bar);
    // With a width of 200 and a volume of 0.25 the stencil moves to -150, so only the left part of
    // the fill remains visible, and the thumb stands 50 left of the bar's middle. At volume 1 the
    // stencil is at 0 and the thumb 100 to the right.
    m_pFill[bar]->setPositionInPixels(engine::Point(w * v - w, 0));
    m_pThumb[bar]->setPositionInPixels(PT::g_ptGameSetMusicVol[bar] + engine::Point(w * v - w / 2, 0));
}

void SetLayer::MoveSelectMark() {
    // Only style 1 selects the regional mark; any other value falls to the standard one.
    if (m_pSelectMark) m_pSelectMark->setPositionInPixels(Settings().iVoiceStyle == 1 ? kMarkRegional : kMarkStandard);
}

// Decides at the start of a touch whether it is a drag, and of which bar; if both thumbs are hit,
// the later bar wins. Returning true claims the touch, so its moves and its end arrive here too.
bool SetLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    m_iDragBar = BAR_NONE;
    for (int bar = 0; bar < BAR_COUNT; ++bar) {
        if (TouchInside(m_pThumb[bar], touch)) m_iDragBar = bar;
    }
    m_ptLastTouch = touch->getLocation();
    return true;  // the panel takes every touch the buttons leave
}

void SetLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_iDragBar == BAR_NONE || !m_pPanel || !m_pThumb[m_iDragBar]) return;
    const int bar = m_iDragBar;
    const float w = static_cast<float>(PT::g_iGameSetVolumeWidth);
    const float left = PT::g_ptGameSetMusicVol[bar].x - w / 2;
    const float right = left + w;
    // Both points are converted to panel coordinates, because the thumb's position and the bar's
    // ends are in those, and the panel may still be scaled.
    const engine::Vec2 at = m_pPanel->convertToNodeSpace(touch->getLocation());
    const engine::Vec2 last = m_pPanel->convertToNodeSpace(m_ptLastTouch);
    m_ptLastTouch = touch->getLocation();
    // The thumb moves by the finger's step instead of jumping to the finger. With ends at 100 and
    // 300, a thumb at 250 and a step of 20 give x 270 and volume 0.85.
    float x = m_pThumb[bar]->getPositionX() + (at.x - last.x);
    // A finger past an end pins the thumb to that end, even if the step alone would stop short of
    // it.
    if (at.x > right) x = right;
    if (at.x < left) x = left;
    x = std::clamp(x, left, right);
    // The clamp above keeps the result within 0..1; a width of 0 gives 0 instead of a division by
    // zero.
    const float volume = w > 0 ? (x - left) / w : 0;
    (bar == BAR_MUSIC ? m_fMusicVolume : m_fSoundVolume) = volume;
    m_bChanged = true;
    ShowBar(bar);
    ApplyVolumes();
}

void SetLayer::ApplyVolumes() {
    SoundManage::shareSoundManage()->SetVolumeInfo(m_fMusicVolume, m_fSoundVolume);
    Settings().fMusicVolume = m_fMusicVolume;
    Settings().fSoundVolume = m_fSoundVolume;
    // Raising the music volume above 0 switches music back on. The flag is set first, so the
    // following moves of the same drag do not start the music again. Dragging to 0 does not clear
    // the flag.
    if (!Settings().bMusicOpen && m_fMusicVolume > 0) {
        Settings().bMusicOpen = 1;
        SoundManage::shareSoundManage()->SetBackgroundMusicOpen(true);
        GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
    }
}

void SetLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    // Read before the bar is forgotten: a drag that ends outside the panel must not close it.
    const bool dragged = m_iDragBar != BAR_NONE;
    m_iDragBar = BAR_NONE;
    if (!dragged && !TouchInside(m_pPanel, touch)) CloseWindow();
}

void SetLayer::touchCancelled(engine::Touch*, engine::Event*) { m_iDragBar = BAR_NONE; }

void SetLayer::OnBtnKletSound(engine::Ref*) {
    // Does not set m_bChanged, which concerns onExit; CloseWindow writes the table settings
    // without testing that flag.
    Settings().iVoiceStyle = 1;
    MoveSelectMark();
}

void SetLayer::OnBtnNormalSound(engine::Ref*) {
    Settings().iVoiceStyle = 0;
    MoveSelectMark();
}

void SetLayer::OnBtnClose(engine::Ref*) { CloseWindow(); }

void SetLayer::CloseWindow() {
    // A second call before the removal happens, say from a button and a touch, must not queue the
    // layer again.
    if (m_bClosing) return;
    m_bClosing = true;
    GameViewBase::WriteSettingInfo();
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

void SetLayer::OnBtnLeaveReq(engine::Ref*) {
    if (!m_pGameView || m_bClosing) return;
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    switch (m_iLeaveMode) {
        case LEAVE_DISSOLVE:
            // The layer is removed later, not inside CloseWindow, so m_pGameView can still be read
            // on the next line.
            CloseWindow();
            m_pGameView->SendDissolveRoomReq(1);
            return;
        case LEAVE_ASK_DISSOLVE:
            // The panel stays open behind the question; only the confirm button leads to
            // onBtnMsgBoxOK.
            box->ShowMessage(YULKTS_GameText::GetText(kTextAskDissolve), MSG_BOX_CONFIRM_CANCEL, this,
                             engine::menuSelector(&SetLayer::onBtnMsgBoxOK));
            return;
        default:
            // The panel stays up for the 0.5 s until LeaveGameTimer, so a second press in that
            // time must not close the connections again.
            if (m_bLeaving) return;
            m_bLeaving = true;
            m_pGameView->CloseAllSocketConnect(false);
            // The tip is given the view, not this layer, because the panel is about to go.
            box->ShowMessage(QuamLobbyText::GetText(kTextLeaving), MSG_BOX_TIP, m_pGameView);
            schedule(engine::scheduleSelector(&SetLayer::LeaveGameTimer), kLeaveTick);
            return;
    }
}

void SetLayer::onBtnMsgBoxOK(engine::Ref*) {
    if (!m_pGameView) return;
    SRGameView* view = m_pGameView;
    CloseWindow();
    view->SendDissolveRoomReq(1);
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextLeaving), MSG_BOX_TIP, view);
}

void SetLayer::LeaveGameTimer(float) {
    // A scheduled selector repeats, so it is taken off first to make this run once.
    unschedule(engine::scheduleSelector(&SetLayer::LeaveGameTimer));
    SRGameView* view = m_pGameView;
    CloseWindow();
    if (view) view->QuitGameToLobby(nullptr);
}

void SetLayer::OnBtnMusicSwitch(engine::Ref*) {
    const bool on = !Settings().bMusicOpen;
    Settings().bMusicOpen = on ? 1 : 0;
    SoundManage::shareSoundManage()->SetBackgroundMusicOpen(on);
    // Playback is started only when switching on; switching off is left to SetBackgroundMusicOpen.
    if (on) GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
    m_bChanged = true;
}

void SetLayer::OnBtnSoundSwitch(engine::Ref*) {
    const bool on = !Settings().bSoundOpen;
    Settings().bSoundOpen = on ? 1 : 0;
    SoundManage::shareSoundManage()->SetSoundOpen(on);
    m_bChanged = true;
}

}  // namespace ns_yulkts_Zuqhimvelo
