// Selection helpers of SRJudgeCard: intelligent selection for the partner game's own hand and
// the four-seat hint.
#include <algorithm>

#include "partner/rules/SRClueCard.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/SRSearchCard.h"

namespace {

constexpr int kTwo = 15;
constexpr int kSelectBombs = 10;  // bombs allowed while reading the table

// A pair run holding exactly the selected cards, else the lowest straight among them.
bool SearchSelected(const std::vector<int>& selected, std::vector<int>& out) {
    SRClueCard clue;
    clue.Init(selected);
    if (clue.SearchPairSequence(-1) >= 0 && clue.GetResult().size() == selected.size()) {
        out = clue.GetResult();
        return true;
    }
    clue.Init(selected);
    if (clue.SearchSingleStraight(-1) >= 0) {
        out = clue.GetResult();
        return true;
    }
    return false;
}

// The tapped card and other cards of its value (never its own number: both copies of a card
// share it), walking the hand from its end, until `want` cards.
bool CompleteGroup(const std::vector<int>& hand, int tapped, size_t want, std::vector<int>& out) {
    const int value = SRJudgeCard::CheckCardValue(tapped);
    for (size_t i = hand.size(); i-- > 0 && out.size() < want;) {
        if (hand[i] != tapped && SRJudgeCard::CheckCardValue(hand[i]) == value) out.push_back(hand[i]);
    }
    return out.size() == want;
}

// A straight going up from the tapped card towards the start of the hand (highest first).
bool CompleteStraight(const std::vector<int>& hand, int tapped, size_t want, std::vector<int>& out) {
    auto it = std::find(hand.rbegin(), hand.rend(), tapped);
    if (it == hand.rend()) return false;
    const size_t pos = static_cast<size_t>(hand.rend() - it) - 1;
    if (pos + 1 < want) return false;
    int last = SRJudgeCard::CheckCardValue(tapped);
    for (size_t i = pos; i-- > 0 && out.size() < want;) {
        int v = SRJudgeCard::CheckCardValue(hand[i]);
        if (v < kTwo && v == last + 1) {
            out.push_back(hand[i]);
            last = v;
        }
    }
    return out.size() == want;
}

}  // namespace

bool SRJudgeCard::IntelligentSelectCard(const std::vector<int>& table, const std::vector<int>& hand,
                                        const std::vector<int>& selected, std::vector<int>& out) {
    out.clear();
    if (table.empty()) {
        return selected.size() > 4 && SearchSelected(selected, out);
    }
    CardShape shape;
    if (!JudgeCardShape(table, &shape, kSelectBombs, nullptr, nullptr, 0)) return false;
    if (selected.size() > 1) return SearchSelected(selected, out);
    if (selected.size() != 1) return false;

    const int tapped = selected[0];
    if (CheckCardValue(tapped) <= shape.m_iKey) return false;
    out.push_back(tapped);
    bool done = false;
    const int code = shape.m_iCode;
    if (code == 32) {
        done = CompleteGroup(hand, tapped, 2, out);
    } else if (code >= 48 && code <= 50) {
        done = CompleteGroup(hand, tapped, 3, out);
    } else if (code >= 21 && code <= 29) {
        done = CompleteStraight(hand, tapped, table.size(), out);
    }
    if (!done) out.clear();
    return done;
}

void SRJudgeCard::CleanClueCardShape() { m_CardShapeNow = {-1, -1}; }

bool SRJudgeCard::ClueHandCard(const std::vector<int>& table, const std::vector<int>& hand,
                               std::vector<int>& out) {
    out.clear();
    if (hand.empty() || hand.size() > static_cast<size_t>(SRSearchCard::kMaxResult) ||
        !IsTwoDeckList(hand.data(), static_cast<int>(hand.size()))) {
        CleanClueCardShape();
        return false;
    }
    if (m_CardShapeNow.m_iCode == -1) {
        if (table.empty()) {
            m_CardShapeNow = {1, 0};
        } else if (!JudgeCardShape(table, &m_CardShapeNow, kSelectBombs, nullptr, nullptr, 0)) {
            CleanClueCardShape();
            return false;
        }
    }
    char values[SRSearchCard::kMaxResult];
    for (size_t i = 0; i < hand.size(); ++i) values[i] = static_cast<char>(CheckCardValue(hand[i]));

    // The same shape with a higher key, then every larger bomb, then the four jokers.
    std::vector<CardShape> tries = {m_CardShapeNow};
    const int code = m_CardShapeNow.m_iCode;
    for (int bomb = code < 112 ? 112 : code + 1; bomb <= 116; ++bomb) tries.push_back({bomb, 0});
    if (code != 129) tries.push_back({129, 0});

    SRSearchCard search;
    char faces[SRSearchCard::kMaxResult];
    for (const CardShape& t : tries) {
        int count = 0, key = 0;
        if (!search.GetLegalCard(values, static_cast<int>(hand.size()), t.m_iCode, t.m_iKey, faces,
                                 count, key)) {
            continue;
        }
        std::vector<bool> taken(hand.size(), false);
        for (int f = 0; f < count; ++f) {
            for (size_t i = 0; i < hand.size(); ++i) {
                if (!taken[i] && CheckCardToServerValue(hand[i]) == faces[f]) {
                    taken[i] = true;
                    out.push_back(hand[i]);
                    break;
                }
            }
        }
        m_CardShapeNow = {t.m_iCode, key};
        return true;
    }
    CleanClueCardShape();
    return false;
}
