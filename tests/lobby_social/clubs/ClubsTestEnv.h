#pragma once
// Test environment of the club windows: the lobby rooms' environment (the player logged in to
// the main lobby over the scripted web interface, the table servers on 127.0.0.1) with a
// player past the novice, so the main lobby offers the club button, and the club answers of the
// web interface written field by field at their offsets: the player's clubs (109), a club with
// its rooms (110), applications and invitations (106) and a club looked up by id (89).
// Windows are driven by touches where their buttons and rows stand.
#include "lobby/LobbyAnswers.h"
#include "lobby/rooms/RoomsTestEnv.h"

#include "engine/FileUtils.h"
#include "lobby_social/clubs/MJLB_ClubBottomInfoLayer.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubCreateLayer.h"
#include "lobby_social/clubs/MJLB_ClubInfoItem.h"
#include "lobby_social/clubs/MJLB_ClubJoinLayer.h"
#include "lobby_social/clubs/MJLB_ClubJoinLogLayer.h"
#include "lobby_social/clubs/MJLB_ClubJoinPopLayer.h"
#include "lobby_social/clubs/MJLB_ClubJoinSQItem.h"
#include "lobby_social/clubs/MJLB_ClubJoinYQItem.h"
#include "lobby_social/clubs/MJLB_ClubLayer.h"
#include "lobby_social/clubs/MJLB_ClubLogic.h"
#include "lobby_social/clubs/MJLB_ClubLogicLayer.h"
#include "lobby_social/clubs/MJLB_ClubRoomItem.h"
#include "lobby_social/clubs/MJLB_RoomItemHeadIcon.h"

namespace clubstest {

using namespace roomstest;

// One club of the player (109) and one invitation or application (106).
struct Club {
    int iID;
    std::string strName;
    std::string strUrl;
};
// One open room of a club (110).
struct Room {
    int iCode;
    int iGames;
    std::string strIds;
    std::string strNames;
    int iRule;
    std::string strText;
    int iGameID;
};

inline std::string LeagueListAnswer(const std::vector<Club>& clubs) {
    LobbyAnswer a;
    a.I32(0).I32(static_cast<int>(clubs.size()));
    for (const Club& c : clubs) a.I32(c.iID).Text(c.strName, 32).Text(c.strUrl, 200);
    return a.Bytes();
}

inline std::string LeagueRoomsAnswer(int clubId, const std::string& name, int owner, const std::vector<Room>& rooms,
                                     const std::string& notice = "今晚八点开赛", const std::string& code = "A1B2") {
    LobbyAnswer a;
    a.I32(0).I32(clubId).Text(name, 32).I32(88).Text("群主甲", 32).I32(12).Text(notice, 400).I32(owner).Text(code, 20);
    a.I32(static_cast<int>(rooms.size()));
    for (const Room& r : rooms) {
        a.I32(r.iCode).I32(r.iGames).Text(r.strIds, 64).Text(r.strNames, 128).I32(r.iRule).Text(r.strText, 20).I32(r.iGameID);
    }
    return a.Bytes();
}

inline std::string InvitesAnswer(const std::vector<Club>& applies, const std::vector<Club>& invites) {
    LobbyAnswer a;
    a.I32(0).I32(static_cast<int>(applies.size()));
    for (const Club& c : applies) {
        a.I32(c.iID).Text(c.strName, 32).Text("一个俱乐部", 200).Text(c.strUrl, 200).I32(0).Text("2026-12-30 10:00", 20);
    }
    a.I32(static_cast<int>(invites.size()));
    for (const Club& c : invites) {
        a.I32(c.iID).Text(c.strName, 32).Text("邀请人", 32).Text(c.strUrl, 200).I32(0).Text("2026-12-31 08:00", 20);
    }
    return a.Bytes();
}

inline std::string ClubInfoAnswer(int clubId, const std::string& name, int applyFlag) {
    return LobbyAnswer().I32(0).I32(clubId).Text(name, 32).Text("欢迎加入", 200).I32(applyFlag).Text("", 200).I32(0).Text("", 32).Bytes();
}

class ClubsTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        web.SetDefault(TXMSG_USER_INFO, UserFlags(1u << 5));
        web.SetDefault(TXMSG_CHECK_INFULL, LobbyInfullAnswer(500, 30, 0));
    }
    static std::string UserFlags(unsigned flags) {
        LobbyUserInfoRecord user;
        user.uFlags = flags;
        return user.Bytes();
    }

    // The club button of the main lobby, then frames until a club window shows.
    bool OpenClubs() {
        TapButton(Lobby()->m_pMainLayer.get(), "quam_lob_club.png");
        return StepUntil([] { return (Window() && Window()->isRunning()) || (Entry() && Entry()->isRunning()); }, 1.0f);
    }
    // Answers for the club button: the clubs, the first club's rooms, the invitations.
    void AnswerClubs(const std::vector<Club>& clubs, const std::vector<Room>& rooms, int owner = 0,
                     const std::vector<Club>& invites = {}, const std::vector<Club>& applies = {}) {
        web.Answer(TXMSG_LEAGUE_LIST, LeagueListAnswer(clubs));
        if (!clubs.empty()) web.Answer(TXMSG_LEAGUE_ROOM_LIST, LeagueRoomsAnswer(clubs[0].iID, clubs[0].strName, owner, rooms));
        web.Answer(TXMSG_CLUB_INVITES, InvitesAnswer(applies, invites));
    }
    // Logged in with `flags`, the clubs answered and the club button tapped.
    bool EnterClubs(const std::vector<Club>& clubs, const std::vector<Room>& rooms, int owner = 0,
                    const std::vector<Club>& invites = {}, const std::vector<Club>& applies = {}) {
        if (!EnterLobby()) return false;
        AnswerClubs(clubs, rooms, owner, invites, applies);
        return OpenClubs();
    }

    static MJLB_ClubLayer* Window() { return MJLB_ClubLayer::shareInstance(); }
    static MJLB_ClubLogicLayer* Entry() { return MJLB_ClubLogicLayer::shareInstance(); }
    static MJLB_ClubJoinLogLayer* JoinLog() { return MJLB_ClubJoinLogLayer::shareInstance(); }
    // The dialog of `tag` on `opener`, or null.
    template <class T>
    static T* Dialog(engine::Node* opener, int tag) {
        return opener ? dynamic_cast<T*>(opener->getChildByTag(tag)) : nullptr;
    }
    static std::string WaitText() { return mjlbclub::WaitingText(); }
    static std::string ClubText(int n) { return MJLB_Text::GetClubText(n); }

    // Taps a row of a slide list at its centre.
    static void TapRow(LobbyNewSlideItem* row) {
        ASSERT_NE(row, nullptr);
        engine::tapAtDesignPoint(row->getParent()->convertToWorldSpace(row->getPosition()));
        engine::stepFrames(1);
    }
    // A tap whose request must wait for the next frame: right after it the waiting notice is up
    // and nothing of `type` reached the server; then frames until the request arrives.
    void ExpectWaitingThenRequest(int type, LobbyWebRequest* request = nullptr) {
        while (web.WaitRequest(type, nullptr, 0)) {
        }
        const int before = web.Count(type);
        EXPECT_EQ(BoxText(), WaitText()) << "the waiting notice first";
        EXPECT_EQ(web.Count(type), before) << "the request goes on the next frame";
        Step(0.1f);
        EXPECT_TRUE(web.WaitRequest(type, request, 1000)) << "type " << type;
    }
    // Taps the shown box's confirm and lets frames pass until the waiting notice replaces it.
    void ConfirmBoxIntoWaiting() {
        GameMsgBox* box = ShownBox();
        ASSERT_NE(box, nullptr);
        ZorvButton* confirm = Find<ZorvButton>(box);
        ASSERT_NE(confirm, nullptr);
        Tap(confirm);
        for (int i = 0; i < 30 && BoxText() != WaitText(); ++i) engine::stepFrames(1);
    }
    // The club id at +144 of a request body (and the i32 after it).
    static int BodyI32(const LobbyWebRequest& request, int offset) {
        ByteReader body(request.strRecord.data(), static_cast<int>(request.strRecord.size()));
        return body.ReadI32(offset);
    }
};

}  // namespace clubstest
