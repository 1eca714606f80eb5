/*
 * Shows the result of one hand: a row per seated player, the room details and two buttons. SetShow
 * clears the board, decodes the table's last result message, adds the rows and keeps the own
 * player's cards and fan figures when that player scored above 0. AddButtons then uses these to
 * choose between a plain share button and a show-off button, the latter only when the share table
 * has a picture for the hand. The second button continues the game or, at the room end, opens the
 * totals. The handlers pass control back to the game view, except the plain share, which takes a
 * screenshot.
 */
#include "mahjong/ui/DREBMJ_Result.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/ui/DREBMJ_ResultFrame.h"
#include "mahjong/ui/MJ_ResultShare.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "widgets/QuamComMethod.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kShareTable = "yulkmj_share_result.conf";
// Rows run in this order of table positions. Position 1 comes first; it is the one whose cards and
// sound SetShow treats as the own player's.
const int kPositionOrder[4] = {1, 2, 3, 0};
const int kHeadingLines[5] = {58, 59, 61, 62, 60};
const float kHeadingX[5] = {-386, 0, 346, 412, 478};
const engine::Color3B kHeadingColour(94, 208, 191);
const int kTextClubRoom = 24;
const int kSoundWin = 11;
const int kSoundLose = 12;

float HalfWidth() { return static_cast<float>(BasePT::g_iWindowWidth) / 2; }
float HalfHeight() { return static_cast<float>(BasePT::g_iWindowHeight) / 2; }

// Returns null when the sprite cannot be created, and the board is then built without that
// picture.
engine::Sprite* AddFrame(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, zOrder);
    return sprite;
}

void AddText(engine::Node* parent, const char* text, float size, const engine::Color3B& colour, const engine::Point& at, int zOrder) {
    ZorvLableText* label = ZorvLableText::lableTextWithString(text, size, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (!label) return;
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, zOrder);
}

}  // namespace

void DREBMJ_Result::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_result.plist");
    AddPlist("yulkmj_btn_ani.plist");
    // Centred on the window and scaled about that centre (a layer's own anchor is the middle of
    // its window-sized content).
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(HalfWidth(), HalfHeight()));
    // Children are placed in unscaled units from the window centre: a button at y -270 appears 297
    // below it.
    setScale(1.1f);
}

// Sections are tried from fantype_0 upwards and the first that fits decides. A rule of -1, also
// the value for a missing key, accepts anything: with if_bao=1 and the other three absent, every
// hand whose iBaoKind is 1 fits. If the fitting section names no picture the result is false and
// later sections are not tried, so narrow rules must stand before broad ones.
bool DREBMJ_Result::MatchShareTable(const char* file, const YULKCardFanInfo& fan, std::string* picture) {
    int count = 0;
    GetConfValue(&count, "fantype_num", file, "Base Info", "0");
    for (int i = 0; i < count; ++i) {
        char section[32];
        std::snprintf(section, sizeof section, "fantype_%d", i);
        int bao = -1, base = -1, colour = -1, special = -1;
        GetConfValue(&bao, "if_bao", file, section, "-1");
        GetConfValue(&base, "if_base_fan", file, section, "-1");
        GetConfValue(&colour, "if_color_type", file, section, "-1");
        GetConfValue(&special, "if_sp_type", file, section, "-1");
        auto fits = [](int rule, int value) { return rule == -1 || rule == value; };
        if (!fits(bao, fan.iBaoKind) || !fits(base, fan.iBaseFan) || !fits(colour, fan.iColourType) || !fits(special, fan.iSpecialType)) {
            continue;
        }
        char name[64] = {};
        GetConfValue(name, "img_name", file, section, "", static_cast<int>(sizeof name));
        if (picture) *picture = name;
        return name[0] != '\0';
    }
    return false;
}

// Needs m_bShowOff and m_FanInfo from SetShow. The picture name is kept in the member for the
// show-off button; without a match it becomes empty.
bool DREBMJ_Result::CheckJueShaShow() {
    m_bShowOffFound = false;
    if (!m_bShowOff) return false;
    std::string picture;
    m_bShowOffFound = MatchShareTable(kShareTable, m_FanInfo, &picture);
    CopyBounded(m_szPicName, static_cast<int>(sizeof m_szPicName), picture.c_str());
    return m_bShowOffFound;
}

void DREBMJ_Result::SetShow(const MJTableItem& table, const std::vector<int>* hands, const std::vector<CPGType>* melds) {
    // Everything from the previous hand is reset before the message is parsed, so a message that
    // fails to parse leaves an empty board and not old rows. The row and button pointers are
    // cleared along with the children they point to.
    m_bShowOff = m_bShowOffFound = false;
    m_FanInfo = YULKCardFanInfo();
    m_vcSelfCards.clear();
    m_vcSelfCPG.clear();
    m_szPicName[0] = '\0';
    MJ_GameSound::shareGameSound()->StopBackgroundMusic();
    removeAllChildrenWithCleanup(true);
    m_vcRows.clear();
    m_pBtnShare = m_pBtnSecond = nullptr;

    MJGameResultServer result;
    if (!ParseTableMsg(table.szLastResult, MJGameResultServer::kMsgSize, &result)) return;  // logged
    m_bRoomEnd = result.cRoomEnd == 1;
    const int players = table.iMaxPlayer;
    const engine::Size window(static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight));
    if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_js_di.png")) {
        bg->setPreferredSize(window);
        addChild(bg, -5);
    }
    if (players == 4) {
        AddFrame(this, "yulkmj_js_di2.png", engine::Point(0, 0), -3);
    } else {
        AddFrame(this, "yulkmj_js_di3.png", engine::Point(0, 34), -3);
    }
    AddFrame(this, "yulkmj_js_title.png", engine::Point(0, 272), 0);
    // Three copies at the same places: the half-transparent glyph edges add up and the headings
    // look bolder.
    for (int copy = 0; copy < 3; ++copy) {
        for (int h = 0; h < 5; ++h) AddText(this, MJ_GameText::GetText(kHeadingLines[h]), 26, kHeadingColour, engine::Point(kHeadingX[h], 206), 0);
    }

    int row = 0;
    for (int pos : kPositionOrder) {
        // Two indexes are in use below: the message's arrays and m_PlayerNode go by seat, while
        // hands, melds and the banker go by table position. Mixing them would show one player's
        // cards beside another's score.
        const int seat = m_pGameView ? m_pGameView->GetTableExtraByTablePos(pos) : -1;
        if (seat < 0 || seat >= kMJSeatCount) continue;
        const MJPlayerNode& player = m_pGameView->m_PlayerNode[seat];
        const int score = result.iHandScore[seat];
        // A drawn hand overrides the kind of every seat.
        const int kind = result.cDrawnHand == 1 ? MJ_RESULT_DRAWN : result.iResultKind[seat];
        if (pos == 1) {
            if (score > 0) {
                m_bShowOff = true;
                m_FanInfo = result.stFanInfo[seat];
                // Copied, because the show-off button uses the cards after this call has returned.
                // A null hands or melds gives an empty list.
                m_vcSelfCards = hands ? hands[pos] : std::vector<int>();
                m_vcSelfCPG = melds ? melds[pos] : std::vector<CPGType>();
            }
            // A score of 0 takes the winning sound as well.
            MJ_GameSound::shareGameSound()->PlayGameSound(score < 0 ? kSoundLose : kSoundWin);
        }
        auto* frame = new DREBMJ_ResultFrame();
        // Counts only the rows added, so a skipped seat leaves no gap. With four players the rows
        // stand at 134, 34, -66 and -166; with two at 112 and -52.
        const float m = static_cast<float>(row);
        if (players == 4) {
            frame->setPosition(engine::Point(-460, 134 - 100 * m));
        } else if (players == 3) {
            frame->setPosition(engine::Point(-460, 134 - 110 * m));
            AddFrame(this, "yulkmj_js_line3.png", engine::Point(0, 77 - 110 * m), 0);
        } else {
            frame->setPosition(engine::Point(-460, 112 - 164 * m));
            AddFrame(this, "yulkmj_js_line3.png", engine::Point(0, 22 - 164 * m), 0);
        }
        addChild(frame, 1);
        // Drops the reference from new; the board, as parent, now keeps the row alive, so addChild
        // has to come first.
        frame->release();
        const char banker = table.iBankerPos == pos ? 1 : 0;
        // The test for a positive id keeps an unset owner of 0 from matching a player whose id is
        // 0.
        const char owner = table.iOwnerUserID > 0 && table.iOwnerUserID == player.iUserID ? 1 : 0;
        frame->SetContent(player, hands ? hands[pos] : std::vector<int>(), melds ? melds[pos] : std::vector<CPGType>(), banker, score,
                          result.stFanInfo[seat], kind, result.cCapFlag[seat], owner);
        m_vcRows.push_back(frame);
        ++row;
    }
    if (table.cFreeRoom == 1) AddFrame(this, "yulkmj_js_mfka.png", engine::Point(160, 264), 5);
    // The origin is the window centre, so this is the lower left corner. For a 1280 by 720 window
    // it is (-640, -360), and the time text lands at (-433, -283).
    const engine::Point corner(-HalfWidth(), -HalfHeight());
    if (table.iRoomValue > 0) AddText(this, MJ_GameText::GetText(kTextClubRoom), 18, engine::Color3B(255, 255, 255), corner + engine::Point(207, 100), 5);
    char now[32];
    // The time is the engine clock's at the moment the board is filled, not a value from the
    // message.
    QuamComMethod::MakeTime(static_cast<long>(engine::clock().timeOfDay().seconds), now, static_cast<int>(sizeof now));
    AddText(this, now, 18, engine::Color3B(255, 255, 255), corner + engine::Point(207, 77), 5);
    // Comes last, since the choice of buttons depends on the show-off data and the room end flag
    // set above.
    AddButtons(players);
}

void DREBMJ_Result::AddButtons(int players) {
    const float y = players == 2 || players == 3 ? -230 : -270;
    if (CheckJueShaShow()) {
        // Recorded when the show-off button is offered, not when it is pressed.
        GameLogicLayer::shareGameLogicLayer()->RecordGameState(3000, 1, 0);
        m_pBtnShare = ZorvButton::create("yulkmj_result_xuanyao.png", nullptr, nullptr, nullptr, this,
                                         engine::menuSelector(&DREBMJ_Result::OnBtnJueShaShare));
        if (m_pBtnShare) {
            if (engine::Sprite* particle = engine::Sprite::createWithSpriteFrameName("yulkmj_btn_xy_particle0.png")) {
                particle->setPosition(engine::Point(116, 45));
                particle->setScale(2);
                m_pBtnShare->addChild(particle, 1);
            }
            if (engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName("yulkmj_btn_xy_bw.png")) {
                shine->setPosition(engine::Point(116, 45));
                shine->setScale(1.958f);
                // Waits 0.9 s, grows from 1.958 to 2.5 in 0.5 s, fades in 0.3 s and then removes
                // itself, so the shine is gone after 1.7 s and no pointer to it is kept.
                shine->runAction(engine::Sequence::create(engine::DelayTime::create(0.9f), engine::ScaleTo::create(0.5f, 2.5f),
                                                          engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
                m_pBtnShare->addChild(shine, 2);
            }
        }
    } else {
        m_pBtnShare = ZorvButton::create("yulkmj_result_share.png", nullptr, nullptr, nullptr, this,
                                         engine::menuSelector(&DREBMJ_Result::OnBtnShare));
    }
    if (m_pBtnShare) {
        m_pBtnShare->SetBtnPos(engine::Point(-176, y));
        addChild(m_pBtnShare, 5);
    }
    m_pBtnSecond = m_bRoomEnd ? ZorvButton::create("yulkmj_result_zjs.png", nullptr, nullptr, nullptr, this,
                                                   engine::menuSelector(&DREBMJ_Result::OnBtnShowEndAll))
                              : ZorvButton::create("yulkmj_result_continue.png", nullptr, nullptr, nullptr, this,
                                                   engine::menuSelector(&DREBMJ_Result::OnBtnContinue));
    if (m_pBtnSecond) {
        m_pBtnSecond->SetBtnPos(engine::Point(176, y));
        addChild(m_pBtnSecond, 5);
    }
}

void DREBMJ_Result::OnBtnContinue(engine::Ref*) {
    if (m_pGameView) m_pGameView->CallBackResultContinue();
}

void DREBMJ_Result::OnBtnShowEndAll(engine::Ref*) {
    // The view is looked up at the press; with none there, the press does nothing.
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->CallBackShowAllEnd();
}

void DREBMJ_Result::OnBtnShare(engine::Ref*) {
    MJ_ShareScreenshot(this, 100, kShareKind);
}

void DREBMJ_Result::OnBtnJueShaShare(engine::Ref*) {
    // This button exists only after a match in the share table, so the picture name is not empty
    // here.
    if (m_pGameView) m_pGameView->CallBackShowJueShaView(m_vcSelfCards, m_vcSelfCPG, m_szPicName);
}

std::string DREBMJ_Result::describe() const {
    return "rows=" + std::to_string(m_vcRows.size()) + " second=" + (m_bRoomEnd ? "totals" : "continue") +
           " share=" + (m_bShowOffFound ? "show-off" : "share");
}

}  // namespace fourmj_Zuqhimvelo
