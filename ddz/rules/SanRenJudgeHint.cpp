// The hint cycle and the smart selection of SanRenJudgeCard.
//
// The hint keeps the analysis of the last hand it was asked about (counts per value, see
// SanRenHandAnalysis.h) and analyses again only when the hand differs, so every press of a
// cycle, and the presses of the next cycle on the same hand, are a search over the counts.
#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenClueCard.h"
#include "ddz/rules/SanRenHandAnalysis.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"

#include <cstddef>
#include <cstring>

namespace ns_ddz_Zuqhimvelo {

namespace {

bool TooLong(const std::vector<int>& cards) {
    return cards.size() > static_cast<std::size_t>(kMaxPlayCards);
}

// The hand the hint last analysed. Engine thread only, as m_CardShapeNow.
class HintHand {
public:
    // The analysis of `hand` (at most 20 cards), made again only when the hand changed.
    const SanRenHandAnalysis& Of(const std::vector<int>& hand) {
        const std::size_t size = hand.size();
        if (static_cast<int>(size) == m_iSize && std::memcmp(m_aiCards, hand.data(), size * sizeof(int)) == 0)
            return m_Analysis;
        m_iSize = static_cast<int>(size);
        if (size != 0) std::memcpy(m_aiCards, hand.data(), size * sizeof(int));
        ValueCounter counter;
        for (int card : hand) counter.Add(CompareBitOfCardNum(card));
        m_Analysis.Analyse(counter);
        return m_Analysis;
    }

private:
    int m_aiCards[kMaxPlayCards] = {};
    int m_iSize = -1;
    SanRenHandAnalysis m_Analysis;
};

HintHand g_HintHand;

// The cards of `hand` (in hand order) whose face values make up `play`, one card per value.
void ClaimCards(const std::vector<int>& hand, const char* play, int count, std::vector<int>& out) {
    unsigned char wanted[kValueSlots] = {};
    for (int i = 0; i < count; ++i) ++wanted[static_cast<unsigned char>(play[i]) % kValueSlots];
    int left = count;
    for (std::size_t i = 0; i < hand.size() && left > 0; ++i) {
        int face = FaceOfCardNum(hand[i]);
        if (face == 0 || wanted[face] == 0) continue;
        --wanted[face];
        --left;
        out.push_back(hand[i]);
    }
}

// Walking `hand` from its last card to its first, adds to `out` up to `wanted` cards other
// than `touched` that have its face value; returns how many it added.
int AddSameValue(const std::vector<int>& hand, int touched, int wanted, std::vector<int>& out) {
    int face = FaceOfCardNum(touched);
    int added = 0;
    for (std::size_t i = hand.size(); i-- > 0 && added < wanted;) {
        if (hand[i] == touched || FaceOfCardNum(hand[i]) != face) continue;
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
    int last = FaceOfCardNum(out.back());
    for (std::size_t i = position; i-- > 0;) {
        int face = FaceOfCardNum(hand[i]);
        if (face < 15 && face == last + 1) {
            out.push_back(hand[i]);
            last = face;
        }
        if (out.size() == length) return true;
    }
    return false;
}

// A pair straight of three or more pairs among `selected` (one that uses every selected card
// when `wholeSelection`), else a straight of five or more cards.
bool FindRunInSelection(const std::vector<int>& selected, bool wholeSelection, std::vector<int>& out) {
    if (SanRenClueCard::FindPairSequence(selected, -1, out) != -1 && (!wholeSelection || out.size() == selected.size()))
        return true;
    return SanRenClueCard::FindSingleStraight(selected, -1, out) != -1;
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

    char play[kMaxPlayCards] = {};
    int count = SanRenSearchCard::SearchAnalysed(g_HintHand.Of(hand), m_CardShapeNow.iType, m_CardShapeNow.iKey, play);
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
    if (FaceOfCardNum(touched) <= tableShape.iKey) return false;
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
