#pragma once
// The games the local server offers and their room-card rooms: one room type per game, whose
// packed rule words the create dialog shows (round-count options per player-count option and
// the room-card cost of each), and the same options as the game servers apply them. The one
// table both sides read, so the dialog and the rooms can never disagree.

namespace localserver {

constexpr int kDdzGameID = 21;
constexpr int kMJGameID = 13;
constexpr int kPartnerGameID = 30;

constexpr int kRoundOptions = 3;   // options offered per player count
constexpr int kPlayerOptions = 3;  // mahjong: 4, 3 or 2 players; the card games: one

struct LocalGameInfo {
    int iGameID;
    int iServerID;       // the server id of the room lists
    int iPortOffset;     // its main port: the web port + this (the second socket one above)
    int iPlayerOptions;  // player-count options the game has
    int iRounds[kPlayerOptions][kRoundOptions];  // games of each round option, per player option
    int iCosts[kRoundOptions];                   // room cards of each round option
};

// The three games, in the order the servers open them.
inline constexpr LocalGameInfo kLocalGames[] = {
    {kDdzGameID, 2101, 1, 1, {{1, 8, 16}}, {1, 2, 3}},
    {kMJGameID, 1301, 3, 3, {{1, 4, 8}, {1, 4, 8}, {1, 4, 8}}, {1, 2, 3}},
    {kPartnerGameID, 3001, 5, 1, {{1, 4, 8}}, {1, 2, 3}},
};

inline const LocalGameInfo* FindLocalGame(int gameId) {
    for (const LocalGameInfo& game : kLocalGames)
        if (game.iGameID == gameId) return &game;
    return nullptr;
}

// The packed rule word of base-100 digits, least significant first (the room type's words 5
// to 8 as the lobby unpacks them).
inline int PackDigits(const int (&digits)[kRoundOptions]) {
    int word = 0;
    for (int i = kRoundOptions - 1; i >= 0; --i) word = word * 100 + digits[i];
    return word;
}

// The games and the cost of create value `createValue` (the 1-based round option) for player
// option `playerOption`; false for values the room type does not offer.
inline bool RoomOption(const LocalGameInfo& game, int createValue, int playerOption, int* games, int* cost) {
    if (createValue < 1 || createValue > kRoundOptions || playerOption < 0 || playerOption >= game.iPlayerOptions) {
        return false;
    }
    *games = game.iRounds[playerOption][createValue - 1];
    *cost = game.iCosts[createValue - 1];
    return *games > 0;
}

}  // namespace localserver
