#pragma once
// MJLB_ClubRuler: the short rule text a club room prints on its item, from the room's game id
// and the rule value it was created with. Texts are entries of the club rule table
// (MJLB_Text::g_szClubRuler). A process-wide singleton without state. Engine thread only.
#include <string>

class MJLB_ClubRuler {
public:
    // The singleton, made on first use; it lives for the process.
    static MJLB_ClubRuler* GetInstance();

    // Game 13 mahjong, 21 Dou Di Zhu, 30 the partner game; any other game id: "".
    std::string GetRulerText(int gameId, int ruleValue) const;
    // Mahjong: entry 2 (bit 0 set) or 3, a space, then by the player count in bits 1 to 3
    // entry 4 (2 players), 5 (3) or 6 (4); another count adds nothing.
    std::string GetYULKMJText(int ruleValue) const;
    // Dou Di Zhu: value 0 entry 7, value 1 entry 8, else "".
    std::string GetJDDDZText(int ruleValue) const;
    // The partner game carries no rule text.
    std::string GetYULKTSText(int ruleValue) const;

private:
    MJLB_ClubRuler() = default;
};
