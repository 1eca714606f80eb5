// The hint cycle and the smart selection of SanRenJudgeCard.
#include "ddz/rules/SanRenClueCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"

#include <cstddef>

namespace ns_ddz_Zuqhimvelo {

namespace {

bool TooLong(const std::vector<int>& cards) {
    return cards.size() > static_cast<std::size_t>(kMaxPlayCards);
}

// The cards of `hand` (in hand order) whose face values make up `play`, one card per value.
void ClaimCards(const std::vector<int>& hand, const char* play, int count, std::vector<int>& out) {
    bool used[kMaxPlayCards] = {};
    for (int card : hand) {
        int face = SanRenJudgeCard::CheckCardValue(card);
        for (int i = 0; i < count; ++i) {
            if (used[i] || play[i] != face) continue;
            used[i] = true;
            out.push_back(card);
            break;
        }
    }
}

// Walking `hand` from its last card to its first, adds to `out` up to `wanted` cards other
// than `touched` that have its face value; returns how many it added.
int AddSameValue(const std::vector<int>& hand, int touched, int wanted, std::vector<int>& out) {
    int face = SanRenJudgeCard::CheckCardValue(touched);
    int added = 0;
    for (std::size_t i = hand.size(); i-- > 0 && added < wanted;) {
        if (hand[i] == touched || SanRenJudgeCard::CheckCardValue(hand[i]) != face) continue;
        out.push_back(hand[i]);
        ++added;
    }
    return added;
}

// Completes one touched card into a straight as long as the table's, walking the hand (highest
// first) from the touched card towards its first card.
bool CompleteStraight(const std::vector<int>& hand, int touched, std::size_t length, std::vector<int>& out) {
    std::size_t position = 0;
    for (std::size_t i = hand.size(); i-- > 0;) {
        if (hand[i] == touched) {
            position = i;
            break;
        }
    }
    if (position + 1 < length) return false;
    for (std::size_t i = position; i-- > 0;) {
        int face = SanRenJudgeCard::CheckCardValue(hand[i]);
        if (face < 15 && face == SanRenJudgeCard::CheckCardValue(out.back()) + 1) out.push_back(hand[i]);
        if (out.size() == length) return true;
    }
    return false;
}

// A pair straight of three or more pairs among `selected` (one that uses every selected card
// when `wholeSelection`), else a straight of five or more cards.
bool FindRunInSelection(const std::vector<int>& selected, bool wholeSelection, std::vector<int>& out) {
    SanRenClueCard pairs(selected);
    if (pairs.SearchPairSequence(-1) != -1 && (!wholeSelection || pairs.m_vcResult.size() == selected.size())) {
        out = pairs.m_vcResult;
        return true;
    }
    SanRenClueCard straight(selected);
    if (straight.SearchSingleStraight(-1) == -1) return false;
    out = straight.m_vcResult;
    return true;
}

}  // namespace

int SanRenJudgeCard::ClueHandCard(const std::vector<int>& table, const std::vector<int>& hand,
                                  std::vector<int>& out) {
    out.clear();
    if (table.empty() || hand.empty() || TooLong(hand)) return 0;
    CardShape tableShape;
    if (!JudgeCardShape(table, &tableShape)) return 0;

    bool firstPress = m_CardShapeNow.iType == -1;
    if (firstPress) m_CardShapeNow = tableShape;

    char handBytes[kMaxPlayCards] = {};
    for (std::size_t i = 0; i < hand.size(); ++i) handBytes[i] = MakeCardNumToChar(hand[i]);
    char play[kMaxPlayCards] = {};
    SanRenSearchCard search;
    int count = search.GetLegalCard(handBytes, play, m_CardShapeNow.iType, m_CardShapeNow.iKey);
    if (count == 0) {
        if (firstPress) return 0;
        CleanClueCardShape();
        return 1;
    }

    ClaimCards(hand, play, count, out);
    int key = 0;
    m_CardShapeNow.iType = JudgeCardShape(play, count, key);
    m_CardShapeNow.iKey = key;
    return 1;
}

int SanRenJudgeCard::IntelligentSelectCard(const std::vector<int>& table, const std::vector<int>& hand,
                                           const std::vector<int>& selected, std::vector<int>& out) {
    out.clear();
    if (TooLong(table) || TooLong(hand) || TooLong(selected)) return false;

    if (table.empty()) return selected.size() > 4 && FindRunInSelection(selected, true, out);

    CardShape tableShape;
    if (!JudgeCardShape(table, &tableShape)) return false;

    // Several cards: not checked against the table play.
    if (selected.size() != 1) return FindRunInSelection(selected, false, out);

    int touched = selected[0];
    if (CheckCardValue(touched) <= tableShape.iKey) return false;
    out.push_back(touched);
    int type = tableShape.iType;
    if (type == kShapePair) {
        AddSameValue(hand, touched, 1, out);
        return true;
    }
    if (type == kShapeTriple || type == kShapeTripleOne || type == kShapeTriplePair)
        return AddSameValue(hand, touched, 2, out) == 2;
    if (type >= 21 && type <= 28) return CompleteStraight(hand, touched, table.size(), out);
    return false;
}

}  // namespace ns_ddz_Zuqhimvelo
