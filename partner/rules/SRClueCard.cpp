/*
 * Finds one combination at a time in a hand: a search turns the working list into pairs of value
 * and card number and picks a run or group of cards from them. Init fills and sorts that list, and
 * TakeEntries empties it, so a further search needs Init or a restored copy. SetResult stores the
 * cards, shape code and top value that the getters read, and FilterResult takes those cards out of
 * the working list. FilterCardType repeats this cycle, putting the list back after each search
 * before it removes what was found.
 */
#include "partner/rules/SRClueCard.h"

#include <algorithm>

#include "partner/rules/SRJudgeCard.h"

namespace {

constexpr int kAce = 14;
constexpr int kTwo = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;
// An ace counts as 1 and as 14, so a run could span 14 values. Stopping at 13 keeps one ace from
// serving at both ends: a full run from the low ace ends at the king.
constexpr int kMaxRun = 13;

}  // namespace

// Both comparisons are strict, so stable_sort leaves equal values in the order of the working
// list, higher suit code first.
bool ClueCardValueMore(const SendCardSort& a, const SendCardSort& b) { return a.iValue > b.iValue; }
bool ClueCardValueSub(const SendCardSort& a, const SendCardSort& b) { return a.iValue < b.iValue; }

void SRClueCard::Init(const std::vector<int>& cards, const std::vector<int>* excluded) {
    // The list is cleared before the copy, so `cards` must not be this object's own list from
    // GetCards().
    m_vcCards.clear();
    for (int c : cards) {
        int v = SRJudgeCard::CheckCardValue(c);
        if (excluded && std::find(excluded->begin(), excluded->end(), v) != excluded->end()) continue;
        m_vcCards.push_back(c);
    }
    SRJudgeCard::SortCardByValue(m_vcCards);
    ClueCardInit();
}

void SRClueCard::ClueCardInit() {
    m_vcResult.clear();
    m_iResultShape = -1;
    m_iResultKey = -1;
}

// Hands the working list over and leaves it empty. With runValues an ace gives two entries, a two
// counts only low and jokers drop out; without it each card gives one entry with its plain order
// value.
std::vector<SendCardSort> SRClueCard::TakeEntries(bool runValues) {
    std::vector<SendCardSort> entries;
    for (int c : m_vcCards) {
        int v = SRJudgeCard::CheckCardValue(c);
        if (!runValues) {
            entries.push_back({v, c});
        } else if (v == kAce) {
            entries.push_back({1, c});
            entries.push_back({kAce, c});
        } else if (v == kTwo) {
            entries.push_back({2, c});
        } else if (v < kSmallJoker) {
            entries.push_back({v, c});
        }
    }
    m_vcCards.clear();
    return entries;
}

// The returned card number can be 0, which is an ace, so callers must test for a negative number
// and not for zero.
int SRClueCard::SetResult(std::vector<int> cards, int shape, int key) {
    m_vcResult = std::move(cards);
    m_iResultShape = m_vcResult.empty() ? -1 : shape;
    m_iResultKey = m_vcResult.empty() ? -1 : key;
    return m_vcResult.empty() ? -1 : m_vcResult.back();
}

int SRClueCard::SearchPairSequence(int key) {
    ClueCardInit();
    // A key of -1 has order value 0, below even the low ace's 1, so it rules nothing out.
    const int keyValue = SRJudgeCard::CheckCardValue(key);
    std::vector<SendCardSort> entries = TakeEntries(true);
    std::stable_sort(entries.begin(), entries.end(), ClueCardValueMore);
    // One pair per value: the first two equal neighbours.
    std::vector<SendCardSort> pairs;  // the first card of each pair; the second follows it
    std::vector<int> partner;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].iValue != entries[i + 1].iValue) continue;
        // Three or more equal cards still give one pair; without this check a value could enter
        // the run twice and break it.
        if (!pairs.empty() && pairs.back().iValue == entries[i].iValue) continue;
        pairs.push_back(entries[i]);
        partner.push_back(entries[i + 1].iCardNum);
    }
    // Lowest first (the list is highest first, one pair per value).
    std::reverse(pairs.begin(), pairs.end());
    // Both lists are reversed together because partner[k] belongs to pairs[k].
    std::reverse(partner.begin(), partner.end());
    for (size_t a = 0; a < pairs.size(); ++a) {
        size_t run = 1;
        while (a + run < pairs.size() && run < kMaxRun &&
               pairs[a + run].iValue == pairs[a + run - 1].iValue + 1) {
            ++run;
        }
        // The key is held against the lowest pair, while the stored result key is the highest.
        // With pairs of 5 to 9 and a key card of value 5, the run starts at 6, has four pairs and
        // gives code 36 with key 9.
        if (run >= 3 && pairs[a].iValue > keyValue) {
            std::vector<int> cards;
            for (size_t k = a; k < a + run; ++k) {
                cards.push_back(pairs[k].iCardNum);
                cards.push_back(partner[k]);
            }
            return SetResult(std::move(cards), 32 + static_cast<int>(run),
                             pairs[a + run - 1].iValue);
        }
    }
    return -1;
}

int SRClueCard::SearchSingleStraight(int key) {
    ClueCardInit();
    const int keyValue = SRJudgeCard::CheckCardValue(key);
    std::vector<SendCardSort> entries = TakeEntries(true);
    std::stable_sort(entries.begin(), entries.end(), ClueCardValueSub);
    std::vector<SendCardSort> once;
    for (const SendCardSort& e : entries) {
        if (once.empty() || once.back().iValue != e.iValue) once.push_back(e);
    }
    for (size_t a = 0; a < once.size(); ++a) {
        if (once[a].iValue <= keyValue) continue;
        size_t run = 1;
        while (a + run < once.size() && run < kMaxRun &&
               once[a + run].iValue == once[a + run - 1].iValue + 1) {
            ++run;
        }
        // A-2-3-4-5 starts at the ace's entry of 1 and gives code 21 with key 5; the same ace's
        // entry of 14 stays outside because 5 and 14 are not neighbours.
        if (run >= 5) {
            std::vector<int> cards;
            for (size_t k = a; k < a + run; ++k) cards.push_back(once[k].iCardNum);
            return SetResult(std::move(cards), 16 + static_cast<int>(run),
                             once[a + run - 1].iValue);
        }
    }
    return -1;
}

// The lowest value above the key holding at least `size` cards gives its first `size` cards.
int SRClueCard::TakeGroup(int size, int key, bool jokersToo) {
    ClueCardInit();
    const int keyValue = SRJudgeCard::CheckCardValue(key);
    std::vector<SendCardSort> entries = TakeEntries(false);
    std::stable_sort(entries.begin(), entries.end(), ClueCardValueSub);
    for (size_t a = 0; a < entries.size();) {
        size_t b = a;
        while (b < entries.size() && entries[b].iValue == entries[a].iValue) ++b;
        const int value = entries[a].iValue;
        if (value > keyValue && static_cast<int>(b - a) >= size && (jokersToo || value < kSmallJoker)) {
            std::vector<int> cards;
            for (size_t k = a; k < a + static_cast<size_t>(size); ++k) cards.push_back(entries[k].iCardNum);
            // Groups of four to eight cards give codes 112 to 116.
            int shape = size == 2 ? 32 : (size == 3 ? 48 : 108 + size);
            return SetResult(std::move(cards), shape, value);
        }
        a = b;
    }
    return -1;
}

int SRClueCard::SearchPairCard(int key) { return TakeGroup(2, key, true); }

int SRClueCard::SearchThreeCard(int key) { return TakeGroup(3, key, false); }

int SRClueCard::SearchFourCard(int key) {
    const std::vector<int> cards = m_vcCards;
    // Size goes before value: five 4s are found before four 9s. The list is restored on each pass
    // because TakeGroup empties it even when it finds nothing.
    for (int size = 8; size >= 4; --size) {
        m_vcCards = cards;
        if (TakeGroup(size, key, false) >= 0) return m_vcResult.back();
    }
    m_vcCards = cards;
    // The four jokers are the last resort and are taken whatever the key is.
    return SearchBigBomb();
}

int SRClueCard::SearchBigBomb() {
    ClueCardInit();
    std::vector<SendCardSort> entries = TakeEntries(false);
    std::vector<int> small, big;
    for (const SendCardSort& e : entries) {
        if (e.iValue == kSmallJoker && small.size() < 2) small.push_back(e.iCardNum);
        if (e.iValue == kBigJoker && big.size() < 2) big.push_back(e.iCardNum);
    }
    if (small.size() < 2 || big.size() < 2) return -1;
    small.insert(small.end(), big.begin(), big.end());
    // The four-seat judge also uses 129 for the four jokers, whereas JudgeCardShapeTS gives them
    // 115.
    return SetResult(std::move(small), 129, kBigJoker);
}

int SRClueCard::SearchPlane(int key) {
    ClueCardInit();
    const int keyValue = SRJudgeCard::CheckCardValue(key);
    std::vector<SendCardSort> entries = TakeEntries(false);
    std::stable_sort(entries.begin(), entries.end(), ClueCardValueSub);
    std::vector<std::vector<int>> triples;  // ascending values three..ace
    std::vector<int> values;
    for (size_t a = 0; a < entries.size();) {
        size_t b = a;
        while (b < entries.size() && entries[b].iValue == entries[a].iValue) ++b;
        // The limit at the ace keeps twos and jokers out, and a fourth equal card is left unused.
        if (b - a >= 3 && entries[a].iValue <= kAce) {
            triples.push_back({entries[a].iCardNum, entries[a + 1].iCardNum, entries[a + 2].iCardNum});
            values.push_back(entries[a].iValue);
        }
        a = b;
    }
    for (size_t a = 0; a < triples.size(); ++a) {
        if (values[a] <= keyValue) continue;
        size_t run = 1;
        while (a + run < triples.size() && values[a + run] == values[a + run - 1] + 1) ++run;
        if (run >= 2) {
            std::vector<int> cards;
            for (size_t k = a; k < a + run; ++k) cards.insert(cards.end(), triples[k].begin(), triples[k].end());
            return SetResult(std::move(cards), 53 + static_cast<int>(run), values[a + run - 1]);
        }
    }
    return -1;
}

void SRClueCard::FilterResult() {
    for (int c : m_vcResult) {
        // Both copies of a card share one number, so only one occurrence is erased for each card
        // of the result.
        auto it = std::find(m_vcCards.begin(), m_vcCards.end(), c);
        if (it != m_vcCards.end()) m_vcCards.erase(it);
    }
}

int SRClueCard::FilterCardType(int code, int count) {
    int taken = 0;
    // The loop ends even without a limit, because each round that goes on has removed cards from
    // the list.
    while (count <= 0 || taken < count) {
        const std::vector<int> cards = m_vcCards;
        int last;
        // The code only picks the kind of search, not the length: 21 may take a straight of nine
        // cards.
        if (code >= 21 && code <= 29) last = SearchSingleStraight(-1);
        else if (code == 32) last = SearchPairCard(-1);
        else if (code >= 35 && code <= 45) last = SearchPairSequence(-1);
        else if (code == 48) last = SearchThreeCard(-1);
        else if (code >= 112) last = SearchFourCard(-1);
        else last = -1;
        // The search has emptied the list, so it must be put back before FilterResult can erase
        // from it, and also when nothing was found.
        m_vcCards = cards;
        if (last < 0) break;
        FilterResult();
        ++taken;
    }
    return taken;
}
