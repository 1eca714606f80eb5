// The count-based judge, legal-play search, hint cycle and smart selection checked against
// the straightforward forms they replaced, kept here as oracles: the judge that sorts the play
// into a pattern word and looks it up in the pattern tables, the search over sorted value
// lists made from wire bytes, the hint that rebuilds those lists on every press, and the
// selection that re-sorts the selected cards for every pair it looks for. Many seeded random
// hands, tables and selections, including input no real table sends (repeated card numbers,
// numbers and bytes that are no card, any shape code and key).
#include "ddz/rules/CardValue.h"
#include "ddz/rules/RulesLog.h"
#include "ddz/rules/SanRenClueCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"
#include "ddz/rules/ShapePatternTable.h"
#include "tests/ddz/rules/CardTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;

// ---- The oracles: the code the fast paths replaced --------------------------------------

namespace oracle {

// Builds a word with two bits reserved per card in ascending order and looks it up. The first card
// of a group holds its relation to the group below, and further equal cards hold binary 11. The
// key stays 0 unless the lookup succeeds.
int JudgeCardShape(const char* values, int count, int& key) {
    key = 0;
    if (!values || count < 1 || count > kMaxPlayCards) return -1;
    uint8_t held[32] = {};
    uint32_t present = 0;
    for (int i = 0; i < count; ++i) {
        char v = values[i];
        if (v < 3 || v > 18) return -1;
        // The comparison scale leaves a hole between ace (14) and two (20), so a two never counts
        // as the step after an ace, while the jokers become neighbours at 25 and 26.
        SanRenJudgeCard::JockerSwitch(v);
        ++held[static_cast<int>(v)];
        present |= 1u << v;
    }
    uint64_t pattern = 0;
    int card = 0, previous = -2, best = 0, found = 0, last = 0, belowLast = 0;
    for (uint32_t rest = present; rest != 0; rest &= rest - 1) {
        int v = __builtin_ctz(rest);
        int n = held[v];
        uint64_t first = card == 0 ? shape_pattern::kRelFirst : v == previous + 1 ? shape_pattern::kRelStep : shape_pattern::kRelGap;
        pattern |= first << (2 * card);
        // A group of n cards adds n - 1 pairs of set bits after its relation bits. For 7 7 8, bits
        // 0-1 hold the first relation, bits 2-3 are set for the second 7, and bits 4-5 hold the
        // step to 8.
        pattern |= ((uint64_t(1) << (2 * (n - 1))) - 1) << (2 * (card + 1));
        card += n;
        // The >= lets a later, higher value win a tie, so the key is the highest value among the
        // largest groups: 3 3 3 4 4 4 9 10 gives 4, because the single 9 and 10 are smaller
        // groups.
        if (n >= best) {
            best = n;
            found = v;
        }
        // After the loop, last and belowLast are the two highest cards of the play, counted as
        // cards and not as values. A top pair therefore gives the same value in both.
        belowLast = n > 1 ? v : last;
        last = v;
        previous = v;
    }
    int code;
    uint32_t word = static_cast<uint32_t>(pattern);
    // Sixteen cards fill the low 32 bits. Bits from the seventeenth card onward land in the high
    // half, which sends the play to the table keyed by both words.
    uint32_t extension = static_cast<uint32_t>(pattern >> 32);
    if (extension != 0) {
        code = shape_pattern::Lookup(shape_pattern::g_LongPatterns, shape_pattern::MakeKey(word, extension));
    } else {
        code = shape_pattern::Lookup(shape_pattern::g_MainPatterns, word);
        // The word records only relations, so 3 4 yields the same word as the two jokers. The
        // lowest value must be 25 for the play to be a rocket.
        if (code == kShapeRocket && __builtin_ctz(present) != 25) code = -1;
        // Both jokers as the two wings of a four fit the pattern but are refused. In 3 3 3 3 with
        // both jokers, belowLast ends at 25 and last at 26.
        if (code == kShapeFourTwoSingles && belowLast == 25 && last == 26) code = -1;
    }
    if (code == -1) return -1;
    key = found;
    return code;
}

// Judges card numbers by turning them into faces first. One number that is no card makes the whole
// play illegal, as does an empty or overlong list, and out is still written then, as type -1 with
// key 0.
bool JudgeCardShape(const std::vector<int>& numbers, CardShape* out) {
    int code = -1, key = 0;
    if (!numbers.empty() && numbers.size() <= static_cast<size_t>(kMaxPlayCards)) {
        char values[kMaxPlayCards];
        bool known = true;
        for (size_t i = 0; i < numbers.size() && known; ++i) {
            int face = CheckCardValue(numbers[i]);
            known = face > 0;
            values[i] = static_cast<char>(face);
        }
        if (known) code = JudgeCardShape(values, static_cast<int>(numbers.size()), key);
    }
    out->iType = code;
    out->iKey = key;
    return code != -1;
}

// A list of search-scale values with fixed room. Add drops values once the list is full, and
// Remove takes out every copy while keeping the order of the rest, so a sorted list stays sorted.
struct ValueList {
    char m_szValue[kMaxPlayCards] = {};
    int m_iCount = 0;
    void Add(char value) {
        if (m_iCount < kMaxPlayCards) m_szValue[m_iCount++] = value;
    }
    bool Contains(char value) const {
        for (int i = 0; i < m_iCount; ++i)
            if (m_szValue[i] == value) return true;
        return false;
    }
    void Remove(char value) {
        int kept = 0;
        for (int i = 0; i < m_iCount; ++i)
            if (m_szValue[i] != value) m_szValue[kept++] = m_szValue[i];
        m_iCount = kept;
    }
    void Sort() { std::sort(m_szValue, m_szValue + m_iCount); }
};

int Put(char* out, int count, char value, int times) {
    for (int i = 0; i < times && count < kMaxPlayCards; ++i) out[count++] = value;
    return count;
}

// Needs an ascending list, since it returns the first value that fits. Zero means none was found,
// which is unambiguous because empty slots are never put in the lists searched here.
char LowestAbove(const ValueList& list, int key) {
    for (int i = 0; i < list.m_iCount; ++i)
        if (list.m_szValue[i] > key) return list.m_szValue[i];
    return 0;
}

char LowestOther(const ValueList& list, char except) {
    for (int i = 0; i < list.m_iCount; ++i)
        if (list.m_szValue[i] != except) return list.m_szValue[i];
    return 0;
}

// The order of the lists outranks the value, so loose cards are used before groups are broken.
// With key 5, a single 9 and a pair of 7s, the single search answers 9, not 7.
char LowestAboveInFirst(std::initializer_list<const ValueList*> lists, int key) {
    for (const ValueList* list : lists)
        if (char v = LowestAbove(*list, key)) return v;
    return 0;
}

char LowestOtherInFirst(std::initializer_list<const ValueList*> lists, char except) {
    for (const ValueList* list : lists)
        if (char v = LowestOther(*list, except)) return v;
    return 0;
}

// In 64 bits: the oracle takes any key without overflowing.
int FindRun(const ValueList& list, int n, int64_t key) {
    for (int start = 0; start + n <= list.m_iCount; ++start) {
        // The key is the top value of the run to beat, so the start must be above key - n + 1.
        // Against a straight of five with key 8 the bound is 4, and the lowest start accepted is
        // 5, giving 5 to 9.
        if (list.m_szValue[start] <= key - n + 1) continue;
        int len = 1;
        while (len < n && list.m_szValue[start + len] == list.m_szValue[start] + len) ++len;
        if (len == n) return start;
    }
    return -1;
}

// Expects a list without repeated values, such as m_Distinct or the two m_AtLeast lists, and
// writes each value of the run `times` times in a row.
int PutRun(char* out, const ValueList& list, int start, int n, int times) {
    int count = 0;
    for (int i = 0; i < n; ++i) count = Put(out, count, list.m_szValue[start + i], times);
    return count;
}

// One object serves one hand: AnalyseHandCard appends to the lists and never empties them, so a
// second hand on the same object would be mixed with the first.
struct Search {
    int m_iNowType = 0, m_iNowKey = 0;
    ValueList m_Single, m_Pair, m_Triad, m_Four, m_Rocket, m_Distinct, m_AtLeastTwo, m_AtLeastThree;

    void AnalyseHandCard(const char* hand) {
        ValueList sorted;
        for (int i = 0; i < kMaxPlayCards; ++i) {
            char v = hand[i];
            SanRenSearchCard::ValueSwitchIn(v);
            // Empty slots are added too, which keeps the list at full length. Sorting then moves
            // the zeros to the front and the highest cards to the very end.
            sorted.Add(v);
            if (v != 0 && !m_Distinct.Contains(v)) m_Distinct.Add(v);
        }
        m_Distinct.Sort();
        sorted.Sort();
        char* copy = sorted.m_szValue;
        // Relies on the full-length sorted list, where a small and a big joker occupy the last two
        // slots. A hand with a repeated big joker ends in 26 26 and gets no rocket entry.
        if (copy[kMaxPlayCards - 2] == 25 && copy[kMaxPlayCards - 1] == 26) {
            m_Rocket.Add(25);
            m_Rocket.Add(26);
        }
        ValueList* groups[5] = {nullptr, nullptr, &m_Pair, &m_Triad, &m_Four};
        // Groups are taken from four down to two and blanked out, so a value lands in its largest
        // group and not also in the smaller ones. Five copies of a value, possible with odd input,
        // become a four and a single.
        for (int k = 4; k >= 2; --k) {
            int same = 1;
            for (int i = 1; i < kMaxPlayCards; ++i) {
                same = copy[i] != 0 && copy[i] == copy[i - 1] ? same + 1 : 1;
                if (same != k) continue;
                for (int j = i - k + 1; j <= i; ++j) {
                    // Group lists keep one entry per card, not per value: a four of 9s adds 9 four
                    // times. QuatSequence steps through m_Four by four for this reason.
                    groups[k]->Add(copy[j]);
                    copy[j] = 0;
                }
                same = 1;
            }
        }
        for (int i = 0; i < kMaxPlayCards; ++i)
            if (copy[i] != 0) m_Single.Add(copy[i]);
        // The lists are visited by group size, so the collected values come out unordered: pairs
        // of 8 and a triple of 4 give 8, 4. The sorts below restore the ascending order that
        // FindRun depends on.
        for (const ValueList* list : {&m_Pair, &m_Triad, &m_Four}) {
            for (int i = 0; i < list->m_iCount; ++i) {
                char v = list->m_szValue[i];
                if (!m_AtLeastTwo.Contains(v)) m_AtLeastTwo.Add(v);
                if (list != &m_Pair && !m_AtLeastThree.Contains(v)) m_AtLeastThree.Add(v);
            }
        }
        m_AtLeastTwo.Sort();
        m_AtLeastThree.Sort();
    }

    // Tries the asked shape first and falls back to a bomb or rocket. Only the first four slots of
    // out are cleared and only the cards of the play are written, so later slots keep the caller's
    // contents.
    int GetLegalCard(const char* hand, char* out, int type, int key) {
        for (int i = 0; i < 4; ++i) out[i] = 0;
        if (type <= 0) return 0;
        m_iNowType = type;
        m_iNowKey = key;
        AnalyseHandCard(hand);
        char play[kMaxPlayCards] = {};
        int count = 0;
        if (type == 1) count = SingleCard(play);
        else if (type == 32) count = PairCard(play);
        else if (type == 48) count = TriadCard(play);
        else if (type == 49) count = TriadSingleCard(play);
        else if (type == 50) count = TriadPairCard(play);
        else if (type >= 21 && type <= 28) count = Run(play, m_Distinct, type - 16, 1);
        else if (type >= 35 && type <= 42) count = Run(play, m_AtLeastTwo, type - 32, 2);
        else if (type >= 59 && type <= 63) count = Run(play, m_AtLeastThree, type - 57, 3);
        else if (type == 66 || type == 67) count = QuatSequence(play);
        else if (type >= 96 && type <= 102) count = Plane(play);
        else if (type == 112) count = Bomb(play);
        // Codes that match no branch above, such as 29 or 999, also arrive here with count 0 and
        // can still be answered with a bomb or rocket.
        if (count == 0) count = Fallback(play);
        for (int i = 0; i < count; ++i) {
            SanRenSearchCard::ValueSwitchOut(play[i]);
            out[i] = play[i];
        }
        return count;
    }

    int SingleCard(char* out) const {
        char v = LowestAboveInFirst({&m_Single, &m_Pair, &m_Triad, &m_Four}, m_iNowKey);
        return v ? Put(out, 0, v, 1) : 0;
    }
    int PairCard(char* out) const {
        char v = LowestAboveInFirst({&m_Pair, &m_Triad, &m_Four}, m_iNowKey);
        return v ? Put(out, 0, v, 2) : 0;
    }
    int TriadCard(char* out) const {
        char v = LowestAboveInFirst({&m_Triad, &m_Four}, m_iNowKey);
        return v ? Put(out, 0, v, 3) : 0;
    }
    int TriadSingleCard(char* out) const {
        if (TriadCard(out) == 0) return 0;
        // The kicker must differ from the triple's value. When the triple is taken out of a four
        // of 7s, the remaining 7 would otherwise turn the play into a bomb.
        char kicker = LowestOtherInFirst({&m_Single, &m_Pair, &m_Triad, &m_Four, &m_Rocket}, out[0]);
        // With no kicker the triple is already in out but the count returned is 0, so the caller
        // ignores it and Fallback writes from slot 0.
        return kicker ? Put(out, 3, kicker, 1) : 0;
    }
    int TriadPairCard(char* out) const {
        if (TriadCard(out) == 0) return 0;
        char pair = LowestOtherInFirst({&m_Pair, &m_Triad, &m_Four}, out[0]);
        return pair ? Put(out, 3, pair, 2) : 0;
    }
    int Run(char* out, const ValueList& list, int n, int times) const {
        int start = FindRun(list, n, m_iNowKey);
        return start < 0 ? 0 : PutRun(out, list, start, n, times);
    }
    int QuatSequence(char* out) const {
        bool pairs = m_iNowType == 67;
        ValueList wings = pairs ? m_AtLeastTwo : m_Distinct;
        // Removing every four's value keeps a second four from being split into wings. With 3 3 3
        // 3 4 4 4 4 8 9 against key 3, the wings are 8 and 9 and the play is 4 4 4 4 8 9.
        for (int i = 0; i < m_Four.m_iCount; ++i) wings.Remove(m_Four.m_szValue[i]);
        if (!pairs) {
            wings.Remove(25);
            wings.Remove(26);
        }
        for (int i = 0; i < m_Four.m_iCount; i += 4) {
            char four = m_Four.m_szValue[i];
            if (four <= m_iNowKey || wings.m_iCount < 2) continue;
            int count = Put(out, 0, four, 4);
            count = Put(out, count, wings.m_szValue[0], pairs ? 2 : 1);
            return Put(out, count, wings.m_szValue[1], pairs ? 2 : 1);
        }
        return 0;
    }
    int Plane(char* out) const {
        // Indexed by type - 96, with odd positions taking pairs as wings. Type 97 is two triples
        // with two pairs, and type 102 is five triples with five singles, 20 cards in total.
        static const int kTriples[] = {2, 2, 3, 3, 4, 4, 5};
        int index = m_iNowType - 96;
        int n = kTriples[index];
        bool pairWings = index % 2 == 1;
        int start = FindRun(m_AtLeastThree, n, m_iNowKey);
        if (start < 0) return 0;
        ValueList wings = pairWings ? m_AtLeastTwo : m_Distinct;
        for (int i = 0; i < n; ++i) wings.Remove(m_AtLeastThree.m_szValue[start + i]);
        // Trying a later run would not help when wings are short. Values held three times are also
        // in both wing lists, so any run of n triples removes exactly n entries.
        if (wings.m_iCount < n) return 0;
        int count = PutRun(out, m_AtLeastThree, start, n, 3);
        for (int i = 0; i < n; ++i) count = Put(out, count, wings.m_szValue[i], pairWings ? 2 : 1);
        return count;
    }
    int Bomb(char* out) const {
        char four = LowestAbove(m_Four, m_iNowKey);
        return four ? Put(out, 0, four, 4) : 0;
    }
    // Nothing answers a rocket. Against shapes other than a bomb, the lowest four is used whatever
    // the key; against a bomb, Bomb has already looked for a higher four, so only the rocket
    // remains.
    int Fallback(char* out) const {
        if (m_iNowType == 113) return 0;
        if (m_iNowType != 112 && m_Four.m_iCount >= 4) return Put(out, 0, m_Four.m_szValue[0], 4);
        if (m_Rocket.m_iCount != 2) return 0;
        return Put(out, Put(out, 0, 25, 1), 26, 1);
    }
};

// The hint cycle with its own cycle state.
CardShape g_ShapeNow = {-1, -1};

// The first press searches above the table's play and later ones above the previous hint. With a
// single 5 on the table and 9 3 3 3 3 in hand, the presses give 9, then the four 3s, then an empty
// answer that ends the cycle.
int ClueHandCard(const std::vector<int>& table, const std::vector<int>& hand, std::vector<int>& out) {
    out.clear();
    if (table.empty() || hand.empty() || hand.size() > 20) return 0;
    CardShape tableShape;
    if (!JudgeCardShape(table, &tableShape)) return 0;
    bool firstPress = g_ShapeNow.iType == -1;
    if (firstPress) g_ShapeNow = tableShape;
    char handBytes[kMaxPlayCards] = {};
    for (size_t i = 0; i < hand.size(); ++i) handBytes[i] = SanRenJudgeCard::MakeCardNumToChar(hand[i]);
    char play[kMaxPlayCards] = {};
    Search search;
    int count = search.GetLegalCard(handBytes, play, g_ShapeNow.iType, g_ShapeNow.iKey);
    if (count == 0) {
        if (firstPress) return 0;
        // Running out after earlier hints returns 1 with no cards, and the reset makes the next
        // press start again from the table's play.
        g_ShapeNow = {-1, -1};
        return 1;
    }
    // Maps faces back to card numbers. Each slot of the play is used up by one hand card, so a
    // pair takes two different entries of the hand, and the result follows the hand's order rather
    // than the play's.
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
    int key = 0;
    // Judging the hint itself moves the cycle on, including a change of type: after a bomb is
    // offered, the next search is for type 112 and looks only for a higher four or the rocket.
    g_ShapeNow.iType = JudgeCardShape(play, count, key);
    g_ShapeNow.iKey = key;
    return 1;
}

// Cards are sorted from high to low on construction, and the searches walk from the back to meet
// the lowest values first.
struct ClueCard {
    explicit ClueCard(const std::vector<int>& cards) : m_vcCard(cards) { SanRenJudgeCard::SortCardByValue(m_vcCard); }

    // Removes cards for good, so after a run search m_vcCard no longer has its twos and jokers.
    // Numbers that are no card have value -1 and stay.
    void DropTwosAndJokers() {
        m_vcCard.erase(std::remove_if(m_vcCard.begin(), m_vcCard.end(), [](int c) { return CheckCardValue(c) >= 15; }),
                       m_vcCard.end());
    }
    // Finds the lowest pair whose value, not number, is above that of `after`. Passing -1 sets the
    // bound to -1, which admits real cards but rejects two invalid numbers that would look like a
    // pair. The loop stops at index 1 because it reads i - 1.
    int SearchPairCard(int after) {
        m_vcResult.clear();
        int bound = CheckCardValue(after);
        for (size_t i = m_vcCard.size(); i-- > 1;) {
            int value = CheckCardValue(m_vcCard[i]);
            if (value == CheckCardValue(m_vcCard[i - 1]) && value > bound) {
                m_vcResult.push_back(m_vcCard[i]);
                m_vcResult.push_back(m_vcCard[i - 1]);
                return m_vcCard[i - 1];
            }
        }
        return -1;
    }
    int SearchSingleStraight(int after) {
        m_vcResult.clear();
        DropTwosAndJokers();
        std::vector<int> collected;
        // Keeps one card per value in ascending order, so duplicates cannot interrupt a straight.
        // Of equal cards, the one nearest the back of the sorted hand is kept.
        for (size_t i = m_vcCard.size(); i-- > 0;)
            if (collected.empty() || CheckCardValue(collected.back()) != CheckCardValue(m_vcCard[i]))
                collected.push_back(m_vcCard[i]);
        int bound = CheckCardValue(after);
        for (size_t start = 0; start < collected.size(); ++start) {
            if (CheckCardValue(collected[start]) <= bound) continue;
            m_vcResult.assign(1, collected[start]);
            // Extends the run as far as it goes instead of stopping at five: 3 to 8 gives six
            // cards and returns the 8. Starts that reach fewer than five are dropped and the next
            // one is tried.
            for (size_t j = start + 1; j < collected.size(); ++j)
                if (CheckCardValue(collected[j]) == CheckCardValue(m_vcResult.back()) + 1) m_vcResult.push_back(collected[j]);
            if (m_vcResult.size() >= 5) return m_vcResult.back();
        }
        m_vcResult.clear();
        return -1;
    }
    // Joins pairs found one after another, each above the last. In 3 3 4 4 6 6 7 7 8 8 the gap at
    // 6 comes after only two pairs, so the result restarts there and ends as 6 6 7 7 8 8.
    int SearchPairSequence(int after) {
        m_vcResult.clear();
        DropTwosAndJokers();
        std::vector<int> working(m_vcCard.rbegin(), m_vcCard.rend());
        int last = after;
        int pairs = 0;
        for (size_t attempt = 0; attempt < working.size(); ++attempt) {
            ClueCard finder(working);
            int found = finder.SearchPairCard(last);
            if (found == -1) break;
            if (pairs > 0 && CheckCardValue(found) == CheckCardValue(last) + 1) {
                m_vcResult.insert(m_vcResult.end(), finder.m_vcResult.begin(), finder.m_vcResult.end());
                ++pairs;
            } else {
                // A gap after three or more pairs ends the search and keeps the lower run, even if
                // a longer one follows higher up.
                if (pairs >= 3) break;
                m_vcResult = finder.m_vcResult;
                pairs = 1;
            }
            last = found;
        }
        if (pairs >= 3) return m_vcResult.back();
        m_vcResult.clear();
        return -1;
    }

    std::vector<int> m_vcCard;
    std::vector<int> m_vcResult;
};

// Pair runs are preferred to straights. wholeSelection only restricts the pair run: for 3 3 4 4 5
// 5 6 7 the pair run leaves two cards over and is refused, and the straight 3 4 5 6 7 is returned
// instead.
bool FindRunInSelection(const std::vector<int>& selected, bool wholeSelection, std::vector<int>& out) {
    ClueCard pairs(selected);
    if (pairs.SearchPairSequence(-1) != -1 && (!wholeSelection || pairs.m_vcResult.size() == selected.size())) {
        out = pairs.m_vcResult;
        return true;
    }
    ClueCard straight(selected);
    if (straight.SearchSingleStraight(-1) == -1) return false;
    out = straight.m_vcResult;
    return true;
}

int IntelligentSelectCard(const std::vector<int>& table, const std::vector<int>& hand, const std::vector<int>& selected,
                          std::vector<int>& out) {
    out.clear();
    if (table.size() > 20 || hand.size() > 20 || selected.size() > 20) return false;
    // With nothing on the table the player leads, and completion starts only from five selected
    // cards, the length of the shortest straight.
    if (table.empty()) return selected.size() > 4 && FindRunInSelection(selected, true, out);
    CardShape tableShape;
    if (!JudgeCardShape(table, &tableShape)) return false;
    if (selected.size() != 1) return FindRunInSelection(selected, false, out);
    int touched = selected[0];
    if (SanRenJudgeCard::CheckCardValue(touched) <= tableShape.iKey) return false;
    out.push_back(touched);
    // Collects up to `wanted` hand cards of the touched face, from the back of the hand. Skipping
    // the touched number itself keeps it from being added twice.
    auto addSame = [&](int wanted) {
        int face = SanRenJudgeCard::CheckCardValue(touched);
        int added = 0;
        for (size_t i = hand.size(); i-- > 0 && added < wanted;) {
            if (hand[i] == touched || SanRenJudgeCard::CheckCardValue(hand[i]) != face) continue;
            out.push_back(hand[i]);
            ++added;
        }
        return added;
    };
    int type = tableShape.iType;
    if (type == 32) {
        addSame(1);
        return true;
    }
    // Types 49 and 50 get just the three equal cards, without a kicker or pair. If the hand holds
    // fewer than two mates, the call returns false.
    if (type == 48 || type == 49 || type == 50) return addSame(2) == 2;
    if (type >= 21 && type <= 28) {
        size_t position = 0;
        for (size_t i = hand.size(); i-- > 0;) {
            if (hand[i] == touched) {
                position = i;
                break;
            }
        }
        // The hand is in descending order, so higher cards lie before the touched one. A touch at
        // index 3 leaves at most four usable cards, too few for a table straight of five.
        if (position + 1 < table.size()) return false;
        for (size_t i = position; i-- > 0;) {
            int face = SanRenJudgeCard::CheckCardValue(hand[i]);
            // Equal faces are passed over because only the next higher face fits, and the limit
            // below 15 ends the run at the ace.
            if (face < 15 && face == SanRenJudgeCard::CheckCardValue(out.back()) + 1) out.push_back(hand[i]);
            if (out.size() == table.size()) return true;
        }
        return false;
    }
    return false;
}

}  // namespace oracle

// ---- Seeded input --------------------------------------------------------------------------

std::vector<int> Deck() {
    std::vector<int> deck;
    // Numbers come in four rows of 15, but places 13 and 14 are jokers only in the first row.
    // Skipping 28 and its like leaves 52 suited cards and two jokers.
    for (int c = 0; c < 60; ++c)
        if (c % 15 < 13 || c == 13 || c == 14) deck.push_back(c);
    return deck;
}

class FastPathOracle : public ::testing::Test {
protected:
    void SetUp() override {
        // The log handler and both cycle states outlive a test, so the handler is saved here and
        // restored in TearDown, and both cycles start from the same reset state.
        m_previousLog = SetRulesLogHandler(nullptr);
        SanRenJudgeCard::CleanClueCardShape();
        oracle::g_ShapeNow = {-1, -1};
    }
    void TearDown() override {
        SanRenJudgeCard::CleanClueCardShape();
        SetRulesLogHandler(m_previousLog);
    }

    // Gives 0 to n - 1. The argument must be above zero, so callers that pass a size first make
    // sure the hand is not empty.
    int Below(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }

    // A hand of `size` cards of one deck in display order, every other one rich in pairs,
    // triples and fours (so that runs of groups, planes and fours with wings are common); now
    // and then a repeated number or a number that is no card (the rules must treat those
    // alike in both forms).
    std::vector<int> Hand(size_t size, bool odd) {
        std::vector<int> deck = Deck();
        std::shuffle(deck.begin(), deck.end(), m_rng);
        std::vector<int> hand;
        if (Below(2) == 0) {
            // Groups of two to four cards of neighbouring values, then any cards.
            int value = 3 + Below(8);
            while (hand.size() + 2 <= size && value <= 15) {
                int copies = 2 + Below(3);
                for (int row = 0; row < copies && hand.size() < size; ++row) hand.push_back(ddz_test::Card(value, row));
                value += Below(3) == 0 ? 2 : 1;
            }
        }
        // Fills up from the shuffled deck, skipping cards already dealt by the group step, so
        // numbers repeat only through the odd-input step below.
        for (int card : deck)
            if (hand.size() < size && std::find(hand.begin(), hand.end(), card) == hand.end()) hand.push_back(card);
        if (odd && !hand.empty()) {
            // Replaces one to three places with a copy of the first card, any number from 0 to 59,
            // or a number from -10 to 69, which may lie outside the card range.
            for (int k = Below(3); k >= 0; --k) {
                int kind = Below(3);
                hand[static_cast<size_t>(Below(static_cast<int>(hand.size())))] =
                    kind == 0 ? hand[0] : kind == 1 ? Below(60) : Below(80) - 10;
            }
        }
        SanRenJudgeCard::SortCardByValue(hand);
        return hand;
    }

    // Face values grouped like plays: mixed groups of one to five copies with steps and gaps;
    // runs of one group size (straights and their pair and triple forms); a block of triples
    // or a four with wings of one or two cards.
    std::vector<char> GroupedFaces() {
        std::vector<char> faces;
        // The cap at 20 cards can cut the last group short: seven triples end as six triples and a
        // pair.
        auto add = [&](int value, int copies) {
            for (int i = 0; i < copies && faces.size() < 20; ++i) faces.push_back(static_cast<char>(value));
        };
        int value = 3 + Below(12);
        switch (Below(3)) {
        case 0:
            for (int groups = 1 + Below(9); groups > 0 && faces.size() < 20; --groups) {
                add(value, 1 + Below(Below(6) == 0 ? 5 : 4));
                value += Below(4) == 0 ? 2 + Below(3) : 1;
                // Restarting at a low value can hit a value already used, so groups may merge into
                // more copies than one draw allows.
                if (value > 18) value = 3 + Below(16);
            }
            break;
        case 1: {
            int size = 1 + Below(3);
            // Group counts reach below the shortest legal runs, and singles also go past the
            // longest straight: 3 to 13 cards against a legal 5 to 12. This tests the judge on
            // both sides of the length limits.
            int groups = size == 1 ? 3 + Below(11) : size == 2 ? 2 + Below(10) : 1 + Below(7);
            value = 3 + Below(size == 1 ? 6 : 8);
            // One group in fifteen is moved up by one, which leaves a gap and may double the next
            // value, giving near misses of a legal run.
            for (int g = 0; g < groups; ++g) add(value + g + (Below(15) == 0 ? 1 : 0), size);
            break;
        }
        default: {
            bool four = Below(4) == 0;
            int block = four ? 1 : 1 + Below(5);
            // Wings normally match the number of triples, with one too many in about one of eight
            // planes so that refused forms appear as well.
            int wings = four ? 2 : block == 1 ? 1 : block + (Below(8) == 0 ? 1 : 0);
            int wingSize = 1 + Below(2);
            // Keeps the top of the block at 13 or below: five triples start at 9 at the latest and
            // end at 13.
            value = 3 + Below(14 - block - 2);
            for (int g = 0; g < block; ++g) add(value + g, four ? 4 : 3);
            std::vector<int> others;
            for (int v = 3; v <= 17; ++v)
                if (v < value || v >= value + block) others.push_back(v);
            std::shuffle(others.begin(), others.end(), m_rng);
            for (int w = 0; w < wings; ++w) add(others[static_cast<size_t>(w)], others[static_cast<size_t>(w)] >= 16 ? 1 : wingSize);
            break;
        }
        }
        // The faces are shuffled because the judge receives them in no particular order and must
        // not depend on it.
        std::shuffle(faces.begin(), faces.end(), m_rng);
        return faces;
    }

    // Each test gets a new fixture and so starts from this same seed. An added or removed draw
    // shifts all later input of that test, which can also move the totals checked at its end.
    std::mt19937 m_rng{20260101};
    RulesLogHandler m_previousLog = nullptr;
};

// Every table play the hint meets: legal plays of every shape, from the judge's own codes.
const std::vector<std::vector<int>>& TablePlays() {
    using ddz_test::Cards;
    // Built once and kept for the whole run, so the tests can hold a reference to one play across
    // many presses.
    static const std::vector<std::vector<int>> plays = {
        Cards({5}), Cards({15}), Cards({16}), Cards({17}), Cards({9, 9}), Cards({14, 14}), Cards({15, 15}),
        Cards({6, 6, 6}), Cards({5, 5, 5, 3}), Cards({12, 12, 12, 17}), Cards({5, 5, 5, 3, 3}), Cards({3, 4, 5, 6, 7}),
        Cards({7, 8, 9, 10, 11, 12}), Cards({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), Cards({3, 3, 4, 4, 5, 5}),
        Cards({8, 8, 9, 9, 10, 10, 11, 11}), Cards({3, 3, 3, 4, 4, 4}), Cards({9, 9, 9, 10, 10, 10, 11, 11, 11}),
        Cards({3, 3, 3, 3, 8, 9}), Cards({6, 6, 6, 6, 8, 8, 9, 9}), Cards({3, 3, 3, 4, 4, 4, 9, 10}),
        Cards({3, 3, 3, 4, 4, 4, 9, 9, 10, 10}), Cards({3, 3, 3, 4, 4, 4, 5, 5, 5, 9, 10, 11}),
        Cards({3, 3, 3, 4, 4, 4, 5, 5, 5, 9, 9, 10, 10, 11, 11}), Cards({3, 3, 3, 3}), Cards({10, 10, 10, 10}),
        Cards({16, 17}),
    };
    return plays;
}

// ---- The checks ----------------------------------------------------------------------------

TEST_F(FastPathOracle, JudgeGivesTheShapeOfThePatternTables) {
    int legal = 0;
    std::set<int> seen;
    for (int round = 0; round < 60000; ++round) {
        std::vector<char> faces;
        if (round % 3 == 0) {
            // One face in eight is drawn from -10 to 29, which includes values the judge must
            // refuse; the others are 3 to 18.
            for (int n = 1 + Below(20); n > 0; --n) faces.push_back(static_cast<char>(Below(8) == 0 ? Below(40) - 10 : 3 + Below(16)));
        } else {
            faces = GroupedFaces();
        }
        // Both keys start at the same odd value, so a judge that leaves the key untouched on an
        // illegal play differs from the oracle, which sets it to 0.
        int key = -7, oracleKey = -7;
        int code = SanRenJudgeCard::JudgeCardShape(faces.data(), static_cast<int>(faces.size()), key);
        int expected = oracle::JudgeCardShape(faces.data(), static_cast<int>(faces.size()), oracleKey);
        ASSERT_EQ(code, expected) << ::testing::PrintToString(std::vector<int>(faces.begin(), faces.end()));
        ASSERT_EQ(key, oracleKey);
        legal += code != -1;
        seen.insert(code);
    }
    // Guards the input itself: if the generators drifted towards illegal plays, the comparisons
    // would still pass while checking little.
    EXPECT_GT(legal, 6000);
    for (int code : {1,  21, 22, 23, 24, 25, 26, 27, 28, 32, 35, 36, 37, 38, 39, 40, 41, 42, 48, 49,  50,
                     59, 60, 61, 62, 63, 66, 67, 96, 97, 98, 99, 100, 101, 102, 112, 113})
        EXPECT_TRUE(seen.count(code)) << "no play of shape " << code << " was judged";

    for (int round = 0; round < 20000; ++round) {
        std::vector<int> cards = Hand(1 + Below(20), round % 4 == 0);
        // Cuts the sorted hand to a random prefix of at least one card, so the number-based form
        // also sees short plays and the odd numbers mixed in.
        cards.resize(1 + Below(static_cast<int>(cards.size())));
        CardShape shape, expected;
        SanRenJudgeCard::JudgeCardShape(cards, &shape);
        oracle::JudgeCardShape(cards, &expected);
        ASSERT_EQ(shape.iType, expected.iType) << ::testing::PrintToString(cards);
        ASSERT_EQ(shape.iKey, expected.iKey);
    }
}

TEST_F(FastPathOracle, SearchFindsWhatTheListSearchFound) {
    // Mixes codes from every searchable family with neighbours such as 29, 43, 64 and 103, and
    // with zero, negative and large codes, which have no shape of their own to search.
    const int kTypes[] = {1,  21, 24, 28, 29, 32, 35, 38, 42, 43, 48, 49, 50, 59, 61, 63, 64, 66,
                          67, 96, 97, 98, 99, 100, 101, 102, 103, 112, 113, 0, -3, 999};
    int found = 0;
    std::set<int> answered;
    for (int round = 0; round < 30000; ++round) {
        // Whole hands of the longest shapes (ten pairs, six triples, planes of 20 cards).
        static const std::vector<std::vector<int>> kLongShapes = {
            ddz_test::Cards({3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12}),
            ddz_test::Cards({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 13, 16}),
            ddz_test::Cards({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 9, 9, 10, 10, 11, 11, 12, 12}),
            ddz_test::Cards({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 9, 10, 11, 12, 13}),
        };
        char hand[20] = {};
        if (round % 10 == 5) {
            std::vector<int> cards = kLongShapes[static_cast<size_t>(Below(4))];
            std::shuffle(cards.begin(), cards.end(), m_rng);
            for (size_t i = 0; i < cards.size(); ++i) hand[i] = SanRenJudgeCard::MakeCardNumToChar(cards[i]);
        } else if (round % 2 == 0) {
            std::vector<int> cards = Hand(static_cast<size_t>(Below(21)), round % 6 == 0);
            for (size_t i = 0; i < cards.size(); ++i) hand[i] = SanRenJudgeCard::MakeCardNumToChar(cards[i]);
        } else {
            // Raw bytes, about a third of them forced to empty, test the decoding with values that
            // are no card as well as repeated ones.
            for (char& b : hand) b = static_cast<char>(Below(3) == 0 ? 0 : Below(256));
        }
        int type = kTypes[Below(sizeof(kTypes) / sizeof(kTypes[0]))];
        // One key in ten lies within nine steps of the int limits, where arithmetic such as key -
        // n + 1 could overflow. The others are 2 to 7 or -5 to 34.
        int key = Below(10) == 0 ? (Below(2) ? INT_MIN + Below(9) : INT_MAX - Below(9)) : Below(2) ? 2 + Below(6) : Below(40) - 5;
        char out[20], expectedOut[20];
        // The filler makes untouched slots comparable: the whole arrays must agree, so writing
        // past the play or clearing more than the oracle does is caught.
        std::fill(out, out + 20, 99);
        std::fill(expectedOut, expectedOut + 20, 99);
        SanRenSearchCard search;
        oracle::Search old;
        int count = search.GetLegalCard(hand, out, type, key);
        int expected = old.GetLegalCard(hand, expectedOut, type, key);
        ASSERT_EQ(count, expected) << "type " << type << " key " << key;
        ASSERT_EQ(std::vector<char>(out, out + 20), std::vector<char>(expectedOut, expectedOut + 20));
        found += count > 0;
        int playKey = 0;
        // Counts a type as answered only if the play found has that very shape. A bomb or rocket
        // offered instead would hide a family whose own search never succeeds.
        if (count > 0 && SanRenJudgeCard::JudgeCardShape(out, count, playKey) == type) answered.insert(type);

        // The lists written out for readers are the list search's own.
        search.AnalyseHandCard(hand);
        // The oracle needs a new object here because its lists were already filled by the search
        // above, while the tested class is analysed again on the same object.
        oracle::Search lists;
        lists.AnalyseHandCard(hand);
        auto same = [](const SanRenSearchCard::ValueList& a, const oracle::ValueList& b) {
            return std::vector<char>(a.m_szValue, a.m_szValue + a.m_iCount) ==
                   std::vector<char>(b.m_szValue, b.m_szValue + b.m_iCount);
        };
        ASSERT_TRUE(same(search.m_Single, lists.m_Single) && same(search.m_Pair, lists.m_Pair) &&
                    same(search.m_Triad, lists.m_Triad) && same(search.m_Four, lists.m_Four) &&
                    same(search.m_Rocket, lists.m_Rocket) && same(search.m_Distinct, lists.m_Distinct) &&
                    same(search.m_AtLeastTwo, lists.m_AtLeastTwo) && same(search.m_AtLeastThree, lists.m_AtLeastThree));
    }
    EXPECT_GT(found, 7000);
    // Every family was answered in its own shape at least once.
    for (int type : kTypes) {
        bool searchable = type > 0 && type != 29 && type != 43 && type != 64 && type != 103 && type != 113 && type != 999;
        EXPECT_TRUE(!searchable || answered.count(type)) << "no play of shape " << type << " was found";
    }
}

// Whole cycles, press by press, on hands that change between cycles as cards are played (so
// the kept analysis must follow the hand), with the cycle state compared after every press.
TEST_F(FastPathOracle, HintCyclesGiveTheSameAnswersPressByPress) {
    int presses = 0;
    for (int round = 0; round < 2500; ++round) {
        std::vector<int> hand = Hand(1 + static_cast<size_t>(Below(20)), round % 5 == 0);
        for (int cycle = 0; cycle < 4 && !hand.empty(); ++cycle) {
            const std::vector<int>& table = TablePlays()[static_cast<size_t>(Below(static_cast<int>(TablePlays().size())))];
            std::vector<int> played;
            // A cycle normally ends by itself through the break below; the limit only bounds the
            // loop if it does not.
            for (int press = 0; press < 40; ++press) {
                // The leftover entry shows whether out is cleared, since the vectors are compared
                // even when the call returns 0.
                std::vector<int> out{-5}, expectedOut{-5};
                int result = SanRenJudgeCard::ClueHandCard(table, hand, out);
                int expected = oracle::ClueHandCard(table, hand, expectedOut);
                ASSERT_EQ(result, expected) << ::testing::PrintToString(hand) << " on " << ::testing::PrintToString(table);
                ASSERT_EQ(out, expectedOut);
                ASSERT_EQ(SanRenJudgeCard::m_CardShapeNow.iType, oracle::g_ShapeNow.iType);
                ASSERT_EQ(SanRenJudgeCard::m_CardShapeNow.iKey, oracle::g_ShapeNow.iKey);
                ++presses;
                if (result == 0 || out.empty()) break;
                // Keeps the first hint and replaces it by a later one about a third of the time,
                // so the cards that leave the hand vary between cycles.
                if (played.empty() || Below(3) == 0) played = out;
            }
            // The turn ends: the shape is reset and a hinted play leaves the hand.
            SanRenJudgeCard::CleanClueCardShape();
            oracle::g_ShapeNow = {-1, -1};
            // Hints consist of cards from this hand, so each find succeeds; erasing at end() would
            // be undefined.
            for (int card : played) hand.erase(std::find(hand.begin(), hand.end(), card));
        }
    }
    EXPECT_GT(presses, 10000);
}

TEST_F(FastPathOracle, SmartSelectionCompletesTheSameCards) {
    int completed = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<int> hand = Hand(1 + static_cast<size_t>(Below(20)), round % 5 == 0);
        std::vector<int> table;
        // About a third of the rounds have an empty table, which exercises the leading branch that
        // needs more than four selected cards.
        if (Below(3) != 0) table = TablePlays()[static_cast<size_t>(Below(static_cast<int>(TablePlays().size())))];
        // A slide over neighbouring cards, a single touch, or any cards of the hand.
        std::vector<int> selected;
        size_t from = static_cast<size_t>(Below(static_cast<int>(hand.size())));
        switch (Below(3)) {
        // The length is drawn from 0 up to the cards remaining, so a slide can be empty or reach
        // the end of the hand.
        case 0: selected.assign(hand.begin() + static_cast<long>(from), hand.begin() + static_cast<long>(from + Below(static_cast<int>(hand.size() - from) + 1))); break;
        case 1: selected = {hand[from]}; break;
        default:
            for (int card : hand)
                if (Below(2)) selected.push_back(card);
            break;
        }
        std::vector<int> out{-5}, expectedOut{-5};
        int result = SanRenJudgeCard::IntelligentSelectCard(table, hand, selected, out);
        int expected = oracle::IntelligentSelectCard(table, hand, selected, expectedOut);
        ASSERT_EQ(result, expected) << ::testing::PrintToString(selected) << " of " << ::testing::PrintToString(hand);
        // The output is compared only on success, so what out holds after a refused selection is
        // not fixed by this test.
        if (result) {
            ASSERT_EQ(out, expectedOut) << ::testing::PrintToString(selected);
        }
        completed += result;

        // The clue searches with bounds.
        int after = Below(4) == 0 ? -1 : hand[static_cast<size_t>(Below(static_cast<int>(hand.size())))];
        // Each search gets its own object because searching removes twos and jokers from the
        // stored cards. Comparing m_vcCard after the straight search checks that removal too.
        SanRenClueCard straight(selected), pairs(selected);
        oracle::ClueCard oldStraight(selected), oldPairs(selected);
        ASSERT_EQ(straight.SearchSingleStraight(after), oldStraight.SearchSingleStraight(after));
        ASSERT_EQ(straight.m_vcResult, oldStraight.m_vcResult);
        ASSERT_EQ(straight.m_vcCard, oldStraight.m_vcCard);
        ASSERT_EQ(pairs.SearchPairSequence(after), oldPairs.SearchPairSequence(after));
        ASSERT_EQ(pairs.m_vcResult, oldPairs.m_vcResult);
    }
    EXPECT_GT(completed, 900);
}

}  // namespace
