/*
 * Draws one row of the club's room list, with up to two rooms side by side, and joins a room when
 * its button is pressed. The row works on its own copies of the two room records, and a record
 * without a positive room code leaves its half blank. A press stores the room code, raises the
 * waiting notice and leaves the blocking request to the next frame. Success goes to the room list,
 * an invalid token to its own handling, and any other failure to a message box whose confirm
 * reports the room by notification.
 */
#include "lobby_social/clubs/MJLB_ClubRoomItem.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/MJLB_GameData.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby_social/agent/AgentRecordHeads.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubRuler.h"
#include "lobby_social/clubs/MJLB_RoomItemHeadIcon.h"
#include "widgets/LobbyUserImgName.h"

namespace {

const char kBackground[] = "mjlb_club_exit_room_bg.png";
const char kJoin[] = "mjlb_club_btn_join.png";
const float kScale = 0.8875f;
const float kFontSize = 18;
const float kLineY = 128;
const float kLineX = 23;
const float kLineGap = 15;
const engine::Point kRulePos(17, 20);
const engine::Point kJoinPos(395, 60);
const float kSeatX = 50;
const float kSeatY = 70;
const int kMaxSeats = 8;
const int kTextRoomCode = 31;
const int kTextRule = 32;
const int kTextGames = 34;
const engine::Color3B kLight(255, 254, 237);
const engine::Color3B kGold(188, 148, 85);
const engine::Color3B kRule(157, 99, 48);

// A label left-anchored at `x` on the line; returns the x just after it.
float AddLineLabel(engine::Node* parent, const std::string& text, float x, float y, const engine::Color3B& colour) {
    ZorvLableText* label = mjlbclub::AddLabel(parent, text, kFontSize, engine::Point(x, y), colour, engine::Point(0, 0.5f));
    // Without a label x comes back unchanged, so the next text moves up instead of leaving a hole.
    return label ? x + label->getContentSize().width : x;
}

}  // namespace

MJLB_ClubRoomItem* MJLB_ClubRoomItem::CreateItem(const ClubRoomInfo& left, const ClubRoomInfo& right) {
    MJLB_ClubRoomItem* item = new MJLB_ClubRoomItem(left, right);
    item->autorelease();
    return item;
}

MJLB_ClubRoomItem::MJLB_ClubRoomItem(const ClubRoomInfo& left, const ClubRoomInfo& right) {
    m_stRoom[0] = left;
    m_stRoom[1] = right;
    // Done on the item's copies, before AddRoom reads these texts as strings; the caller's records
    // stay untouched.
    for (ClubRoomInfo& room : m_stRoom) {
        mjlbclub::Terminate(room.szUserIDs);
        mjlbclub::Terminate(room.szNickNames);
        mjlbclub::Terminate(room.szText);
    }
    SetSize(engine::Size(2 * kHalfWidth, kHeight));
}

int MJLB_ClubRoomItem::SeatCount(const GameData* game) {
    if (!game) return kDefaultSeats;
    // Clamps a known game to 0 to 8 seats: a maximum of 10 gives 8, a negative one gives 0.
    return std::max(0, std::min(game->iMaxPlayerNum, kMaxSeats));
}

// Up to four seats stand a full gap apart. From five on the gap shrinks so that seats times
// spacing stays at four gaps: 5 seats use 0.8 of the gap, 8 seats half of it.
float MJLB_ClubRoomItem::SeatSpacing(int seats) { return seats < 5 ? kSeatGap : 4.0f / static_cast<float>(seats) * kSeatGap; }

void MJLB_ClubRoomItem::AddOtherItems() {
    for (int half = 0; half < 2; ++half) {
        // The references are reset before building, so a half without a room ends up null and
        // without seats. The press and move handlers below test for that.
        m_pHalf[half] = nullptr;
        m_pJoin[half] = nullptr;
        m_vcSeats[half].clear();
        if (m_stRoom[half].iRoomCode > 0) AddRoom(half);
    }
}

void MJLB_ClubRoomItem::AddRoom(int half) {
    const ClubRoomInfo& room = m_stRoom[half];
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackground);
    // An empty sprite stands in for a missing frame, so the labels, seats and button still have a
    // parent.
    if (!background) background = engine::Sprite::create();
    background->setScale(kScale);
    // Places the halves evenly around x 0: half 0 at -kHalfWidth / 2, half 1 at +kHalfWidth / 2.
    background->setPosition(static_cast<float>(half) * kHalfWidth - kHalfWidth / 2, 0);
    addChild(background);
    m_pHalf[half] = background;

    // The line: room code, game, number of games, the room's text.
    float x = AddLineLabel(background, MJLB_Text::GetClubText(kTextRoomCode), kLineX, kLineY, kLight);
    x = AddLineLabel(background, std::to_string(room.iRoomCode), x, kLineY, kLight);
    const GameData* game = MJLB_GameData::GetInstance()->GetGameData(room.iGameID);
    // An unknown game drops both its name and the gap before it, and the texts after it move left.
    if (game) x = AddLineLabel(background, game->strGameName, x + kLineGap, kLineY, kLight);
    x = AddLineLabel(background, std::to_string(room.iGameNum) + MJLB_Text::GetClubText(kTextGames), x + kLineGap, kLineY, kGold);
    AddLineLabel(background, room.szText, x + kLineGap, kLineY, kGold);

    const std::string rule = MJLB_ClubRuler::GetInstance()->GetRulerText(room.iGameID, room.iRuleValue);
    // With no rule text the caption is left out as well.
    if (!rule.empty()) {
        const float after = AddLineLabel(background, MJLB_Text::GetClubText(kTextRule), kRulePos.x, kRulePos.y, kRule);
        AddLineLabel(background, rule, after, kRulePos.y, kRule);
    }

    // The seats: the room's players in order, the rest empty.
    const int seats = SeatCount(game);
    const float spacing = SeatSpacing(seats);
    const std::vector<int> ids = AgentRecordHeads::ParseUserIds(room.szUserIDs, seats);
    const std::vector<std::string> names = AgentRecordHeads::SplitList(room.szNickNames, "^&*");
    std::vector<std::string> urls;
    GetUserHeadURL(ids, urls);
    for (int i = 0; i < seats; ++i) {
        MJLB_RoomItemHeadIcon* seat = MJLB_RoomItemHeadIcon::CreateIcon();
        seat->setPosition(static_cast<float>(i) * spacing + kSeatX, kSeatY);
        background->addChild(seat);
        m_vcSeats[half].push_back(seat);
        const std::size_t at = static_cast<std::size_t>(i);
        // The three lists are parallel by seat, and a seat is filled only when all of them reach
        // it. With 4 seats, 3 ids and 2 names, seats 0 and 1 are filled and the other two stay
        // empty. The address may be an empty string.
        if (at < ids.size() && at < names.size() && at < urls.size()) seat->InitHeadIcon(ids[at], names[at], urls[at]);
    }

    m_pJoin[half] = ZorvButton::create(kJoin, nullptr, nullptr, nullptr, this,
                                       engine::menuSelector(&MJLB_ClubRoomItem::OnBtnJoinRoom));
    if (m_pJoin[half]) {
        m_pJoin[half]->setPosition(kJoinPos);
        background->addChild(m_pJoin[half], 3);
    }
}

void MJLB_ClubRoomItem::GetUserHeadURL(const std::vector<int>& ids, std::vector<std::string>& urls) {
    // One entry per id from the start keeps urls parallel to ids on the early returns too; a
    // player whose address was not fetched has an empty one.
    urls.assign(ids.size(), std::string());
    std::vector<int> missing;
    for (int id : ids) {
        // Skips empty ids and repeats, so each player without a picture file is requested once. If
        // every picture is on disk, no request is sent.
        if (id <= 0 || std::find(missing.begin(), missing.end(), id) != missing.end()) continue;
        if (!engine::FileUtils::getInstance()->isFileExist(LobbyUserImgName::GetInstance()->GetUserImgName(id))) {
            missing.push_back(id);
        }
    }
    if (missing.empty()) return;
    std::vector<UserHeadUrl> answered;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetUserHeadUrls(missing, kHeadUrlsAnswerSize, &answered);
    if (rt != 0) {
        engine::log("MJLB_ClubRoomItem::GetUserHeadURL: addresses of %d players not had, rt[%d]",
                    static_cast<int>(missing.size()), rt);
        return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (const UserHeadUrl& entry : answered) {
            // Matched by id, so the order of the answer does not matter and an id that occurs
            // twice gets its address in both places.
            if (entry.iUserID != ids[i] || ids[i] <= 0) continue;
            // The length is bounded by the array, so an address that fills it without a closing
            // zero is not read past its end.
            urls[i].assign(entry.szHeadUrl, strnlen(entry.szHeadUrl, sizeof entry.szHeadUrl));
            break;
        }
    }
}

void MJLB_ClubRoomItem::CallBackItemMoveOver(bool visible) {
    for (ZorvButton* join : {m_pJoin[0].get(), m_pJoin[1].get()}) {
        if (join) join->SetButtonEnabled(visible);
    }
}

void MJLB_ClubRoomItem::OnBtnJoinRoom(engine::Ref* sender) {
    for (int half = 0; half < 2; ++half) {
        // The sender tells which half was pressed. The code is kept in a member because the
        // request runs a frame later and the error box's confirm needs it again.
        if (m_pJoin[half] && m_pJoin[half]->IsButtonObject(sender)) m_iJoinRoomCode = m_stRoom[half].iRoomCode;
    }
    if (m_iJoinRoomCode <= 0 || !mjlbclub::RoomListRunning()) return;
    mjlbclub::ShowWaiting(this);
    AddNextFrameToDo(&MJLB_ClubRoomItem::NextFrameJoinRoom, nullptr);
}

void MJLB_ClubRoomItem::NextFrameJoinRoom(engine::Ref*) {
    const int code = m_iJoinRoomCode;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->JoinRoomReq(code);
    if (rt == 0) {
        mjlbclub::CloseWaiting();
        // The list is looked up and tested again, since the check at the press dates from before
        // the wait and the blocking request.
        if (QuamRoomListLayer* rooms = mjlbclub::RoomList()) rooms->CallBackJoinGame(code);
        return;
    }
    if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
        return;
    }
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    engine::log("MJLB_ClubRoomItem::NextFrameJoinRoom error:[%s] rt[%d]", text, rt);
    mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM, engine::menuSelector(&MJLB_ClubRoomItem::CallBackJoinRoomError));
}

// Runs when the player confirms the error box and posts the code of the room that could not be
// joined. The club window responds by fetching the chosen club's rooms again.
void MJLB_ClubRoomItem::CallBackJoinRoomError(engine::Ref*) { mjlbclub::Post(mjlbclub::kNoticeRemoveErrorRoom, m_iJoinRoomCode); }
