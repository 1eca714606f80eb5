#pragma once
// The tables of legal pattern words of the shape judge, generated at compile time from the
// group notation of each shape.
//
// A sorted play is written as two bits per card: 01 for the first card, then for every card
// its relation to the card below it: 3 equal, 2 exactly one higher, 1 anything higher. Cards
// 0..15 fill the 32-bit pattern word (card i in bits 2i and 2i+1); cards 16..19 fill the
// extension byte (card 16 in bits 0-1 ... card 19 in bits 6-7). In group notation a play is a
// list of groups of equal values, each joined to the group below it by a step of one value
// ("+") or a larger gap ("/"). The main table holds the words of plays of 1 to 16 cards, the
// long-play table those of 17 to 20 cards (their extension byte is never 0).
//
// Every entry is a constant; the tables are sorted by `key` (extension byte << 32 | word) for
// binary search.
#include <cstdint>

namespace ns_ddz_Zuqhimvelo {
namespace shape_pattern {

constexpr uint32_t kRelFirst = 1;  // the mark of the play's first card
constexpr uint32_t kRelGap = 1;
constexpr uint32_t kRelStep = 2;
constexpr uint32_t kRelSame = 3;

struct Entry {
    uint64_t key = 0;
    int code = 0;
};

constexpr uint64_t MakeKey(uint32_t word, uint32_t extension) {
    return (uint64_t(extension & 0xFF) << 32) | word;
}

// A play in group notation.
struct GroupPlay {
    int size[20] = {};
    bool gapBelow[20] = {};  // group i is joined to group i-1 by a gap (ignored for group 0)
    int groups = 0;
    int cards = 0;

    constexpr void Add(int groupSize, bool gap) {
        size[groups] = groupSize;
        gapBelow[groups] = gap;
        ++groups;
        cards += groupSize;
    }

    constexpr uint64_t Key() const {
        uint32_t word = 0;
        uint32_t extension = 0;
        int card = 0;
        for (int g = 0; g < groups; ++g) {
            for (int c = 0; c < size[g]; ++c, ++card) {
                uint32_t rel = card == 0 ? kRelFirst : c > 0 ? kRelSame : gapBelow[g] ? kRelGap : kRelStep;
                if (card < 16)
                    word |= rel << (2 * card);
                else
                    extension |= rel << (2 * (card - 16));
            }
        }
        return MakeKey(word, extension);
    }
};

constexpr int kMaxEntries = 512;

struct EntryTable {
    Entry entries[kMaxEntries] = {};
    int count = 0;

    constexpr void Add(const GroupPlay& play, int code) {
        entries[count].key = play.Key();
        entries[count].code = code;
        ++count;
    }

    constexpr int CountOf(int code) const {
        int n = 0;
        for (int i = 0; i < count; ++i) n += entries[i].code == code ? 1 : 0;
        return n;
    }
};

constexpr int PopCount(unsigned v) {
    int n = 0;
    for (; v; v &= v - 1) ++n;
    return n;
}

// `groups` groups of `groupSize` cards, each one value above the last.
constexpr void AddRun(EntryTable& table, int code, int groupSize, int groups) {
    GroupPlay play;
    for (int g = 0; g < groups; ++g) play.Add(groupSize, false);
    table.Add(play, code);
}

// With five single wings below a block of five triples, the block starts at 8 at the lowest
// and ends at the ace at the highest, so the wings and the block span at most seven values:
// two gaps at the most among the five lower boundaries. With four wings below, at most three
// of the four lower boundaries can be gaps. The table leaves these 18 placements out.
constexpr bool IsLeftOutFiveTripleWing(int wingsBelow, unsigned gaps) {
    if (wingsBelow == 5) return PopCount(gaps & 0x1F) >= 3;
    if (wingsBelow == 4) return (gaps & 0xF) == 0xF;
    return false;
}

// A block of `blockGroups` groups of `blockSize` cards (each one value above the last) with
// `wings` groups of `wingSize` cards split below and above it in every way; every boundary
// that is not inside the block is either a step or a gap.
constexpr void AddWithWings(EntryTable& table, int code, int blockGroups, int blockSize, int wings,
                            int wingSize) {
    for (int below = 0; below <= wings; ++below) {
        for (unsigned gaps = 0; gaps < (1u << wings); ++gaps) {
            if (code == 102 && IsLeftOutFiveTripleWing(below, gaps)) continue;
            GroupPlay play;
            int boundary = 0;
            auto nextGap = [&](bool first) { return first ? false : ((gaps >> boundary++) & 1u) != 0; };
            for (int w = 0; w < below; ++w) play.Add(wingSize, nextGap(w == 0));
            for (int b = 0; b < blockGroups; ++b) play.Add(blockSize, b == 0 ? nextGap(below == 0) : false);
            for (int w = below; w < wings; ++w) play.Add(wingSize, nextGap(false));
            table.Add(play, code);
        }
    }
}

constexpr EntryTable BuildAllPatterns() {
    EntryTable t;
    AddRun(t, 1, 1, 1);
    for (int n = 5; n <= 12; ++n) AddRun(t, 16 + n, 1, n);
    AddRun(t, 32, 2, 1);
    for (int n = 3; n <= 10; ++n) AddRun(t, 32 + n, 2, n);
    AddRun(t, 48, 3, 1);
    AddWithWings(t, 49, 1, 3, 1, 1);
    AddWithWings(t, 50, 1, 3, 1, 2);
    for (int n = 2; n <= 6; ++n) AddRun(t, 57 + n, 3, n);
    AddWithWings(t, 66, 1, 4, 2, 1);
    AddWithWings(t, 67, 1, 4, 2, 2);
    AddWithWings(t, 96, 2, 3, 2, 1);
    AddWithWings(t, 97, 2, 3, 2, 2);
    AddWithWings(t, 98, 3, 3, 3, 1);
    AddWithWings(t, 99, 3, 3, 3, 2);
    AddWithWings(t, 100, 4, 3, 4, 1);
    AddWithWings(t, 101, 4, 3, 4, 2);
    AddWithWings(t, 102, 5, 3, 5, 1);
    AddRun(t, 112, 4, 1);
    AddRun(t, 113, 1, 2);  // the rocket: two neighbouring values, checked for the jokers
    return t;
}

// The entries of `all` whose plays are long (17+ cards) or not, sorted by key.
constexpr EntryTable SelectSorted(const EntryTable& all, bool longPlays) {
    EntryTable t;
    for (int i = 0; i < all.count; ++i) {
        bool isLong = (all.entries[i].key >> 32) != 0;
        if (isLong != longPlays) continue;
        Entry e = all.entries[i];
        int j = t.count++;
        for (; j > 0 && t.entries[j - 1].key > e.key; --j) t.entries[j] = t.entries[j - 1];
        t.entries[j] = e;
    }
    return t;
}

constexpr bool KeysAreUnique(const EntryTable& t) {
    for (int i = 1; i < t.count; ++i)
        if (t.entries[i - 1].key == t.entries[i].key) return false;
    return true;
}

inline constexpr EntryTable g_AllPatterns = BuildAllPatterns();
inline constexpr EntryTable g_MainPatterns = SelectSorted(g_AllPatterns, false);
inline constexpr EntryTable g_LongPatterns = SelectSorted(g_AllPatterns, true);

static_assert(KeysAreUnique(g_MainPatterns) && KeysAreUnique(g_LongPatterns), "one code per pattern");
static_assert(g_MainPatterns.count == 223 && g_LongPatterns.count == 257, "table sizes");
static_assert(g_AllPatterns.CountOf(102) == 174 && g_AllPatterns.CountOf(100) == 80, "plane placements");

// The shape code of `key` in `table`, -1 when it is not there.
constexpr int Lookup(const EntryTable& table, uint64_t key) {
    int lo = 0;
    int hi = table.count;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (table.entries[mid].key < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < table.count && table.entries[lo].key == key ? table.entries[lo].code : -1;
}

}  // namespace shape_pattern
}  // namespace ns_ddz_Zuqhimvelo
