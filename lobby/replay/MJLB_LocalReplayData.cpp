/*
 * Holds the in-memory tree of the local replay store: an index owns its room games, and each game
 * owns its rounds. Lookups by position or by number return plain pointers into that tree, or null
 * when nothing matches, so callers test the result and never delete it.
 */
#include "lobby/replay/MJLB_LocalReplayData.h"

#include <algorithm>

namespace {

template <class T>
bool InRange(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

}  // namespace

int MJLB_LocalReplayOneGameData::GetPlayAccount(int i) const { return InRange(m_vcAccount, i) ? m_vcAccount[i] : 0; }

// Both lists grow together, so index i names the same player in each; GetPlayerNum counts the
// accounts only.
void MJLB_LocalReplayGameData::AddPlayerInfo(int account, const std::string& name) {
    m_vcAccount.push_back(account);
    m_vcNickName.push_back(name);
}

void MJLB_LocalReplayGameData::RemoveAllPlayerInfo() {
    m_vcAccount.clear();
    m_vcNickName.clear();
}

int MJLB_LocalReplayGameData::GetPlayAccount(int i) const { return InRange(m_vcAccount, i) ? m_vcAccount[i] : 0; }

std::string MJLB_LocalReplayGameData::GetPlayerNickName(int i) const {
    return InRange(m_vcNickName, i) ? m_vcNickName[i] : std::string();
}

// Stores a copy, so later changes to `round` do not reach the list. With rounds 1, 2, 4 stored, a
// 3 goes before the 4, and a second 2 goes after the first.
void MJLB_LocalReplayGameData::AddOneGameData(const MJLB_LocalReplayOneGameData& round) {
    auto later = std::upper_bound(m_vcOneGame.begin(), m_vcOneGame.end(), round.getRoundIndex(),
                                  [](int index, const std::unique_ptr<MJLB_LocalReplayOneGameData>& b) {
                                      return index < b->getRoundIndex();
                                  });
    m_vcOneGame.insert(later, std::make_unique<MJLB_LocalReplayOneGameData>(round));
}

MJLB_LocalReplayOneGameData* MJLB_LocalReplayGameData::ObjectAtIndex(int i) {
    return InRange(m_vcOneGame, i) ? m_vcOneGame[i].get() : nullptr;
}

MJLB_LocalReplayOneGameData* MJLB_LocalReplayGameData::GetOneGameData(int roundIndex) {
    for (auto& round : m_vcOneGame)
        if (round->getRoundIndex() == roundIndex) return round.get();
    return nullptr;
}

MJLB_LocalReplayGameData* MJLB_LocalReplayData::ObjectAtIndex(int i) {
    return InRange(m_vcGame, i) ? m_vcGame[i].get() : nullptr;
}

MJLB_LocalReplayGameData* MJLB_LocalReplayData::GetGameData(int roomGameNo) {
    for (auto& game : m_vcGame)
        if (game->getFriendGameNum() == roomGameNo) return game.get();
    return nullptr;
}

MJLB_LocalReplayGameData* MJLB_LocalReplayData::GetOrAddGameData(int roomGameNo) {
    if (MJLB_LocalReplayGameData* game = GetGameData(roomGameNo)) return game;
    auto game = std::make_unique<MJLB_LocalReplayGameData>();
    game->setFriendGameNum(roomGameNo);
    // Inserting at the front moves only the unique_ptrs, not the games they own, so pointers
    // handed out earlier stay valid.
    m_vcGame.insert(m_vcGame.begin(), std::move(game));
    return m_vcGame.front().get();
}
