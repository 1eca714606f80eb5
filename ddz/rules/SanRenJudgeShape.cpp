// The shape judge and the comparison of SanRenJudgeCard.
//
// The judge classifies a play by the relation of every card to its neighbour: it sorts the
// play, writes those relations into a pattern word (see ShapePatternTable.h) and looks the
// word up in the tables of legal patterns.
#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/ShapePatternTable.h"

#include <cstddef>
#include <cstdint>

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kSmallJokerCompare = 25;
constexpr int kBigJokerCompare = 26;

}  // namespace

int SanRenJudgeCard::MoreCard(int& pattern, char& extension) {
    uint64_t key = shape_pattern::MakeKey(static_cast<uint32_t>(pattern), static_cast<uint8_t>(extension));
    return shape_pattern::Lookup(shape_pattern::g_LongPatterns, key);
}

int SanRenJudgeCard::JudgeCardShape(const char* values, int count, int& key) {
    key = 0;
    if (!values || count < 1 || count > kMaxPlayCards) return -1;

    // Sorted by counting: every comparison value is below 32.
    uint8_t held[32] = {};
    uint32_t present = 0;
    for (int i = 0; i < count; ++i) {
        char v = values[i];
        if (v < 3 || v > 18) return -1;
        JockerSwitch(v);
        ++held[static_cast<int>(v)];
        present |= 1u << v;
    }

    // Walk the sorted play a group of equal values at a time: the group's first card relates
    // to the card below it by a step or a gap (the play's first card is marked 01), the other
    // cards are equal to the one below. The pattern word and the extension byte are the low 32
    // and the next 8 bits of one key. The play's key is the value of the last card of the
    // longest run of equal values, ties going to the later, higher run.
    uint64_t pattern = 0;
    int card = 0;
    int previous = -2;
    int best = 0;
    int found = 0;
    int last = 0;
    int belowLast = 0;
    for (uint32_t rest = present; rest != 0; rest &= rest - 1) {
        int v = __builtin_ctz(rest);
        int n = held[v];
        uint64_t first = card == 0 ? shape_pattern::kRelFirst : v == previous + 1 ? shape_pattern::kRelStep : shape_pattern::kRelGap;
        pattern |= first << (2 * card);
        pattern |= ((uint64_t(1) << (2 * (n - 1))) - 1) << (2 * (card + 1));  // kRelSame = 11
        card += n;
        if (n >= best) {
            best = n;
            found = v;
        }
        belowLast = n > 1 ? v : last;
        last = v;
        previous = v;
    }

    int code;
    uint32_t word = static_cast<uint32_t>(pattern);
    uint32_t extension = static_cast<uint32_t>(pattern >> 32);
    if (extension != 0) {
        int longWord = static_cast<int>(word);
        char ext = static_cast<char>(extension);
        code = MoreCard(longWord, ext);
    } else {
        code = shape_pattern::Lookup(shape_pattern::g_MainPatterns, word);
        if (code == kShapeRocket && __builtin_ctz(present) != kSmallJokerCompare) code = -1;
        if (code == kShapeFourTwoSingles && belowLast == kSmallJokerCompare && last == kBigJokerCompare) code = -1;
    }
    if (code == -1) return -1;
    key = found;
    return code;
}

bool SanRenJudgeCard::JudgeCardShape(const int* numbers, int count, CardShape* out) {
    int code = -1;
    int key = 0;
    if (numbers && count >= 1 && count <= kMaxPlayCards) {
        char values[kMaxPlayCards];
        bool known = true;
        for (int i = 0; i < count && known; ++i) {
            int face = ns_ddz_Zuqhimvelo::CheckCardValue(numbers[i]);
            known = face > 0;
            values[i] = static_cast<char>(face);
        }
        if (known) code = JudgeCardShape(values, count, key);
    }
    if (out) {
        out->iType = code;
        out->iKey = key;
    }
    return code != -1;
}

bool SanRenJudgeCard::JudgeCardShape(const std::vector<int>& numbers, CardShape* out) {
    int count = numbers.size() > static_cast<std::size_t>(kMaxPlayCards) ? kMaxPlayCards + 1 : static_cast<int>(numbers.size());
    return JudgeCardShape(numbers.data(), count, out);
}

int SanRenJudgeCard::CompareCardShape(const CardShape* test, const CardShape* beat) {
    if (!test || !beat || test->iType == -1) return -1;
    bool testIsBomb = test->iType >= kShapeBomb;
    if (beat->iType == -1) return testIsBomb ? 2 : 1;
    if (testIsBomb) {
        if (test->iType > beat->iType) return 2;
        if (test->iType != beat->iType) return -1;
        return test->iKey > beat->iKey ? 2 : -1;
    }
    if (test->iType != beat->iType) return -1;
    return test->iKey > beat->iKey ? 1 : -1;
}

}  // namespace ns_ddz_Zuqhimvelo
