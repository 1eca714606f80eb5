#include "partner/rules/SRShapeWordTable.h"

#include <algorithm>
#include <functional>

#include "partner/rules/SRJudgeCard.h"

namespace {

// Judge values after the joker switch: three..ace, the two, the small and the big joker.
const std::vector<char> kValues = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 25, 26};
constexpr char kSmallJoker = 25;
constexpr char kBigJoker = 26;
constexpr int kMaxWingCopies = 2;  // a wing card value may repeat once, never form a triple

int CopiesInDecks(char v) { return v == kSmallJoker || v == kBigJoker ? 2 : 8; }

std::vector<char> Group(char value, int size) { return std::vector<char>(size, value); }

// `groups` runs of `size` equal values, from `start` upwards.
std::vector<char> Run(int start, int groups, int size) {
    std::vector<char> out;
    for (int g = 0; g < groups; ++g) {
        std::vector<char> part = Group(static_cast<char>(start + g), size);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Calls `emit` with every multiset of `count` wing values drawn from `pool` in ascending order,
// each value used up to `maxCopies` times, each use adding `size` cards.
void ForEachWings(const std::vector<char>& pool, int count, int size, int maxCopies,
                  const std::function<void(const std::vector<char>&)>& emit) {
    std::vector<char> wings;
    std::function<void(size_t, int)> pick = [&](size_t from, int left) {
        if (left == 0) {
            emit(wings);
            return;
        }
        for (size_t i = from; i < pool.size(); ++i) {
            int uses = std::min(maxCopies, left);
            if (size * uses > CopiesInDecks(pool[i])) uses = CopiesInDecks(pool[i]) / size;
            for (int u = 1; u <= uses; ++u) {
                wings.insert(wings.end(), static_cast<size_t>(size * u), pool[i]);
                pick(i + 1, left - u);
                wings.resize(wings.size() - static_cast<size_t>(size * u));
            }
        }
    };
    pick(0, count);
}

std::vector<char> PoolWithout(const std::vector<char>& used) {
    std::vector<char> pool;
    for (char v : kValues) {
        if (std::find(used.begin(), used.end(), v) == used.end()) pool.push_back(v);
    }
    return pool;
}

}  // namespace

const SRShapeWordTable& SRShapeWordTable::Get() {
    static const SRShapeWordTable table;
    return table;
}

SRShapeWordTable::SRShapeWordTable() {
    // Runs are the same relation pattern wherever they start; starting at 1 (a low ace) also
    // gives the thirteen-long runs that need the low ace or the low two.
    for (int len = 5; len <= 13; ++len) AddShape(16 + len, Run(1, len, 1));
    for (int pairs = 3; pairs <= 13; ++pairs) AddShape(32 + pairs, Run(1, pairs, 2));
    for (int triples = 2; triples <= 10; ++triples) AddShape(53 + triples, Run(1, triples, 3));

    for (char v : kValues) {
        AddShape(1, Group(v, 1));
        AddShape(32, Group(v, 2));
        if (CopiesInDecks(v) < 3) continue;
        AddShape(48, Group(v, 3));
        for (int size = 4; size <= 8; ++size) AddShape(108 + size, Group(v, size));
        // A triple with one card or with a pair of another value.
        for (char w : kValues) {
            if (w == v) continue;
            std::vector<char> one = Group(v, 3);
            one.push_back(w);
            AddShape(49, one);
            one.push_back(w);
            AddShape(50, one);
        }
    }
    AddShape(129, {kSmallJoker, kSmallJoker, kBigJoker, kBigJoker});

    // Planes: n consecutive triples (three..ace) with n single wings (93 + 2n) or n pair wings
    // of distinct values (94 + 2n), wings never repeating a triple's value. The judge's tables
    // hold single wings up to five triples (20 cards) and pair wings up to four (20 cards).
    for (int n = 2; n <= 5; ++n) {
        for (int start = 3; start + n - 1 <= 14; ++start) {
            std::vector<char> body = Run(start, n, 3);
            std::vector<char> pool = PoolWithout(body);
            auto add = [&](int code, const std::vector<char>& wings) {
                std::vector<char> play = body;
                play.insert(play.end(), wings.begin(), wings.end());
                AddShape(code, play);
            };
            ForEachWings(pool, n, 1, kMaxWingCopies,
                         [&](const std::vector<char>& w) { add(93 + 2 * n, w); });
            if (n <= 4) {
                ForEachWings(pool, n, 2, 1, [&](const std::vector<char>& w) { add(94 + 2 * n, w); });
            }
        }
    }
}

void SRShapeWordTable::AddShape(int code, const std::vector<char>& values) {
    std::vector<char> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    AddWord(code, sorted);
    // The judge looks up the regrouped list; the plainly sorted one is kept as well so that a
    // sorted list (pair before triple, say) reads the same.
    std::vector<char> regrouped = sorted;
    SRJudgeCard::SortByMaxCount(regrouped.data(), static_cast<int>(regrouped.size()));
    if (regrouped != sorted) AddWord(code, regrouped);
}

void SRShapeWordTable::AddWord(int code, const std::vector<char>& values) {
    unsigned int word = 0, tail = 0;
    unsigned char ext = 0;
    const int count = static_cast<int>(values.size());
    SRJudgeCard::MakeRelationWord(values.data(), count, word, ext, tail);
    int* slot;
    if (count <= 16) {
        slot = &m_mapShort.emplace(word, code).first->second;
    } else if (count <= 20) {
        slot = &m_mapLong.emplace((static_cast<uint64_t>(word) << 8) | ext, code).first->second;
    } else {
        slot = &m_mapLonger.emplace(std::make_tuple(word, ext, tail), code).first->second;
    }
    if (*slot != code) ++m_iConflicts;
}

int SRShapeWordTable::ShortCode(unsigned int word) const {
    auto it = m_mapShort.find(word);
    return it == m_mapShort.end() ? -1 : it->second;
}

int SRShapeWordTable::LongCode(unsigned int word, unsigned char ext) const {
    auto it = m_mapLong.find((static_cast<uint64_t>(word) << 8) | ext);
    return it == m_mapLong.end() ? -1 : it->second;
}

int SRShapeWordTable::LongerCode(unsigned int word, unsigned char ext, unsigned int tail) const {
    auto it = m_mapLonger.find(std::make_tuple(word, ext, tail));
    return it == m_mapLonger.end() ? -1 : it->second;
}
