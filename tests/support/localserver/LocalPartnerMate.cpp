#include "support/localserver/LocalPartnerMate.h"

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/YULKTSClueCard.h"
#include "support/localserver/LocalCards.h"

#include <algorithm>
#include <map>

namespace localpartner {

namespace {

const int kBombCode = 112;
const int kSmallJokerValue = 16;
// A bomb is spent on a plain play only when an opponent is this close to going out.
const int kBombWhenOpponentHolds = 5;

// The cards of a hand by order value (3 first, the big joker last).
std::map<int, std::vector<int>> ByValue(const std::vector<int>& hand) {
    std::map<int, std::vector<int>> groups;
    for (int card : hand) groups[SRJudgeCard::CheckCardValue(card)].push_back(card);
    return groups;
}

// A free lead: the lowest value held as a single, a pair or a triple, whole; bombs and jokers
// are kept while other cards are left.
std::vector<int> ChooseLead(const std::vector<int>& hand) {
    if (ShapeOf(hand) > 0) return hand;  // the whole hand goes out at once
    const std::map<int, std::vector<int>> groups = ByValue(hand);
    for (const auto& entry : groups) {
        if (entry.second.size() < 4 && entry.first < kSmallJokerValue && ShapeOf(entry.second) > 0) return entry.second;
    }
    for (const auto& entry : groups) {
        if (ShapeOf(entry.second) > 0) return entry.second;
    }
    return {groups.begin()->second.front()};
}

}  // namespace

int ShapeOf(const std::vector<int>& cards) {
    CardShape shape;
    if (cards.empty() || !SRJudgeCard::JudgeCardShapeTS(cards, &shape)) return -1;
    return shape.m_iCode;
}

int ChooseCalledCard(const std::vector<int>& hand) {
    int best = -1, bestValue = -1;
    for (int card : hand) {
        if (std::count(hand.begin(), hand.end(), card) != 1) continue;
        const int value = SRJudgeCard::CheckCardValue(card);
        if (value > bestValue) {
            best = card;
            bestValue = value;
        }
    }
    return best >= 0 ? best : (hand.empty() ? -1 : hand.front());
}

std::vector<int> ChoosePlay(YULKTSClueCard& clue, const std::vector<int>& hand, const PlaySituation& situation) {
    if (hand.empty()) return {};
    if (situation.vcTable.empty()) return ChooseLead(hand);
    if (situation.bTableByTeammate) return {};
    CardShape table;
    if (!SRJudgeCard::JudgeCardShapeTS(situation.vcTable, &table)) return {};
    const int tableCode = table.m_iCode;
    clue.Reset();
    std::vector<int> play = clue.ClueCardsTS(hand, table);
    if (play.empty() || !IsLegalPlay(hand, situation.vcTable, play)) return {};
    const bool worthABomb = play.size() == hand.size() || situation.iFewestOpponentCards <= kBombWhenOpponentHolds;
    if (ShapeOf(play) >= kBombCode && tableCode < kBombCode && !worthABomb) return {};
    return play;
}

bool IsLegalPlay(const std::vector<int>& hand, const std::vector<int>& table, const std::vector<int>& cards) {
    return localserver::IsLegalPlayOf<CardShape>(
        hand, table, cards,
        [](const std::vector<int>& play, CardShape* shape) { return SRJudgeCard::JudgeCardShapeTS(play, shape); },
        [](const CardShape* mine, const CardShape* beat) { return SRJudgeCard::CompareCardShape(mine, beat); });
}

}  // namespace localpartner
