// The shape judge and the comparison of SanRenJudgeCard.
//
// The judge classifies a play from the count of each of its values (filled in one pass over
// the cards): which values are held once, twice, three and four times, and whether those sets
// are runs of consecutive values, decide the shape; the key is the highest value among those
// held most often. This gives, for every play, the shape the pattern tables of
// ShapePatternTable.h list for the play's pattern word (MoreCard still looks long words up
// there): the tables hold exactly the groupings below, placed in any order with any steps or
// gaps between the groups, except that the block of a plane's triples is one run.
#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/ShapePatternTable.h"
#include "ddz/rules/ValueMask.h"

#include <cstddef>
#include <cstdint>

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kSmallJokerCompare = 25;
constexpr int kBigJokerCompare = 26;

// Comparison value by face value 0..18 (0 for no face value of a card).
struct FaceTable {
    uint8_t m_aCompare[19] = {};
};

constexpr FaceTable MakeFaceTable() {
    FaceTable t;
    for (int face = 3; face <= 18; ++face) t.m_aCompare[face] = static_cast<uint8_t>(CompareValueOfFace(face));
    return t;
}

constexpr FaceTable g_FaceTable = MakeFaceTable();

// Shape code of a play of `cards` cards from the counts of its values; writes the key.
int Classify(const ValueCounter& counts, int cards, int& key) {
    if (counts.MoreThanFour() != 0) return -1;
    const ValueMask held = counts.Present();
    if ((held & (held - 1)) == 0) {
        // One value: a single, a pair, a triple or a bomb (at most four copies, checked above).
        static const int kByCopies[5] = {-1, kShapeSingle, kShapePair, kShapeTriple, kShapeBomb};
        key = HighestValue(held);
        return kByCopies[cards];
    }
    const ValueMask ones = counts.Exactly(1), twos = counts.Exactly(2), threes = counts.Exactly(3),
                    fours = counts.Exactly(4);
    const ValueMask present = held;
    const int groups = CountValues(held);

    // Two values or more of one group size: a run of groups, or the rocket.
    if (present == ones) {
        key = HighestValue(ones);
        if (cards == 2) return ones == (BitOf(kSmallJokerCompare) | BitOf(kBigJokerCompare)) ? kShapeRocket : -1;
        return cards >= 5 && cards <= 12 && IsOneRun(ones) ? kShapeStraightBase + cards : -1;
    }
    if (present == twos) {
        key = HighestValue(twos);
        return groups >= 3 && groups <= 10 && IsOneRun(twos) ? kShapePair + groups : -1;
    }
    if (present == threes) {
        key = HighestValue(threes);
        return groups <= 6 && IsOneRun(threes) ? kShapeTripleStraightBase + groups : -1;
    }
    if (present == fours) return -1;

    // A four with two singles or two pairs.
    if (fours != 0) {
        if (CountValues(fours) != 1 || threes != 0) return -1;
        key = HighestValue(fours);
        if (twos == 0 && CountValues(ones) == 2) {
            // Not when the last two cards of the sorted play are the two jokers.
            bool jokersLast = HighestValue(present) == kBigJokerCompare && (ones & BitOf(kBigJokerCompare)) != 0 &&
                              (present & BitOf(kSmallJokerCompare)) != 0;
            return jokersLast ? -1 : kShapeFourTwoSingles;
        }
        return ones == 0 && CountValues(twos) == 2 ? kShapeFourTwoPairs : -1;
    }

    // Triples with wings: a triple with one single or one pair, a plane with one wing per
    // triple (all singles or all pairs) around a run of two to five triples.
    if (threes == 0) return -1;
    const int triples = CountValues(threes);
    key = HighestValue(threes);
    if (triples == 1) {
        if (twos == 0 && CountValues(ones) == 1) return kShapeTripleOne;
        if (ones == 0 && CountValues(twos) == 1) return kShapeTriplePair;
        return -1;
    }
    if (triples > 5 || !IsOneRun(threes)) return -1;
    if (twos == 0 && CountValues(ones) == triples) return kShapePlaneTwoSingles + 2 * (triples - 2);
    if (ones == 0 && triples <= 4 && CountValues(twos) == triples) return kShapePlaneTwoPairs + 2 * (triples - 2);
    return -1;
}

}  // namespace

int SanRenJudgeCard::MoreCard(int& pattern, char& extension) {
    uint64_t key = shape_pattern::MakeKey(static_cast<uint32_t>(pattern), static_cast<uint8_t>(extension));
    return shape_pattern::Lookup(shape_pattern::g_LongPatterns, key);
}

int SanRenJudgeCard::JudgeCardShape(const char* values, int count, int& key) {
    key = 0;
    if (!values || count < 1 || count > kMaxPlayCards) return -1;
    ValueCounter counts;
    for (int i = 0; i < count; ++i) {
        unsigned face = static_cast<unsigned char>(values[i]);
        int v = face < sizeof(g_FaceTable.m_aCompare) ? g_FaceTable.m_aCompare[face] : 0;
        if (v == 0) return -1;
        counts.Add(BitOf(v));
    }
    int found = 0;
    int code = Classify(counts, count, found);
    if (code != -1) key = found;
    return code;
}

bool SanRenJudgeCard::JudgeCardShape(const int* numbers, int count, CardShape* out) {
    int code = -1;
    int key = 0;
    if (numbers && count >= 1 && count <= kMaxPlayCards) {
        ValueCounter counts;
        bool known = true;
        for (int i = 0; i < count; ++i) {
            ValueMask bit = CompareBitOfCardNum(numbers[i]);
            known = known && bit != 0;
            counts.Add(bit);
        }
        if (known) {
            code = Classify(counts, count, key);
            if (code == -1) key = 0;
        }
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
