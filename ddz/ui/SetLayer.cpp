/*
 * Builds the table's settings panel when the layer comes on stage and runs its sliders and leave
 * button until it goes. The sliders share m_fVolume: onEnter fills it from the settings store,
 * ChangeVolumeTex turns it into fill and knob positions, and touchMoved turns a dragged knob
 * position back into it. A drag starts in touchBegan, which keeps the knob's index in m_iDragging,
 * and ends in touchEnded, which saves. The leave button asks through the message box, and the
 * confirm callbacks do the leaving or dissolving. The child pointers are set in onEnter and
 * cleared in onExit, so the touch methods check them first.
 */
#include "ddz/ui/SetLayer.h"

#include <algorithm>
#include <cstdint>

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/PlayerNodeDef.h"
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

namespace ns_ddz_Zuqhimvelo {

namespace {

const int kOwnPos = 1;
// In either of these phases the leave button is built disabled. onEnter reads the phase once, so a
// later phase change does not alter an open panel.
const int kPhaseResult = 3;
const int kPhaseRoomEnd = 99;

const char* const kSheet = "kletddz_set_res.plist";
// The panel's frame, corners and title strip are the dialogs' common ones.
const char* const kDialogSheet = "kletddz_js_res.plist";
const char* const kTitle = "kletddz_sz_title.png";
const char* const kInnerFrame = "kletddz_sz_bgs.png";
const char* const kCaptions[SetLayer::kSliderCount] = {"kletddz_sz_yy.png", "kletddz_sz_yx.png"};
const char* const kTrack = "kletddz_sz_jdtd.png";
const char* const kTrackLight = "kletddz_sz_yel.png";
const char* const kFillFrame = "kletddz_sz_red.png";
const char* const kKnobFrame = "kletddz_sz_tj.png";
const char* const kCloseFrame = "kletddz_ty_close.png";
const char* const kLeaveFrame = "kletddz_sz_btn.png";
// Indexed by LeaveMode, whose values start at 1, so the first entry just fills slot 0.
const char* const kLeaveWords[] = {"", "kletddz_sz_btnwenzi01.png", "kletddz_sz_btnwenzi02.png",
                                   "kletddz_sz_btnwenzi03.png"};
const engine::Size kPanelSize(600, 408);
const engine::Size kInnerSize(450, 150);
const uint8_t kDimOpacity = 130;
const float kPopScale = 0.75f;
const float kPopTime = 0.15f;
const char* const kMusicKey = "key_musci_vol";
const char* const kSoundKey = "key_sound_vol";

// Game and lobby text lines.
const int kTextQuit = 137;
const int kTextAskDissolve = 138;
const int kTextOwnerDissolve = 139;
const int kLobbyTextWait = 101;

// The row of slider i: music above, effects below the middle.
float RowY(int i) { return kPanelSize.height / 2 + (i == 0 ? 58.0f : -6.0f); }

}  // namespace

SetLayer::SetLayer(RoomListLayer* roomList, ISanRenTableView* view)
    : ZorvGameLayer(nullptr), m_pRoomList(roomList), m_pGameView(view) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
}

// The volume is clamped first, so the knob cannot leave its track. With centre 300, width 200 and
// volume 0.25 the result is 300 + 50 - 100 = 250.
float SetLayer::KnobX(float centreX, float width, float volume) {
    return centreX + width * std::min(1.0f, std::max(0.0f, volume)) - width / 2;
}

// The inverse of KnobX: centre 300, width 200 and knob 250 give (250 - 200) / 200 = 0.25.
// Positions past an end give 0 or 1.
float SetLayer::VolumeAt(float centreX, float width, float knobX) {
    // A track without width would divide by zero, so it counts as silent.
    if (width <= 0) return 0;
    return std::min(1.0f, std::max(0.0f, (knobX - (centreX - width / 2)) / width));
}

// A started room outranks ownership: from then on even the owner has to ask the others.
int SetLayer::LeaveModeFor(bool roomStarted, bool owner) {
    if (roomStarted) return LEAVE_ASK_DISSOLVE;
    return owner ? LEAVE_OWNER_DISSOLVE : LEAVE_QUIT_ROOM;
}

void SetLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kDialogSheet);
    AddPlist(kSheet);
    GameViewBase::m_GlobalInfo.iVoiceStyle = 0;
    m_pPanel = AddDialogPanel(this, kPanelSize, kTitle, kDimOpacity);
    const float w = kPanelSize.width;
    const float h = kPanelSize.height;
    engine::Node* inner = Scale9Frame(kInnerFrame, kInnerSize);
    inner->setPosition(w / 2, h / 2 + 26);
    m_pPanel->addChild(inner);

    const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    m_fVolume[0] = store->getFloatForKey(kMusicKey, kDefaultVolume);
    m_fVolume[1] = store->getFloatForKey(kSoundKey, kDefaultVolume);
    // One switch covers both sliders: with it off, effects open at zero too, whatever the store
    // holds.
    if (!g.bMusicOpen) m_fVolume[0] = m_fVolume[1] = 0;
    for (int i = 0; i < kSliderCount; ++i) {
        // A stored value may lie outside 0..1, and ChangeVolumeTex does not clamp, so it is done
        // before the first placement.
        m_fVolume[i] = std::min(1.0f, std::max(0.0f, m_fVolume[i]));
        AddFrameSprite(m_pPanel, kCaptions[i], engine::Point(150, RowY(i)));
        AddFrameSprite(m_pPanel, kTrack, engine::Point(338, RowY(i)));
        AddFrameSprite(m_pPanel, kTrackLight, engine::Point(343, RowY(i)));
        // Stencil and fill are the same picture around the clip's origin, so the fill shows just
        // where it still overlaps the stencil after ChangeVolumeTex has slid it left.
        engine::ClippingNode* clip = engine::ClippingNode::create(FrameSprite(kFillFrame));
        clip->setPosition(PT::g_ptGameSetMusicVol[i] + engine::Point(0, 26));
        m_pPanel->addChild(clip, 2);
        m_pFill[i] = FrameSprite(kFillFrame);
        clip->addChild(m_pFill[i]);
        m_pKnob[i] = AddFrameSprite(m_pPanel, kKnobFrame, engine::Point(), 3);
        // The knob was added at the origin; this call gives it and the fill their real places, so
        // both pointers must be set before it.
        ChangeVolumeTex(i);
    }

    m_pBtnClose = ZorvButton::create(kCloseFrame, nullptr, nullptr, nullptr, this,
                                     engine::menuSelector(&SetLayer::OnBtnClose));
    if (m_pBtnClose) {
        m_pBtnClose->setPosition(w, h - 80);
        m_pPanel->addChild(m_pBtnClose, 4);
    }
    const PlayerNodeDef* own = m_pGameView ? m_pGameView->GetPlayerNode(kOwnPos) : nullptr;
    // Without a view, or without a player node at the own position, this falls back to the plain
    // quit mode.
    m_iLeaveMode = LeaveModeFor(m_pGameView && m_pGameView->IsRoomStarted(), own && own->cRoomOwner > 0);
    m_pBtnLeave = ZorvButton::create(kLeaveFrame, nullptr, nullptr, kLeaveWords[m_iLeaveMode], this,
                                     engine::menuSelector(&SetLayer::OnBtnLeaveReq));
    if (m_pBtnLeave) {
        m_pBtnLeave->setPosition(w / 2, 80);
        m_pPanel->addChild(m_pBtnLeave, 4);
        const int phase = m_pGameView ? m_pGameView->GetTablePhase() : 0;
        m_pBtnLeave->SetButtonEnabled(phase != kPhaseResult && phase != kPhaseRoomEnd);
    }

    // The panel grows from three quarters to full size in 0.15 s. Touches are converted into the
    // panel's own space, so hit tests stay right while it grows.
    m_pPanel->setScale(kPopScale);
    m_pPanel->runAction(engine::ScaleTo::create(kPopTime, 1));
    setTouchEnabled(true);
}

void SetLayer::onExit() {
    ZorvGameLayer::onExit();  // the children go
    GameViewBase::WriteSettingInfo();
    // The widgets are gone by now, so the drag index and the pointers are reset; later calls then
    // stop at their null checks.
    m_iDragging = -1;
    m_pPanel = nullptr;
    for (int i = 0; i < kSliderCount; ++i) m_pFill[i] = m_pKnob[i] = nullptr;
    m_pBtnClose = m_pBtnLeave = nullptr;
}

void SetLayer::CloseWindow() {
    GameViewBase::WriteSettingInfo();
    // The removal is deferred, so the layer still exists when this returns, and onExit writes the
    // settings once more when it leaves.
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

// Expects m_fVolume[i] to be within 0..1 already. On a track 200 wide, volume 0.25 moves the fill
// to -150 inside its clip and the knob 50 left of the track's centre; full volume puts the fill at
// 0, right over its stencil.
void SetLayer::ChangeVolumeTex(int i) {
    if (i < 0 || i >= kSliderCount) return;
    const float w = static_cast<float>(PT::g_iGameSetVolumeWidth);
    const float v = m_fVolume[i];
    if (m_pFill[i]) m_pFill[i]->setPositionX(w * v - w);
    if (m_pKnob[i]) m_pKnob[i]->setPosition(PT::g_ptGameSetMusicVol[i] + engine::Point(w * v - w / 2, 26));
}

bool SetLayer::InsidePanel(const engine::Point& world) const {
    if (!m_pPanel) return false;
    const engine::Point local = m_pPanel->convertToNodeSpace(world);
    const engine::Size size = m_pPanel->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// Knobs are tested before the panel because they lie on it. Their positions are in panel space,
// hence the converted touch point.
bool SetLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pPanel) return false;
    const engine::Point world = touch->getLocation();
    const engine::Point local = m_pPanel->convertToNodeSpace(world);
    for (int i = 0; i < kSliderCount; ++i) {
        if (!m_pKnob[i]) continue;
        const engine::Size size = m_pKnob[i]->getContentSize();
        const engine::Point at = m_pKnob[i]->getPosition();
        if (engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height).containsPoint(local)) {
            m_iDragging = i;
            m_ptLastTouch = local;
            return true;
        }
    }
    // A touch on the panel but off the knobs is not claimed. One outside is claimed without
    // setting m_iDragging, so touchMoved ignores it and touchEnded can close the panel.
    return !InsidePanel(world);
}

void SetLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    const int i = m_iDragging;
    if (i < 0 || !m_pPanel || !m_pKnob[i]) return;
    const engine::Point local = m_pPanel->convertToNodeSpace(touch->getLocation());
    const float w = static_cast<float>(PT::g_iGameSetVolumeWidth);
    const float left = PT::g_ptGameSetMusicVol[i].x - w / 2;
    const float right = PT::g_ptGameSetMusicVol[i].x + w / 2;
    float x;
    // A finger at or past an end pins the knob there, however far the last step was.
    if (local.x >= right) {
        x = right;
    } else if (local.x <= left) {
        x = left;
    } else {
        // The knob moves by the finger's step instead of jumping under it, which keeps the grab
        // offset: knob at 300, last touch 310, new touch 325 gives 315.
        x = std::min(right, std::max(left, m_pKnob[i]->getPositionX() + local.x - m_ptLastTouch.x));
    }
    m_ptLastTouch = local;
    m_fVolume[i] = VolumeAt(PT::g_ptGameSetMusicVol[i].x, w, x);
    ChangeVolumeTex(i);
    // Both volumes go out together, so the slider that is not being dragged passes on its current
    // value.
    SoundManage::shareSoundManage()->SetVolumeInfo(m_fVolume[0], m_fVolume[1]);
    GameViewBase::m_GlobalInfo.fMusicVolume = m_fVolume[0];
    GameViewBase::m_GlobalInfo.fSoundVolume = m_fVolume[1];
}

// Saving waits for the end of the touch, so a drag does not write the store at each step. The
// closing test looks at where the finger lifts.
void SetLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    m_iDragging = -1;
    SaveVolumes();
    if (!InsidePanel(touch->getLocation())) CloseWindow();
}

void SetLayer::SaveVolumes() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey(kMusicKey, m_fVolume[0]);
    store->setFloatForKey(kSoundKey, m_fVolume[1]);
    store->flush();
}

void SetLayer::OnBtnClose(engine::Ref*) { CloseWindow(); }

void SetLayer::OnBtnLeaveReq(engine::Ref*) {
    int line = kTextQuit;
    engine::MenuSelector confirm = engine::menuSelector(&SetLayer::OnBtnConfirmQuitRoom);
    if (m_iLeaveMode != LEAVE_QUIT_ROOM) {
        line = m_iLeaveMode == LEAVE_ASK_DISSOLVE ? kTextAskDissolve : kTextOwnerDissolve;
        confirm = engine::menuSelector(&SetLayer::OnBtnConfirmDissolveRoom);
    }
    GameMsgBox::shareMessageBox()->ShowMessage(SR_GameText::GetText(line), MSG_BOX_CONFIRM_CANCEL, this, confirm);
}

void SetLayer::OnBtnConfirmQuitRoom(engine::Ref*) {
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kLobbyTextWait), MSG_BOX_TIP, this);
    if (!m_pGameView) return;
    // The connections are closed before the view is told to go back to the lobby.
    m_pGameView->CloseAllSocketConnect(false);
    m_pGameView->QuitGameToLobby(nullptr);
}

void SetLayer::OnBtnConfirmDissolveRoom(engine::Ref*) {
    // The waiting notice belongs to asking the others; an owner dissolving an unstarted room gets
    // none.
    if (m_iLeaveMode == LEAVE_ASK_DISSOLVE) {
        GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kLobbyTextWait), MSG_BOX_TIP, this);
    }
    if (m_pGameView) m_pGameView->SendDissolveRoomReq(1);
    // Hidden at once because the removal in CloseWindow is deferred and the panel would otherwise
    // stay in sight until then.
    setVisible(false);
    CloseWindow();
}

std::string SetLayer::describe() const {
    char text[96];
    // Gives for example "mode=2 volumes=0.40,0.25 dragging=-1"; snprintf cuts a longer text to the
    // buffer.
    std::snprintf(text, sizeof text, "mode=%d volumes=%.2f,%.2f dragging=%d", m_iLeaveMode, m_fVolume[0], m_fVolume[1],
                  m_iDragging);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
