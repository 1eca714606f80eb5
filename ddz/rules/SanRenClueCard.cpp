#include "ddz/rules/SanRenClueCard.h"

#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/ValueMask.h"

#include <algorithm>
#include <cstddef>

namespace ns_ddz_Zuqhimvelo {

SanRenClueCard::SanRenClueCard(const std::vector<int>& cards) : m_vcCard(cards) {
    SanRenJudgeCard::SortCardByValue(m_vcCard);
}

SanRenClueCard::~SanRenClueCard() = default;

void SanRenClueCard::DropTwosAndJokers() {
    m_vcCard.erase(std::remove_if(m_vcCard.begin(), m_vcCard.end(),
                                  [](int card) { return CheckCardValue(card) >= 15; }),
                   m_vcCard.end());
}

int SanRenClueCard::SearchPairCard(int after) {
    m_vcResult.clear();
    int bound = CheckCardValue(after);
    for (std::size_t i = m_vcCard.size(); i-- > 1;) {
        int value = CheckCardValue(m_vcCard[i]);
        if (value == CheckCardValue(m_vcCard[i - 1]) && value > bound) {
            m_vcResult.push_back(m_vcCard[i]);
            m_vcResult.push_back(m_vcCard[i - 1]);
            return m_vcCard[i - 1];
        }
    }
    return -1;
}

namespace {

constexpr int kRowsOfCards = 4;
constexpr ValueMask kRunValues = 0x7FF8;  // three to ace

// The cards of a list by copies held of each card number, for the values three to ace (the
// values a run may hold). A run takes at most two cards of a value, so the counts stop at two.
class RunCards {
public:
    explicit RunCards(const std::vector<int>& cards) {
        for (int card : cards) {
            int face = FaceOfCardNum(card);
            if (face < 3 || face > 14) continue;
            if (m_aCopies[card] < 2) ++m_aCopies[card];
            if (m_aValueCopies[face] < 2 && ++m_aValueCopies[face] == 2) m_uTwice |= BitOf(face);
            m_uOnce |= BitOf(face);
        }
    }

    // Of the cards of face value `face`, the `rank`-th (0 or 1) from the end of the list when
    // it is sorted by value and suit (so from the highest row down).
    int CardFromEnd(int face, int rank) const {
        int index = face == 14 ? 0 : face - 1;
        for (int row = kRowsOfCards - 1; row >= 0; --row) {
            int card = row * kCardsPerRow + index;
            if (m_aCopies[card] > rank) return card;
            rank -= m_aCopies[card];
        }
        return -1;
    }

    ValueMask m_uOnce = 0;   // values held at least once
    ValueMask m_uTwice = 0;  // values held at least twice

private:
    unsigned char m_aCopies[kCardNumCount] = {};
    unsigned char m_aValueCopies[15] = {};
};

// The first run of at least `least` consecutive values of `values` above the face value of
// `after`, as long as it goes: its start and length; false when there is none.
bool FirstRun(ValueMask values, int after, int least, int& start, int& length) {
    values &= kRunValues & ValuesAbove(CheckCardValue(after));
    while (values != 0) {
        start = LowestValue(values);
        length = RunLengthFrom(values, start);
        if (length >= least) return true;
        values &= ~RunOf(start, length);
    }
    return false;
}

}  // namespace

int SanRenClueCard::FindSingleStraight(const std::vector<int>& cards, int after, std::vector<int>& result) {
    result.clear();
    RunCards held(cards);
    int start = 0;
    int length = 0;
    if (!FirstRun(held.m_uOnce, after, 5, start, length)) return -1;
    for (int v = start; v < start + length; ++v) result.push_back(held.CardFromEnd(v, 0));
    return result.back();
}

int SanRenClueCard::FindPairSequence(const std::vector<int>& cards, int after, std::vector<int>& result) {
    result.clear();
    RunCards held(cards);
    int start = 0;
    int length = 0;
    if (!FirstRun(held.m_uTwice, after, 3, start, length)) return -1;
    for (int v = start; v < start + length; ++v) {
        result.push_back(held.CardFromEnd(v, 0));
        result.push_back(held.CardFromEnd(v, 1));
    }
    return result.back();
}

int SanRenClueCard::SearchSingleStraight(int after) {
    DropTwosAndJokers();
    return FindSingleStraight(m_vcCard, after, m_vcResult);
}

int SanRenClueCard::SearchPairSequence(int after) {
    DropTwosAndJokers();
    return FindPairSequence(m_vcCard, after, m_vcResult);
}

}  // namespace ns_ddz_Zuqhimvelo
