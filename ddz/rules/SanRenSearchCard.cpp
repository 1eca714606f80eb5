/*
 * Translates between wire bytes, search-scale values and face values around the search that
 * SanRenHandAnalysis carries out. GetLegalCard stores the type and key, has AnalyseHandCard
 * rebuild the counts and lists, then goes through SearchAnalysed, which converts the play it finds
 * to face values. SearchAnalysed is static and touches no member, so a caller that keeps its own
 * analysis can use it directly. The Search methods at the end read the stored analysis, type and
 * key, so they answer for the last hand searched.
 */
#include "ddz/rules/SanRenSearchCard.h"

#include "ddz/rules/RulesLog.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr char kSmallJoker = 25;
constexpr char kBigJoker = 26;

using ValueList = SanRenSearchCard::ValueList;

}  // namespace

// Only the low five bits count, so 0x21 is read as 1 and becomes 14. The jump from ace 14 to two
// 20 keeps a run of consecutive values from passing the ace.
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

// Not the inverse of ValueSwitchIn: a two leaves as 15, which ValueSwitchIn would turn into 0.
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
    ValueCounter counter;
    unsigned char copies[kValueSlots] = {};
    for (int i = 0; i < kMaxPlayCards; ++i) {
        char v = hand[i];
        ValueSwitchIn(v);
        counter.Add(BitOf(v));
        ++copies[static_cast<int>(v)];
    }
    m_Analysis.Analyse(counter);

    // The lists, ascending: a value held n times gives n / 4 fours and a group of n % 4.
    ValueList* rest[4] = {nullptr, &m_Single, &m_Pair, &m_Triad};
    // Clearing the lowest set bit on each turn visits the values in ascending order, which keeps
    // every list sorted.
    for (ValueMask values = m_Analysis.m_uDistinct; values != 0; values &= values - 1) {
        char v = static_cast<char>(LowestValue(values));
        int n = copies[static_cast<int>(v)];
        // With n = 7 this adds four entries to m_Four and the remaining three go to m_Triad; with
        // n = 4 nothing remains and rest[0] is null.
        for (int i = 0; i < n / 4 * 4; ++i) m_Four.Add(v);
        if (ValueList* group = rest[n % 4])
            for (int i = 0; i < n % 4; ++i) group->Add(v);
        m_Distinct.Add(v);
        if (n >= 2) m_AtLeastTwo.Add(v);
        if (n >= 3) m_AtLeastThree.Add(v);
    }
    if (m_Analysis.m_bRocket) {
        m_Rocket.Add(kSmallJoker);
        m_Rocket.Add(kBigJoker);
    }
}

int SanRenSearchCard::SearchAnalysed(const SanRenHandAnalysis& hand, int type, int key, char* out) {
    // Also catches -1, the code the judge gives to a play without a legal shape.
    if (type <= 0) {
        RulesLog("error input iNowType=%d\n", type);
        return 0;
    }
    int count = hand.Search(type, key, out);
    for (int i = 0; i < count; ++i) ValueSwitchOut(out[i]);
    return count;
}

int SanRenSearchCard::GetLegalCard(const char* hand, char* out, int type, int key) {
    if (!hand || !out) return 0;
    // Happens before `hand` is read, so the two buffers must not overlap.
    for (int i = 0; i < 4; ++i) out[i] = 0;
    // Returns before the members change; the call only logs and yields 0.
    if (type <= 0) return SearchAnalysed(m_Analysis, type, key, out);
    m_iNowType = type;
    m_iNowKey = key;
    AnalyseHandCard(hand);
    // The search writes here first, so bytes of `out` beyond the play and the first four keep
    // their contents.
    char play[kMaxPlayCards] = {};
    int count = SearchAnalysed(m_Analysis, type, key, play);
    for (int i = 0; i < count; ++i) out[i] = play[i];
    return count;
}

// Unlike GetLegalCard, this and the searches below leave the play on the search scale, a two being
// 20.
int SanRenSearchCard::SearchSingleCard(char* out) const { return m_Analysis.SearchSingleCard(m_iNowKey, out); }

int SanRenSearchCard::SearchPairCard(char* out) const { return m_Analysis.SearchPairCard(m_iNowKey, out); }

int SanRenSearchCard::SearchTriadCard(char* out) const { return m_Analysis.SearchTriadCard(m_iNowKey, out); }

int SanRenSearchCard::SearchTriadSingleCard(char* out) const { return m_Analysis.SearchTriadSingleCard(m_iNowKey, out); }

int SanRenSearchCard::SearchTriadPairCard(char* out) const { return m_Analysis.SearchTriadPairCard(m_iNowKey, out); }

int SanRenSearchCard::SearchSingleSequence(char* out) const {
    return m_Analysis.SearchSingleSequence(m_iNowType, m_iNowKey, out);
}

int SanRenSearchCard::SearchPairSequence(char* out) const {
    return m_Analysis.SearchPairSequence(m_iNowType, m_iNowKey, out);
}

int SanRenSearchCard::SearchTriadSequence(char* out) const {
    return m_Analysis.SearchTriadSequence(m_iNowType, m_iNowKey, out);
}

int SanRenSearchCard::SearchQuatSequence(char* out) const {
    return m_Analysis.SearchQuatSequence(m_iNowType, m_iNowKey, out);
}

int SanRenSearchCard::SearchPlane(char* out) const { return m_Analysis.SearchPlane(m_iNowType, m_iNowKey, out); }

int SanRenSearchCard::SearchBomb(char* out) const { return m_Analysis.SearchBomb(m_iNowKey, out); }

}  // namespace ns_ddz_Zuqhimvelo
