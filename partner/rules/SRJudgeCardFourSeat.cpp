// The four-seat Dou Di Zhu judge of SRJudgeCard: jokers are not wild; plays are read through
// the relation words of SRShapeWordTable after triples, triple runs and planes with pairs are
// recognised by counting.
#include <cstring>

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/SRSortValues.h"
#include "partner/rules/SRShapeWordTable.h"

namespace {

constexpr int kMaxCards = 33;
constexpr int kMaxValue = 30;  // the largest value after the joker switch
constexpr int kMaxRounds = 41;
// The order value 16 after JockerSwitch; CheckShapeWord sees switched values only.
constexpr char kSmallJoker = 25;

// The codes that become -2 while bombs are not allowed. 129, the four jokers, lies apart from the
// range of equal-card bombs.
bool IsBombCode(int code) { return (code >= 112 && code <= 116) || code == 129; }

// Order values a play may hold: 1 and 2 (low ace and two) up to 18.
bool ValuesInRange(const char* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (values[i] < 1 || values[i] > 18) return false;
    }
    return true;
}

int CountOf(const char* values, int count, int value) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += values[i] == value ? 1 : 0;
    return n;
}

// Changes at most `times` occurrences, which lets one of two aces go low while the other stays
// high.
void Replace(char* values, int count, char from, char to, int times) {
    for (int i = 0; i < count && times > 0; ++i) {
        if (values[i] == from) {
            values[i] = to;
            --times;
        }
    }
}

// Lets runs begin with aces and twos below the threes: A-2-3-4-5 and 2-3-4-5-6 straights,
// 2-3..K-A, and pair and triple straights A-A-2-2-3-3, 2-2-2-3-3-3 and the like.
void LowerAcesAndTwos(char* values, int count) {
    if (count < 5) return;
    const int threes = CountOf(values, count, 3);
    const int kings = CountOf(values, count, 13);
    const int aces = CountOf(values, count, 14);
    const int twos = CountOf(values, count, 15);
    // With a king present a single ace stays 14 and closes 2-3..K-A. Only a second ace goes low,
    // giving A-2-3..K-A.
    if (threes == 1 && kings == 1 && twos == 1) {
        Replace(values, count, 15, 2, twos);
        if (aces == 2) Replace(values, count, 14, 1, 1);
    } else if (twos == 1 && threes == 1) {
        Replace(values, count, 15, 2, twos);
        // Without a single king the ace has no run to close at the top, so it goes below the two:
        // A-2-3-4-5 becomes 1 to 5 and gets key 5.
        if (aces == 1) Replace(values, count, 14, 1, 1);
    } else if (threes >= 2 && twos == threes) {
        // Twos go low only when there are as many as threes, and aces only when they match too, so
        // each step of a pair or triple run has the same width.
        Replace(values, count, 15, 2, twos);
        if (aces == threes) Replace(values, count, 14, 1, aces);
    }
}

// The wing pairs of a plane with pairs must be neighbouring values: two for 98, three for
// 100, and so on.
bool PlaneWingsNeighbour(const char* values, int count, int code) {
    // Only values up to the ace that occur exactly twice count as wings. Triples are passed over,
    // and so are twos unless they were lowered to 2.
    int times[15] = {};
    for (int i = 0; i < count; ++i) {
        if (values[i] >= 0 && values[i] <= 14) ++times[static_cast<int>(values[i])];
    }
    int v = 0;
    while (v < 14 && !(times[v] == 2 && times[v + 1] == 2)) ++v;
    int steps = 0;
    while (v < 14 && times[v] == 2 && times[v + 1] == 2) {
        ++steps;
        ++v;
    }
    // A run of k pairs has k - 1 steps: code 98 needs one and code 100 needs two. So 3-3-3-4-4-4
    // passes with 7-7-8-8 but not with 7-7-9-9.
    return steps == (code - 97) / 2 + 1;
}

struct Group {
    char value;
    int size;
};

// Equal values must already stand together, and `groups` needs room for `count` entries, since
// each card may be a group of its own.
int SplitGroups(const char* values, int count, Group* groups) {
    int n = 0;
    for (int i = 0; i < count;) {
        int j = i;
        while (j < count && values[j] == values[i]) ++j;
        groups[n++] = {values[i], j - i};
        i = j;
    }
    return n;
}

}  // namespace

bool SRJudgeCard::JudgeCardShape(const std::vector<int>& cards, CardShape* out, int bombsAllowed,
                                 const int* reportValues, const int* reportCounts,
                                 int reportSize) {
    return JudgeCardShape(cards.data(), static_cast<int>(cards.size()), out, bombsAllowed,
                          reportValues, reportCounts, reportSize);
}

bool SRJudgeCard::JudgeCardShape(const int* cards, int count, CardShape* out, int bombsAllowed,
                                 const int* reportValues, const int* reportCounts,
                                 int reportSize) {
    if (count <= 0 || count > kMaxCards || !IsTwoDeckList(cards, count)) {
        if (out) *out = CardShape();
        return false;
    }
    char values[kMaxCards];
    std::memset(values, -1, sizeof(values));
    for (int i = 0; i < count; ++i) values[i] = static_cast<char>(CheckCardValue(cards[i]));
    return JudgeCardShape(values, count, out, bombsAllowed, reportValues, reportCounts,
                          reportSize);
}

// Checks range and report first, then lowers aces and twos in a copy and lets JudageCardShapeInner
// find code and key. The caller's values stay unchanged.
bool SRJudgeCard::JudgeCardShape(const char* values, int count, CardShape* out, int bombsAllowed,
                                 const int* reportValues, const int* reportCounts,
                                 int reportSize) {
    CardShape shape;
    if (values != nullptr && count > 0 && count <= kMaxCards && ValuesInRange(values, count) &&
        (reportSize <= 0 ||
         JudgeSendReportCard(values, count, reportValues, reportCounts, reportSize) != -1)) {
        // The report is checked against the values before lowering, because it looks for aces and
        // twos as 14 and 15.
        char play[kMaxCards];
        std::memcpy(play, values, static_cast<size_t>(count));
        LowerAcesAndTwos(play, count);
        int key = 0;
        int code = JudageCardShapeInner(play, count, key, bombsAllowed);
        if (code >= 98 && code <= 106 && code % 2 == 0 && !PlaneWingsNeighbour(play, count, code)) {
            code = -1;
            key = 0;
        }
        shape = {code, key};
    }
    if (out) *out = shape;
    // A refused bomb returns false as well, but `out` then holds -2 and the bomb's key, so the
    // caller can tell it from cards that form no shape.
    return shape.m_iCode != -1 && shape.m_iCode != -2;
}

// Tries three readings in turn: planes with pairs by counting, then triples and triple runs in the
// regrouped list, then the relation word of that same list for what is left.
int SRJudgeCard::JudageCardShapeInner(const char* values, int count, int& key, int bombsAllowed) {
    key = 0;
    if (values == nullptr || count <= 0 || count > kMaxCards || !ValuesInRange(values, count)) {
        return -1;
    }
    char list[kMaxCards];
    std::memcpy(list, values, static_cast<size_t>(count));
    // Moving the two from 15 to 20 and the small joker to 25 leaves gaps after the ace and the
    // two, so no run can pass the ace. Lowered aces and twos are not touched by the switch.
    for (int i = 0; i < count; ++i) JockerSwitch(list[i]);
    SRSortValuesAscending(list, count);

    int found = 0;
    // This must come before the regrouping: a four split into two wing pairs would make the
    // largest group 4, and GetCardType only reads lists led by triples.
    int code = CheckMashRule(list, count, found);
    if (code <= 0) {
        int largest = SortByMaxCount(list, count);
        code = GetCardType(largest, found, list, count);
    }
    if (code <= 0) {
        unsigned int word = 0, tail = 0;
        unsigned char ext = 0;
        found = MakeRelationWord(list, count, word, ext, tail);
        if (count <= 16) {
            code = CheckShapeWord(word, list[0]);
        } else if (count <= 20) {
            code = MoreCard(word, ext);
        } else {
            code = MoreCard1(word, ext, tail);
        }
    }
    if (code <= 0) return -1;
    // The key is set before the bomb test, so a result of -2 still carries it.
    key = found;
    if (IsBombCode(code) && bombsAllowed <= 0) return -2;
    return code;
}

// 3-4-4-4-5 becomes 4-4-4-3-5 and returns 3. A value out of range gives 0 and leaves the list as
// it was.
int SRJudgeCard::SortByMaxCount(char* values, int count) {
    if (values == nullptr || count <= 0 || count > kMaxCards) return 0;
    int times[kMaxValue + 1] = {};
    for (int i = 0; i < count; ++i) {
        if (values[i] < 0 || values[i] > kMaxValue) return 0;
        ++times[static_cast<int>(values[i])];
    }
    int largest = 0;
    int filled = 0;
    // Each round uses up one value, and there are only 31 possible values, so the round limit is
    // just a guard.
    for (int round = 0; filled < count; ++round) {
        if (round > kMaxRounds) {
            Log("[Error] SortByMaxCount loop ");
            break;
        }
        int best = 0;
        for (int v = 1; v <= kMaxValue; ++v) {
            // The strict comparison lets the lower value win a tie, which keeps equally large
            // groups ascending, as GetCardType and the relation word need for runs.
            if (times[v] > times[best]) best = v;
        }
        if (round == 0) largest = times[best];
        for (int k = 0; k < times[best]; ++k) values[filled++] = static_cast<char>(best);
        times[best] = 0;
    }
    return largest;
}

// 3-3-3-4-4-4-6-6-6-6 has two triples and a four that counts as two pairs, so it gives 98 with key
// 4. `key` is written only on success.
int SRJudgeCard::CheckMashRule(const char* values, int count, int& key) {
    if (values == nullptr || count <= 5 || count > kMaxCards || count % 5 != 0) return 0;
    int times[kMaxValue + 1] = {};
    for (int i = 0; i < count; ++i) {
        if (values[i] < 0 || values[i] > kMaxValue) return 0;
        ++times[static_cast<int>(values[i])];
    }
    // Take out the pairs (a four counts as two), keep the triples in ascending order.
    char triples[kMaxCards];
    int tripleCards = 0;
    int pairs = 0;
    for (int v = 0; v <= kMaxValue; ++v) {
        if (times[v] == 3) {
            for (int k = 0; k < 3; ++k) triples[tripleCards++] = static_cast<char>(v);
        } else if (times[v] % 2 == 0) {
            pairs += times[v] / 2;
        } else {
            // A value held once or five times cannot be split into triples and pairs in this
            // count.
            return 0;
        }
    }
    const int n = tripleCards / 3;
    if (n < 2 || n > 6 || pairs != n) return 0;
    int runKey = 0;
    // Codes from 55 up mean at least two neighbouring triples, so separate ones such as 3-3-3 and
    // 5-5-5 end here.
    if (GetCardType(3, runKey, triples, tripleCards) < 55) return 0;
    key = runKey;
    return 94 + 2 * n;
}

// Expects the order made by SortByMaxCount, with the triples in front and ascending. `key` becomes
// the highest triple and is left alone when the result is 0.
int SRJudgeCard::GetCardType(int groupSize, int& key, const char* values, int count) {
    if (groupSize != 3 || values == nullptr || count <= 0 || count > kMaxCards) return 0;
    Group groups[kMaxCards];
    const int n = SplitGroups(values, count, groups);
    int triples = 0;
    while (triples < n && groups[triples].size == 3) {
        if (triples > 0 && groups[triples].value != groups[triples - 1].value + 1) return 0;
        ++triples;
    }
    if (triples == 0) return 0;
    const int rest = n - triples;
    int code = 0;
    if (rest == 0) {
        // A lone triple gives 48; two to ten neighbouring triples give 55 to 63.
        if (triples == 1) code = 48;
        else if (triples <= 10) code = 53 + triples;
    } else if (rest == triples) {
        for (int g = triples; g < n; ++g) {
            if (groups[g].size != 2) return 0;
        }
        // One triple with a pair gives 50; two to six triples with as many pairs give 98 to 106.
        if (triples == 1) code = 50;
        else if (triples <= 6) code = 94 + 2 * triples;
    }
    if (code != 0) key = groups[triples - 1].value;
    return code;
}

// 3-4-5-6-7 has four relations of 2, so word is 1 + 8 + 32 + 128 + 512 = 681 and the key is 7.
int SRJudgeCard::MakeRelationWord(const char* values, int count, unsigned int& word,
                                  unsigned char& ext, unsigned int& tail) {
    word = 1;
    ext = 0;
    tail = 0;
    if (values == nullptr || count <= 0) return 0;
    if (count > kMaxCards) count = kMaxCards;
    int key = values[0];
    int run = 1;
    int best = 1;
    for (int i = 1; i < count; ++i) {
        unsigned int relation;
        if (values[i] == values[i - 1]) {
            relation = 3;
            ++run;
        } else {
            relation = values[i] == values[i - 1] + 1 ? 2 : 1;
            run = 1;
        }
        // Accepting an equal length moves the key to the later run, so straights and pair runs are
        // ranked by their top value. In 4-4-4-4-7-8 the run of four stays the longest and the key
        // is 4.
        if (run >= best) {
            best = run;
            key = values[i];
        }
        if (i <= 15) {
            // Fifteen relations fill bits 2 to 31 of `word`, and the next four fill the eight bits
            // of `ext`.
            word |= relation << (2 * i);
        } else if (i <= 19) {
            ext = static_cast<unsigned char>(ext | (relation << (2 * (i - 16))));
        } else {
            tail |= relation << (2 * (i - 20));
        }
    }
    return key;
}

// 3-3-4-4 and the jokers 25-25-26-26 have the same relations 3, 2, 3 and so the same word, 1 + 12
// + 32 + 192 = 237. Only the first value tells them apart.
int SRJudgeCard::CheckShapeWord(unsigned int word, char firstValue) {
    int code = SRShapeWordTable::Get().ShortCode(word);
    // The four jokers read like a pair of neighbouring pairs: only with the small joker first.
    if (code == 129 && firstValue != kSmallJoker) return -1;
    return code;
}

int SRJudgeCard::MoreCard(unsigned int word, unsigned char ext) {
    return SRShapeWordTable::Get().LongCode(word, ext);
}

int SRJudgeCard::MoreCard1(unsigned int word, unsigned char ext, unsigned int tail) {
    return SRShapeWordTable::Get().LongerCode(word, ext, tail);
}

int SRJudgeCard::JudgeSendReportCard(const char* values, int count, const int* reportValues,
                                     const int* reportCounts, int reportSize) {
    if (reportSize <= 0) return 0;
    if (values == nullptr || reportValues == nullptr || reportCounts == nullptr) return -1;
    for (int r = 0; r < reportSize; ++r) {
        int value = reportValues[r];
        if (value == 1) value = 14;
        if (value == 2) value = 15;
        // A reported 17 stands for small and big jokers together, so one of each satisfies a count
        // of 2.
        int have = value == 17 ? CountOf(values, count, 16) + CountOf(values, count, 17)
                               : CountOf(values, count, value);
        // The count must match exactly; holding more of a reported value than stated fails too.
        if (have != reportCounts[r]) return -1;
    }
    return 0;
}
