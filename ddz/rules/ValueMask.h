#pragma once
// Sets of comparison values as bit masks (bit v for value v; every comparison value and every
// search-scale value is below 32), and the per-value counts the fast rules work on: the judge
// classifies a play from the counts of its values, the legal-play search answers from the
// counts of a hand. Runs of consecutive values are read off a mask with shifts.
#include <cstdint>

namespace ns_ddz_Zuqhimvelo {

using ValueMask = uint32_t;

constexpr int kValueSlots = 32;

constexpr ValueMask BitOf(int value) { return ValueMask(1) << value; }

inline int LowestValue(ValueMask m) { return __builtin_ctz(m); }      // m != 0
inline int HighestValue(ValueMask m) { return 31 - __builtin_clz(m); }  // m != 0

// Number of values in `m` (without a popcount instruction on every target, so by halves).
inline int CountValues(ValueMask m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The values above `key` (any int).
inline ValueMask ValuesAbove(int key) {
    if (key < 0) return ~ValueMask(0);
    if (key >= kValueSlots - 1) return 0;
    return ~ValueMask(0) << (key + 1);
}

// The values v of `m` for which v, v + 1, ..., v + n - 1 are all in `m` (n >= 1).
inline ValueMask RunStarts(ValueMask m, int n) {
    ValueMask starts = m;
    for (int i = 1; i < n && starts != 0; ++i) starts &= m >> i;
    return starts;
}

// `n` consecutive values from `start`.
inline ValueMask RunOf(int start, int n) { return ((ValueMask(1) << n) - 1) << start; }

// Whether `m` is one run of consecutive values (and not empty).
inline bool IsOneRun(ValueMask m) {
    if (m == 0) return false;
    ValueMask low = m >> LowestValue(m);
    return (low & (low + 1)) == 0;
}

// Length of the run of `m` that starts at `start` (a value of `m`).
inline int RunLengthFrom(ValueMask m, int start) { return __builtin_ctzll(~(uint64_t(m) >> start)); }

// Copies held of each value, counted in bit planes: bit v of m_uBit0, m_uBit1 and m_uBit2 are
// the low three bits of the count of value v, bit v of m_uEight says it reached eight. One
// card is a few mask operations, with no memory traffic; the sets of values held a given
// number of times are read off the planes.
struct ValueCounter {
    ValueMask m_uBit0 = 0;
    ValueMask m_uBit1 = 0;
    ValueMask m_uBit2 = 0;
    ValueMask m_uEight = 0;

    void Add(ValueMask bit) {
        ValueMask carry0 = m_uBit0 & bit;
        m_uBit0 ^= bit;
        ValueMask carry1 = m_uBit1 & carry0;
        m_uBit1 ^= carry0;
        m_uEight |= m_uBit2 & carry1;
        m_uBit2 ^= carry1;
    }

    ValueMask Present() const { return m_uBit0 | m_uBit1 | m_uBit2 | m_uEight; }
    // Values held at least four times.
    ValueMask FourOrMore() const { return m_uBit2 | m_uEight; }
    // Values held exactly `n` times, n = 1..4.
    ValueMask Exactly(int n) const {
        ValueMask low = (n & 1 ? m_uBit0 : ~m_uBit0) & (n & 2 ? m_uBit1 : ~m_uBit1);
        return low & (n & 4 ? m_uBit2 : ~m_uBit2) & ~m_uEight;
    }
    // Values held more than four times.
    ValueMask MoreThanFour() const { return m_uEight | (m_uBit2 & (m_uBit0 | m_uBit1)); }
    // Values held n times with n % 4 == `rest` (rest 1..3; n % 4 is the low two planes): the
    // last group of each value when the value is taken four cards at a time.
    ValueMask Remainder(int rest) const { return (rest & 1 ? m_uBit0 : ~m_uBit0) & (rest & 2 ? m_uBit1 : ~m_uBit1); }
};

}  // namespace ns_ddz_Zuqhimvelo
