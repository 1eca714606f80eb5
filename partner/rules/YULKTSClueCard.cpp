#include "partner/rules/YULKTSClueCard.h"

#include <cstddef>
#include <utility>

#include "partner/rules/SRJudgeCard.h"

namespace {

constexpr int kTwo = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;
constexpr int kTopRun = 14;  // runs end at the ace
constexpr int kMostCandidateCards = 26;  // the judge takes no longer play (a run of 13 pairs)

// Shape code of a whole bucket played as one group.
int CodeByCount(int count) {
    switch (count) {
        case 1: return 1;
        case 2: return 32;
        case 3: return 48;
        default: return count >= 4 && count <= 8 ? 108 + count : 0;
    }
}

int LowestBit(unsigned m) { return __builtin_ctz(m); }

// Order value of each card of the two decks by card number; 0 for the numbers 0..59 that are
// no card of the decks (the jokers' places in rows 1..3).
struct DeckValues {
    unsigned char m_aValue[60] = {};
};

DeckValues MakeDeckValues() {
    DeckValues t;
    for (int c = 0; c < 60; ++c)
        if (SRJudgeCard::IsCardInDecks(c)) t.m_aValue[c] = static_cast<unsigned char>(SRJudgeCard::CheckCardValue(c));
    return t;
}

const DeckValues g_DeckValues = MakeDeckValues();

// Order value of a card of the decks, 0 for any other number.
int DeckValue(int c) { return static_cast<unsigned>(c) < 60u ? g_DeckValues.m_aValue[c] : 0; }

}  // namespace

bool BombCompare(const VaildHand& a, const VaildHand& b) {
    if (a.m_iCode != b.m_iCode) return a.m_iCode < b.m_iCode;
    if (a.m_iJokers != b.m_iJokers) return a.m_iJokers < b.m_iJokers;
    return a.m_iValue < b.m_iValue;
}

// A candidate is put together card by card in a fixed buffer, then offered: it is taken when it
// is a play that beats the shape to beat (any play on a free lead). `code` and `value` are the
// hint engine's own rating of it.
class YULKTSClueCard::Answer {
public:
    explicit Answer(const CardShape& toBeat) : m_toBeat(toBeat) {}

    void Start() { m_iCount = 0; }
    void Add(const int* cards, int count) {
        for (int i = 0; i < count; ++i) {
            if (m_iCount < kMostCandidateCards) m_aiCards[m_iCount] = cards[i];
            ++m_iCount;
        }
    }
    bool Offer(int code, int value) {
        if (m_iCount > kMostCandidateCards) return false;  // longer than any play
        CardShape judged;
        if (!SRJudgeCard::JudgeCardShapeTS(m_aiCards, m_iCount, &judged)) return false;
        if (m_toBeat.m_iCode > 0 && SRJudgeCard::CompareCardShape(&judged, &m_toBeat) < 1) return false;
        m_vcCards.assign(m_aiCards, m_aiCards + m_iCount);
        m_shape = {code, value};
        return true;
    }

    CardShape m_toBeat;
    std::vector<int> m_vcCards;
    CardShape m_shape{0, 0};

private:
    int m_aiCards[kMostCandidateCards] = {};
    int m_iCount = 0;
};

void YULKTSClueCard::Reset() {
    m_vcByValue.clear();
    for (int& start : m_aiStart) start = 0;
    for (unsigned& values : m_auValuesOfSize) values = 0;
    m_iCardCount = 0;
    m_iBombs = 0;
    m_vcBomb.clear();
    m_bBombListMade = true;
}


void YULKTSClueCard::AnalyzeCards(const std::vector<int>& hand) {
    m_iCardCount = static_cast<int>(hand.size());
    // Counting sort by order value, hand order kept within a value.
    // Value 0 collects the numbers that are no card of the decks; they are left out.
    int counts[kBuckets] = {};
    for (int c : hand) ++counts[DeckValue(c)];
    counts[0] = 0;
    m_aiStart[0] = 0;
    for (int v = 0; v < kBuckets; ++v) m_aiStart[v + 1] = m_aiStart[v] + counts[v];
    m_vcByValue.resize(static_cast<size_t>(m_aiStart[kBuckets]));
    int next[kBuckets];
    for (int v = 0; v < kBuckets; ++v) next[v] = m_aiStart[v];
    for (int c : hand) {
        const int v = DeckValue(c);
        if (v != 0) m_vcByValue[static_cast<size_t>(next[v]++)] = c;
    }
    for (unsigned& values : m_auValuesOfSize) values = 0;
    for (int v = 0; v < kBuckets; ++v)
        if (counts[v] >= 1 && counts[v] <= 3) m_auValuesOfSize[counts[v]] |= 1u << v;

    // The natural bombs, then the bombs the jokers make as wild cards with a group of one
    // value (k of them added), then bomb order.
    m_iBombs = 0;
    auto add = [this](int code, int jokers, int value, int bucket) { m_aBomb[m_iBombs++] = {code, jokers, value, bucket}; };
    for (int v = 0; v < kBuckets; ++v)
        if (BucketSize(v) >= 4) add(108 + BucketSize(v), 0, v, v);
    const int c = JokerCount();
    if (c == 4) {
        add(116, 4, kBigJoker, -1);
    } else if (c >= 1 && c <= 3) {
        auto addWithJokers = [&](int value, int from) {
            for (int k = from; k <= c; ++k) add(108 + BucketSize(value) + k, k, value, value);
        };
        for (int v = 0; v < kBuckets; ++v)
            if (BucketSize(v) >= 4) addWithJokers(v, 1);
        for (int v = 0; v < kBuckets; ++v)
            if (BucketSize(v) == 3) addWithJokers(v, 1);
        for (int v = 0; v < kBuckets && v <= kTwo; ++v)
            if (BucketSize(v) == 2) addWithJokers(v, 2);
        if (c == 3) {
            for (int v = 0; v < kBuckets && v <= kTwo; ++v)
                if (BucketSize(v) == 1) addWithJokers(v, 3);
        }
    }
    // Insertion sort: no two bombs share code, jokers and value, so this is the stable order.
    for (int i = 1; i < m_iBombs; ++i) {
        BombRef b = m_aBomb[i];
        int j = i;
        for (; j > 0; --j) {
            const BombRef& a = m_aBomb[j - 1];
            bool before = b.m_iCode != a.m_iCode ? b.m_iCode < a.m_iCode
                          : b.m_iJokers != a.m_iJokers ? b.m_iJokers < a.m_iJokers
                                                       : b.m_iValue < a.m_iValue;
            if (!before) break;
            m_aBomb[j] = a;
        }
        m_aBomb[j] = b;
    }
    m_bBombListMade = false;
}

const std::vector<VaildHand>& YULKTSClueCard::GetBombs() const {
    if (!m_bBombListMade) {
        m_vcBomb.clear();
        for (int i = 0; i < m_iBombs; ++i) {
            const BombRef& b = m_aBomb[i];
            std::vector<int> cards;
            if (b.m_iBucket >= 0) cards.assign(Bucket(b.m_iBucket), Bucket(b.m_iBucket) + BucketSize(b.m_iBucket));
            cards.insert(cards.end(), Jokers(), Jokers() + b.m_iJokers);
            m_vcBomb.emplace_back(b.m_iCode, b.m_iValue, b.m_iJokers, std::move(cards));
        }
        m_bBombListMade = true;
    }
    return m_vcBomb;
}

bool YULKTSClueCard::OfferBomb(const BombRef& b, Answer& answer) const {
    answer.Start();
    if (b.m_iBucket >= 0) answer.Add(Bucket(b.m_iBucket), BucketSize(b.m_iBucket));
    answer.Add(Jokers(), b.m_iJokers);
    return answer.Offer(b.m_iCode, b.m_iValue);
}

bool YULKTSClueCard::SmallestBomb(Answer& answer) const {
    for (int i = 0; i < m_iBombs; ++i)
        if (OfferBomb(m_aBomb[i], answer)) return true;
    return false;
}

bool YULKTSClueCard::AnswerFreeLead(Answer& answer) const {
    for (int v = 3; v < kBuckets; ++v) {
        const int size = BucketSize(v);
        if (size == 0 || size > 3) continue;
        const int count = v >= kSmallJoker ? 1 : size;
        answer.Start();
        answer.Add(Bucket(v), count);
        if (answer.Offer(CodeByCount(count), v)) return true;
    }
    for (int v = 0; v < kBuckets; ++v) {
        const int code = CodeByCount(BucketSize(v));
        if (code == 0) continue;
        answer.Start();
        answer.Add(Bucket(v), BucketSize(v));
        if (answer.Offer(code, v)) return true;
    }
    return false;
}

bool YULKTSClueCard::AnswerSingle(const CardShape& shape, Answer& answer) const {
    const unsigned above = ~0u << (shape.m_iKey + 1);
    for (int size = 1; size <= 3; ++size) {
        for (unsigned values = ValuesOfSize(size) & above; values != 0; values &= values - 1) {
            const int v = LowestBit(values);
            answer.Start();
            answer.Add(Bucket(v), 1);
            if (answer.Offer(1, v)) return true;
        }
    }
    return SmallestBomb(answer);
}

bool YULKTSClueCard::AnswerPair(const CardShape& shape, Answer& answer) const {
    const unsigned above = ~0u << (shape.m_iKey + 1);
    const unsigned plain = (1u << kSmallJoker) - 1;
    for (unsigned values = ValuesOfSize(2) & above & plain; values != 0; values &= values - 1) {
        const int v = LowestBit(values);
        answer.Start();
        answer.Add(Bucket(v), 2);
        if (answer.Offer(32, v)) return true;
    }
    for (unsigned values = ValuesOfSize(3) & above; values != 0; values &= values - 1) {
        const int v = LowestBit(values);
        answer.Start();
        answer.Add(Bucket(v), 2);
        if (answer.Offer(32, v)) return true;
    }
    if (SmallestBomb(answer)) return true;
    if (JokerCount() == 0) return false;
    for (unsigned values = ValuesOfSize(1) & above & plain; values != 0; values &= values - 1) {
        const int v = LowestBit(values);
        answer.Start();
        answer.Add(Bucket(v), 1);
        answer.Add(Jokers(), 1);
        if (answer.Offer(32, v)) return true;
    }
    return false;
}

bool YULKTSClueCard::AnswerTriple(const CardShape& shape, Answer& answer) const {
    const unsigned above = ~0u << (shape.m_iKey + 1);
    const unsigned plain = (1u << kSmallJoker) - 1;
    for (unsigned values = ValuesOfSize(3) & above; values != 0; values &= values - 1) {
        const int v = LowestBit(values);
        answer.Start();
        answer.Add(Bucket(v), 3);
        if (answer.Offer(48, v)) return true;
    }
    if (SmallestBomb(answer)) return true;
    // A pair with one joker, then a single with two.
    for (int k = 1; k <= 2 && k <= JokerCount(); ++k) {
        for (unsigned values = ValuesOfSize(3 - k) & above & plain; values != 0; values &= values - 1) {
            const int v = LowestBit(values);
            answer.Start();
            answer.Add(Bucket(v), 3 - k);
            answer.Add(Jokers(), k);
            if (answer.Offer(48, v)) return true;
        }
    }
    return false;
}

bool YULKTSClueCard::AnswerBomb(const CardShape& shape, Answer& answer) const {
    for (int i = 0; i < m_iBombs; ++i) {
        const BombRef& b = m_aBomb[i];
        bool higher = b.m_iCode > shape.m_iCode || (b.m_iCode == shape.m_iCode && b.m_iValue > shape.m_iKey);
        if (higher && OfferBomb(b, answer)) return true;
    }
    return false;
}

// Straights (one card per value) and pair runs (two per value) above the key of the same
// length: natural cards first, then with jokers filling the gaps; else the smallest bomb.
bool YULKTSClueCard::AnswerRun(const CardShape& shape, int perBucket, Answer& answer) const {
    const int code = shape.m_iCode;
    const int length = perBucket == 1 ? code - 16 : code - 32;
    const int key = shape.m_iKey;
    if (key > 13) return SmallestBomb(answer);
    const int first = key - length + 2;  // one above the lowest value of the play to beat
    if (first <= 3) return false;
    const int jokers = JokerCount();
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && jokers == 0) break;
        for (int s = first; s + length - 1 <= kTopRun; ++s) {
            answer.Start();
            int used = 0;
            bool complete = true;
            for (int v = s; v < s + length && complete; ++v) {
                const int size = BucketSize(v);
                if (size >= perBucket) {
                    answer.Add(Bucket(v), perBucket);
                } else if (pass == 1 && used + perBucket - size <= jokers) {
                    answer.Add(Bucket(v), size);
                    answer.Add(Jokers() + used, perBucket - size);
                    used += perBucket - size;
                } else {
                    complete = false;
                }
            }
            if (complete && answer.Offer(code, s + length - 1)) return true;
        }
    }
    return SmallestBomb(answer);
}

std::vector<int> YULKTSClueCard::ClueCardsTS(const std::vector<int>& hand, CardShape& shape) {
    // Keys are order values; a key beyond them comes from no judged play (and the start of a
    // run computed from it would overflow).
    if (shape.m_iKey < 0 || shape.m_iKey > kBigJoker) {
        shape = {0, 0};
        return {};
    }
    if (static_cast<int>(hand.size()) != m_iCardCount) AnalyzeCards(hand);
    Answer answer(shape);
    const int code = shape.m_iCode;
    bool found = false;
    if (code == 0) {
        found = AnswerFreeLead(answer);
    } else if (code == 1) {
        found = AnswerSingle(shape, answer);
    } else if (code == 32) {
        found = AnswerPair(shape, answer);
    } else if (code == 48) {
        found = AnswerTriple(shape, answer);
    } else if (code >= 112 && code <= 116) {
        found = AnswerBomb(shape, answer);
    } else if (code >= 21 && code <= 29) {
        found = AnswerRun(shape, 1, answer);
    } else if (code >= 35 && code <= 45) {
        found = AnswerRun(shape, 2, answer);
    }
    if (!found) {
        shape = {0, 0};
        return {};
    }
    shape = answer.m_shape;
    return std::move(answer.m_vcCards);
}

std::set<int> YULKTSClueCard::GetAllCardsType(int code) const {
    std::set<int> out;
    auto addBucket = [&](int v) { out.insert(Bucket(v), Bucket(v) + BucketSize(v)); };
    if (code == 1 || code == 32 || code == 48) {
        for (unsigned values = ValuesOfSize(code == 1 ? 1 : code == 32 ? 2 : 3); values != 0; values &= values - 1)
            addBucket(LowestBit(values));
    } else if (code == 112) {
        bool jokerBombTaken = false;
        for (int i = 0; i < m_iBombs; ++i) {
            const BombRef& b = m_aBomb[i];
            if (b.m_iJokers != 0) {
                if (jokerBombTaken) continue;
                jokerBombTaken = true;
            }
            if (b.m_iBucket >= 0) addBucket(b.m_iBucket);
            out.insert(Jokers(), Jokers() + b.m_iJokers);
        }
    }
    return out;
}
