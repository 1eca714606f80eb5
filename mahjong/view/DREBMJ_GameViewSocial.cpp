// The social side of the mahjong table view: chat, urges, thrown items, voice, rewards and the
// safety check's answers; and its life around the table: background and foreground, a lost
// connection, kick-outs, share results and web-view returns.
#include "mahjong/view/DREBMJ_GameView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/net/ByteReader.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJ_DealCard.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_SendCard.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJ_ActivityUI.h"
#include "mahjong/ui/MJ_AddWXGZHView.h"
#include "mahjong/ui/MJ_AniFace.h"
#include "mahjong/ui/MJ_ChatUI.h"
#include "mahjong/ui/MJ_CheckLayer.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_OtherDetailInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/ui/MJ_PlayerGameInfo.h"
#include "mahjong/ui/MJ_ShareResult.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "mahjong/voice/DREBMJ_VoiceTalkLayer.h"
#include "mahjong/voice/YULKMJ_VoiceTalkLogic.h"
#include "mahjong/voice/YULKMJ_YYBtn.h"
#include "services/IUpperWindowFactory.h"

using namespace fourmj_Zuqhimvelo;

namespace {

const float kChatSeconds = 2.0f;
const int kUrgePhrases = 8;
const int kThrownItemDepth = 100;
const int kTagShareResult = 12;
const int kShareResultDepth = 3005;
const int kFollowTipsDepth = 101;

// Lines of the new game text.
const int kTextSameIP = 69;
const int kTextTooClose = 70;
const int kTextConnectionLost = 85;
const int kTextKick1000 = 13;
const int kTextKick1001 = 14;
const int kTextKickOther = 12;

// Compared with a strict less-than in TooClose, so a pair 99 metres apart is flagged and a pair at
// exactly 100 is not.
const float kCloseMetres = 100;
const float kWarningHeadScale = 0.5f;
const float kLostBoxClose = 3.0f;
const float kKickRecordClose = 20.0f;
const float kKickRoomListClose = 10.0f;
const float kKickNoServerClose = 8.0f;
const float kKickCodeClose = 10.0f;
// The iResType of a kick notice that leaves the player at the table: its box gets no quit
// callback.
const int kKickKeepAtTable = 2;
const int kCodeNoServer = 125;

// Ceiling for music and effects in PlayBGMusic(false). It only lowers a volume and never raises a
// quieter one.
const float kVoiceVolumeCap = 0.2f;
const float kDefaultVolume = 0.4f;

const int kLogShareActivity = 1001;
const int kTextLinkShare = 98;

const char* const kTagActivityShare = "game_activity_wx_share";
const char* const kTagJueShaShare = "game_juesha_share";
const char* const kTagInvitation = "yulkmj_game_invitation";

// Seat lookups can answer with a position outside the table, so every position taken from a
// message passes through here before it indexes a per-position array.
bool ValidPos(int pos) { return pos >= 0 && pos < DREBMJ_GameView::kSeatSlots; }

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// A copy of a detail panel's head picture for a warning row (the default head without one).
engine::Node* WarningHead(const MJ_OtherDetailInfo* detail) {
    // A missing panel, a panel without a head and a head without a texture all end at the default
    // picture, so a warning row still gets a node for that player.
    const engine::Sprite* head = detail ? detail->GetHeadSprite() : nullptr;
    engine::Sprite* copy = nullptr;
    float scale = 1;
    if (head && head->getTexture()) {
        // The texture rectangle is copied with the texture, because a head may be one frame of a
        // larger atlas and would otherwise show the whole sheet.
        copy = engine::Sprite::createWithTexture(head->getTexture(), head->getTextureRect());
        scale = head->getScale();
    }
    if (!copy) copy = engine::Sprite::createWithSpriteFrameName("quam_lob_head.png");
    if (!copy) copy = engine::Sprite::create();
    // The panel's own scale is kept and halved: a head shown at 0.8 becomes 0.4 here, and the
    // default head, counted as 1, becomes 0.5.
    copy->setScale(scale * kWarningHeadScale);
    return copy;
}

}  // namespace

// --- chat ------------------------------------------------------------------------------------

void DREBMJ_GameView::HandleTextChatMsg(char* message, int length) {
    MJTextChatNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    CallBackTextChatMsg(&notice);
}

// Common end of typed chat, quick phrases, faces and urges. With chat switched off the message is
// dropped whole: no history line, no bubble, no sound and nothing for an open chat panel.
void DREBMJ_GameView::CallBackTextChatMsg(const MJTextChatMsg* msg) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    if (!msg || !data->m_bChatOn) return;
    HistoryChat line;
    line.iUserID = msg->iUserID;
    // strnlen keeps the read inside the message's array even when the text fills it without a
    // terminator. The bounded copy is also what the bubble shows later.
    CopyBounded(line.szText, static_cast<int>(sizeof line.szText), msg->szText, strnlen(msg->szText, sizeof msg->szText));
    line.iKind = msg->iKind;
    line.iIndex = msg->iIndex;
    data->m_vcHistoryChat.push_back(line);
    // The oldest lines go first, so the history stays at kHistoryReserve entries however long the
    // session lasts.
    while (data->m_vcHistoryChat.size() > static_cast<std::size_t>(YULKMJ_GameData::kHistoryReserve)) {
        data->m_vcHistoryChat.erase(data->m_vcHistoryChat.begin());
    }
    // The line is already in the history here. A sender who has no position at the table therefore
    // only loses the bubble and the sound; the history and an open chat panel still get the
    // message.
    const int seat = GetTableExtraByUserID(msg->iUserID);
    const int pos = GetTablePosByTableNumExtra(seat);
    if (ValidPos(pos)) {
        if (msg->iKind == MJ_CHAT_QUICK_PHRASE) {
            ShowVoiceFlag(seat, true, kChatSeconds);
            // Only a phrase of the list has a sound; another number from a peer plays none.
            if (msg->iIndex >= 0 && static_cast<std::size_t>(msg->iIndex) < data->m_vcQuickText.size()) {
                MJ_GameSound::shareGameSound()->PlayQuickChatSound(msg->iIndex, VoiceOf(pos));
            }
        } else if (msg->iKind == MJ_CHAT_FACE) {
            ShowFaceChat(seat, msg->iIndex, true, kChatSeconds);
        } else {
            ShowTextChat(seat, line.szText, true, kChatSeconds);
        }
    }
    // The cast of an absent child gives null, so a closed panel is simply skipped. The second
    // argument tells the panel whether the line is the player's own.
    if (MJ_ChatUI* chat = dynamic_cast<MJ_ChatUI*>(getChildByTag(TAG_CHAT))) {
        chat->CallBackReceiveTextChatMsg(msg, msg->iUserID == m_GlobalInfo.iUserID);
    }
}

void DREBMJ_GameView::OnBtnTalk(engine::Ref*) {
    // The tag doubles as the open state: while a chat panel is a child of the view, another tap
    // does nothing.
    if (getChildByTag(TAG_CHAT)) return;
    if (MJ_ChatUI* chat = MJ_ChatUI::CreateView(this)) addChild(chat, Z_CHAT, TAG_CHAT);
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->CallBackResetSelfHandCardStatus();
    if (m_pHuFanLayer) m_pHuFanLayer->ShowLayer(false);
}

// --- urges and thrown items ------------------------------------------------------------------

void DREBMJ_GameView::HandlePlayerUrgeCard(char* message, int length) {
    // An urge is turned into a quick phrase chat message from the urging player and handed to
    // CallBackTextChatMsg, so it follows the same chat switch, history and sound rules as ordinary
    // chat.
    MJUrgeCardNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    // The seat must map to a table position before it is used as an index into m_PlayerNode below.
    if (!ValidPos(GetTablePosByTableNumExtra(notice.iSeat))) return;
    // The second remainder brings negative numbers into 0 to 7 as well: 13 gives 5, and -3 gives
    // -3, then 5 after adding 8.
    const int n = ((notice.iPhrase % kUrgePhrases) + kUrgePhrases) % kUrgePhrases;
    // Eight urge numbers fold onto six phrases: 0 and 1 give 0, 2 to 5 give one less than
    // themselves, 6 and 7 both give 5.
    const int index = n <= 1 ? 0 : n >= 6 ? 5 : n - 1;
    MJTextChatMsg chat;
    chat.iUserID = m_PlayerNode[notice.iSeat].iUserID;
    chat.iKind = MJ_CHAT_QUICK_PHRASE;
    chat.iIndex = index;
    const std::vector<std::string>& phrases = YULKMJ_GameData::GetInstance()->m_vcQuickText;
    // With a shorter phrase list no text is copied. CallBackTextChatMsg makes the same length test
    // before it plays the sound, so such an urge shows only the voice flag.
    if (static_cast<std::size_t>(index) < phrases.size()) {
        CopyBounded(chat.szText, static_cast<int>(sizeof chat.szText), phrases[static_cast<std::size_t>(index)].c_str());
    }
    CallBackTextChatMsg(&chat);
}

// The number goes out as given; the folding onto the phrase list happens on receipt, in
// HandlePlayerUrgeCard.
void DREBMJ_GameView::CallBackSendUrgeCard(int phrase) {
    MJUrgeCardReq req;
    req.iPhrase = phrase;
    SendTableMsg(req);
}

void DREBMJ_GameView::HandleFaceChatMsg(char* message, int length) {
    MJFaceChatNotice notice;
    // A notice with cIgnore set is dropped even when it parses.
    if (!ParseTableMsg(message, length, &notice) || notice.cIgnore != 0) return;
    const int from = GetTablePosByTableNumExtra(notice.cSeat);
    const int to = GetTablePosByTableNumExtra(notice.cTargetSeat);
    if (!ValidPos(from) || !ValidPos(to)) return;
    // The item runs from the thrower's panel point to the target's. Both positions were checked
    // above because they index the same point table.
    if (ZorvGameLayer* item = CreateThrownItem(notice.cKind, PT::g_ptOtherPlayerInfoBg[from], PT::g_ptOtherPlayerInfoBg[to])) {
        addChild(item, kThrownItemDepth);
    }
}

// Takes a table position, as seen on this screen, and sends seat numbers, which mean the same for
// every player. Nothing is drawn here; the item appears when HandleFaceChatMsg receives a notice.
void DREBMJ_GameView::CallOnFaceBtn(int face, int position) {
    const int own = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    const int target = GetTableExtraByTablePos(position);
    // Refuses a player without a seat, an empty target, a throw at oneself and a kind outside the
    // flower to clap range, before the values are narrowed to signed char.
    if (own < 0 || target < 0 || own == target || face < MJ_FACE_FLOWER || face > MJ_FACE_CLAP) return;
    MJFaceChatReq req;
    req.cSeat = static_cast<signed char>(own);
    req.cTargetSeat = static_cast<signed char>(target);
    req.cKind = static_cast<signed char>(face);
    SendTableMsg(req);
}

// --- voice -----------------------------------------------------------------------------------

void DREBMJ_GameView::HandlePlayerVoiceDate(char* message, int length) {
    MJVoiceDateNotice notice;
    if (!ParseTableMsg(message, length, &notice) || !isRunning()) return;
    const int pos = GetTablePosByTableNumExtra(notice.iSeat);
    // The player's own recording is not fetched back, and without the voice logic there is nothing
    // to download with.
    if (!ValidPos(pos) || pos == kSelfPos || !m_pVoiceTalkLogic) return;
    // The sender's path names a file on the sender's device: only the seat and the id count.
    m_pVoiceTalkLogic->DownLoadDate(notice.iSeat, notice.szFileID);
}

// With restore set, the saved volumes come back and the music starts if it is silent. Without it,
// the volumes are only turned down. The settings are read and never written here, so a later
// restoring call finds the player's own values again.
void DREBMJ_GameView::PlayBGMusic(bool restore) {
    SoundManage* sound = SoundManage::shareSoundManage();
    sound->SetSoundOpen(true);
    sound->SetBackgroundMusicOpen(true);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // With nothing saved, a restoring call uses 0.4 while a lowering call uses 0 and so goes
    // silent.
    const float fallback = restore ? kDefaultVolume : 0.0f;
    float music = settings->getFloatForKey("key_musci_vol", fallback);
    float effects = settings->getFloatForKey("key_sound_vol", fallback);
    if (restore) {
        sound->SetVolumeInfo(music, effects);
        if (!sound->IsBackgroundMusicPlaying()) MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);
    } else {
        // A saved volume of 0.7 drops to 0.2, while 0.1 stays 0.1.
        music = std::min(music, kVoiceVolumeCap);
        effects = std::min(effects, kVoiceVolumeCap);
        sound->SetVolumeInfo(music, effects);
    }
}

void DREBMJ_GameView::ShowVoiceFlag(int seat, bool on, float seconds) {
    // Seat -1 together with off is the call that clears the flag on every panel. Seat -1 with on
    // is not special and goes through the ordinary seat lookup.
    if (seat == -1 && !on) {
        for (MJ_PlayerGameInfo* panel : m_pPlayerGameInfo) {
            if (panel && panel->isRunning()) panel->ShowVoiceFlag(false, seconds);
        }
        return;
    }
    const int pos = GetTablePosByTableNumExtra(seat);
    if (isRunning() && ValidPos(pos) && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowVoiceFlag(on, seconds);
}

void DREBMJ_GameView::ShowTextChat(int seat, const char* text, bool on, float seconds) {
    const int pos = GetTablePosByTableNumExtra(seat);
    if (isRunning() && ValidPos(pos) && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowTextChat(text, on, seconds);
}

void DREBMJ_GameView::ShowFaceChat(int seat, int face, bool on, float seconds) {
    const int pos = GetTablePosByTableNumExtra(seat);
    if (isRunning() && ValidPos(pos) && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowFaceSpine(face, on, seconds);
}

// --- safety check ----------------------------------------------------------------------------

int DREBMJ_GameView::AddCheckGroup(bool (*pair)(const MJPlayerNode&, const MJPlayerNode&), bool MJ_OtherDetailInfo::*flag,
                                   int textLine) {
    // Marks at most one group of players for whom pair holds, sets flag on their detail panels and
    // adds one warning row with their heads. The answer is 1 when a row was added and 0 otherwise,
    // also when there is no check layer, as after going to the background.
    if (!m_pCheckLayer) return 0;
    // An empty seat leaves its entry null, and match answers false for a null on either side, so
    // pair only ever sees real players.
    const MJPlayerNode* node[kSeatSlots] = {};
    for (int pos : {0, 2, 3}) {
        const int seat = GetTableExtraByTablePos(pos);
        if (seat >= 0) node[pos] = &m_PlayerNode[seat];
    }
    auto match = [&](int a, int b) { return node[a] && node[b] && pair(*node[a], *node[b]); };
    std::vector<int> marked;
    // Pairs are tried in the order 0-2, 0-3, 2-3, and the first hit forms the group; after 0-2,
    // position 3 joins if it matches 0 too. If all three share one IP the group is 0, 2, 3; if
    // only 2 and 3 do, it is 2, 3.
    if (match(0, 2)) {
        marked = {0, 2};
        if (match(0, 3)) marked.push_back(3);
    } else if (match(0, 3)) {
        marked = {0, 3};
    } else if (match(2, 3)) {
        marked = {2, 3};
    }
    if (marked.empty()) return 0;
    std::vector<engine::Node*> heads;
    for (int pos : marked) {
        // The flag needs a panel, the head does not: a marked player without a panel gets the
        // default head, so the row has as many heads as marked players.
        if (MJ_OtherDetailInfo* detail = m_pOtherDetailInfo[pos]) detail->*flag = true;
        heads.push_back(WarningHead(m_pOtherDetailInfo[pos]));
    }
    m_pCheckLayer->addWarningInfo(heads.data(), static_cast<int>(heads.size()), MJ_GameText::GetNewText(textLine));
    return 1;
}

// Two empty addresses count as unknown, not as equal; otherwise players whose IP has not arrived
// would all be flagged. The compare stops at the array's size if there is no terminator.
bool DREBMJ_GameView::SameIP(const MJPlayerNode& a, const MJPlayerNode& b) {
    return a.szIP[0] != '\0' && std::strncmp(a.szIP, b.szIP, sizeof a.szIP) == 0;
}

bool DREBMJ_GameView::TooClose(const MJPlayerNode& a, const MJPlayerNode& b) {
    // An empty address text is taken as no known location, so the coordinates are not compared at
    // all.
    if (a.szAddress[0] == '\0' || b.szAddress[0] == '\0') return false;
    const int metres = DistanceMetres(a.fLongitude, a.fLatitude, b.fLongitude, b.fLatitude);
    // A negative distance is no measurement and must not pass as a very short one.
    return metres >= 0 && static_cast<float>(metres) < kCloseMetres;
}

int DREBMJ_GameView::CheckUserIPSame() { return AddCheckGroup(&SameIP, &MJ_OtherDetailInfo::m_bSameIP, kTextSameIP); }

int DREBMJ_GameView::CheckUserDisSmall() { return AddCheckGroup(&TooClose, &MJ_OtherDetailInfo::m_bTooClose, kTextTooClose); }

void DREBMJ_GameView::CallBackCheckShowPlayerInfo() {
    for (MJ_OtherDetailInfo* detail : m_pOtherDetailInfo) {
        if (detail) detail->JudgeWorningShow();
    }
}

// --- background and foreground ---------------------------------------------------------------

void DREBMJ_GameView::CallBackGameEnterBackGround() {
    // Voice is paused ahead of every early return below, so it stops in a waiting room and after
    // the room's end as well.
    if (m_pVoiceTalkLayer) m_pVoiceTalkLayer->OnPause();
    if (m_pVoiceTalkLogic) m_pVoiceTalkLogic->OnPause();
    if (m_iGameType == 1 && m_TableItem.iTableState == MJ_TABLE_SEATED) {
        m_bBackground = false;  // a waiting room keeps its connection
        return;
    }
    // With the room ended there is no table to come back to, so the connections and sounds are
    // shut down. m_bBackground is not set on this path, and the base class is not told.
    if (m_TableItem.iTableState == MJ_TABLE_ROOM_END) {
        if (m_pMainSocket && m_pMainSocket->IsSocketConnectOK()) m_pMainSocket->DisconnectServer(1, false);
        if (m_pAllSocket && m_pAllSocket->IsSocketConnectOK()) m_pAllSocket->DisconnectServer(1, false);
        MJ_GameSound::shareGameSound()->StopBackgroundMusic();
        MJ_GameSound::shareGameSound()->StopAllSound();
        return;
    }
    // From here the absence is a real one: this flag makes CallBackGameEnterForeGround undo the
    // steps below instead of only restarting the music.
    m_bBackground = true;
    GameViewBase::CallBackGameEnterBackGround();
    unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateClockLabel));
    RemoveFromView(ShareDREBMJ_WXInvitation());
    if (m_pActivityUI) m_pActivityUI->setVisible(false);
    StopNetTest();
    MJ_GameSound::shareGameSound()->StopBackgroundMusic();
    // The layer is taken out of the view before release gives up the view's reference. The pointer
    // must then be null, because AddCheckGroup uses it to tell whether a check is on screen.
    if (m_pCheckLayer) {
        RemoveLater(m_pCheckLayer);
        m_pCheckLayer->release();
        m_pCheckLayer = nullptr;
    }
    // After the room is over the table stays as it is, since the return neither rebuilds it nor
    // logs in again.
    if (m_bRoomOver) return;
    if (m_bResultShowing) {
        m_bBackgroundInResult = true;  // the widgets come back when the player continues
        return;
    }
    RemoveMJContent();
}

void DREBMJ_GameView::CallBackGameEnterForeGround() {
    if (m_pYYBtn) m_pYYBtn->OnResume();
    if (m_pVoiceTalkLogic) m_pVoiceTalkLogic->OnResume();
    // Nothing was taken down on the way out, so the table, the clock label and the connection are
    // left alone.
    if (!m_bBackground) {
        MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);
        return;
    }
    m_bBackground = false;
    GameViewBase::CallBackGameEnterForeGround();
    // Called once by hand because the first scheduled tick comes only after a second, and the
    // label would show the old time until then.
    OnUpdateClockLabel(0);
    schedule(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateClockLabel), 1.0f);
    MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);
    // The three cases mirror those of the background call: a finished room needs no login, a
    // result on screen needs only authentication because its widgets were kept, and a table that
    // was cleared is rebuilt as well.
    if (m_bRoomOver) {
        CloseSharedBox();
    } else if (m_bResultShowing) {
        CloseSharedBox();
        IniMainSocketAuthen();
    } else {
        AgainLoginConnectMsg();
    }
}

void DREBMJ_GameView::CloseSharedBox() {
    // Reads the shared pointer directly, so when no box exists there is simply nothing to close.
    if (GameMsgBox* box = g_pMessageBox) {
        if (box->isRunning()) box->CloseDialog(0);
    }
}

// Clears the table for a fresh login; AddMJContent is its counterpart. The two run in this order
// in OnTimeReconnect, and on either side of the absence when the game goes to the background.
void DREBMJ_GameView::RemoveMJContent() {
    ResetTable(false);
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        RemoveFromView(m_pSendCard[pos]);
        RemoveFromView(m_pHandCard[pos]);
        RemoveFromView(m_pListenCard[pos]);
        RemoveFromView(m_pHuCard[pos]);
        RemoveFromView(m_pPlayerGameInfo[pos]);
        // These widgets belong to the other positions only, and AddMJContent does not put them
        // back; it restores just the player's own set.
        if (pos != kSelfPos) RemovePositionWidgets(pos);
    }
    RemoveFromView(m_pDealCard);
    RemoveLater(m_pResult);
    RemoveFromView(m_pGameClock);
    // The BaoPai widget is hidden rather than removed, unlike its neighbours.
    if (m_pBaoPai) m_pBaoPai->setVisible(false);
    if (m_pAniManage) m_pAniManage->Clear();
    if (m_pViewAniManage) m_pViewAniManage->Clear();
    if (DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer()) RemoveLater(dissolution);
}

void DREBMJ_GameView::AddMJContent() {
    AddToView(m_pListenCard[kSelfPos], Z_SELF_WAITING_ROW);
    AddToView(m_pHuCard[kSelfPos], Z_SELF_WINNING_ROW);
    AddToView(m_pHandCard[kSelfPos], Z_SELF_HAND);
    AddToView(m_pSendCard[kSelfPos], Z_DISCARD_ROW);
    AddToView(m_pPlayerGameInfo[kSelfPos], Z_PLAYER_PANEL);
    AddToView(m_pGameClock, Z_TOP_LABEL);
    if (m_pGameClock) m_pGameClock->setVisible(false);
    AddToView(m_pBaoPai, Z_TOP_LABEL);
    if (m_pBaoPai) m_pBaoPai->setVisible(false);
    // The lock count starts again at zero, so a lock taken at the old table cannot carry over to
    // the new connection.
    m_iLockMainMsgCount = 0;
    // Authentication comes last, so the player's widgets are in place before the answers of the
    // new connection can reach them.
    IniMainSocketAuthen();
}

void DREBMJ_GameView::AgainLoginConnectMsg() { AddMJContent(); }

// --- lost connection and kick-outs -----------------------------------------------------------

void DREBMJ_GameView::CallBackNetDelayTime() {
    CloseAllSocketConnect(false);
    // Messages still queued belong to the closed connection and would otherwise be played onto a
    // table that is about to be cleared and rebuilt.
    m_vcMsgQueue.clear();
    const engine::MenuSelector reconnect = engine::menuSelector(&DREBMJ_GameView::OnTimeReconnect);
    // Both callbacks are the reconnect, so the confirm and the countdown of three seconds lead to
    // the same place.
    GameMsgBox::shareMessageBox()->ShowMessage(MJ_GameText::GetNewText(kTextConnectionLost), MSG_BOX_TIP_COUNTDOWN, this,
                                               reconnect, reconnect, kLostBoxClose);
}

void DREBMJ_GameView::OnTimeReconnect(engine::Ref*) {
    CloseSharedBox();
    // The box may outlast the room; once the room is over the table is not rebuilt and no new
    // login starts.
    if (m_bRoomOver) return;
    RemoveMJContent();
    AddMJContent();
}

// The base class handles the success first. Closing the shared box then takes away a connection
// message that is still up.
void DREBMJ_GameView::CallBackAuthenResOK() {
    GameViewBase::CallBackAuthenResOK();
    CloseSharedBox();
}

void DREBMJ_GameView::ShowKickBox(const char* text, int kind, bool toLobby, float seconds) {
    const MessageBoxType type = static_cast<MessageBoxType>(kind);
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    // While the view is not running the box must act on the room list instead. The target and the
    // callback are switched together, because a member selector is only valid on an object of its
    // own class.
    if (!isRunning()) {
        RoomListLayer* roomList = RoomListLayer::shareRoomListLayer(nullptr);
        // A null callback means that closing the box leads nowhere, which is how a player is kept
        // where he is.
        const engine::MenuSelector quit = toLobby ? engine::menuSelector(&RoomListLayer::QuitInner) : nullptr;
        box->ShowMessage(text, type, roomList, quit, quit, seconds);
        return;
    }
    const engine::MenuSelector quit = toLobby ? engine::menuSelector(&DREBMJ_GameView::OnQuitToLobby) : nullptr;
    box->ShowMessage(text, type, this, quit, quit, seconds);
}

void DREBMJ_GameView::CallBackKickOutServerNotice(int code, CommonClientRes* notice) {
    const bool shown = isRunning();
    // Only code 0 with a notice carries its own text. Code 0 without one falls through to the code
    // table below and gets the general line.
    if (code == 0 && notice) {
        char text[sizeof notice->szText];
        CopyBounded(text, static_cast<int>(sizeof text), notice->szText, strnlen(notice->szText, sizeof notice->szText));
        const bool keep = notice->iResType == kKickKeepAtTable;
        if (shown) {
            LockMainMsg();
            // A player who may stay gets 0 seconds and no quit; the others get 20 seconds and then
            // the lobby. On the room list, below, the time is 10 seconds in both cases.
            ShowKickBox(text, MSG_BOX_CONFIRM_COUNTDOWN, !keep, keep ? 0.0f : kKickRecordClose);
        } else {
            ShowKickBox(text, MSG_BOX_CONFIRM_COUNTDOWN, !keep, kKickRoomListClose);
        }
        return;
    }
    char text[GameMsgBoxBase::kMaxText + 1];
    if (code == kCodeNoServer) {
        NoServerKickText(text, static_cast<int>(sizeof text));
        ShowKickBox(text, MSG_BOX_CONFIRM, true, kKickNoServerClose);
        return;
    }
    // 1000 has its own line, 1001 and 1002 share one, and every other code gets kTextKickOther.
    const int line = code == 1000 ? kTextKick1000 : (code == 1001 || code == 1002) ? kTextKick1001 : kTextKickOther;
    CopyBounded(text, static_cast<int>(sizeof text), MJ_GameText::GetNewText(line));
    if (shown) LockMainMsg();
    ShowKickBox(text, MSG_BOX_CONFIRM_COUNTDOWN, true, kKickCodeClose);
}

int DREBMJ_GameView::KickOutTextLine(int code) {
    switch (code) {
        case 3: return 6;
        case 4: return 7;
        case 8: return 8;
        case 9: case 11: case 21: case 22: return 0;
        case 12: return 9;
        case 13: return 10;
        case 19: return 11;
        case 20: return 12;
        case 23: return 13;
        case 32: return 20;
        case 1000: return 16;
        case 1001: return 17;
        default: return 15;
    }
}

// The form for a bare code. Off the table the box only informs, with no callback; at the table
// both of its exits quit to the lobby.
void DREBMJ_GameView::CallBackKickOutServerNotice(int code) {
    const char* text = MJ_GameText::GetText(KickOutTextLine(code));
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (!isRunning()) {
        box->ShowMessage(text, MSG_BOX_TIMED_CONFIRM, RoomListLayer::shareRoomListLayer(nullptr), nullptr, nullptr);
        return;
    }
    const engine::MenuSelector quit = engine::menuSelector(&DREBMJ_GameView::OnQuitToLobby);
    box->ShowMessage(text, MSG_BOX_TIMED_CONFIRM, this, quit, quit);
}

// --- share hooks and web-view returns ---------------------------------------------------------

void DREBMJ_GameView::SendShareLogReq(int platform, int result, const char* tag) {
    // A null tag becomes an empty one, which matches none of the known tags and so ends after the
    // log line.
    const char* transParam = tag ? tag : "";
    // The tag given when the share started decides who hears of the result. For the activity share
    // only result 0 is reported.
    if (std::strcmp(transParam, kTagActivityShare) == 0) {
        if (result == 0) {
            if (QuamLogicLayer* lobby = QuamLogicLayer::shareQuamLogicLayer()) lobby->AsyncSendWXShareRt();
            GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogShareActivity, 4, 0);
        }
        return;
    }
    if (std::strcmp(transParam, kTagJueShaShare) == 0) {
        // The result layer may have been closed in the meantime; the cast then gives null and the
        // report is dropped.
        if (MJ_ShareResult* share = dynamic_cast<MJ_ShareResult*>(getChildByTag(kTagShareResult))) {
            share->SendShareLogReq(platform, result, transParam);
        }
        return;
    }
    engine::log("DREBMJ_GameView::SendShareLogReq ShareByPlatForm[%d]ShareResult[%d]TransParam[%s]", platform, result, transParam);
    if (result == 0 || platform != 2 || std::strcmp(transParam, kTagInvitation) != 0) return;
    // Keeps a second follow panel from being stacked on one that is already showing, whether it
    // was added under the tag or is held by the view.
    if (getChildByTag(TAG_FOLLOW_TIPS) || (m_pAddWXGZHView && m_pAddWXGZHView->getParent() == this)) return;
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "yulkqp_up_to_date.conf";
    char tips[256];
    GetConfValue(tips, "tips_1", conf.c_str(), "lobby_tips", "", static_cast<int>(sizeof tips));
    // An empty tips_1 entry, which is also the default, turns the panel off.
    if (tips[0] == '\0') return;
    if (ZorvGameLayer* follow = CreateFollowTips(tips)) addChild(follow, kFollowTipsDepth, TAG_FOLLOW_TIPS);
}

void DREBMJ_GameView::CallBackShowJueShaView(const std::vector<int>& tiles, const std::vector<CPGType>& melds, const char* picture) {
    // One result layer at a time. The tag used here is also how SendShareLogReq finds the layer
    // again.
    if (getChildByTag(kTagShareResult)) return;
    if (MJ_ShareResult* share = MJ_ShareResult::CreateView(tiles, melds, picture ? picture : "")) {
        addChild(share, kShareResultDepth, kTagShareResult);
    }
}

// Dispatches on the start of the text. The order matters for the last two: "wx_share" is also the
// start of "wx_share_", so the longer prefix has to be tested first.
void DREBMJ_GameView::CallbackWebReturnParam(const char* param) {
    const char* text = param ? param : "";
    engine::log("DREBMJ_GameView::CallbackWebReturnParam param=%s", text);
    if (StartsWith(text, "update_secondMoney_")) {
        const long cards = std::strtol(text + std::strlen("update_secondMoney_"), nullptr, 10);
        // Text without digits parses as 0 and is dropped by the lower bound. The upper bound is
        // the largest int and matters where long is wider. "update_secondMoney_120" sets the count
        // to 120.
        if (cards >= 1 && cards <= 0x7fffffff && cards != QuamLogicLayer::m_UserInfo.iRoomCardNum) {
            QuamLogicLayer::m_UserInfo.iRoomCardNum = static_cast<int>(cards);
        }
    } else if (StartsWith(text, "auto_game_")) {
        // nothing
    } else if (StartsWith(text, "copy_text_")) {
        const char* rest = text + std::strlen("copy_text_");
        if (*rest != '\0' && dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())->CopyTextToSysClipBoard(rest);
    } else if (StartsWith(text, "wx_share_")) {
        int a = 0, b = 0, c = 0;
        // All three numbers are required; a text with fewer does nothing and does not fall back to
        // the link share. The first two change places in the call: "wx_share_3_7_1" runs
        // RunGameShare(7, 3, 1).
        if (std::sscanf(text, "wx_share_%d_%d_%d", &a, &b, &c) == 3) {
            if (IUpperWindowFactory* factory = IUpperWindowFactory::Shared()) factory->RunGameShare(b, a, c);
        }
    } else if (StartsWith(text, "wx_share")) {
        ShareLinkFromWebView();
    }
}

void DREBMJ_GameView::ShareLinkFromWebView() {
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    int shareType = 0;
    GetConfValue(&shareType, "wx_share_type", conf.c_str(), "GAME_CONFIG", "0");
    char base[256];
    GetConfValue(base, "http_yaoqing_url2", conf.c_str(), "GAME_CONFIG", "", static_cast<int>(sizeof base));
    // The configured address wins, and the lobby's invite address is used only when that entry is
    // missing or empty.
    if (base[0] == '\0') CopyBounded(base, static_cast<int>(sizeof base), QuamLogicLayer::m_LobbyInfo.szInviteUrl);
    char link[512];
    // The user's id goes into the link, ending it in spreadId=42 for user 42. The base has at most
    // 255 characters and the suffix at most 21, so the 512 bytes are enough.
    std::snprintf(link, sizeof link, "%s?spreadId=%d", base, m_GlobalInfo.iUserID);
    OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase());
    if (!device) return;
    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    const char* address = QuamLogicLayer::m_LobbyInfo.szWxAppID;
    // Kind 4 needs both an activity running at this moment and a configured share type of 1. A
    // missing factory or the default type 0 gives kind 2.
    const bool activity = factory && factory->HasActiveActivity(static_cast<long long>(engine::clock().timeOfDay().seconds)) && shareType == 1;
    // This tag is the one SendShareLogReq compares with to report an activity share.
    device->GameShare(activity ? 4 : 2, "", "EMPTY", QuamLobbyText::GetText(kTextLinkShare), link, address, "emptyKeyUrl", "", 0,
                      kTagActivityShare);
}

// --- widgets of other work ---------------------------------------------------------------------

ZorvGameLayer* DREBMJ_GameView::CreateThrownItem(int kind, const engine::Point& from, const engine::Point& to) {
    return MJ_CreateAniFace(kind, from, to);
}

// The text is not used for the panel; in SendShareLogReq it only decides whether the panel opens.
ZorvGameLayer* DREBMJ_GameView::CreateFollowTips(const char*) { return MJ_AddWXGZHView::CreateView(); }
