/*
 * Builds the room bar's sprites and digit labels when it enters the stage and lays them out as a
 * column or a row. Setters store a value first and then redraw, and the redraw skips parts that do
 * not exist, so values may arrive before the bar is on the stage. On entering, the parts are
 * created, filled with the stored values and then placed for the view model held in the game data.
 * A null m_pBg means that the parts have to be built again.
 */
#include "mahjong/ui/DREBMJ_NowGameInfo.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

DREBMJ_NowGameInfo* g_pDREBMJ_NowGameInfo = nullptr;

namespace {

const char* const kDigits = "yulkmj_yx_fh_num.png";

const char* GameTypeFrame(int type) { return type == 1 ? "yulkmj_yx_fx2.png" : "yulkmj_yx_fx1.png"; }

const char* PlayerNumFrame(int count) {
    if (count == 2) return "yulkmj_yx_fx2r.png";
    if (count == 3) return "yulkmj_yx_fx3r.png";
    return "yulkmj_yx_fx4r.png";
}

engine::Sprite* Part(engine::Node* parent, const char* frame, int zOrder) {
    engine::Sprite* sprite = MJ_FrameSprite(frame, "DREBMJ_NowGameInfo");
    parent->addChild(sprite, zOrder);
    return sprite;
}

// A null sprite is skipped, which lets callers run off the stage, and a frame missing from the
// cache leaves the old picture in place.
void ShowFrame(engine::Sprite* sprite, const char* frame) {
    if (!sprite) return;
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) sprite->setDisplayFrame(f);
}

// Places of the parts: 3D column, 2D row.
struct Places {
    engine::Point roomWord, roomNum, roundWord, gameNum, gameType, playerNum;
};
// Offsets from the bar's own origin, which is the top centre of the background because of its
// (0.5, 1) anchor; that is why every y is negative.
const Places k3D = {{0, -15}, {0, -41}, {0, -70}, {0, -94}, {0, -127}, {0, -162}};
const Places k2D = {{-170, -22}, {-108, -22}, {-38, -22}, {20, -22}, {88, -22}, {159, -22}};
// Each divider stands between two neighbours of the 2D row: -69 lies between the room number at
// -108 and the round word at -38.
const engine::Point kDividers[3] = {{-69, -22}, {49, -22}, {126, -22}};

}  // namespace

DREBMJ_NowGameInfo* SHareDREBMJ_NowGameInfo() {
    if (!g_pDREBMJ_NowGameInfo) g_pDREBMJ_NowGameInfo = engine::createNode<DREBMJ_NowGameInfo>();
    return g_pDREBMJ_NowGameInfo;
}

DREBMJ_NowGameInfo::~DREBMJ_NowGameInfo() {
    if (g_pDREBMJ_NowGameInfo == this) g_pDREBMJ_NowGameInfo = nullptr;
}

void DREBMJ_NowGameInfo::Init() {
    m_pBg = m_pRoomWord = m_pRoundWord = m_pGameType = m_pPlayerNum = m_pFreeState = nullptr;
    m_pRoomNum = m_pGameNum = nullptr;
    for (engine::Sprite*& divider : m_pDivider) divider = nullptr;
}

void DREBMJ_NowGameInfo::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pBg) {
        m_pBg = Part(this, "yulkmj_yx_fh.png", -1);
        m_pBg->setAnchorPoint(engine::Point(0.5f, 1));
        m_pRoomWord = Part(this, "yulkmj_word_roomcode.png", 0);
        m_pRoomNum = ZorvLableAscIIEx::CreateLableAscIIEx2(kDigits, "0123456789/", -1, 1);
        if (m_pRoomNum) addChild(m_pRoomNum);
        m_pRoundWord = Part(this, "yulkmj_word_round.png", 0);
        m_pGameNum = ZorvLableAscIIEx::CreateLableAscIIEx2(kDigits, "0123456789/", -1, 1);
        if (m_pGameNum) addChild(m_pGameNum);
        m_pGameType = Part(this, GameTypeFrame(m_iGameType), 1);
        m_pPlayerNum = Part(this, PlayerNumFrame(m_iPlayerNum), 1);
        for (engine::Sprite*& divider : m_pDivider) divider = Part(this, "2Dmj_yx_top_di_xian.png", 1);
    }
    ShowValues();
    SwitchViewModel(YULKMJ_GameData::GetInstance()->m_iViewModel);
}

void DREBMJ_NowGameInfo::onExit() {
    ZorvGameLayer::onExit();  // drops the sprites
    // Runs after the base class has dropped the children, so no pointer to a removed sprite
    // survives and the next onEnter builds new ones.
    Init();
}

void DREBMJ_NowGameInfo::ShowValues() {
    // The label's character set has no minus sign, so a negative number is shown as 0.
    if (m_pRoomNum) m_pRoomNum->SetString(std::to_string(m_iRoomNum < 0 ? 0 : m_iRoomNum).c_str());
    if (m_pGameNum) m_pGameNum->SetString(m_strGameNum.c_str());
    ShowFrame(m_pGameType, GameTypeFrame(m_iGameType));
    ShowFrame(m_pPlayerNum, PlayerNumFrame(m_iPlayerNum));
}

void DREBMJ_NowGameInfo::SetRoomNum(int room) {
    m_iRoomNum = room;
    ShowValues();
}

void DREBMJ_NowGameInfo::SetGameNum(int total, int index) {
    char text[32];
    // Total 8 with index 2 gives "3/8"; the slash is part of the label's character set.
    std::snprintf(text, sizeof text, "%d/%d", index + 1, total);
    m_strGameNum = text;
    ShowValues();
}

void DREBMJ_NowGameInfo::SetMJGameType(char type) {
    if (type != 0 && type != 1) return;
    m_iGameType = type;
    ShowValues();
}

void DREBMJ_NowGameInfo::SetPlayerNum(int count) {
    if (count < 2 || count > 4) return;
    m_iPlayerNum = count;
    ShowValues();
}

void DREBMJ_NowGameInfo::SetFreeState(char state) {
    m_cFreeState = state;
    CreateFreeState();
}

void DREBMJ_NowGameInfo::CreateFreeState() {
    // The old mark goes first, so repeated calls do not stack marks, and a state other than 1 or a
    // switch to 2D removes it. With no background yet nothing is created; onEnter gets here again
    // through SwitchViewModel.
    if (m_pFreeState) m_pFreeState->removeFromParentAndCleanup(true);
    m_pFreeState = nullptr;
    if (!m_pBg || m_cFreeState != 1 || YULKMJ_GameData::GetInstance()->m_iViewModel == 1) return;
    m_pFreeState = Part(this, "yulkmj_yx_fxm.png", 1);
    m_pFreeState->setScale(0.8f);
    m_pFreeState->setPosition(engine::Point(0, -180));
}

void DREBMJ_NowGameInfo::SwitchViewModel(int model) {
    const bool twoD = model == 1;
    if (twoD) {
        const engine::Size win = engine::Director::instance().getWinSizeInPixels();
        setPosition(engine::Point(win.width / 2, win.height));
    } else {
        setPosition(engine::Point(42, 718));
    }
    const Places& p = twoD ? k2D : k3D;
    if (m_pRoomWord) m_pRoomWord->setPosition(p.roomWord);
    if (m_pRoomNum) m_pRoomNum->setPosition(p.roomNum);
    if (m_pRoundWord) m_pRoundWord->setPosition(p.roundWord);
    if (m_pGameNum) m_pGameNum->setPosition(p.gameNum);
    if (m_pGameType) m_pGameType->setPosition(p.gameType);
    if (m_pPlayerNum) m_pPlayerNum->setPosition(p.playerNum);
    ShowFrame(m_pBg, twoD ? "2Dmj_yx_top_di.png" : "yulkmj_yx_fh.png");
    for (int i = 0; i < 3; ++i) {
        if (!m_pDivider[i]) continue;
        m_pDivider[i]->setPosition(kDividers[i]);
        m_pDivider[i]->setVisible(twoD);
    }
    // Last, because the mark depends on the view too. It reads the model stored in the game data,
    // not this method's argument, so the stored one must be up to date before the call.
    CreateFreeState();
}

std::string DREBMJ_NowGameInfo::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "room=%d games=%s type=%d players=%d free=%d", m_iRoomNum, m_strGameNum.c_str(),
                  m_iGameType, m_iPlayerNum, m_cFreeState);
    return text;
}

}  // namespace fourmj_Zuqhimvelo
