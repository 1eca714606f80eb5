#include "ddz/rules/SanRenSearchCard.h"

#include "ddz/rules/RulesLog.h"

#include <initializer_list>

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr char kSmallJoker = 25;
constexpr char kBigJoker = 26;

using ValueList = SanRenSearchCard::ValueList;

// Appends `value` `times` times to the play in `out` of `count` cards; returns the new count.
int Put(char* out, int count, char value, int times) {
    for (int i = 0; i < times && count < kMaxPlayCards; ++i) out[count++] = value;
    return count;
}

// The lowest value of `list` above `key`, 0 when there is none.
char LowestAbove(const ValueList& list, int key) {
    for (int i = 0; i < list.m_iCount; ++i)
        if (list.m_szValue[i] > key) return list.m_szValue[i];
    return 0;
}

// The lowest value of `list` other than `except`, 0 when there is none.
char LowestOther(const ValueList& list, char except) {
    for (int i = 0; i < list.m_iCount; ++i)
        if (list.m_szValue[i] != except) return list.m_szValue[i];
    return 0;
}

// The first of `lists` (in order) that holds a value above `key` gives its lowest such value.
template <int N>
char LowestAboveInFirst(const ValueList* const (&lists)[N], int key) {
    for (const ValueList* list : lists)
        if (char v = LowestAbove(*list, key)) return v;
    return 0;
}

template <int N>
char LowestOtherInFirst(const ValueList* const (&lists)[N], char except) {
    for (const ValueList* list : lists)
        if (char v = LowestOther(*list, except)) return v;
    return 0;
}

// Index in `list` (one entry per value, ascending) of the first run of `n` consecutive values
// that starts above `key - n + 1`, so that its highest value is above `key`; -1 for none.
int FindRun(const ValueList& list, int n, int key) {
    if (n < 1) return -1;
    for (int start = 0; start + n <= list.m_iCount; ++start) {
        if (list.m_szValue[start] <= key - n + 1) continue;
        int len = 1;
        while (len < n && list.m_szValue[start + len] == list.m_szValue[start] + len) ++len;
        if (len == n) return start;
    }
    return -1;
}

// Writes the run of `n` values from `start`, each `times` times; returns the card count.
int PutRun(char* out, const ValueList& list, int start, int n, int times) {
    int count = 0;
    for (int i = 0; i < n; ++i) count = Put(out, count, list.m_szValue[start + i], times);
    return count;
}

int SearchRun(char* out, const ValueList& list, int n, int times, int key) {
    int start = FindRun(list, n, key);
    return start < 0 ? 0 : PutRun(out, list, start, n, times);
}

}  // namespace

bool ValueList::Contains(char value) const {
    for (int i = 0; i < m_iCount; ++i)
        if (m_szValue[i] == value) return true;
    return false;
}

void ValueList::Remove(char value) {
    int kept = 0;
    for (int i = 0; i < m_iCount; ++i)
        if (m_szValue[i] != value) m_szValue[kept++] = m_szValue[i];
    m_iCount = kept;
}

void ValueList::Sort() {
    for (int i = 1; i < m_iCount; ++i) {
        char v = m_szValue[i];
        int j = i;
        for (; j > 0 && m_szValue[j - 1] > v; --j) m_szValue[j] = m_szValue[j - 1];
        m_szValue[j] = v;
    }
}

void SanRenSearchCard::ValueSwitchIn(char& value) {
    int face = static_cast<unsigned char>(value) & 0x1F;
    switch (face) {
    case 1: value = 14; break;
    case 2: value = 20; break;
    case 16: value = kSmallJoker; break;
    case 17: value = kBigJoker; break;
    default: value = face >= 3 && face <= 13 ? static_cast<char>(face) : 0; break;
    }
}

void SanRenSearchCard::ValueSwitchOut(char& value) {
    switch (value) {
    case 20: value = 15; break;
    case kSmallJoker: value = 16; break;
    case kBigJoker: value = 17; break;
    default: break;
    }
}

void SanRenSearchCard::AnalyseHandCard(const char* hand) {
    m_Single = m_Pair = m_Triad = m_Four = m_Rocket = ValueList();
    m_Distinct = m_AtLeastTwo = m_AtLeastThree = ValueList();

    ValueList sorted;
    for (int i = 0; i < kMaxPlayCards; ++i) {
        char v = hand[i];
        ValueSwitchIn(v);
        sorted.Add(v);
        if (v != 0 && !m_Distinct.Contains(v)) m_Distinct.Add(v);
    }
    m_Distinct.Sort();
    sorted.Sort();  // empty slots first
    char* copy = sorted.m_szValue;
    if (copy[kMaxPlayCards - 2] == kSmallJoker && copy[kMaxPlayCards - 1] == kBigJoker) {
        m_Rocket.Add(kSmallJoker);
        m_Rocket.Add(kBigJoker);
    }

    // Fours first, then triples, then pairs: each group found is moved out of the copy.
    ValueList* groups[5] = {nullptr, nullptr, &m_Pair, &m_Triad, &m_Four};
    for (int k = 4; k >= 2; --k) {
        int same = 1;
        for (int i = 1; i < kMaxPlayCards; ++i) {
            same = copy[i] != 0 && copy[i] == copy[i - 1] ? same + 1 : 1;
            if (same != k) continue;
            for (int j = i - k + 1; j <= i; ++j) {
                groups[k]->Add(copy[j]);
                copy[j] = 0;
            }
            same = 1;
        }
    }
    for (int i = 0; i < kMaxPlayCards; ++i)
        if (copy[i] != 0) m_Single.Add(copy[i]);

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

int SanRenSearchCard::GetLegalCard(const char* hand, char* out, int type, int key) {
    if (!hand || !out) return 0;
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (type <= 0) {
        RulesLog("error input iNowType=%d\n", type);
        return 0;
    }
    m_iNowType = type;
    m_iNowKey = key;
    AnalyseHandCard(hand);

    char play[kMaxPlayCards] = {};
    int count = 0;
    if (type == kShapeSingle)
        count = SearchSingleCard(play);
    else if (type == kShapePair)
        count = SearchPairCard(play);
    else if (type == kShapeTriple)
        count = SearchTriadCard(play);
    else if (type == kShapeTripleOne)
        count = SearchTriadSingleCard(play);
    else if (type == kShapeTriplePair)
        count = SearchTriadPairCard(play);
    else if (type >= 21 && type <= 28)
        count = SearchSingleSequence(play);
    else if (type >= 35 && type <= 42)
        count = SearchPairSequence(play);
    else if (type >= 59 && type <= 63)
        count = SearchTriadSequence(play);
    else if (type == kShapeFourTwoSingles || type == kShapeFourTwoPairs)
        count = SearchQuatSequence(play);
    else if (type >= kShapePlaneTwoSingles && type <= kShapePlaneFiveSingles)
        count = SearchPlane(play);
    else if (type == kShapeBomb)
        count = SearchBomb(play);
    if (count == 0) count = SearchFallback(play);

    for (int i = 0; i < count; ++i) {
        ValueSwitchOut(play[i]);
        out[i] = play[i];
    }
    return count;
}

int SanRenSearchCard::SearchSingleCard(char* out) const {
    const ValueList* const from[] = {&m_Single, &m_Pair, &m_Triad, &m_Four};
    char v = LowestAboveInFirst(from, m_iNowKey);
    return v ? Put(out, 0, v, 1) : 0;
}

int SanRenSearchCard::SearchPairCard(char* out) const {
    const ValueList* const from[] = {&m_Pair, &m_Triad, &m_Four};
    char v = LowestAboveInFirst(from, m_iNowKey);
    return v ? Put(out, 0, v, 2) : 0;
}

int SanRenSearchCard::SearchTriadCard(char* out) const {
    const ValueList* const from[] = {&m_Triad, &m_Four};
    char v = LowestAboveInFirst(from, m_iNowKey);
    return v ? Put(out, 0, v, 3) : 0;
}

int SanRenSearchCard::SearchTriadSingleCard(char* out) const {
    if (SearchTriadCard(out) == 0) return 0;
    const ValueList* const from[] = {&m_Single, &m_Pair, &m_Triad, &m_Four, &m_Rocket};
    char kicker = LowestOtherInFirst(from, out[0]);
    return kicker ? Put(out, 3, kicker, 1) : 0;
}

int SanRenSearchCard::SearchTriadPairCard(char* out) const {
    if (SearchTriadCard(out) == 0) return 0;
    const ValueList* const from[] = {&m_Pair, &m_Triad, &m_Four};
    char pair = LowestOtherInFirst(from, out[0]);
    return pair ? Put(out, 3, pair, 2) : 0;
}

int SanRenSearchCard::SearchSingleSequence(char* out) const {
    return SearchRun(out, m_Distinct, m_iNowType - kShapeStraightBase, 1, m_iNowKey);
}

int SanRenSearchCard::SearchPairSequence(char* out) const {
    return SearchRun(out, m_AtLeastTwo, m_iNowType - kShapePair, 2, m_iNowKey);
}

int SanRenSearchCard::SearchTriadSequence(char* out) const {
    return SearchRun(out, m_AtLeastThree, m_iNowType - kShapeTripleStraightBase, 3, m_iNowKey);
}

int SanRenSearchCard::SearchQuatSequence(char* out) const {
    bool pairs = m_iNowType == kShapeFourTwoPairs;
    ValueList wings = pairs ? m_AtLeastTwo : m_Distinct;
    for (int i = 0; i < m_Four.m_iCount; ++i) wings.Remove(m_Four.m_szValue[i]);
    if (!pairs) {
        wings.Remove(kSmallJoker);
        wings.Remove(kBigJoker);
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

int SanRenSearchCard::SearchPlane(char* out) const {
    static const int kTriples[] = {2, 2, 3, 3, 4, 4, 5};  // codes 96..102
    int index = m_iNowType - kShapePlaneTwoSingles;
    if (index < 0 || index > 6) return 0;
    int n = kTriples[index];
    bool pairWings = index % 2 == 1;  // 97, 99, 101
    int start = FindRun(m_AtLeastThree, n, m_iNowKey);
    if (start < 0) return 0;
    ValueList wings = pairWings ? m_AtLeastTwo : m_Distinct;
    for (int i = 0; i < n; ++i) wings.Remove(m_AtLeastThree.m_szValue[start + i]);
    if (wings.m_iCount < n) return 0;
    int count = PutRun(out, m_AtLeastThree, start, n, 3);
    for (int i = 0; i < n; ++i) count = Put(out, count, wings.m_szValue[i], pairWings ? 2 : 1);
    return count;
}

int SanRenSearchCard::SearchBomb(char* out) const {
    char four = LowestAbove(m_Four, m_iNowKey);
    return four ? Put(out, 0, four, 4) : 0;
}

int SanRenSearchCard::SearchFallback(char* out) const {
    if (m_iNowType == kShapeRocket) return 0;
    if (m_iNowType != kShapeBomb && m_Four.m_iCount >= 4) return Put(out, 0, m_Four.m_szValue[0], 4);
    if (m_Rocket.m_iCount != 2) return 0;
    return Put(out, Put(out, 0, kSmallJoker, 1), kBigJoker, 1);
}

}  // namespace ns_ddz_Zuqhimvelo
