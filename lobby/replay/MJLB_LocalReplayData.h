#pragma once
// The records of the local replay store: one owner's index (the player's own, or a club's),
// its room games newest first, and each room game's rounds in round-index order; plus the
// records the table views fill when a room game or a round ends. Plain values owned by their
// containers. Engine thread only.
#include <memory>
#include <string>
#include <vector>

// One room game as a table view reports it: table id, game id, time, four nicknames and four
// accounts (total scores), in this order.
struct QuamZhanJiInfo {
    int iTableID;
    int iGameID;
    int iTime;
    char szNickName[4][32];
    int iAccount[4];
};

// One round as a table view reports it: time, replay id, four accounts (scores), round index.
struct QuamZhanJiAccount {
    int iTime;
    int iReplayID;
    int iAccount[4];
    int iRoundIndex;
};

// One round of a room game.
class MJLB_LocalReplayOneGameData {
public:
    int getTime() const { return m_iTime; }
    void setTime(int time) { m_iTime = time; }
    int getReplayID() const { return m_iReplayID; }
    void setReplayID(int id) { m_iReplayID = id; }
    int getRoundIndex() const { return m_iRoundIndex; }
    void setRoundIndex(int index) { m_iRoundIndex = index; }

    void AddPlayerAccount(int account) { m_vcAccount.push_back(account); }
    void RemoveAllPlayerAccount() { m_vcAccount.clear(); }
    int GetPlayerNum() const { return static_cast<int>(m_vcAccount.size()); }
    // The account of player i; 0 outside 0..GetPlayerNum()-1.
    int GetPlayAccount(int i) const;

private:
    int m_iTime = 0;
    int m_iReplayID = 0;
    int m_iRoundIndex = 0;
    std::vector<int> m_vcAccount;
};

// One room game: its players and its rounds. Pointers to its rounds stay valid while the
// game lives.
class MJLB_LocalReplayGameData {
public:
    int getTableID() const { return m_iTableID; }
    void setTableID(int id) { m_iTableID = id; }
    int getGameID() const { return m_iGameID; }
    void setGameID(int id) { m_iGameID = id; }
    int getTime() const { return m_iTime; }
    void setTime(int time) { m_iTime = time; }
    int getFriendGameNum() const { return m_iFriendGameNum; }
    void setFriendGameNum(int number) { m_iFriendGameNum = number; }

    void AddPlayerInfo(int account, const std::string& name);
    void RemoveAllPlayerInfo();
    int GetPlayerNum() const { return static_cast<int>(m_vcAccount.size()); }
    // Account and nickname of player i; 0 and "" outside 0..GetPlayerNum()-1.
    int GetPlayAccount(int i) const;
    std::string GetPlayerNickName(int i) const;

    // Inserts the round before the first round of a larger round index (so the rounds stay
    // in round-index order, equal indices in arrival order).
    void AddOneGameData(const MJLB_LocalReplayOneGameData& round);
    int GetOneGameNum() const { return static_cast<int>(m_vcOneGame.size()); }
    // The i-th round in stored order; null outside the list.
    MJLB_LocalReplayOneGameData* ObjectAtIndex(int i);
    // The round with that round index; null when there is none.
    MJLB_LocalReplayOneGameData* GetOneGameData(int roundIndex);

private:
    int m_iTableID = 0;
    int m_iGameID = 0;
    int m_iTime = 0;
    int m_iFriendGameNum = 0;
    std::vector<int> m_vcAccount;
    std::vector<std::string> m_vcNickName;
    std::vector<std::unique_ptr<MJLB_LocalReplayOneGameData>> m_vcOneGame;
};

// One owner's index: tag 0 the player's own room games, any other tag a club id. Pointers
// to its games stay valid while the index lives.
class MJLB_LocalReplayData {
public:
    explicit MJLB_LocalReplayData(int tag = 0) : m_iTag(tag) {}

    int getTag() const { return m_iTag; }
    int GetGameNum() const { return static_cast<int>(m_vcGame.size()); }
    // The i-th room game, newest first; null outside the list.
    MJLB_LocalReplayGameData* ObjectAtIndex(int i);
    // The room game with that room game number; null when there is none.
    MJLB_LocalReplayGameData* GetGameData(int roomGameNo);
    // The room game with that number, created at the front when there is none.
    MJLB_LocalReplayGameData* GetOrAddGameData(int roomGameNo);
    // Appends a game read from the store (the store lists them newest first).
    void AppendGameData(std::unique_ptr<MJLB_LocalReplayGameData> game) { m_vcGame.push_back(std::move(game)); }

private:
    int m_iTag;
    std::vector<std::unique_ptr<MJLB_LocalReplayGameData>> m_vcGame;
};
