/*
 * Runs the table view's shared work: entering and leaving the stage, sending the requests, keeping
 * the seated players, and answering the notices and connection errors that are not part of playing
 * a hand. Requests are filled into a record from DdzTableMsg.h and handed to SendTableMsg; notices
 * pass ParseTableMsg first, and a rejected one changes nothing. Two numberings meet here: messages
 * name a server seat, while widgets and m_mapPlayerNode are indexed by view position, so a handler
 * translates a seat or user id into a position before touching a widget. A position of -1 means
 * nobody was found. Widgets may be missing at any time, which is why their pointers are tested
 * before use.
 */
#include "ddz/view/SRGameView.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ddz/cards/SendCard.h"
#include "ddz/cards/SpriteCardManage.h"
#include "ddz/ui/DDZ_AddWXGZHView.h"
#include "ddz/ui/GameClock.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SanRenResultLayerAll.h"
#include "ddz/ui/SetLayer.h"
#include "ddz/ui/TalkLayer.h"
#include "ddz/ui/TalkTip.h"
#include "ddz/ui/ThirdUserIcon.h"
#include "ddz/ui/kletddz_AniPoliceCar.h"
#include "ddz/ui/kletddz_JianCeLayer.h"
#include "ddz/view/DdzTableMsg.h"
#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "services/WXAddFriendsLayer.h"
#include "widgets/GameSoundDDZ.h"
#include "widgets/PlayerShow.h"

namespace ns_ddz_Zuqhimvelo {

// Static, so the value outlives a single view; the constructor puts it back to 0.
// PlayerAutoChangeDesk acts only while it is 0.
int SRGameView::m_iGameType = 0;

namespace {

const char* const kTableSheets[] = {"msg-box.plist",         "yulkts_bottom_res.plist",     "kletddz_result_res.plist",
                                    "kletddz_base_kuan_res.plist", "kletddz_btn_res.plist", "CardLayer1.plist",
                                    "tuspddz_res_tips.plist", "quamLobby.plist",            "yulkqp_common.plist"};
const char* const kWxJiaWoNotice = "DDZ_CALL_BACK_WX_JIAWO_BTN";
const char* const kInvitationTag = "yulkmj_game_invitation";
const int kDesignWidth = 1280;
const int kDesignHeight = 720;
const int kAddWXViewZOrder = 101;
const int kSharePlatformFriend = 2;

// Game text lines.
const int kTextSameIP = 149;
const int kTextTooClose = 150;
const int kTextRemoved = 151;
const int kTextNetError = 15;
const int kTextConnectFailed = 16;
const int kTextConnectLost = 17;

// Kick-out kinds and their boxes.
const int kKickKindKeep = 2;
// Kinds other than these two have a treatment of their own in CallBackKickOutServerNotice, so
// neither constant may be taken as the default.
const int kKickKindQuit = 1;
const float kKickShownClose = 20.0f;
const float kKickRoomListClose = 10.0f;
const float kErrorClose = 5.0f;

// Error codes of the table-view base.
const int kCodeNoServer = 125;
const int kCodeConnectFailed = 1000;
const int kCodeMainLost = 1001;
const int kCodeAllLost = 1002;

// CloseBy multiplies the result of GetDistance by 1000 before comparing: a result of 0.03 becomes
// 30 and is reported, 0.06 becomes 60 and is not.
const float kCloseBy = 50.0f;  // metres: closer is reported
const float kWarningIconScale = 0.5f;

// The shake of the view: eight moves of 0.02 s by 1.5 x these steps, seven times.
const float kShakeStep = 0.02f;
const float kShakeScale = 1.5f;
const int kShakeTimes = 7;
// Both columns add up to 0, so the relative moves bring the view back to where it started; a
// changed row needs its counterpart changed too. The {0, 0} rows hold the position for one step.
// The first move is (-4.5, 3) after scaling, and the whole shake lasts 8 x 0.02 s x 7 = 1.12 s.
const float kShakeMoves[8][2] = {{-3, 2}, {0, 0}, {3, -2}, {0, 0}, {-3, -2}, {0, 0}, {3, 2}, {0, 0}};

// Two players without an address share none: only IP texts that are there are compared.
bool SameIP(const PlayerNodeDef& a, const PlayerNodeDef& b) {
    // Testing only the first text is enough: when it is not empty and the second one is, strcmp
    // already reports a difference.
    return a.szIP[0] != '\0' && std::strcmp(a.szIP, b.szIP) == 0;
}

bool CloseBy(const PlayerNodeDef& a, const PlayerNodeDef& b) {
    // A record without a location still has coordinates, namely zeroes. Without this test two such
    // players would measure as standing on the same spot.
    if (a.szLocation[0] == '\0' || b.szLocation[0] == '\0') return false;
    return BaseGlobal::GetDistance(a.fLongitude, a.fLatitude, b.fLongitude, b.fLatitude) * 1000.0 < kCloseBy;
}

}  // namespace

void PlayerNodeDef::ResetNode() {
    // Clearing the raw bytes works only while the record holds plain members; a std::string or a
    // virtual function added to it would be destroyed by this. The two -1 values have to follow
    // the clearing, because 0 is a real seat number and a real distance.
    std::memset(this, 0, sizeof *this);
    cSeatNum = -1;
    iDistance = -1;
}

// --- construction ------------------------------------------------------------------------

SRGameView::SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int) : GameViewBase(scene, loading) {
    ResetAllPlayerNode();
    SR_GameText::ReadGameText();
    m_iGameType = 0;
    m_iSeatSlotNum = kSeatSlots;
    ChooseLayoutFile();
    std::memset(m_szInviteText, 0, sizeof m_szInviteText);
}

SRGameView::~SRGameView() = default;

void SRGameView::ChooseLayoutFile() {
    // This layout is the fallback as well as the explicit choice: it stays when the scene asks for
    // it, when there is no device object or no OS name, and for each name other than "ipad". The
    // device is asked only if the scene has not already decided, so a scene that answers true wins
    // even on an iPad.
    const char* file = "ddz_pt_game_ip5.conf";
    if (!(m_pGameScene && m_pGameScene->JudgeIP5Conf())) {
        OsApiCommon* device = GameSceneBase::shareOsApiBase();
        const char* os = device ? device->GetOsTypeName(false) : "";
        if (os && std::strcmp(os, "ipad") == 0) file = "ddz_pt_game_ipad.conf";
    }
    PT::GetPositionInfo(file);
}

void SRGameView::ResetAllPlayerNode() {
    // The map holds plain pointers, so clearing it deletes no record. Records and map are emptied
    // together; afterwards the lookups by seat, user id and position find nobody until players are
    // entered again.
    for (PlayerNodeDef& node : m_PlayerNode) node.ResetNode();
    m_mapPlayerNode.clear();
}

// --- stage ----------------------------------------------------------------------------

void SRGameView::onEnter() {
    GameViewBase::onEnter();
    setTouchEnabled(true);
    for (const char* sheet : kTableSheets) AddPlist(sheet);
    RemoveLobbyAndRoomList();
    if (engine::GLView* glView = engine::Director::instance().getOpenGLView()) {
        glView->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ShowAll);
    }
    // Positions worked out from the window size, such as those of the talk layer and the police
    // car, thereby come out in design units, whatever the size of the real screen.
    BasePT::g_iWindowWidth = kDesignWidth;
    BasePT::g_iWindowHeight = kDesignHeight;
    // The constructor did this too, but a view can enter the stage more than once and must not
    // show players or texts of an earlier stay. The clearing comes before CallBackLoadingEnd,
    // since doing it afterwards would wipe out whatever that call has set up.
    std::memset(m_szInviteText, 0, sizeof m_szInviteText);
    ClearTableState();
    ResetAllPlayerNode();
    CallBackLoadingEnd();
    // Each entry switches music and sound on, whatever they were set to before. The flags in
    // m_GlobalInfo and the state of SoundManage are two copies of the same setting and are changed
    // together, ahead of the call that starts the music.
    m_GlobalInfo.bMusicOpen = 1;
    m_GlobalInfo.bSoundOpen = 1;
    SoundManage::shareSoundManage()->SetBackgroundMusicOpen(true);
    SoundManage::shareSoundManage()->SetSoundOpen(true);
    GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
    // The centre is given this view as a bare pointer. onExit has to remove it under the same
    // name, or a later notification would call into a view that is gone.
    engine::NotificationCenter::instance().addObserver(
        this, engine::notificationSelector(&SRGameView::onBtnAddWxPublic), kWxJiaWoNotice, nullptr);
}

void SRGameView::onExit() {
    GameViewBase::onExit();
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) {
        // The share delegate is cleared only if it is still this view; one that another object has
        // registered in the meantime stays in place. On a device object that is not an OsApiBase
        // the cast gives null and nothing is done.
        if (device->m_pGameShareDeleget == this) device->SetGameShareDeleget(nullptr);
    }
    ReleaseBaseWidgets();
    engine::NotificationCenter::instance().removeObserver(this, kWxJiaWoNotice);
}

void SRGameView::ReleaseBaseWidgets() {
    // Covers the own position as well, unlike CallBackPlayerLeaveTable, which takes away only the
    // widgets of the other players.
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        DropWidget(m_pPlayerShow[pos]);
        DropWidget(m_pPlayerGameInfo[pos]);
        DropWidget(m_pOtherPlayerInfo[pos]);
        DropWidget(m_pSendCard[pos]);
        DropWidget(m_pHandCard[pos]);
    }
    for (engine::RefPtr<engine::Sprite>& mask : m_pSeatMask) DropWidget(mask);
    DropWidget(m_pGameClock);
    DropWidget(m_pResultLayer);
    DropWidget(m_pResultLayerAll);
    DropWidget(m_pBtnTalk);
    DropWidget(m_pBtnSet);
    DropWidget(m_pJianCeLayer);
    DropWidget(m_pVoiceLayer);
    DropWidget(m_pAddWXView);
    DropWidget(m_pTalkTip);
}

// --- requests ---------------------------------------------------------------------------

void SRGameView::SendSitReq(int roomCode) {
    SitReq req;
    req.iRoomCode = roomCode;
    SendTableMsg(req);
}

void SRGameView::SendReadyReq() { SendTableMsg(ReadyReq()); }

void SRGameView::SendLeaveTableReq(int reason) {
    LeaveTableReq req;
    req.iReason = reason;
    SendTableMsg(req);
}

void SRGameView::SendDissolveRoomReq(int kind) {
    DissolveRoomReq req;
    req.iKind = kind;
    SendTableMsg(req);
}

void SRGameView::SendGameUrgeCard(int phrase) {
    GameUrgeCardReq req;
    req.iPhrase = phrase;
    SendTableMsg(req);
    // The talk button stays disabled until JudgeUrgeCardBtnTimer runs after kUrgeCardBtnWait,
    // which spaces out the phrases a player can send. Both places test the pointer, because the
    // button may be released while the timer is pending.
    if (m_pBtnTalk) m_pBtnTalk->SetButtonEnabled(false);
    scheduleOnce(engine::scheduleSelector(&SRGameView::JudgeUrgeCardBtnTimer), kUrgeCardBtnWait);
}

void SRGameView::JudgeUrgeCardBtnTimer(float) {
    if (m_pBtnTalk) m_pBtnTalk->SetButtonEnabled(true);
}

void SRGameView::SendGameUserSound(const char* fileId) {
    GameUserSoundReq req;
    CopyBounded(req.szFileID, static_cast<int>(sizeof req.szFileID), fileId);
    SendTableMsg(req);
}

void SRGameView::SendGPSInfoReq() {
    const QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    // Any state but 1 means there is no location to report, and then no message is sent at all.
    if (gps.iState != 1) return;
    GPSInfoReq req;
    req.fLongitude = gps.fLongitude;
    req.fLatitude = gps.fLatitude;
    // Two limits apply to each text: strnlen keeps the read inside the lobby's array even if it is
    // filled to the end without a terminator, and the target size keeps the write inside the
    // request.
    CopyBounded(req.szCity, static_cast<int>(sizeof req.szCity), gps.szCity, strnlen(gps.szCity, sizeof gps.szCity));
    CopyBounded(req.szDistrict, static_cast<int>(sizeof req.szDistrict), gps.szDistrict,
                strnlen(gps.szDistrict, sizeof gps.szDistrict));
    CopyBounded(req.szStreet, static_cast<int>(sizeof req.szStreet), gps.szStreet,
                strnlen(gps.szStreet, sizeof gps.szStreet));
    CopyBounded(req.szStreetNum, static_cast<int>(sizeof req.szStreetNum), gps.szStreetNum,
                strnlen(gps.szStreetNum, sizeof gps.szStreetNum));
    SendTableMsg(req);
}

// --- seats ------------------------------------------------------------------------------

int SRGameView::GetTablePosByTableNumExtra(char seat) const {
    // Translates a server seat into a view position by searching the records, since the map is
    // keyed by position. With an entry 3 whose record has cSeatNum 1, asking for seat 1 gives 3; a
    // seat nobody holds gives -1.
    for (const auto& entry : m_mapPlayerNode) {
        if (entry.second && entry.second->cSeatNum == seat) return entry.first;
    }
    return -1;
}

PlayerNodeDef* SRGameView::GetPlayerNode(int pos) const {
    // Uses find so that a lookup cannot add an entry. A position outside the table, -1 included,
    // simply gives null, which lets callers pass on an unsuccessful search.
    auto it = m_mapPlayerNode.find(pos);
    return it == m_mapPlayerNode.end() ? nullptr : it->second;
}

int SRGameView::GetPlayerFigureID(int pos) const {
    if (pos < 0 || pos >= kSeatSlots || !m_pPlayerShow[pos]) return -1;
    return m_pPlayerShow[pos]->GetPlayerID();
}

int SRGameView::SeatPos(const char* handler, int seat) const {
    // The parser has checked only that the number is a possible seat. Whether a player is known
    // there is decided here, and callers must drop the message on -1 because they index widget
    // arrays with the result.
    const int pos = GetTablePosByTableNumExtra(static_cast<char>(seat));
    if (pos < 0) engine::log("%s: seat %d has no player, message ignored", handler, seat);
    return pos;
}

int SRGameView::GetPosByUserID(int userId) const {
    for (const auto& entry : m_mapPlayerNode) {
        if (entry.second && entry.second->iUserID == userId) return entry.first;
    }
    return -1;
}

void SRGameView::SetPlayerInfoToPlayerNode(PlayerNodeDef* node, const ClientPlayerInfo* info) {
    if (!node) return;
    // Emptying the record first leaves nothing of an earlier player behind and puts iDistance at
    // -1; the distance is not part of the message and is not filled in here. With a null info the
    // record stays empty. Entering the record in m_mapPlayerNode is left to the caller.
    node->ResetNode();
    if (!info) return;
    node->iUserID = info->iUserID;
    CopyBounded(node->szNickName, static_cast<int>(sizeof node->szNickName), info->szNickName);
    CopyBounded(node->szSecondName, static_cast<int>(sizeof node->szSecondName), info->szSecondName);
    node->iScore = info->iScore;
    node->iSecondMoney = info->iSecondMoney;
    node->cSeatNum = info->cSeatNum;
    node->cAttribute = info->cAttribute;
    node->cReady = info->cReady;
    node->cRoomOwner = info->cRoomOwner;
    node->bOffLine = info->cOffLine != 0;
    CopyBounded(node->szIP, static_cast<int>(sizeof node->szIP), info->szIP);
    CopyBounded(node->szHeadUrl, static_cast<int>(sizeof node->szHeadUrl), info->szHeadUrl);
    node->fLongitude = info->fLongitude;
    node->fLatitude = info->fLatitude;
    node->iReserve = info->iReserve;
    CopyBounded(node->szLocation, static_cast<int>(sizeof node->szLocation), info->szLocation);
}

void SRGameView::UpdateLogicMoney(int kind, int value) {
    // The value is the new balance, not a difference: it replaces the one in the lobby's shared
    // user data. Kinds other than 1 and 2 change nothing.
    if (kind == 1) {
        QuamLogicLayer::m_UserInfo.iMoney = value;
    } else if (kind == 2) {
        QuamLogicLayer::m_UserInfo.iRoomCardNum = value;
    }
}

void SRGameView::ClearSeat(int pos) {
    if (pos < 0 || pos >= kSeatSlots) return;
    // The order matters: the record is reached through the map, so the entry may be erased only
    // after the record has been emptied. For the own position the widgets stay, but the record and
    // its entry still go.
    CallBackPlayerLeaveTable(pos);
    if (PlayerNodeDef* node = GetPlayerNode(pos)) node->ResetNode();
    m_mapPlayerNode.erase(pos);
}

void SRGameView::CallBackPlayerLeaveTable(int pos) {
    if (pos == kSelfPos || pos < 0 || pos >= kSeatSlots) return;
    RemoveFromView(m_pPlayerShow[pos]);
    RemoveFromView(m_pPlayerGameInfo[pos]);
    RemoveFromView(m_pHandCard[pos]);
    RemoveFromView(m_pSendCard[pos]);
    RemoveFromView(m_pOtherPlayerInfo[pos]);
    // The masks have an index of their own: mask 0 belongs to position 0 and mask 1 to position 2.
    // Position 3 has none.
    if (pos == 0 && m_pSeatMask[0]) m_pSeatMask[0]->setVisible(false);
    if (pos == 2 && m_pSeatMask[1]) m_pSeatMask[1]->setVisible(false);
}

void SRGameView::CallBackOtherPlayerDisconnect(int pos) {
    if (pos == kSelfPos || pos < 0 || pos >= kSeatSlots) return;
    // The flag is kept in the record even when the marks widget is missing, because
    // CallBackPlayerNetDelay consults it. Both marks use the same point, so the delay mark is
    // hidden when the offline mark appears.
    if (PlayerNodeDef* node = GetPlayerNode(pos)) node->bOffLine = true;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) {
        marks->ShowOffLine(true, PT::g_ptSROffLine[pos]);
        marks->ShowNetDelay(false, PT::g_ptSROffLine[pos]);
    }
}

void SRGameView::CallBackOtherPlayerLoginAgain(int pos) {
    if (pos == kSelfPos || pos < 0 || pos >= kSeatSlots) return;
    if (PlayerNodeDef* node = GetPlayerNode(pos)) node->bOffLine = false;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) marks->ShowOffLine(false, PT::g_ptSROffLine[pos]);
}

void SRGameView::CallBackPlayerNetDelay(int pos, bool delay) {
    if (pos == kSelfPos || pos < 0 || pos >= kSeatSlots) return;
    PlayerNodeDef* node = GetPlayerNode(pos);
    // Offline outranks a slow connection: until CallBackOtherPlayerLoginAgain clears the flag,
    // delay reports leave the marks alone.
    if (node && node->bOffLine) return;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) marks->ShowNetDelay(delay, PT::g_ptSROffLine[pos]);
}

void SRGameView::CallBackQuitGame() { QuitGameToLobby(nullptr); }

// --- helpers ----------------------------------------------------------------------------

void SRGameView::ShowPlayerHeadAni(bool landlordSide) {
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (!m_pPlayerShow[pos]) continue;
        const bool isLandlord = pos == m_iLandOwnerPos;
        // Picks the side that gets BIG_PLAYER_ACT_2; everyone else gets BIG_PLAYER_ACT_3. With the
        // landlord at position 0 and landlordSide false, position 0 gets ACT_3 and the other
        // figures get ACT_2.
        const bool onSide = landlordSide ? isLandlord : !isLandlord;
        m_pPlayerShow[pos]->ShowPlayerAct(onSide ? BIG_PLAYER_ACT_2 : BIG_PLAYER_ACT_3, 1);
    }
}

void SRGameView::OnResetGameClock() {
    if (m_pGameClock) m_pGameClock->ResetClock();
}

void SRGameView::OnResultBtnExit() {
    UnLockMainMsg();
    QuitGameToLobby(nullptr);
}

void SRGameView::PlayAniPoliceCar() {
    if (!m_pAniManage) return;
    // With the size set by onEnter the car crosses at height 360 from x -200 to x 1330, so it
    // starts beyond the left edge and ends beyond the right one.
    const float middle = static_cast<float>(BasePT::g_iWindowHeight) / 2;
    m_pAniManage->ShowAni(new kletddz_AniPoliceCar(engine::Point(-200, middle),
                                                   engine::Point(static_cast<float>(BasePT::g_iWindowWidth) + 50, middle)),
                          false, true);
}

void SRGameView::CallBackLandLordEnd() {
    const int pos = m_iLandOwnerPos;
    if (pos < 0 || pos >= kSeatSlots || !GetPlayerNode(pos) || !m_pPlayerGameInfo[pos]) return;
    m_pPlayerGameInfo[pos]->ShowLandOwner(true, PT::g_ptSRLandOwner[pos], pos);
}

void SRGameView::CallBackClearTableCards() {
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (SendCard* row = m_pSendCard[pos]) {
            row->RemoveAllCard();
            row->SetLandFarmerIndex(false);
        }
        if (m_pHandCard[pos]) m_pHandCard[pos]->RemoveAllCard();
    }
}

void SRGameView::ShackGameView() {
    std::vector<engine::FiniteTimeAction*> moves;
    for (const auto& move : kShakeMoves) {
        moves.push_back(
            engine::MoveBy::create(kShakeStep, engine::Point(kShakeScale * move[0], kShakeScale * move[1])));
    }
    runAction(engine::Repeat::create(engine::Sequence::createWithVector(moves), kShakeTimes));
}

// --- safety check -----------------------------------------------------------------------

int SRGameView::AddSafetyWarning(bool (*pairTest)(const PlayerNodeDef&, const PlayerNodeDef&),
                                 bool OtherPlayerInfo::*flag, int textLine) {
    // Shared by the IP and the distance check, which differ in the pair test, the panel flag and
    // the text line. Only positions 0, 2 and 3 are compared; the own player is not part of it. The
    // result is 1 when a warning was added and 0 otherwise.
    if (!m_pJianCeLayer) return 0;
    const PlayerNodeDef* p0 = GetPlayerNode(0);
    const PlayerNodeDef* p2 = GetPlayerNode(2);
    const PlayerNodeDef* p3 = GetPlayerNode(3);
    auto pair = [pairTest](const PlayerNodeDef* a, const PlayerNodeDef* b) { return a && b && pairTest(*a, *b); };
    std::vector<int> flagged;
    // At most one group is reported per check. Position 0 is tried first, and 3 joins 0 and 2 if
    // it matches 0; the pair 2 and 3 is tested only when 0 matches neither. If all three share an
    // IP the group is {0, 2, 3}; if 0 differs while 2 and 3 agree it is {2, 3}.
    if (pair(p0, p2)) {
        flagged = {0, 2};
        if (pair(p0, p3)) flagged.push_back(3);
    } else if (pair(p0, p3)) {
        flagged = {0, 3};
    } else if (pair(p2, p3)) {
        flagged = {2, 3};
    }
    if (flagged.empty()) return 0;
    std::vector<engine::Node*> icons;
    for (int pos : flagged) {
        if (OtherPlayerInfo* panel = m_pOtherPlayerInfo[pos]) panel->*flag = true;
        // Needs no null test: a position gets into the group only through a pair whose two records
        // both exist.
        const PlayerNodeDef* node = GetPlayerNode(pos);
        ThirdUserIcon* icon = new ThirdUserIcon(node->iUserID, node->szHeadUrl, 0);
        icon->setScale(kWarningIconScale);
        icon->autorelease();
        icons.push_back(icon);
    }
    // The array belongs to the local vector and is gone when this method returns, so the layer may
    // use the pointer only during the call.
    m_pJianCeLayer->addWarningInfo(icons.data(), static_cast<int>(icons.size()), SR_GameText::GetText(textLine));
    return 1;
}

int SRGameView::CheckUserIPSame() { return AddSafetyWarning(&SameIP, &OtherPlayerInfo::m_bSameIP, kTextSameIP); }

int SRGameView::CheckUserDisSmall() {
    return AddSafetyWarning(&CloseBy, &OtherPlayerInfo::m_bTooClose, kTextTooClose);
}

void SRGameView::ShowOtherUserInfo() {
    for (const auto& entry : m_mapPlayerNode) {
        const int pos = entry.first;
        if (pos >= 0 && pos < kSeatSlots && m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->ShowPlayerInfo2();
    }
}

// --- buttons and notifications ----------------------------------------------------------

void SRGameView::OnBtnTalk(engine::Ref*) {
    // The tag serves as the mark that the layer is open, so pressing the button again does not
    // stack a second one.
    if (getChildByTag(TAG_TALK_LAYER)) return;
    TalkLayer* talk = new TalkLayer(this);
    talk->setPosition(static_cast<float>(BasePT::g_iWindowWidth) - 150, 430);
    addChild(talk, Z_DIALOG, TAG_TALK_LAYER);
    // The parent holds its own reference after addChild. Giving up the one from new leaves the
    // parent as the owner, and the layer goes away when it is removed.
    talk->release();
}

void SRGameView::OnBtnSet(engine::Ref*) {
    if (getChildByTag(TAG_SET_LAYER)) return;
    SetLayer* set = new SetLayer(nullptr, this);
    addChild(set, Z_DIALOG, TAG_SET_LAYER);
    set->release();
}

void SRGameView::onBtnAddWxPublic(engine::Ref* object) {
    if (getChildByTag(TAG_ADD_FRIENDS)) return;
    engine::String* text = dynamic_cast<engine::String*>(object);
    // The cast gives null both for a notification without an object and for one carrying another
    // type; neither opens the guide.
    if (!text) return;
    if (WXAddFriendsLayer* guide = WXAddFriendsLayer::CreateView(1, text->getCString())) {
        addChild(guide, Z_DIALOG, TAG_ADD_FRIENDS);
    }
}

void SRGameView::SendShareLogReq(int platform, int result, const char* tag) {
    // Sends nothing to a server: it uses the report of a finished share to offer the account
    // prompt. Only a non-zero result, for platform 2 and with the invitation tag, gets further
    // than this line.
    if (result == 0 || platform != kSharePlatformFriend || !tag || std::strcmp(tag, kInvitationTag) != 0) return;
    if (m_pAddWXView) return;
    char account[128];
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "yulkqp_up_to_date.conf";
    GetConfValue(account, "tips_1", file.c_str(), "lobby_tips", "", static_cast<int>(sizeof account));
    engine::log("szAccount[%s]", account);
    // The prompt depends on an account name being configured under tips_1; an empty one ends the
    // offer here.
    if (account[0] == '\0') return;
    if (DDZ_AddWXGZHView* prompt = DDZ_AddWXGZHView::CreateView()) {
        m_pAddWXView = prompt;
        addChild(prompt, kAddWXViewZOrder);
    }
}

void SRGameView::PlayerAutoChangeDesk(float) {
    // First half of a change of desk. The second half follows when the server's LEAVE_CHANGE_DESK
    // notice for the own user arrives and HandlePlayerLeaveTableNotice sends the sit request.
    if (m_iGameType == 0) SendLeaveTableReq(2);
}

// --- notices ----------------------------------------------------------------------------

void SRGameView::HandlePlayerLeaveTableNotice(char* message, int length) {
    PlayerLeaveTableNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const bool own = notice.iUserID == m_GlobalInfo.iUserID;
    // May be -1 for a user who is not in the map. The calls below accept that, as each of them
    // ignores a position outside the table.
    const int pos = GetPosByUserID(notice.iUserID);
    switch (notice.iKind) {
        case LEAVE_BACK_ONLINE:
            if (!own) CallBackOtherPlayerLoginAgain(pos);
            return;
        case LEAVE_LEFT:
            if (!own) ClearSeat(pos);
            return;
        case LEAVE_OFFLINE:
            if (!own) CallBackOtherPlayerDisconnect(pos);
            return;
        case LEAVE_CHANGE_DESK:
            if (!own) {
                ClearSeat(pos);
                return;
            }
            // Walks over a copy, so the loop stays valid even if a call alters the map. The
            // records are emptied before the sit request goes out, because the players of the next
            // table are entered into the same records and would otherwise be wiped.
            for (const auto& entry : std::map<int, PlayerNodeDef*>(m_mapPlayerNode)) CallBackPlayerLeaveTable(entry.first);
            ResetAllPlayerNode();
            SendSitReq(0);
            return;
        case LEAVE_REMOVED:
            if (!own) {
                ClearSeat(pos);
                return;
            }
            // The connection is closed in both cases. With cShowMsg 1 leaving the table waits for
            // the box to be confirmed, otherwise it happens at once.
            CloseAllSocketConnect(false);
            if (notice.cShowMsg == 1) {
                GameMsgBox::shareMessageBox()->ShowMessage(SR_GameText::GetText(kTextRemoved), MSG_BOX_CONFIRM, this,
                                                           engine::menuSelector(&GameViewBase::QuitGameToLobby));
            } else {
                QuitGameToLobby(nullptr);
            }
            return;
        default:
            engine::log("HandlePlayerLeaveTableNotice: kind %d ignored", notice.iKind);
            return;
    }
}

void SRGameView::HandleClUsedRoomCard(char* message, int length) {
    ClUsedRoomCard notice;
    if (ParseTableMsg(message, length, &notice)) UpdateLogicMoney(2, notice.iRoomCard);
}

void SRGameView::HandleGameInviteTextMsg(char* message, int length) {
    GameInviteText notice;
    if (!ParseTableMsg(message, length, &notice) || notice.szText[0] == '\0') return;
    CopyBounded(m_szInviteText, static_cast<int>(sizeof m_szInviteText), notice.szText);
}

void SRGameView::HandleGameUrgrCard(char* message, int length) {
    GameUrgeCardNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const int pos = SeatPos("HandleGameUrgrCard", notice.cSeatNum);
    if (pos < 0) return;
    // Falls back to 0 without a figure, where GetPlayerFigureID would give -1. The parser has
    // already limited the phrase to 0..3.
    const int voice = m_pPlayerShow[pos] ? m_pPlayerShow[pos]->GetPlayerID() : 0;
    if (m_pTalkTip) m_pTalkTip->Talk(pos, voice, notice.cPhrase);
}

void SRGameView::HandleGameUserSound(char* message, int length) {
    GameUserSoundNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const int pos = SeatPos("HandleGameUserSound", notice.cSeatNum);
    if (pos < 0) return;
    if (m_pVoiceLayer) m_pVoiceLayer->StarDownloadFile(pos, notice.szFileID);
}

// --- kick-out and errors ----------------------------------------------------------------

void SRGameView::ShowKickBox(const char* text, engine::MenuSelector confirm, float delay, bool overRoomList) {
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    // The target object and the confirm selector must belong together: methods of this view for
    // its own box, methods of RoomListLayer over the room list. Callers have to choose
    // overRoomList and confirm as a pair, since a mismatch would run a method on an object of
    // another class.
    if (overRoomList) {
        RoomListLayer* roomList = RoomListLayer::shareRoomListLayer(nullptr);
        box->ShowMessage(text, MSG_BOX_CONFIRM, roomList, confirm, nullptr, delay);
    } else {
        box->ShowMessage(text, MSG_BOX_CONFIRM, this, confirm, nullptr, delay);
    }
}

void SRGameView::CallBackKickOutServerNotice(int code, CommonClientRes* notice) {
    // A view that is not on the stage cannot serve as the target of a box, so the messages then go
    // over the room list.
    const bool shown = isRunning();
    const engine::MenuSelector toLobby = engine::menuSelector(&GameViewBase::QuitGameToLobby);
    // A notice counts only together with code 0 and brings its own text. Any other combination is
    // treated as an error, including code 0 without a notice, which ends up as the general text
    // with Code[0].
    if (notice && code == 0) {
        const int kind = notice->iResType;
        if (shown) {
            // On the stage only kind 2 lets the player stay; other kinds lead to the lobby. Over
            // the room list it is kind 1 alone that gets a quit action.
            if (kind == kKickKindKeep) {
                ShowKickBox(notice->szText, nullptr, 0, false);
            } else {
                ShowKickBox(notice->szText, toLobby, kKickShownClose, false);
            }
        } else if (kind == kKickKindQuit) {
            ShowKickBox(notice->szText, engine::menuSelector(&RoomListLayer::QuitInner), kKickRoomListClose, true);
        } else if (kind == kKickKindKeep) {
            ShowKickBox(notice->szText, nullptr, 0, true);
        } else {
            ShowKickBox(notice->szText, nullptr, kKickRoomListClose, true);
        }
        return;
    }
    // This code is dropped without a box.
    if (code == kCodeAllLost) return;
    char text[GameMsgBoxBase::kMaxText + 1];
    if (code == kCodeConnectFailed) {
        CopyBounded(text, static_cast<int>(sizeof text), SR_GameText::GetText(kTextConnectFailed));
    } else if (code == kCodeMainLost) {
        CopyBounded(text, static_cast<int>(sizeof text), SR_GameText::GetText(kTextConnectLost));
    } else {
        // snprintf cuts an overlong text to the buffer and still terminates it. For code 125 the
        // line ends in ",Code[125]".
        std::snprintf(text, sizeof text, "%s,Code[%d]", SR_GameText::GetText(kTextNetError), code);
    }
    if (!shown) {
        ShowKickBox(text, nullptr, kErrorClose, true);
        return;
    }
    if (code == kCodeNoServer) {
        NoServerKickText(text, static_cast<int>(sizeof text));
        ShowKickBox(text, toLobby, kErrorClose, false);
    } else if (code == kCodeMainLost) {
        // While the network test is outstanding, a lost main connection leads to
        // CallBackNetDelayTime, without a box and without locking the messages. The box appears
        // only for a loss reported once m_bNetTestDone is set.
        if (!m_bNetTestDone) {
            CallBackNetDelayTime();
            return;
        }
        // Locked before the box opens, so that main messages are held back while the player is
        // being asked to leave. The branch for kCodeNoServer does not take this lock.
        LockMainMsg();
        ShowKickBox(text, toLobby, 0, false);
    } else {
        LockMainMsg();
        ShowKickBox(text, toLobby, kErrorClose, false);
    }
}

}  // namespace ns_ddz_Zuqhimvelo
