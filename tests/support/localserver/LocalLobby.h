#pragma once
// What the local server keeps for its lifetime, shared by its web interface (which answers on
// a thread of its own) and its game servers (the server's loop): the accounts, the room codes
// in use, the rooms players sit in and the replays of finished hands. Nothing is written to
// disk; a restarted server knows nobody. Every member function takes the one lock; records
// are handed out as copies. Thread safe.
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

struct LocalAccount {
    int iUserID = 0;
    std::string strToken;    // 16 hex digits: whole in every field that carries it
    std::string strOpenID;   // messaging-app accounts only
    std::string strOpenKey;  // messaging-app accounts only
    std::string strNickName;
    int iSex = 0;
    int iMoney = 0;
    int iRoomCards = 0;
    int iPurchases = 0;
    bool bGuest = false;
};

// One recorded hand as the web interface hands it out (the replay answer): byte 0 of every
// record is the record kind of its game.
struct LocalReplay {
    int iReplayCode = 0;
    int iTableID = 0;
    int iGameID = 0;
    int iStartTime = 0;
    int iUserID[4] = {};
    int iScore[4] = {};
    std::string strNickName[4];
    std::vector<std::string> vcRecords;
};

// The room a player sits in (for the login answer's locked room).
struct LocalSeatedRoom {
    int iGameID = 0;
    int iServerID = 0;
    int iRoomCode = 0;
};

class LocalLobby {
public:
    // `seed` draws the room codes (tokens come from the system's random source);
    // `startRoomCards` is every new account's balance.
    LocalLobby(unsigned seed, int startRoomCards);

    // --- accounts ---
    // A new account: a guest, or a messaging-app account with its open id and open key.
    LocalAccount NewAccount(bool guest);
    bool FindAccount(int userId, LocalAccount* out) const;
    bool FindByOpenID(const std::string& openId, LocalAccount* out) const;
    // The account of `userId` when `token` is its token (compared whole, in constant time).
    bool CheckToken(int userId, const std::string& token, LocalAccount* out) const;
    // Takes `cards` room cards from the account; false (nothing taken) when it has fewer.
    bool ChargeRoomCards(int userId, int cards, int* balance);

    // --- rooms ---
    // A new five-digit room code of `gameId`, not in use.
    int NewRoomCode(int gameId, int serverId);
    void CloseRoomCode(int code);
    // The game and server of a room code in use.
    bool FindRoomCode(int code, LocalSeatedRoom* out) const;
    // The room `userId` sits in (a code of 0 forgets it).
    void SetSeatedRoom(int userId, const LocalSeatedRoom& room);
    bool FindSeatedRoom(int userId, LocalSeatedRoom* out) const;

    // --- replays ---
    void AddReplay(const LocalReplay& replay);
    bool FindReplay(int code, LocalReplay* out) const;

private:
    std::string NewSecret(int digits);

    mutable std::mutex m_mutex;  // guards everything below
    std::mt19937 m_Random;
    std::random_device m_Secrets;
    int m_iStartRoomCards;
    int m_iNextUserID = 100001;
    std::map<int, LocalAccount> m_mapAccount;
    std::map<int, LocalSeatedRoom> m_mapRoomCode;
    std::map<int, LocalSeatedRoom> m_mapSeated;
    std::map<int, LocalReplay> m_mapReplay;
};
