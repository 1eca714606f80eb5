// The readers of the lobby's web answers fed arbitrary answers. Input: one byte choosing the
// reader (see Choice), then the answer bytes. A reader never reads outside the answer, and
// every text it accepts is terminated inside its field. The payment server's order answer (a
// text) is read here too.
#include "lobby/logic/QuamVacOrder.h"
#include "lobby/logic/QuamWebMsg.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Taking the array by reference lets the compiler deduce N from the field itself, so the bound
// follows the declared size; a plain char pointer would not compile here.
template <int N>
void CheckText(const char (&text)[N]) {
    // strnlen stops at N and returns N when it met no terminator. For a 16-byte field, 15
    // characters and a null give 15 and pass, while 16 characters without one give 16 and abort.
    if (strnlen(text, N) >= static_cast<size_t>(N)) std::abort();
}

// Hands the same bytes to the reader that choice names and returns whether it accepted them.
// Except in case 18, texts are checked only after acceptance, so a refused answer makes no demand
// on the output. The case numbers are part of the input format: renumbering them sends saved
// inputs to other readers, and a new case is reached only if Choice can produce its number.
bool ReadAnswer(unsigned choice, const char* data, int length) {
    switch (choice) {
        case 0: {
            WebAnswerHead head;
            if (!ReadWebAnswerHead(data, length, &head)) return false;
            CheckText(head.szText);
            return true;
        }
        case 1: {
            UserLoginRes res;
            if (!ReadUserLoginRes(data, length, &res)) return false;
            CheckText(res.szUserToken), CheckText(res.szOpenID), CheckText(res.szOpenKey);
            return true;
        }
        case 2: {
            QuamUserInfo user{};
            int today = 0;
            if (!ReadUserInfoRes(data, length, &user, &today)) return false;
            CheckText(user.szNickName), CheckText(user.szInviteInfo), CheckText(user.szHeadImgUrl);
            return true;
        }
        // No text is checked in this case; the call itself is the test, run against a buffer of
        // exactly the answer's size.
        case 3: {
            JoinRoomRes res;
            return ReadJoinRoomRes(data, length, &res);
        }
        case 4: {
            CheckRoomCodeRes res;
            if (!ReadCheckRoomCodeRes(data, length, &res)) return false;
            CheckText(res.szInviteInfo);
            return true;
        }
        case 5: {
            QuamLobbyInfo lobby{};
            if (!ReadServerConfRes(data, length, &lobby)) return false;
            CheckText(lobby.szShareTitle), CheckText(lobby.szActivityText), CheckText(lobby.szVacText3);
            return true;
        }
        case 6: {
            std::map<int, QuamGameConInfo> config;
            if (!ReadGameConfigRes(data, length, &config)) return false;
            // Each map entry is checked, so one bad record behind good ones still aborts; an
            // accepted answer with no entries passes.
            for (const auto& entry : config) CheckText(entry.second.szShareTitle), CheckText(entry.second.szShareExtraText);
            return true;
        }
        case 7: {
            int repeat = 0;
            std::vector<RoomTopBullInfo> notices;
            if (!ReadTopRollBullRes(data, length, &repeat, &notices)) return false;
            for (const RoomTopBullInfo& n : notices) CheckText(n.szText);
            return true;
        }
        case 8: {
            std::vector<ProxyInfo> proxies;
            if (!ReadProxyListRes(data, length, &proxies)) return false;
            for (const ProxyInfo& p : proxies) CheckText(p.szAddress);
            return true;
        }
        case 9: {
            RandRegRes res;
            if (!ReadRandRegRes(data, length, &res)) return false;
            CheckText(res.szUserToken);
            return true;
        }
        case 10: {
            TwoValueRes res;
            return ReadTwoValueRes(data, length, &res);
        }
        case 11: {
            std::vector<QuamSpreadLogInfo> log;
            std::vector<QuamSpreadNextUser> users;
            // Both readers run on the same bytes. Their results are stored first because calling
            // them inside the || would skip the second whenever the first accepts.
            bool logOk = ReadSpreadLogRes(data, length, &log);
            bool usersOk = ReadSpreadNextUsersRes(data, length, &users);
            return logOk || usersOk;
        }
        case 12: {
            ClubApplyInfo club;
            if (!ReadClubInfoRes(data, length, &club)) return false;
            CheckText(club.szClubName), CheckText(club.szText);
            return true;
        }
        case 13: {
            std::vector<TXUserClubApplyInfo> applies;
            std::vector<TXUserClubInviteInfo> invites;
            // One answer fills two lists, and both are checked.
            if (!ReadClubInvitesRes(data, length, &applies, &invites)) return false;
            for (const auto& a : applies) CheckText(a.szTimeText);
            for (const auto& i : invites) CheckText(i.szTimeText);
            return true;
        }
        case 14: {
            std::vector<LeagueInfo> leagues;
            if (!ReadLeagueListRes(data, length, &leagues)) return false;
            for (const LeagueInfo& l : leagues) CheckText(l.szClubImgUrl);
            return true;
        }
        case 16: {
            AppVersionRes res;
            if (!ReadAppVersionRes(data, length, &res)) return false;
            CheckText(res.szLastVersion), CheckText(res.szMinVersion), CheckText(res.szMessage), CheckText(res.szUrl);
            return true;
        }
        case 17: {
            CheckInfullRes res;
            return ReadCheckInfullRes(data, length, &res);
        }
        case 18: {
            VacOrderAnswer order;
            bool accepted = ReadVacOrderAnswer(data, length, &order);
            // These checks run before the verdict is looked at, so the reader must leave all eight
            // texts terminated even when it refuses the answer.
            CheckText(order.szText), CheckText(order.szAppID), CheckText(order.szNonceStr), CheckText(order.szPackage);
            CheckText(order.szPartnerID), CheckText(order.szPrepayID), CheckText(order.szSign), CheckText(order.szTimestamp);
            // Acceptance must agree with the parsed fields in both directions: bVerdict set with
            // iVerdict 5 must be refused, and bVerdict set with iVerdict 0 must be accepted.
            if (accepted != (order.bVerdict && order.iVerdict == 0)) std::abort();
            return accepted;
        }
        // Choice yields 0 to 18 and the other values have their own cases, so default is reached
        // only as 15.
        case 15:
        default: {
            LobbyClubInfo club;
            std::vector<ClubRoomInfo> rooms;
            if (!ReadLeagueRoomListRes(data, length, &club, &rooms)) return false;
            CheckText(club.szNotice);
            for (const ClubRoomInfo& r : rooms) CheckText(r.szNickNames);
            return true;
        }
    }
}

// Bytes below 0xE0 choose readers 0-15 (modulo 16); from 0xE0 on the later readers 16-18.
unsigned Choice(uint8_t first) { return first < 0xE0 ? first % 16u : 16u + (first - 0xE0u) % 3u; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no reader to choose. A single byte is enough and gives an
    // empty answer.
    if (size < 1) return 0;
    // The string keeps a readable null behind its last byte, which would hide a read one past the
    // end; the readers therefore get the vector's copy.
    std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The exact allocation of the received bytes, so a read past them is seen.
    std::vector<char> exact(answer.begin(), answer.end());
    // An empty answer is passed as a null pointer with length 0, so each reader must test the
    // length before touching the data. First byte 0x25 is 37 and picks reader 5; 0xE2 picks 18 and
    // 0xE3 wraps to 16.
    ReadAnswer(Choice(data[0]), exact.empty() ? nullptr : exact.data(), static_cast<int>(exact.size()));
    // Refusal is a normal outcome, so the reader's result is dropped; failures show only as an
    // abort or a sanitizer report.
    return 0;
}
