#pragma once

#include <set>
#include <vector>

#include "partner/rules/CardShape.h"

// One candidate group of the hint engine: its shape code, its order value, how many jokers were
// added to it (0 for a natural group) and its card numbers. Moved, never copied.
struct VaildHand {
    int m_iCode = 0;
    int m_iValue = 0;
    int m_iJokers = 0;
    std::vector<int> m_vcCards;

    VaildHand() = default;
    VaildHand(int code, int value, int jokers, std::vector<int> cards)
        : m_iCode(code), m_iValue(value), m_iJokers(jokers), m_vcCards(std::move(cards)) {}
    VaildHand(VaildHand&&) = default;
    VaildHand& operator=(VaildHand&&) = default;
    VaildHand(const VaildHand&) = delete;
    VaildHand& operator=(const VaildHand&) = delete;
};

// Bomb order of the hints: smaller code first, then fewer jokers, then lower value.
bool BombCompare(const VaildHand& a, const VaildHand& b);

// The partner game's hint engine. It sorts a hand into candidate groups once (singles, pairs,
// triples, and bombs including those made with jokers) and answers, one press at a time, which
// cards beat a shape; each answer becomes the shape the next press must beat. The own hand keeps
// one instance per table visit; engine thread only.
//
// The analysis is one counting pass: the hand's cards grouped by order value (hand order within
// a value) and the bombs as short descriptions in bomb order; a candidate is put together from
// them in a fixed buffer only when it is offered. Every answer is checked with JudgeCardShapeTS
// and CompareCardShape against the shape passed in, so a hint is always a play the play button
// accepts. The lists rate the four jokers as code 116, value 17 (the judge rates them 115): they
// sort after every eight-card bomb, and they are offered only where the judge's 115 wins (never
// against an eight-card bomb).
class YULKTSClueCard {
public:
    // Buckets the hand by order value and builds the candidate lists. Cards outside the two
    // decks are left out (they can never be played).
    void AnalyzeCards(const std::vector<int>& hand);
    // The cards that beat `shape` (code 0: a free lead), analysing first when the hand size is
    // not the one last analysed; `shape` becomes the answer's shape, or code 0 and key 0 (with
    // an empty answer) when nothing beats it, and also for a shape no judged play has (a key
    // outside the order values 0..17, a code the engine does not answer). Call Reset for a new
    // hand of the same size.
    std::vector<int> ClueCardsTS(const std::vector<int>& hand, CardShape& shape);
    // Card numbers of the candidates of a kind: 1 singles, 32 pairs, 48 triples, 112 the natural
    // bombs and the first joker bomb; any other code nothing.
    std::set<int> GetAllCardsType(int code) const;
    void Reset();

    // The bombs in bomb order (written out from the analysis on the first call after it).
    const std::vector<VaildHand>& GetBombs() const;
    int GetAnalysedCount() const { return m_iCardCount; }

    static constexpr int kBuckets = 18;  // order values 0..17 (3..17 are used)

private:
    // A bomb of the lists: the cards of bucket m_iBucket (none for -1) and the first
    // m_iJokers jokers (the small-joker bucket, then the big-joker bucket).
    struct BombRef {
        int m_iCode;
        int m_iJokers;
        int m_iValue;
        int m_iBucket;
    };
    // At most four bombs per value: a natural one with one, two or three jokers added.
    static constexpr int kMostBombs = 4 * kBuckets + 1;

    class Answer;  // the first candidate the judge accepts against the shape to beat
    bool AnswerSingle(const CardShape& shape, Answer& answer) const;
    bool AnswerPair(const CardShape& shape, Answer& answer) const;
    bool AnswerTriple(const CardShape& shape, Answer& answer) const;
    bool AnswerBomb(const CardShape& shape, Answer& answer) const;
    bool AnswerRun(const CardShape& shape, int perBucket, Answer& answer) const;
    bool AnswerFreeLead(Answer& answer) const;
    bool SmallestBomb(Answer& answer) const;
    bool OfferBomb(const BombRef& bomb, Answer& answer) const;

    int BucketSize(int value) const { return m_aiStart[value + 1] - m_aiStart[value]; }
    const int* Bucket(int value) const { return m_vcByValue.data() + m_aiStart[value]; }
    // Values (bit v) whose bucket holds exactly `size` cards, size 1..3.
    unsigned ValuesOfSize(int size) const { return m_auValuesOfSize[size]; }
    int JokerCount() const { return m_aiStart[kBuckets] - m_aiStart[16]; }
    const int* Jokers() const { return Bucket(16); }

    std::vector<int> m_vcByValue;      // the cards of the decks grouped by order value
    int m_aiStart[kBuckets + 1] = {};  // bucket v: m_vcByValue[m_aiStart[v] .. m_aiStart[v + 1])
    int m_iCardCount = 0;
    unsigned m_auValuesOfSize[4] = {};
    BombRef m_aBomb[kMostBombs] = {};
    int m_iBombs = 0;
    mutable std::vector<VaildHand> m_vcBomb;  // GetBombs' list
    mutable bool m_bBombListMade = false;
};
