/*
 * Turns a hand into copy counts per judge value, then looks upwards from the key for the lowest
 * play of the requested code. GetLegalCard rebuilds the shared counts on each call whose output
 * pointer and key pass its check, so the const helpers must run after that step. Bombs and the
 * four jokers are settled in their own branches; the other codes become a size, a length and a
 * wing count for one common loop. Results leave as card faces, not judge values.
 */
#include "partner/rules/SRSearchCard.h"

#include <cstring>

#include "partner/rules/SRJudgeCard.h"

namespace {

constexpr int kAce = 14;
constexpr int kTwo = 20;
constexpr int kSmallJoker = 25;
constexpr int kBigJoker = 26;
constexpr int kHighestKey = 30;  // the judge's value of the widgets' marked card

// Judge value back to the card face it stands for.
char FaceOf(int value) {
    switch (value) {
        case kTwo: return 2;
        case kSmallJoker: return 16;
        case kBigJoker: return 17;
        case kAce: return 1;
        default: return static_cast<char>(value);
    }
}

}  // namespace

void SRSearchCard::AnalyseHandCard(const char* values, int count) {
    std::memset(m_iCount, 0, sizeof(m_iCount));
    if (values == nullptr) return;
    for (int i = 0; i < count; ++i) {
        char v = values[i];
        // The range check has to come before the switch, because the switched value indexes the
        // count array directly.
        if (v < 3 || v > 17) continue;
        SRJudgeCard::JockerSwitch(v);
        ++m_iCount[static_cast<int>(v)];
    }
}

// Lowest top above `key` of `length` consecutive values (three..ace for runs, any value for a
// single group) each holding `size` cards.
bool SRSearchCard::SearchRun(int size, int length, int key, int& top) const {
    if (length == 1) {
        // The unused values between ace, two and jokers have a zero count, so they never match.
        for (int v = 3; v <= kBigJoker; ++v) {
            if (v > key && m_iCount[v] >= size) {
                top = v;
                return true;
            }
        }
        return false;
    }
    // The top stops at the ace, which keeps twos and jokers out of runs. With length 5 and key 7,
    // top 7 is skipped and 4..8 is the first window tested.
    for (int t = 3 + length - 1; t <= kAce; ++t) {
        if (t <= key) continue;
        bool all = true;
        for (int v = t - length + 1; v <= t && all; ++v) all = m_iCount[v] >= size;
        if (all) {
            top = t;
            return true;
        }
    }
    return false;
}

void SRSearchCard::Emit(int value, int times, char* out, int& outCount) const {
    for (int k = 0; k < times && outCount < kMaxResult; ++k) out[outCount++] = FaceOf(value);
}

// Wing pairs for `length` triples ending at `top`: one pair of any other value for a single
// triple, else `wings` neighbouring pairs (three..ace) outside the triples.
bool SRSearchCard::AddWings(int top, int length, int wings, char* out, int& outCount) const {
    const int low = top - length + 1;
    // A value inside the triples is refused even when spare copies remain. For triples 5 and 6,
    // wing pairs can be 3-4 or 7-8, but not 4-5.
    auto free = [&](int v) { return (v < low || v > top) && m_iCount[v] >= 2; };
    if (wings == 1) {
        for (int v = 3; v <= kBigJoker; ++v) {
            if (free(v)) {
                Emit(v, 2, out, outCount);
                return true;
            }
        }
        return false;
    }
    for (int start = 3; start + wings - 1 <= kAce; ++start) {
        bool all = true;
        for (int v = start; v < start + wings && all; ++v) all = free(v);
        if (all) {
            for (int v = start; v < start + wings; ++v) Emit(v, 2, out, outCount);
            return true;
        }
    }
    return false;
}

bool SRSearchCard::GetLegalCard(const char* values, int count, int code, int key, char* out,
                                int& outCount, int& foundKey) {
    outCount = 0;
    foundKey = 0;
    if (out == nullptr || key < 0 || key > kHighestKey) return false;
    AnalyseHandCard(values, count);
    int size, length, wings = 0;
    if (code == 1 || code == 32 || code == 48) {
        size = code == 1 ? 1 : (code == 32 ? 2 : 3);
        length = 1;
    } else if (code == 50) {
        size = 3, length = 1, wings = 1;
    } else if (code >= 21 && code <= 29) {
        size = 1, length = code - 16;
    } else if (code >= 35 && code <= 45) {
        size = 2, length = code - 32;
    } else if (code >= 55 && code <= 63) {
        size = 3, length = code - 53;
    } else if (code >= 98 && code <= 106 && code % 2 == 0) {
        // Code 98 gives two triples with two wing pairs, code 100 three with three.
        size = 3, length = (code - 94) / 2, wings = length;
    } else if (code >= 112 && code <= 116) {
        size = code - 108;
        // Stopping at the two keeps jokers out of same-value bombs. A larger group also qualifies
        // and is split: six equal cards can answer code 112 with four.
        for (int v = 3; v <= kTwo; ++v) {
            if (v > key && m_iCount[v] >= size) {
                Emit(v, size, out, outCount);
                foundKey = v;
                return true;
            }
        }
        return false;
    } else if (code == 129) {
        if (key >= kBigJoker || m_iCount[kSmallJoker] < 2 || m_iCount[kBigJoker] < 2) return false;
        Emit(kSmallJoker, 2, out, outCount);
        Emit(kBigJoker, 2, out, outCount);
        foundKey = kBigJoker;
        return true;
    } else {
        return false;
    }
    // Runs and groups; with wings, a higher top is tried when the wings do not fit.
    for (int floor = key;;) {
        int top = 0;
        if (!SearchRun(size, length, floor, top)) return false;
        // Drops the triples of a previous top whose wings failed. After a false return the count
        // can still be nonzero, so callers should read the faces only on true.
        outCount = 0;
        for (int v = top - length + 1; v <= top; ++v) Emit(v, size, out, outCount);
        if (wings == 0 || AddWings(top, length, wings, out, outCount)) {
            foundKey = top;
            return true;
        }
        // Each retry starts strictly above the last top, so the loop ends once SearchRun finds
        // nothing higher.
        floor = top;
    }
}
