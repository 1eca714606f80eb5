/*
 * Shows the table's settings panel and applies most changes at once. onEnter reads the stored
 * values and builds the panel; volume drags run through touchBegan, touchMoved and touchEnded,
 * where the sound follows the finger but is stored only at the end. Sound set and view model each
 * have their own buttons, and the view model lives in the shared game data. The apply button's
 * meaning is fixed on entry in m_iBtnType and leads through a message box to leaving, dissolving
 * or voting. ClosePanel is the common way out, except for leaving the room, which waits on timers.
 */
#include "mahjong/ui/MJ_SettingLayer.h"

#include <algorithm>
#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/screens/QuamLobbyText.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kSheet = "jeftmj_new_setting.plist";
const char* const kSoundVolKey = "key_sound_vol";
const char* const kMusicVolKey = "key_musci_vol";
const char* const kSoundOpenKey = "key_sound_open";
const char* const kMusicOpenKey = "key_musci_open";
const char* const kSoundTypeKey = "key_sound_type";
const float kDefaultVolume = 0.4f;
// Indexed by row, like kLobbyTextCaption and m_fVolume, so the entries have to stay in step with
// the ROW_ values.
const float kRowY[2] = {468, 548};
const float kTrackX = 305;
const int kLobbyTextCaption[2] = {81, 82};
const int kLobbyTextWaiting = 101;
const int kNewTextQuit = 10;
const int kNewTextDissolve = 11;
const int kNewTextVote = 4;
const int kTouchPriority = -129;  // before the panel's own buttons: it claims only knobs and outside touches

engine::Sprite* Picture(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder = 0) {
    engine::Sprite* sprite = MJ_FrameSprite(frame, "MJ_SettingLayer");
    sprite->setPosition(at);
    parent->addChild(sprite, zOrder);
    return sprite;
}

DREBMJ_GameView* View() { return DREBMJ_GameView::GetInstance(); }

// Does nothing when there is no view or when the record builds to an empty message. Rec has to
// supply kMsgId and be accepted by BuildTableMsg.
template <class Rec>
void SendToTable(const Rec& rec) {
    DREBMJ_GameView* view = View();
    if (!view) return;
    std::string message = BuildTableMsg(rec);
    if (!message.empty()) view->SendMsgToMainSocket(&message[0], Rec::kMsgId, static_cast<int>(message.size()));
}

}  // namespace

MJ_SettingLayer* MJ_SettingLayer::CreateView(ICallBack* callback) { return engine::createNode<MJ_SettingLayer>(callback); }

bool MJ_SettingLayer::MessageBoxShown() { return g_pMessageBox && g_pMessageBox->isRunning(); }

// The order of the tests matters: a nonzero game status gives the vote button even to the room
// owner, and the owner check counts only while the status is 0. Without a view or a valid own
// seat, plain quitting is offered.
int MJ_SettingLayer::JudgeShowBtnType() {
    DREBMJ_GameView* view = View();
    if (!view) return BTN_QUIT;
    const int seat = view->GetTableExtraByTablePos(DREBMJ_GameView::kSelfPos);
    if (seat < 0 || seat >= DREBMJ_GameView::kSeatSlots) return BTN_QUIT;
    if (DREBMJ_GameView::m_iGameStatue != 0) return BTN_VOTE;
    return view->m_PlayerNode[seat].cRoomOwner == 1 ? BTN_DISSOLVE : BTN_QUIT;
}

void MJ_SettingLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // The panel pointer doubles as the "already built" mark; onExit clears it so that the next
    // entry rebuilds with fresh settings.
    if (m_pPanel) return;
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 122))) addChild(dim, -1);
    m_iBtnType = JudgeShowBtnType();

    const engine::Size win = engine::Director::instance().getWinSize();
    m_pPanel = Picture(this, "vundmj_sz_mjdbg.png", engine::Point(win.width, win.height));
    // Anchored by its top right corner to that corner of the window. Children are placed in the
    // panel's coordinates, not the window's.
    m_pPanel->setAnchorPoint(engine::Point(1, 1));

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    m_fVolume[ROW_MUSIC] = settings->getFloatForKey(kMusicVolKey, kDefaultVolume);
    m_fVolume[ROW_SOUND] = settings->getFloatForKey(kSoundVolKey, kDefaultVolume);
    if (!GameViewBase::m_GlobalInfo.bMusicOpen) m_fVolume[ROW_MUSIC] = m_fVolume[ROW_SOUND] = 0;
    // A stored value outside 0 to 1 would put the knob off its track; 1.3 becomes 1.
    for (float& volume : m_fVolume) volume = std::min(1.0f, std::max(0.0f, volume));
    // The sound row must come first: it measures the track, and ShowVolume needs those limits to
    // place the knobs of both rows.
    BuildSliderRow(ROW_SOUND, kRowY[ROW_SOUND]);
    BuildSliderRow(ROW_MUSIC, kRowY[ROW_MUSIC]);

    const engine::MenuSelector soundType = engine::menuSelector(&MJ_SettingLayer::OnBtnSoundType);
    const engine::Point setAt[2] = {{138, 608}, {415, 608}};
    const char* const setFrame[2] = {"vundmj_sz_mjsh.png", "vundmj_sz_mjpt.png"};
    const engine::Point checkAt[2] = {{68, 608}, {345, 608}};
    const int set = settings->getIntegerForKey(kSoundTypeKey, 1);
    for (int i = 0; i < 2; ++i) {
        m_pBtnSoundType[i] = ZorvButton::create(setFrame[i], nullptr, nullptr, nullptr, this, soundType);
        if (m_pBtnSoundType[i]) {
            m_pBtnSoundType[i]->SetBtnPos(setAt[i]);
            m_pPanel->addChild(m_pBtnSoundType[i], 1);
        }
        m_pSoundTypeCheck[i] = Picture(m_pPanel, "vundmj_sz_mjxz.png", checkAt[i], 1);
        // Set 1 belongs to button 0, and a stored value other than 1 ticks button 1.
        m_pSoundTypeCheck[i]->setVisible((i == 0) == (set == 1));
    }

    const engine::Size size = m_pPanel->getContentSize();
    const engine::Point at2D(size.width / 2 + 125, size.height / 2 - 55);
    const engine::Point at3D(size.width / 2 - 125, size.height / 2 - 55);
    // The check picture and the button for the same view share one position; UpdateViewModelSelect
    // shows exactly one of them.
    m_p2DCheck = Picture(m_pPanel, "vundmj_sz_mj2dc.png", at2D, 1);
    m_pBtn2D = ZorvButton::create("vundmj_sz_mj2d.png", nullptr, nullptr, nullptr, this,
                                  engine::menuSelector(&MJ_SettingLayer::OnBtn2DView));
    if (m_pBtn2D) {
        m_pBtn2D->SetBtnPos(at2D);
        m_pPanel->addChild(m_pBtn2D, 1);
    }
    m_p3DCheck = Picture(m_pPanel, "vundmj_sz_mj3dc.png", at3D, 1);
    m_pBtn3D = ZorvButton::create("vundmj_sz_mj3d.png", nullptr, nullptr, nullptr, this,
                                  engine::menuSelector(&MJ_SettingLayer::OnBtn3DView));
    if (m_pBtn3D) {
        m_pBtn3D->SetBtnPos(at3D);
        m_pPanel->addChild(m_pBtn3D, 1);
    }
    UpdateViewModelSelect();

    m_pBtnClose = ZorvButton::create("vundmj_sz_mjbtn01.png", nullptr, nullptr, nullptr, this,
                                     engine::menuSelector(&MJ_SettingLayer::OnBtnClose));
    if (m_pBtnClose) {
        m_pBtnClose->SetBtnPos(engine::Point(size.width - 40, size.height - 30));
        m_pPanel->addChild(m_pBtnClose, 2);
    }
    // Indexed by m_iBtnType, so the order of the captions must match the BTN_ values.
    const char* const applyTop[3] = {"vundmj_sz_mjbtn03.png", "vundmj_sz_mjbtn05.png", "vundmj_sz_mjbtn06.png"};
    m_pBtnApply = ZorvButton::create("vundmj_sz_mjbtn01-37.png", nullptr, nullptr, applyTop[m_iBtnType], this,
                                     engine::menuSelector(&MJ_SettingLayer::OnBtnApply));
    if (m_pBtnApply) {
        m_pBtnApply->SetBtnPos(engine::Point(268, 68));
        m_pPanel->addChild(m_pBtnApply, 1);
    }
}

void MJ_SettingLayer::onExit() {
    // Stopping these here means a pending disconnect or leave does not run once the panel has left
    // the scene.
    unschedule(engine::scheduleSelector(&MJ_SettingLayer::DisconnectGameTimer));
    unschedule(engine::scheduleSelector(&MJ_SettingLayer::LeaveGameTimer));
    ZorvGameLayer::onExit();  // drops the panel and everything on it
    m_pPanel = m_p3DCheck = m_p2DCheck = nullptr;
    m_pBtn3D = m_pBtn2D = m_pBtnApply = m_pBtnClose = nullptr;
    for (int i = 0; i < 2; ++i) {
        m_pBtnSoundType[i] = nullptr;
        m_pSoundTypeCheck[i] = nullptr;
        m_pBar[i] = nullptr;
        m_pKnob[i] = nullptr;
    }
    m_iDragRow = -1;
}

void MJ_SettingLayer::BuildSliderRow(int row, float y) {
    const float scale = engine::contentScaleFactor() > 0 ? engine::contentScaleFactor() : 1;
    if (ZorvLableText* caption = ZorvLableText::lableTextWithString(QuamLobbyText::GetText(kLobbyTextCaption[row]), 30 / scale,
                                                                    "Arial", engine::Size(), engine::TextAlignment::Center)) {
        caption->setColor(engine::Color3B(134, 198, 163));
        caption->setPosition(engine::Point(64, y));
        m_pPanel->addChild(caption, 1);
    }
    engine::Sprite* track = Picture(m_pPanel, "vundmj_sz_mjxz4.png", engine::Point(kTrackX, y), 1);
    // Taken from one row and used for both, which relies on both tracks having the same picture
    // and x. A track 200 wide gives limits 305 - 100 = 205 and 305 + 100 = 405.
    if (row == ROW_SOUND) {
        const float width = track->getContentSize().width;
        m_fSliderLeft = kTrackX - width / 2;
        m_fSliderRight = kTrackX + width / 2;
        m_fSliderWidth = width;
    }
    m_pBar[row] = engine::ProgressTimer::create(MJ_FrameSprite("vundmj_sz_mjxz5.png", "MJ_SettingLayer"));
    if (m_pBar[row]) {
        m_pBar[row]->setType(engine::ProgressTimerType::Bar);
        // With the midpoint at the left edge and change only along x, the bar fills from left to
        // right.
        m_pBar[row]->setMidpoint(engine::Vec2(0, 0.5f));
        m_pBar[row]->setBarChangeRate(engine::Vec2(1, 0));
        m_pBar[row]->setPosition(engine::Point(kTrackX, y));
        m_pPanel->addChild(m_pBar[row], 2);
    }
    // Created at the origin; the ShowVolume call below moves it to its place.
    m_pKnob[row] = Picture(m_pPanel, "vundmj_sz_mjxz3.png", engine::Point(), 3);
    ShowVolume(row);
}

void MJ_SettingLayer::ShowVolume(int row) {
    if (m_pBar[row]) m_pBar[row]->setPercentage(m_fVolume[row] * 100);
    if (m_pKnob[row]) m_pKnob[row]->setPosition(engine::Point(m_fSliderLeft + m_fSliderWidth * m_fVolume[row], kRowY[row]));
}

void MJ_SettingLayer::UpdateViewModelSelect() {
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == 1;
    if (m_p2DCheck) m_p2DCheck->setVisible(twoD);
    if (m_pBtn2D) m_pBtn2D->setVisible(!twoD);
    if (m_p3DCheck) m_p3DCheck->setVisible(!twoD);
    if (m_pBtn3D) m_pBtn3D->setVisible(twoD);
}

void MJ_SettingLayer::ChangeViewModel(int model) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // Choosing the current model changes nothing and leaves the panel open.
    if (data->m_iViewModel == model) return;
    // Must precede UpdateViewModelSelect, which reads the model back from the shared data.
    data->m_iViewModel = model;
    UpdateViewModelSelect();
    if (m_pCallBack) m_pCallBack->CallBackChangeViewModel(model, 0);
    ClosePanel();
}

void MJ_SettingLayer::OnBtn2DView(engine::Ref*) { ChangeViewModel(1); }

void MJ_SettingLayer::OnBtn3DView(engine::Ref*) { ChangeViewModel(0); }

void MJ_SettingLayer::OnBtnSoundType(engine::Ref* sender) {
    // Maps the button to the stored number: button 0 is set 1, any other sender is set 0.
    const int set = m_pBtnSoundType[0] && m_pBtnSoundType[0]->IsButtonObject(sender) ? 1 : 0;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getIntegerForKey(kSoundTypeKey, 1) == set) return;
    if (m_pSoundTypeCheck[0]) m_pSoundTypeCheck[0]->setVisible(set == 1);
    if (m_pSoundTypeCheck[1]) m_pSoundTypeCheck[1]->setVisible(set == 0);
    // Applied to the running sound as well as stored, so the new set does not wait for a restart.
    MJ_GameSound::shareGameSound()->SetSoundPathType(set);
    settings->setIntegerForKey(kSoundTypeKey, set);
    settings->flush();
}

void MJ_SettingLayer::OnBtnApply(engine::Ref*) {
    // Dissolving and voting get different questions but share one confirm handler, which looks at
    // m_iBtnType again.
    const int text = m_iBtnType == BTN_QUIT ? kNewTextQuit : m_iBtnType == BTN_DISSOLVE ? kNewTextDissolve : kNewTextVote;
    const engine::MenuSelector confirm = m_iBtnType == BTN_QUIT ? engine::menuSelector(&MJ_SettingLayer::OnBtnConfirmQuitRoom)
                                                                : engine::menuSelector(&MJ_SettingLayer::OnBtnConfirmDissolveRoom);
    GameMsgBox::shareMessageBox()->ShowMessage(MJ_GameText::GetNewText(text), MSG_BOX_CONFIRM_CANCEL, this, confirm);
}

// The panel is not closed here, because both timers belong to this layer and onExit would cancel
// them. Disconnecting and returning to the lobby then happen after their own delays, without
// waiting for an answer to the request.
void MJ_SettingLayer::OnBtnConfirmQuitRoom(engine::Ref*) {
    SendToTable(LeaveTableReq());
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kLobbyTextWaiting), MSG_BOX_TIP, this);
    schedule(engine::scheduleSelector(&MJ_SettingLayer::DisconnectGameTimer), kDisconnectDelay);
    schedule(engine::scheduleSelector(&MJ_SettingLayer::LeaveGameTimer), kLeaveDelay);
}

void MJ_SettingLayer::DisconnectGameTimer(float) {
    if (DREBMJ_GameView* view = View()) view->CloseAllSocketConnect(false);
}

void MJ_SettingLayer::LeaveGameTimer(float) {
    if (DREBMJ_GameView* view = View()) view->QuitGameToLobby(nullptr);
}

void MJ_SettingLayer::OnBtnConfirmDissolveRoom(engine::Ref*) {
    if (m_iBtnType == BTN_DISSOLVE) {
        GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kLobbyTextWaiting), MSG_BOX_TIP, this);
    } else if (m_iBtnType == BTN_VOTE) {
        if (DREBMJ_GameView* view = View()) view->CallBackShowDissolution();
    }
    // The same request goes out in both cases; only what the player sees beforehand differs, a
    // waiting tip or the vote window.
    DissolveRoomReq req;
    req.iKind = 1;
    SendToTable(req);
    // Removal comes later, so the layer is hidden at once; touchBegan also ignores touches while
    // it is invisible.
    setVisible(false);
    ClosePanel();
}

void MJ_SettingLayer::OnBtnClose(engine::Ref*) { ClosePanel(); }

void MJ_SettingLayer::ClosePanel() {
    // With no parent there is nothing to be removed from, so the call has no effect.
    if (!getParent()) return;
    setTag(-1);  // closed: the top bar may open a new panel before this one goes
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

bool MJ_SettingLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    // While a message box is up, touches are left unclaimed so that the panel beneath neither
    // drags nor closes.
    if (MessageBoxShown() || !m_pPanel || !isVisible()) return false;
    m_iDragRow = -1;
    m_bDragged = false;
    // Knob boxes are in panel coordinates, while the panel's own box is in this layer's, hence the
    // two conversions in this method.
    const engine::Point inPanel = m_pPanel->convertToNodeSpace(touch->getLocation());
    for (int row = 0; row < 2; ++row) {
        if (m_pKnob[row] && m_pKnob[row]->boundingBox().containsPoint(inPanel)) {
            m_iDragRow = row;
            // Both start positions are kept so that the knob moves by the finger's distance
            // instead of jumping to the finger.
            m_ptTouchStart = inPanel;
            m_fKnobStartX = m_pKnob[row]->getPosition().x;
            return true;
        }
    }
    // Outside the panel: claimed, so that its end closes the panel; inside: the buttons'.
    return !m_pPanel->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void MJ_SettingLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_iDragRow < 0 || MessageBoxShown() || !m_pPanel) return;
    const engine::Point inPanel = m_pPanel->convertToNodeSpace(touch->getLocation());
    // With limits 205 and 405 and a knob starting at 285, moving 50 to the right gives x 335 and
    // volume 130 / 200 = 0.65; moving 200 is held at 405, volume 1.
    const float x = std::min(m_fSliderRight, std::max(m_fSliderLeft, m_fKnobStartX + inPanel.x - m_ptTouchStart.x));
    m_fVolume[m_iDragRow] = m_fSliderWidth > 0 ? (x - m_fSliderLeft) / m_fSliderWidth : 0;
    ShowVolume(m_iDragRow);
    m_bDragged = true;
    SoundManage* sound = SoundManage::shareSoundManage();
    // Only the playing sound changes here; settings and global info wait for touchEnded, which
    // avoids a write on each move.
    sound->SetVolumeInfo(m_fVolume[ROW_MUSIC], m_fVolume[ROW_SOUND]);
    sound->SetAllAttribute(m_fVolume[ROW_MUSIC], m_fVolume[ROW_SOUND], true, true);
}

void MJ_SettingLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    // A box that opened during the touch cancels it: nothing is stored and the panel stays.
    if (MessageBoxShown()) {
        m_iDragRow = -1;
        return;
    }
    // A knob that was pressed but not moved saves nothing.
    if (m_iDragRow >= 0 && m_bDragged) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setFloatForKey(kMusicVolKey, m_fVolume[ROW_MUSIC]);
        settings->setFloatForKey(kSoundVolKey, m_fVolume[ROW_SOUND]);
        GameGlobalInfo& info = GameViewBase::m_GlobalInfo;
        info.fMusicVolume = m_fVolume[ROW_MUSIC];
        info.fSoundVolume = m_fVolume[ROW_SOUND];
        SoundManage* sound = SoundManage::shareSoundManage();
        // Raising the volume above 0 switches music back on and starts it. Dragging to 0 leaves
        // the switch as it was; the sound row below follows the same rule.
        if (!info.bMusicOpen && m_fVolume[ROW_MUSIC] > 0) {
            info.bMusicOpen = 1;
            sound->SetBackgroundMusicOpen(true);
            MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);
            settings->setFloatForKey(kMusicOpenKey, 1.0f);
        }
        if (!info.bSoundOpen && m_fVolume[ROW_SOUND] > 0) {
            info.bSoundOpen = 1;
            sound->SetSoundOpen(true);
            settings->setFloatForKey(kSoundOpenKey, 1.0f);
        }
        settings->flush();
    } else if (m_iDragRow < 0 && m_pPanel && !m_pPanel->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        // Reached only when the touch both began and ended outside the panel, since touchBegan
        // does not claim one that starts inside away from the knobs.
        ClosePanel();
    }
    m_iDragRow = -1;
    m_bDragged = false;
}

// Prints the slider values, which during a drag are ahead of the stored settings.
std::string MJ_SettingLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "button=%d sound=%.2f music=%.2f", m_iBtnType, m_fVolume[ROW_SOUND], m_fVolume[ROW_MUSIC]);
    return text;
}

}  // namespace fourmj_Zuqhimvelo
