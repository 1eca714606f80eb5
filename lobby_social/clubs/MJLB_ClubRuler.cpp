/*
 * Turns a room's game id and rule value into its rule text by picking entries of the club rule
 * table; the mahjong value is a set of bits, the Dou Di Zhu value a plain choice, and the partner
 * game ignores it.
 */
#include "lobby_social/clubs/MJLB_ClubRuler.h"

#include "lobby/screens/MJLB_Text.h"

namespace {

const int kGameMahjong = 13;
const int kGameDdz = 21;
const int kGamePartner = 30;
const int kRuleOn = 2;
const int kRuleOff = 3;
const int kTwoPlayers = 4;
const int kThreePlayers = 5;
const int kFourPlayers = 6;
const int kDdzFirst = 7;
const int kDdzSecond = 8;

}  // namespace

MJLB_ClubRuler* MJLB_ClubRuler::GetInstance() {
    static MJLB_ClubRuler* s_pInstance = new MJLB_ClubRuler();
    return s_pInstance;
}

std::string MJLB_ClubRuler::GetRulerText(int gameId, int ruleValue) const {
    switch (gameId) {
        case kGameMahjong: return GetYULKMJText(ruleValue);
        case kGameDdz: return GetJDDDZText(ruleValue);
        case kGamePartner: return GetYULKTSText(ruleValue);
        default: return std::string();
    }
}

// Bit 0 picks the first entry, and the three bits above it hold the player count. For 7 (binary
// 111) bit 0 gives entry 2 and 7 >> 1 = 3 gives entry 5; 8 gives entry 3, then 4 players and entry
// 6.
std::string MJLB_ClubRuler::GetYULKMJText(int ruleValue) const {
    std::string text = MJLB_Text::GetClubRuler((ruleValue & 1) ? kRuleOn : kRuleOff);
    text += " ";
    switch ((ruleValue >> 1) & 7) {
        case 2: text += MJLB_Text::GetClubRuler(kTwoPlayers); break;
        case 3: text += MJLB_Text::GetClubRuler(kThreePlayers); break;
        case 4: text += MJLB_Text::GetClubRuler(kFourPlayers); break;
        default: break;
    }
    return text;
}

std::string MJLB_ClubRuler::GetJDDDZText(int ruleValue) const {
    if (ruleValue == 0) return MJLB_Text::GetClubRuler(kDdzFirst);
    if (ruleValue == 1) return MJLB_Text::GetClubRuler(kDdzSecond);
    return std::string();
}

std::string MJLB_ClubRuler::GetYULKTSText(int) const { return std::string(); }
