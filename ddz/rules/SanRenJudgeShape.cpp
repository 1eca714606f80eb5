// The shape judge and the comparison of SanRenJudgeCard.
//
// The judge does not count values: it sorts the play, writes the relation of every card to
// the one below it into a pattern word (see ShapePatternTable.h) and looks the word up.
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

    // Comparison values, sorted ascending (insertion sort: at most 20 cards).
    char sorted[kMaxPlayCards];
    for (int i = 0; i < count; ++i) {
        char v = values[i];
        if (v < 3 || v > 18) return -1;
        JockerSwitch(v);
        int j = i;
        for (; j > 0 && sorted[j - 1] > v; --j) sorted[j] = sorted[j - 1];
        sorted[j] = v;
    }

    // Pattern word, extension byte and key: the value of the last card of the longest run of
    // equal values (ties go to the later, higher run).
    uint32_t word = 1;
    uint32_t extension = 0;
    int best = 1;
    int run = 1;
    int found = sorted[0];
    for (int i = 1; i < count; ++i) {
        uint32_t rel;
        if (sorted[i] == sorted[i - 1])
            rel = shape_pattern::kRelSame;
        else if (sorted[i] == sorted[i - 1] + 1)
            rel = shape_pattern::kRelStep;
        else
            rel = shape_pattern::kRelGap;
        run = rel == shape_pattern::kRelSame ? run + 1 : 1;
        if (run >= best) {
            best = run;
            found = sorted[i];
        }
        if (i < 16)
            word |= rel << (2 * i);
        else
            extension |= rel << (2 * (i - 16));
    }

    int code;
    if (extension != 0) {
        int pattern = static_cast<int>(word);
        char ext = static_cast<char>(extension);
        code = MoreCard(pattern, ext);
    } else {
        code = shape_pattern::Lookup(shape_pattern::g_MainPatterns, word);
        if (code == kShapeRocket && sorted[0] != kSmallJokerCompare) code = -1;
        if (code == kShapeFourTwoSingles && sorted[4] == kSmallJokerCompare && sorted[5] == kBigJokerCompare)
            code = -1;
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
