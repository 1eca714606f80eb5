// The hint engine checked against the form it replaced, kept here as the oracle: buckets of
// card vectors and candidate groups that each own a copy of their cards, every candidate made
// as a new vector. Press by press over whole cycles of every table shape the engine answers,
// on seeded two-deck hands of every size and on hands no table deals (cards outside the decks,
// a third copy, five jokers), with the bomb lists and the group listings compared too.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/YULKTSClueCard.h"
#include "tests/partner/rules/PartnerCards.h"

namespace {

namespace oracle {

// One instance serves one hand through many presses. ClueCardsTS analyses the hand when its size
// differs from the last one and hands the shape to one Answer method; the bomb list and the
// listings read the same stored analysis, so they are empty until a hand has been analysed.
class ClueCard {
public:
    void AnalyzeCards(const std::vector<int>& hand);
    // The shape goes in as the play to beat and comes out as the rating of the answer, so passing
    // it back asks for the next higher one. With no answer it becomes {0, 0}, a free lead, and the
    // following press starts the cycle again.
    std::vector<int> ClueCardsTS(const std::vector<int>& hand, CardShape& shape);
    std::set<int> GetAllCardsType(int code) const;
    void Reset();
    // The reference points into the analysis; the next AnalyzeCards or Reset empties the list
    // behind it.
    const std::vector<VaildHand>& GetBombs() const { return m_vcBomb; }

private:
    class Answer;
    // Each of these tries its candidates in a fixed order and stops at the first one accepted. On
    // true the answer holds the cards and their rating.
    bool AnswerSingle(const CardShape& shape, Answer& answer) const;
    bool AnswerPair(const CardShape& shape, Answer& answer) const;
    bool AnswerTriple(const CardShape& shape, Answer& answer) const;
    bool AnswerBomb(const CardShape& shape, Answer& answer) const;
    bool AnswerRun(const CardShape& shape, int perBucket, Answer& answer) const;
    bool AnswerFreeLead(Answer& answer) const;
    bool SmallestBomb(Answer& answer) const;
    std::vector<int> Jokers() const;

    // Indexed by order value, 0 to 17. Deck cards fill 3 to 17, with the small joker at 16 and the
    // big one at 17.
    std::vector<int> m_vcBucket[18];
    // Size of the whole hand, cards outside the decks included, because it is compared with
    // hand.size() to decide whether the analysis is still current.
    int m_iCardCount = 0;
    // The three group lists ascend by value and can hold jokers too: a lone small joker is a
    // single of value 16, two of them a pair. Code that wants natural groups has to check the
    // value.
    std::vector<VaildHand> m_vcSingle;
    std::vector<VaildHand> m_vcPair;
    std::vector<VaildHand> m_vcThree;
    std::vector<VaildHand> m_vcBomb;
};


constexpr int kBuckets = 18;
constexpr int kTwo = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;
constexpr int kTopRun = 14;  // runs end at the ace

// Shape code of a whole bucket played as one group.
int CodeByCount(size_t count) {
    switch (count) {
        case 1: return 1;
        case 2: return 32;
        case 3: return 48;
        // Four to eight equal cards map to 112 to 116. An empty bucket or one above eight gives 0,
        // no code.
        default: return count >= 4 && count <= 8 ? 108 + static_cast<int>(count) : 0;
    }
}

std::vector<int> WithJokers(const std::vector<int>& cards, const std::vector<int>& jokers, size_t k) {
    // Works on a copy, so the stored group stays as it was. The caller must keep k within
    // jokers.size(), as the range is not checked here.
    std::vector<int> out = cards;
    out.insert(out.end(), jokers.begin(), jokers.begin() + static_cast<long>(k));
    return out;
}


// Collects the result of one request. It keeps its own copy of the shape to beat, while the
// caller's shape is overwritten at the end.
class ClueCard::Answer {
public:
    explicit Answer(const CardShape& toBeat) : m_toBeat(toBeat) {}

    // Takes the candidate when it is a play that beats the shape to beat (any play on a free
    // lead); `code` and `value` are the hint engine's own rating of it.
    bool Offer(std::vector<int> cards, int code, int value) {
        CardShape judged;
        // The rules engine decides whether the cards are a play and whether they beat the target,
        // but the shape kept is the caller's code and value. That rating steers the next press.
        if (!SRJudgeCard::JudgeCardShapeTS(cards, &judged)) return false;
        if (m_toBeat.m_iCode > 0 && SRJudgeCard::CompareCardShape(&judged, &m_toBeat) < 1) return false;
        // Nothing is stored before both checks pass, so a refused candidate leaves the answer
        // untouched.
        m_vcCards = std::move(cards);
        m_shape = {code, value};
        return true;
    }

    CardShape m_toBeat;
    std::vector<int> m_vcCards;
    CardShape m_shape{0, 0};
};

void ClueCard::Reset() {
    for (std::vector<int>& bucket : m_vcBucket) bucket.clear();
    // A count of zero differs from the size of any hand that holds cards, which forces a new
    // analysis on the next request.
    m_iCardCount = 0;
    m_vcSingle.clear();
    m_vcPair.clear();
    m_vcThree.clear();
    m_vcBomb.clear();
}

std::vector<int> ClueCard::Jokers() const {
    // Small jokers come first, so they are spent before big ones wherever jokers stand in for
    // other cards.
    std::vector<int> jokers = m_vcBucket[kSmallJoker];
    jokers.insert(jokers.end(), m_vcBucket[kBigJoker].begin(), m_vcBucket[kBigJoker].end());
    return jokers;
}

void ClueCard::AnalyzeCards(const std::vector<int>& hand) {
    Reset();
    m_iCardCount = static_cast<int>(hand.size());
    for (int c : hand) {
        // The filter has to come before the value lookup: number 60 is no card, yet its order
        // value is 14 and it would be counted as an ace.
        if (SRJudgeCard::IsCardInDecks(c)) m_vcBucket[SRJudgeCard::CheckCardValue(c)].push_back(c);
    }
    for (int v = 0; v < kBuckets; ++v) {
        const std::vector<int>& bucket = m_vcBucket[v];
        switch (bucket.size()) {
            case 0: break;
            case 1: m_vcSingle.emplace_back(1, v, 0, bucket); break;
            case 2: m_vcPair.emplace_back(32, v, 0, bucket); break;
            case 3: m_vcThree.emplace_back(48, v, 0, bucket); break;
            default:
                // Four equal cards make code 112 and each further card adds one. The zero says
                // that no joker helps.
                m_vcBomb.emplace_back(108 + static_cast<int>(bucket.size()), v, 0, bucket);
                break;
        }
    }

    const std::vector<int> jokers = Jokers();
    const size_t c = jokers.size();
    if (c == 4) {
        // All four jokers form a bomb of their own. Value 17 puts it above eight of a kind, which
        // shares code 116 but has a lower value. In this case the jokers are not used as wild
        // cards.
        m_vcBomb.emplace_back(116, kBigJoker, 4, jokers);
    } else if (c >= 1 && c <= 3) {
        // Jokers as wild cards: k of them added to a group of one value make a bomb.
        std::vector<VaildHand> jokerBombs;
        // New bombs go to a separate list, since adding to m_vcBomb while the loop below walks it
        // could invalidate its iterators. With three fives and two jokers, k = 1 gives code 112
        // and k = 2 gives 113.
        auto addBombs = [&](const VaildHand& group, size_t from) {
            for (size_t k = from; k <= c; ++k) {
                std::vector<int> cards = WithJokers(group.m_vcCards, jokers, k);
                int code = 108 + static_cast<int>(cards.size());
                jokerBombs.emplace_back(code, group.m_iValue, static_cast<int>(k), std::move(cards));
            }
        };
        for (const VaildHand& b : m_vcBomb) addBombs(b, 1);
        for (const VaildHand& t : m_vcThree) addBombs(t, 1);
        for (const VaildHand& p : m_vcPair) {
            // The list ascends, so the first pair above the two ends the loop. This keeps a pair
            // of jokers from being extended with the same jokers.
            if (p.m_iValue > kTwo) break;
            addBombs(p, 2);
        }
        // A single needs three jokers to reach the four cards of a bomb.
        if (c == 3) {
            for (const VaildHand& s : m_vcSingle) {
                if (s.m_iValue > kTwo) break;
                addBombs(s, 3);
            }
        }
        for (VaildHand& b : jokerBombs) m_vcBomb.push_back(std::move(b));
    }
    // The stable sort keeps bombs that compare equal in the order they were added, with natural
    // ones ahead of those made with jokers.
    std::stable_sort(m_vcBomb.begin(), m_vcBomb.end(), BombCompare);
}

bool ClueCard::SmallestBomb(Answer& answer) const {
    // The list is sorted, so the first bomb accepted is the lowest one that beats the play.
    for (const VaildHand& b : m_vcBomb) {
        if (answer.Offer(b.m_vcCards, b.m_iCode, b.m_iValue)) return true;
    }
    return false;
}

bool ClueCard::AnswerFreeLead(Answer& answer) const {
    // Leads with the lowest group of up to three cards, played whole: from 3s 3h 5c it offers the
    // pair of threes. Larger groups are passed over here to save bombs.
    for (int v = 3; v < kBuckets; ++v) {
        const std::vector<int>& bucket = m_vcBucket[v];
        if (bucket.empty() || bucket.size() > 3) continue;
        // A joker is led alone even when the hand holds two of that kind.
        std::vector<int> cards = v >= kSmallJoker ? std::vector<int>{bucket[0]} : bucket;
        int code = CodeByCount(cards.size());
        if (answer.Offer(std::move(cards), code, v)) return true;
    }
    // Reached when the first pass finds nothing, for example with 8s 8h 8c 8d as the whole hand,
    // which is then offered as code 112.
    for (int v = 0; v < kBuckets; ++v) {
        const std::vector<int>& bucket = m_vcBucket[v];
        int code = CodeByCount(bucket.size());
        if (code != 0 && answer.Offer(bucket, code, v)) return true;
    }
    return false;
}

bool ClueCard::AnswerSingle(const CardShape& shape, Answer& answer) const {
    const int key = shape.m_iKey;
    // Singles go first, so pairs and triples are split only when no single is high enough. Against
    // key 5, a lone 7 is offered before a card of a pair of sixes, and after that the key is 7 and
    // the sixes are no longer reached.
    for (const std::vector<VaildHand>* list : {&m_vcSingle, &m_vcPair, &m_vcThree}) {
        for (const VaildHand& g : *list) {
            if (g.m_iValue > key && answer.Offer({g.m_vcCards[0]}, 1, g.m_iValue)) return true;
        }
    }
    return SmallestBomb(answer);
}

bool ClueCard::AnswerPair(const CardShape& shape, Answer& answer) const {
    const int key = shape.m_iKey;
    for (const VaildHand& p : m_vcPair) {
        // The upper bound leaves out joker pairs, which share the list with values 16 and 17.
        if (p.m_iValue > key && p.m_iValue < kSmallJoker && answer.Offer(p.m_vcCards, 32, p.m_iValue)) {
            return true;
        }
    }
    // Two cards of a triple come next, still without touching bombs or jokers.
    for (const VaildHand& t : m_vcThree) {
        if (t.m_iValue > key && answer.Offer({t.m_vcCards[0], t.m_vcCards[1]}, 32, t.m_iValue)) {
            return true;
        }
    }
    // Bombs are tried before a pair completed by a joker. Once a bomb is given, its rating becomes
    // the shape to beat, so later presses of that cycle go to AnswerBomb.
    if (SmallestBomb(answer)) return true;
    const std::vector<int> jokers = Jokers();
    if (jokers.empty()) return false;
    for (const VaildHand& s : m_vcSingle) {
        if (s.m_iValue > key && s.m_iValue < kSmallJoker &&
            answer.Offer(WithJokers(s.m_vcCards, jokers, 1), 32, s.m_iValue)) {
            return true;
        }
    }
    return false;
}

bool ClueCard::AnswerTriple(const CardShape& shape, Answer& answer) const {
    const int key = shape.m_iKey;
    for (const VaildHand& t : m_vcThree) {
        if (t.m_iValue > key && answer.Offer(t.m_vcCards, 48, t.m_iValue)) return true;
    }
    if (SmallestBomb(answer)) return true;
    const std::vector<int> jokers = Jokers();
    // A pair with one joker, then a single with two.
    for (size_t k = 1; k <= 2 && k <= jokers.size(); ++k) {
        for (const VaildHand& g : k == 1 ? m_vcPair : m_vcSingle) {
            if (g.m_iValue > key && g.m_iValue < kSmallJoker &&
                answer.Offer(WithJokers(g.m_vcCards, jokers, k), 48, g.m_iValue)) {
                return true;
            }
        }
    }
    return false;
}

bool ClueCard::AnswerBomb(const CardShape& shape, Answer& answer) const {
    for (const VaildHand& b : m_vcBomb) {
        // Code ranks first and value breaks ties: against 112 with key 8, both 112 with value 9
        // and 113 with value 3 are higher. The strict test keeps a bomb just given from coming
        // back on the next press.
        bool higher = b.m_iCode > shape.m_iCode || (b.m_iCode == shape.m_iCode && b.m_iValue > shape.m_iKey);
        if (higher && answer.Offer(b.m_vcCards, b.m_iCode, b.m_iValue)) return true;
    }
    return false;
}

// Straights (one card per value) and pair runs (two per value) above the key of the same
// length: natural cards first, then with jokers filling the gaps; else the smallest bomb.
bool ClueCard::AnswerRun(const CardShape& shape, int perBucket, Answer& answer) const {
    const int code = shape.m_iCode;
    // Turns the code back into a length: 21 is five single cards, 35 is three pairs.
    const int length = perBucket == 1 ? code - 16 : code - 32;
    const int key = shape.m_iKey;
    // A run with key 14 already ends at the ace, so no longer search for a higher run makes sense
    // and just a bomb can answer.
    if (key > 13) return SmallestBomb(answer);
    // For 3 4 5 6 7 the key is 7 and the length 5, so the search starts at 7 - 5 + 2 = 4 with the
    // run 4 to 8.
    const int first = key - length + 2;  // one above the lowest value of the play to beat
    // A start of 3 or less means the play began with a low ace or two. Ace to 5 has key 5 and
    // gives 2; such a run gets no answer here, a bomb included.
    if (first <= 3) return false;
    const std::vector<int> jokers = Jokers();
    const size_t need = static_cast<size_t>(perBucket);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && jokers.empty()) break;
        // The last start is the one whose run ends at the ace: with length 5 that is 10.
        for (int s = first; s + length - 1 <= kTopRun; ++s) {
            std::vector<int> cards;
            size_t used = 0;
            bool complete = true;
            for (int v = s; v < s + length && complete; ++v) {
                const std::vector<int>& bucket = m_vcBucket[v];
                if (bucket.size() >= need) {
                    cards.insert(cards.end(), bucket.begin(), bucket.begin() + perBucket);
                } else if (pass == 1 && used + need - bucket.size() <= jokers.size()) {
                    cards.insert(cards.end(), bucket.begin(), bucket.end());
                    // The bucket is smaller than need here, so the subtraction in the test above
                    // cannot wrap. The count of jokers used runs over the whole window: with two
                    // jokers, one pair lacking both cards uses them up.
                    for (size_t k = bucket.size(); k < need; ++k) cards.push_back(jokers[used++]);
                } else {
                    complete = false;
                }
            }
            // The rating is the top value of the window, even when a joker fills that place, so
            // the next press starts one value higher.
            if (complete && answer.Offer(std::move(cards), code, s + length - 1)) return true;
        }
    }
    return SmallestBomb(answer);
}

std::vector<int> ClueCard::ClueCardsTS(const std::vector<int>& hand, CardShape& shape) {
    // Keys are order values; a key beyond them comes from no judged play (and the start of a
    // run computed from it would overflow).
    if (shape.m_iKey < 0 || shape.m_iKey > kBigJoker) {
        shape = {0, 0};
        return {};
    }
    // Size alone decides. A different hand with the same number of cards keeps the stored analysis
    // until Reset is called.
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
    // Codes without a branch above, such as 30, 49 or -1, end here as well.
    if (!found) {
        shape = {0, 0};
        return {};
    }
    shape = answer.m_shape;
    return std::move(answer.m_vcCards);
}

// Lists card numbers from the last analysis. The set merges the two copies of a card, and a code
// without a branch gives an empty set. Code 112 stands for bombs of every size.
std::set<int> ClueCard::GetAllCardsType(int code) const {
    std::set<int> out;
    auto addAll = [&out](const VaildHand& g) { out.insert(g.m_vcCards.begin(), g.m_vcCards.end()); };
    if (code == 1) {
        for (const VaildHand& g : m_vcSingle) addAll(g);
    } else if (code == 32) {
        for (const VaildHand& g : m_vcPair) addAll(g);
    } else if (code == 48) {
        for (const VaildHand& g : m_vcThree) addAll(g);
    } else if (code == 112) {
        // Natural bombs are all listed, but of those with jokers just the first in sort order, as
        // the others would mark the same jokers again.
        bool jokerBombTaken = false;
        for (const VaildHand& b : m_vcBomb) {
            if (b.m_iJokers == 0) {
                addAll(b);
            } else if (!jokerBombTaken) {
                addAll(b);
                jokerBombTaken = true;
            }
        }
    }
    return out;
}

}  // namespace oracle

using partner_test::Cards;

// Hands: two-deck deals of any size, often with every joker, now and then with cards the
// engine must leave out or may not meet at a table.
std::vector<int> Hand(std::mt19937& rng, int round) {
    // Both generators get fixed seeds, so a failing round comes back on the next run. The size is
    // 1 to 27 cards before any extras.
    std::vector<int> hand = partner_test::DealHand(static_cast<unsigned>(round) * 7919u + 1u, 1 + rng() % 27);
    if (round % 3 == 0) {
        for (int joker : {13, 13, 14, 14})
            if (rng() % 2 && std::count(hand.begin(), hand.end(), joker) < 2) hand.push_back(joker);
    }
    if (round % 11 == 0) {
        // 28, 60 and -3 are no deck cards. The rest can bring a third copy of a card or a fifth
        // joker.
        const int kOdd[] = {28, 60, -3, 13, 14, 5, 5, 5};
        for (int k = 0; k < 3; ++k) hand.push_back(kOdd[rng() % 8]);
    }
    SRJudgeCard::SortCardByValue(hand);
    return hand;
}

TEST(PartnerHintOracle, EveryPressOfEveryCycleIsTheOldEnginesAnswer) {
    std::mt19937 rng(2024);
    const int kCodes[] = {0, 1, 32, 48, 21, 22, 24, 26, 29, 35, 36, 38, 41, 45, 112, 113, 114, 115, 116, 49, 30, -1};
    int answers = 0;
    std::set<int> answered;
    for (int round = 0; round < 3000; ++round) {
        const std::vector<int> hand = Hand(rng, round);
        // Both engines are new for each hand but shared by its six cycles, so state that wrongly
        // survives a cycle shows up as a difference.
        YULKTSClueCard clue;
        oracle::ClueCard old;
        for (int cycle = 0; cycle < 6; ++cycle) {
            const int code = kCodes[rng() % (sizeof(kCodes) / sizeof(kCodes[0]))];
            const int key = code == 0 ? 0 : static_cast<int>(rng() % 16);
            // Each engine writes its rating back, so each needs its own shape.
            CardShape shape{code, key}, oldShape{code, key};
            for (int press = 0; press < 60; ++press) {
                std::vector<int> answer = clue.ClueCardsTS(hand, shape);
                std::vector<int> expected = old.ClueCardsTS(hand, oldShape);
                ASSERT_EQ(answer, expected) << ::testing::PrintToString(hand) << " shape " << code << "/" << key
                                            << " press " << press;
                // Compared before the empty check, which covers the reset to {0, 0} at the end of
                // a cycle too.
                ASSERT_EQ(shape.m_iCode, oldShape.m_iCode);
                ASSERT_EQ(shape.m_iKey, oldShape.m_iKey);
                if (answer.empty()) break;
                ++answers;
                answered.insert(code);
            }
        }
        std::vector<std::vector<int>> bombs, oldBombs;
        for (const VaildHand& b : clue.GetBombs()) bombs.push_back({b.m_iCode, b.m_iJokers, b.m_iValue});
        for (const VaildHand& b : old.GetBombs()) oldBombs.push_back({b.m_iCode, b.m_iJokers, b.m_iValue});
        ASSERT_EQ(bombs, oldBombs) << ::testing::PrintToString(hand);
        // The equal lists above guarantee equal sizes, so the index is valid in both.
        for (size_t i = 0; i < clue.GetBombs().size(); ++i) ASSERT_EQ(clue.GetBombs()[i].m_vcCards, old.GetBombs()[i].m_vcCards);
        for (int code : {1, 32, 48, 112, 113, 0}) ASSERT_EQ(clue.GetAllCardsType(code), old.GetAllCardsType(code)) << code;
    }
    // These totals guard against a run in which both engines agree merely by answering nothing.
    EXPECT_GT(answers, 20000);
    for (int code : {0, 1, 32, 48, 21, 22, 24, 35, 36, 38, 112, 113, 114, 115, 116})
        EXPECT_TRUE(answered.count(code)) << "no answer to shape " << code;
}

// The analysis stays while the hand size does (as the own hand relies on): a new hand of the
// same size is answered from the old analysis until Reset, in both forms alike.
TEST(PartnerHintOracle, AnalysisIsKeptWhileTheHandSizeIsTheSame) {
    const std::vector<int> first = Cards("3s 4s 5s 6s 7s 9s 9h");
    const std::vector<int> second = Cards("Ks Kh Qs Jd 2s 2h 2c");
    YULKTSClueCard clue;
    oracle::ClueCard old;
    // Both hands have seven cards. The first gives the pair of nines, and so does the second,
    // because its equal size keeps the first analysis in place.
    for (const std::vector<int>* hand : {&first, &second}) {
        CardShape shape{32, 5}, oldShape{32, 5};
        ASSERT_EQ(clue.ClueCardsTS(*hand, shape), old.ClueCardsTS(*hand, oldShape));
        ASSERT_EQ(shape.m_iKey, oldShape.m_iKey);
    }
    clue.Reset();
    old.Reset();
    CardShape shape{32, 5}, oldShape{32, 5};
    EXPECT_EQ(clue.ClueCardsTS(second, shape), old.ClueCardsTS(second, oldShape));
    // After Reset the second hand is read afresh, and its pair of kings, value 13, beats key 5.
    EXPECT_EQ(shape.m_iKey, 13);
}

}  // namespace
