/*
 * Shows a player's head panel and fetches the head picture when no cached file loads.
 * InitPlayerInfo stores the texts, shows the cached or default picture and, if needed, registers
 * the panel with the picture cache; CallBackGetThirdImg later swaps the picture and passes the
 * result to the view. Texts and picture are kept in members, so they can be set before Build has
 * made the labels. m_bListening records an open registration, which has to be withdrawn before the
 * panel goes away because the cache is handed a pointer to it.
 */
#include "mahjong/ui/MJ_OtherPlayerInfo.h"

#include <cstdio>
#include <cstring>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/ui/MJ_AniHeadLiuGuang.h"
#include "mahjong/ui/MJ_HeadPicture.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/PT.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"
#include "widgets/QuamComMethod.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kHeadFrame = "yulkmj_yx_tx.png";
const char* const kHeadMask = "yulkmj_yx_tx_zhezhao.png";
const char* const kPlate = "yulkmj_yx_tx_bg.png";
const char* const kOwnerMark = "mj_game_dizhu.png";
const engine::Color3B kNameColour(172, 209, 217);
const engine::Color3B kScoreColour(247, 195, 73);
const float kFontSize = 20;
const int kNameWidth = 6;
const std::size_t kMinUrl = 2;

// Logs a missing frame and returns null, so each caller leaves out just that piece.
engine::Sprite* Frame(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) engine::log("MJ_OtherPlayerInfo:no frame[%s]", name);
    return sprite;
}

}  // namespace

// Covers a panel destroyed while still registered, for example one that never entered the stage.
MJ_OtherPlayerInfo::~MJ_OtherPlayerInfo() { StopListening(); }

void MJ_OtherPlayerInfo::StopListening() {
    // Makes repeated calls harmless: the cache is asked to remove the panel only while a
    // registration is open.
    if (!m_bListening) return;
    m_bListening = false;
    LobbyThirdUserImg::shareLobbyThirdUserImg()->RemoveInterface(this);
}

void MJ_OtherPlayerInfo::onEnter() {
    ZorvGameLayer::onEnter();
    Build();
    SwitchViewMode();
}

void MJ_OtherPlayerInfo::onExit() {
    StopListening();
    ZorvGameLayer::onExit();  // drops the children; the pictures are made again on entering
    // The nickname label doubles as the built flag, so nulling it lets Build run on the next
    // entry. m_pHead is kept and added again there, and Build makes a new owner mark; a glow has
    // to be asked for again.
    m_pNickName = m_pScore = nullptr;
    m_pOwnerMark = nullptr;
    m_pHeadGlow = nullptr;
}

// The drawing order from back to front is frame -5, picture -2, plate -1, owner mark 1, mask 5,
// texts 6; the glow comes at 10.
void MJ_OtherPlayerInfo::Build() {
    if (m_pNickName) return;
    if (engine::Sprite* frame = Frame(kHeadFrame)) addChild(frame, -5);
    if (engine::Sprite* mask = Frame(kHeadMask)) {
        mask->setPosition(engine::Point(0, -30));
        addChild(mask, 5);
    }
    if (engine::Sprite* plate = Frame(kPlate)) {
        plate->setPosition(engine::Point(0, -60));
        addChild(plate, -1);
    }
    m_pNickName = ZorvLableText::lableTextWithString(m_strNickName.c_str(), kFontSize, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (m_pNickName) {
        m_pNickName->setColor(kNameColour);
        m_pNickName->setPosition(engine::Point(0, -30));
        addChild(m_pNickName, 6);
    }
    m_pScore = ZorvLableText::lableTextWithString(m_strScore.c_str(), kFontSize, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (m_pScore) {
        m_pScore->setColor(kScoreColour);
        m_pScore->setPosition(engine::Point(0, -59));
        addChild(m_pScore, 6);
    }
    ShowOwnerMark();
    // A picture set before the panel was built has no parent yet and is added now.
    if (m_pHead && !m_pHead->getParent()) addChild(m_pHead, -2);
}

// Called from both InitPlayerInfo and Build, because the owner flag and the built panel may come
// in either order; the mark is made once both are there.
void MJ_OtherPlayerInfo::ShowOwnerMark() {
    if (!m_bRoomOwner || m_pOwnerMark || !m_pNickName) return;
    engine::Sprite* mark = Frame(kOwnerMark);
    if (!mark) return;
    // The mark sits in the top right corner for seats 2 and 3 and in the top left for the others.
    // The anchor is the mark's own matching corner, so it extends inwards from (40, 40) or (-40,
    // 40).
    const bool rightTop = m_iSeat == 2 || m_iSeat == 3;
    mark->setAnchorPoint(rightTop ? engine::Point(1, 1) : engine::Point(0, 1));
    mark->setPosition(rightTop ? engine::Point(40, 40) : engine::Point(-40, 40));
    addChild(mark, 1);
    m_pOwnerMark = mark;
}

void MJ_OtherPlayerInfo::InitPlayerInfo(const MJPlayerNode& player) {
    char name[64];
    QuamComMethod::GetStrWithPointedNum(player.szNickName, static_cast<int>(strnlen(player.szNickName, sizeof player.szNickName)),
                                        kNameWidth, name, static_cast<int>(sizeof name));
    m_strNickName = name;
    if (m_pNickName) m_pNickName->SetLableString(name);
    SetJiFen(player.iScore);
    m_bRoomOwner = player.cRoomOwner == 1;
    ShowOwnerMark();
    // Without a valid user id the name, score and owner flag are still taken over, but the picture
    // and the stored id stay as they were.
    if (player.iUserID <= 0) return;
    // Ends a request still open for the previous player before the id changes.
    StopListening();
    m_iUserID = player.iUserID;
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    // The cache gets the current address before the cached file is looked up.
    cache->CheckIfHeadImgUrlChanged(player.iUserID, player.szHeadUrl);
    if (engine::Sprite* head = MJ_LoadHeadPicture(LobbyUserImgName::GetInstance()->GetUserImgName(player.iUserID), kHeadWidth, this)) {
        ShowHead(head, true);
        return;
    }
    engine::log("InitPlayerInfo %s", player.szHeadUrl);
    // The default picture fills the panel while a download runs, and stays if none is started.
    ShowHead(MJ_DefaultHeadPicture(kHeadWidth), false);
    if (strnlen(player.szHeadUrl, sizeof player.szHeadUrl) < kMinUrl) return;
    // The cache is itself a node; it joins the running scene here if it is not running yet.
    if (!cache->isRunning()) {
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->addChild(cache);
    }
    // Set before the request, so an answer arriving within the call itself can clear the flag and
    // leave it cleared.
    m_bListening = true;
    cache->GetThirdChannelImgInfo(player.iUserID, player.szHeadUrl, this, false);
}

void MJ_OtherPlayerInfo::ShowHead(engine::Sprite* head, bool fromFile) {
    if (m_pHead && m_pHead->getParent()) m_pHead->removeFromParentAndCleanup(true);
    m_pHead = head;
    // A null sprite never counts as the player's own picture, whatever the caller passed.
    m_bHeadFromFile = fromFile && head;
    if (!head) return;
    head->setPosition(engine::Point(0, 0));
    if (m_pNickName) addChild(head, -2);  // else added when the panel is built
}

void MJ_OtherPlayerInfo::CallBackGetThirdImg(int id, int ok, const char* path) {
    // An answer for another user id is ignored, so a late one cannot replace the current player's
    // picture.
    if (id != m_iUserID) return;
    m_bListening = false;  // the cache forgets a listener once it is told
    engine::Sprite* head = ok == 1 && path ? MJ_LoadHeadPicture(path, kHeadWidth, this) : nullptr;
    if (head) {
        ShowHead(head, true);
    } else {
        ShowHead(MJ_DefaultHeadPicture(kHeadWidth), false);
    }
    // The view is told 1 only if the file really loaded: a download reported as ok whose picture
    // does not load is passed on as 0.
    if (m_pGameView) m_pGameView->CallBackOtherHeadDownLoad(m_iSeat, head ? 1 : 0, path);
}

void MJ_OtherPlayerInfo::SetJiFen(int score) {
    char text[16];
    // Zero gives "0", -5 gives "-5" and 12 gives "+12". The longest int takes 11 characters, so 16
    // bytes are enough.
    std::snprintf(text, sizeof text, score < 1 ? "%d" : "+%d", score);
    m_strScore = text;
    if (m_pScore) m_pScore->SetLableString(text);
}

void MJ_OtherPlayerInfo::ShowHeadLiuGuang(bool on) {
    // The old glow goes first, so repeated calls never stack two of them.
    if (m_pHeadGlow && m_pHeadGlow->getParent()) m_pHeadGlow->removeFromParentAndCleanup(true);
    m_pHeadGlow = nullptr;
    if (!on) return;
    auto* glow = new MJ_AniHeadLiuGuang();
    glow->setPosition(engine::Point(3, 17));
    addChild(glow, 10);
    m_pHeadGlow = glow;
    // The parent and m_pHeadGlow both hold the glow by now, so the reference from new can go.
    glow->release();
}

// The seat is the index into the position table, so it must be one of the table's entries.
void MJ_OtherPlayerInfo::SwitchViewMode() { setPosition(PT::g_ptOtherPlayerInfoBg[m_iSeat]); }

std::string MJ_OtherPlayerInfo::describe() const {
    return m_strNickName + " " + m_strScore + (m_bRoomOwner ? " owner" : "") + (m_pHeadGlow ? " glow" : "");
}

}  // namespace fourmj_Zuqhimvelo
