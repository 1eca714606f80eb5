/*
 * Turns the copy counts of a hand into sets of values and answers a search by taking the lowest
 * fitting value or run from them. Analyse has to run first, because the searches read nothing but
 * the sets it fills. Search picks the family for a shape code and tries the fallback when that
 * family returns 0. Every search writes `out` from its start, so only the returned count tells how
 * much of it is valid.
 */
#include "ddz/rules/SanRenHandAnalysis.h"

#include "ddz/rules/CardShape.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kSmallJoker = 25;
constexpr int kBigJoker = 26;
constexpr ValueMask kJokers = BitOf(kSmallJoker) | BitOf(kBigJoker);

// Every key below this finds what it finds: the bound keeps `key - n` from overflowing.
constexpr int kKeyFloor = -64;

// Appends `value` `times` times to the play in `out` of `count` cards; returns the new count.
int Put(char* out, int count, int value, int times) {
    // Stops at the play limit, so `out` never takes more than 20 cards; five triples with five
    // single wings fill it exactly.
    for (int i = 0; i < times && count < kMaxPlayCards; ++i) out[count++] = static_cast<char>(value);
    return count;
}

// The lowest value above `key` of the first of `sets` (in order) that holds one; 0 for none.
template <int N>
int LowestAboveInFirst(const ValueMask (&sets)[N], int key) {
    ValueMask above = ValuesAbove(key);
    for (ValueMask set : sets)
        if (set & above) return LowestValue(set & above);
    return 0;
}

// The lowest value other than `except` of the first of `sets` that holds one; 0 for none.
template <int N>
int LowestOtherInFirst(const ValueMask (&sets)[N], int except) {
    for (ValueMask set : sets)
        if (set & ~BitOf(except)) return LowestValue(set & ~BitOf(except));
    return 0;
}

// The lowest start of `n` consecutive values of `set` whose highest value is above `key`
// (the start above key - n + 1); -1 for none.
int FindRun(ValueMask set, int n, int key) {
    // A run from s ends at s + n - 1, which exceeds `key` just when s > key - n + 1. With n = 5
    // and key 7, starts above 3 qualify, so 4 to 8 is the first candidate.
    ValueMask starts = RunStarts(set, n) & ValuesAbove(key < kKeyFloor ? kKeyFloor : key - n + 1);
    return starts ? LowestValue(starts) : -1;
}

// The run of `n` values from `start`, each `times` times; returns the card count.
int PutRun(char* out, int start, int n, int times) {
    int count = 0;
    for (int v = start; v < start + n; ++v) count = Put(out, count, v, times);
    return count;
}

int SearchRun(char* out, ValueMask set, int n, int times, int key) {
    int start = FindRun(set, n, key);
    return start < 0 ? 0 : PutRun(out, start, n, times);
}

}  // namespace

void SanRenHandAnalysis::Analyse(const ValueCounter& counts) {
    const ValueMask cards = ~BitOf(0);
    m_uDistinct = counts.Present() & cards;
    m_uSingle = counts.Remainder(1) & cards;
    m_uPair = counts.Remainder(2) & cards;
    m_uTriad = counts.Remainder(3) & cards;
    m_uFour = counts.FourOrMore() & cards;
    // A count of 4 has its twos bit clear, so the fours are added; without them a held four could
    // not lend cards to a pair run or a wing.
    m_uAtLeastTwo = (counts.m_uBit1 | m_uFour) & cards;
    m_uAtLeastThree = ((counts.m_uBit0 & counts.m_uBit1) | m_uFour) & cards;
    // The two highest cards are the small joker and a single big joker.
    m_bRocket = (counts.Exactly(1) & BitOf(kBigJoker)) != 0 && (m_uDistinct & BitOf(kSmallJoker)) != 0;
}

// The set order outranks the value: over key 5, a hand with a pair of 6 and a lone 9 gives the 9,
// and groups are split only when no single is high enough.
int SanRenHandAnalysis::SearchSingleCard(int key, char* out) const {
    const ValueMask from[] = {m_uSingle, m_uPair, m_uTriad, m_uFour};
    int v = LowestAboveInFirst(from, key);
    return v ? Put(out, 0, v, 1) : 0;
}

int SanRenHandAnalysis::SearchPairCard(int key, char* out) const {
    const ValueMask from[] = {m_uPair, m_uTriad, m_uFour};
    int v = LowestAboveInFirst(from, key);
    return v ? Put(out, 0, v, 2) : 0;
}

int SanRenHandAnalysis::SearchTriadCard(int key, char* out) const {
    const ValueMask from[] = {m_uTriad, m_uFour};
    int v = LowestAboveInFirst(from, key);
    return v ? Put(out, 0, v, 3) : 0;
}

// The triple is written first, and out[0] then names the value the kicker must avoid. `key` bounds
// the triple alone, so the kicker may be lower.
int SanRenHandAnalysis::SearchTriadSingleCard(int key, char* out) const {
    if (SearchTriadCard(key, out) == 0) return 0;
    const ValueMask from[] = {m_uSingle, m_uPair, m_uTriad, m_uFour, m_bRocket ? kJokers : 0};
    int kicker = LowestOtherInFirst(from, out[0]);
    return kicker ? Put(out, 3, kicker, 1) : 0;
}

// Trying just the lowest triple is enough: any higher one would itself supply the pair, so a
// missing pair means no other triple exists.
int SanRenHandAnalysis::SearchTriadPairCard(int key, char* out) const {
    if (SearchTriadCard(key, out) == 0) return 0;
    const ValueMask from[] = {m_uPair, m_uTriad, m_uFour};
    int pair = LowestOtherInFirst(from, out[0]);
    return pair ? Put(out, 3, pair, 2) : 0;
}

// The code carries the length: 21 - 16 asks for five values. `key` is compared with the highest
// value of the run.
int SanRenHandAnalysis::SearchSingleSequence(int type, int key, char* out) const {
    return SearchRun(out, m_uDistinct, type - kShapeStraightBase, 1, key);
}

// Triples and fours also count as pairs here, so a run may split them; code 35 asks for three
// pairs.
int SanRenHandAnalysis::SearchPairSequence(int type, int key, char* out) const {
    return SearchRun(out, m_uAtLeastTwo, type - kShapePair, 2, key);
}

int SanRenHandAnalysis::SearchTriadSequence(int type, int key, char* out) const {
    return SearchRun(out, m_uAtLeastThree, type - kShapeTripleStraightBase, 3, key);
}

int SanRenHandAnalysis::SearchQuatSequence(int type, int key, char* out) const {
    bool pairs = type == kShapeFourTwoPairs;
    ValueMask wings = (pairs ? m_uAtLeastTwo : m_uDistinct) & ~m_uFour;
    if (!pairs) wings &= ~kJokers;
    ValueMask fours = m_uFour & ValuesAbove(key);
    // Two different wing values are needed, so one pair cannot serve as the two singles. Values
    // held four times were removed above, which keeps a second bomb whole.
    if (fours == 0 || CountValues(wings) < 2) return 0;
    int times = pairs ? 2 : 1;
    int count = Put(out, 0, LowestValue(fours), 4);
    count = Put(out, count, LowestValue(wings), times);
    // wings & (wings - 1) clears the lowest set bit, so wings 5, 8 and 9 give 5 above and 8 here.
    return Put(out, count, LowestValue(wings & (wings - 1)), times);
}

// Code 98 gives index 2: three triples with three single wings, 12 cards. Trying only the lowest
// run loses nothing, since any run of n values lies inside the wing set and leaves the same number
// of wing values.
int SanRenHandAnalysis::SearchPlane(int type, int key, char* out) const {
    static const int kTriples[] = {2, 2, 3, 3, 4, 4, 5};  // codes 96..102
    int index = type - kShapePlaneTwoSingles;
    if (index < 0 || index > 6) return 0;
    int n = kTriples[index];
    bool pairWings = index % 2 == 1;  // 97, 99, 101
    int start = FindRun(m_uAtLeastThree, n, key);
    if (start < 0) return 0;
    // The values of the run are taken out so that no wing repeats a triple; each wing is a
    // different value.
    ValueMask wings = (pairWings ? m_uAtLeastTwo : m_uDistinct) & ~RunOf(start, n);
    if (CountValues(wings) < n) return 0;
    int count = PutRun(out, start, n, 3);
    for (int i = 0; i < n; ++i, wings &= wings - 1) count = Put(out, count, LowestValue(wings), pairWings ? 2 : 1);
    return count;
}

int SanRenHandAnalysis::SearchBomb(int key, char* out) const {
    ValueMask fours = m_uFour & ValuesAbove(key);
    return fours ? Put(out, 0, LowestValue(fours), 4) : 0;
}

// A bomb search comes here only after finding no higher four, so it goes straight to the rocket;
// offering the lowest four again would return one that does not beat `key`.
int SanRenHandAnalysis::SearchFallback(int type, char* out) const {
    if (type == kShapeRocket) return 0;
    if (type != kShapeBomb && m_uFour != 0) return Put(out, 0, LowestValue(m_uFour), 4);
    if (!m_bRocket) return 0;
    // The inner Put returns 1, which places the big joker after the small one.
    return Put(out, Put(out, 0, kSmallJoker, 1), kBigJoker, 1);
}

int SanRenHandAnalysis::Search(int type, int key, char* out) const {
    if (type <= 0) return 0;
    int count = 0;
    if (type == kShapeSingle)
        count = SearchSingleCard(key, out);
    else if (type == kShapePair)
        count = SearchPairCard(key, out);
    else if (type == kShapeTriple)
        count = SearchTriadCard(key, out);
    else if (type == kShapeTripleOne)
        count = SearchTriadSingleCard(key, out);
    else if (type == kShapeTriplePair)
        count = SearchTriadPairCard(key, out);
    else if (type >= 21 && type <= 28)
        count = SearchSingleSequence(type, key, out);
    else if (type >= 35 && type <= 42)
        count = SearchPairSequence(type, key, out);
    else if (type >= 59 && type <= 63)
        count = SearchTriadSequence(type, key, out);
    else if (type == kShapeFourTwoSingles || type == kShapeFourTwoPairs)
        count = SearchQuatSequence(type, key, out);
    else if (type >= kShapePlaneTwoSingles && type <= kShapePlaneFiveSingles)
        count = SearchPlane(type, key, out);
    else if (type == kShapeBomb)
        count = SearchBomb(key, out);
    // A positive code outside the families above leaves count at 0 and so still gets the fallback.
    // The fallback also overwrites a triple left in `out` when its kicker or pair was not found.
    return count != 0 ? count : SearchFallback(type, out);
}

}  // namespace ns_ddz_Zuqhimvelo
