#include "partner/rules/YULKTSClueCard.h"

#include <algorithm>

#include "partner/rules/SRJudgeCard.h"

namespace {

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
        default: return count >= 4 && count <= 8 ? 108 + static_cast<int>(count) : 0;
    }
}

std::vector<int> WithJokers(const std::vector<int>& cards, const std::vector<int>& jokers, size_t k) {
    std::vector<int> out = cards;
    out.insert(out.end(), jokers.begin(), jokers.begin() + static_cast<long>(k));
    return out;
}

}  // namespace

bool BombCompare(const VaildHand& a, const VaildHand& b) {
    if (a.m_iCode != b.m_iCode) return a.m_iCode < b.m_iCode;
    if (a.m_iJokers != b.m_iJokers) return a.m_iJokers < b.m_iJokers;
    return a.m_iValue < b.m_iValue;
}

class YULKTSClueCard::Answer {
public:
    explicit Answer(const CardShape& toBeat) : m_toBeat(toBeat) {}

    // Takes the candidate when it is a play that beats the shape to beat (any play on a free
    // lead); `code` and `value` are the hint engine's own rating of it.
    bool Offer(std::vector<int> cards, int code, int value) {
        CardShape judged;
        if (!SRJudgeCard::JudgeCardShapeTS(cards, &judged)) return false;
        if (m_toBeat.m_iCode > 0 && SRJudgeCard::CompareCardShape(&judged, &m_toBeat) < 1) return false;
        m_vcCards = std::move(cards);
        m_shape = {code, value};
        return true;
    }

    CardShape m_toBeat;
    std::vector<int> m_vcCards;
    CardShape m_shape{0, 0};
};

void YULKTSClueCard::Reset() {
    for (std::vector<int>& bucket : m_vcBucket) bucket.clear();
    m_iCardCount = 0;
    m_vcSingle.clear();
    m_vcPair.clear();
    m_vcThree.clear();
    m_vcBomb.clear();
}

std::vector<int> YULKTSClueCard::Jokers() const {
    std::vector<int> jokers = m_vcBucket[kSmallJoker];
    jokers.insert(jokers.end(), m_vcBucket[kBigJoker].begin(), m_vcBucket[kBigJoker].end());
    return jokers;
}

void YULKTSClueCard::AnalyzeCards(const std::vector<int>& hand) {
    Reset();
    m_iCardCount = static_cast<int>(hand.size());
    for (int c : hand) {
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
                m_vcBomb.emplace_back(108 + static_cast<int>(bucket.size()), v, 0, bucket);
                break;
        }
    }

    const std::vector<int> jokers = Jokers();
    const size_t c = jokers.size();
    if (c == 4) {
        m_vcBomb.emplace_back(116, kBigJoker, 4, jokers);
    } else if (c >= 1 && c <= 3) {
        // Jokers as wild cards: k of them added to a group of one value make a bomb.
        std::vector<VaildHand> jokerBombs;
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
            if (p.m_iValue > kTwo) break;
            addBombs(p, 2);
        }
        if (c == 3) {
            for (const VaildHand& s : m_vcSingle) {
                if (s.m_iValue > kTwo) break;
                addBombs(s, 3);
            }
        }
        for (VaildHand& b : jokerBombs) m_vcBomb.push_back(std::move(b));
    }
    std::stable_sort(m_vcBomb.begin(), m_vcBomb.end(), BombCompare);
}

bool YULKTSClueCard::SmallestBomb(Answer& answer) const {
    for (const VaildHand& b : m_vcBomb) {
        if (answer.Offer(b.m_vcCards, b.m_iCode, b.m_iValue)) return true;
    }
    return false;
}

bool YULKTSClueCard::AnswerFreeLead(Answer& answer) const {
    for (int v = 3; v < kBuckets; ++v) {
        const std::vector<int>& bucket = m_vcBucket[v];
        if (bucket.empty() || bucket.size() > 3) continue;
        std::vector<int> cards = v >= kSmallJoker ? std::vector<int>{bucket[0]} : bucket;
        int code = CodeByCount(cards.size());
        if (answer.Offer(std::move(cards), code, v)) return true;
    }
    for (int v = 0; v < kBuckets; ++v) {
        const std::vector<int>& bucket = m_vcBucket[v];
        int code = CodeByCount(bucket.size());
        if (code != 0 && answer.Offer(bucket, code, v)) return true;
    }
    return false;
}

bool YULKTSClueCard::AnswerSingle(const CardShape& shape, Answer& answer) const {
    const int key = shape.m_iKey;
    for (const std::vector<VaildHand>* list : {&m_vcSingle, &m_vcPair, &m_vcThree}) {
        for (const VaildHand& g : *list) {
            if (g.m_iValue > key && answer.Offer({g.m_vcCards[0]}, 1, g.m_iValue)) return true;
        }
    }
    return SmallestBomb(answer);
}

bool YULKTSClueCard::AnswerPair(const CardShape& shape, Answer& answer) const {
    const int key = shape.m_iKey;
    for (const VaildHand& p : m_vcPair) {
        if (p.m_iValue > key && p.m_iValue < kSmallJoker && answer.Offer(p.m_vcCards, 32, p.m_iValue)) {
            return true;
        }
    }
    for (const VaildHand& t : m_vcThree) {
        if (t.m_iValue > key && answer.Offer({t.m_vcCards[0], t.m_vcCards[1]}, 32, t.m_iValue)) {
            return true;
        }
    }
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

bool YULKTSClueCard::AnswerTriple(const CardShape& shape, Answer& answer) const {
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

bool YULKTSClueCard::AnswerBomb(const CardShape& shape, Answer& answer) const {
    for (const VaildHand& b : m_vcBomb) {
        bool higher = b.m_iCode > shape.m_iCode || (b.m_iCode == shape.m_iCode && b.m_iValue > shape.m_iKey);
        if (higher && answer.Offer(b.m_vcCards, b.m_iCode, b.m_iValue)) return true;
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
    const std::vector<int> jokers = Jokers();
    const size_t need = static_cast<size_t>(perBucket);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && jokers.empty()) break;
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
                    for (size_t k = bucket.size(); k < need; ++k) cards.push_back(jokers[used++]);
                } else {
                    complete = false;
                }
            }
            if (complete && answer.Offer(std::move(cards), code, s + length - 1)) return true;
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
    auto addAll = [&out](const VaildHand& g) { out.insert(g.m_vcCards.begin(), g.m_vcCards.end()); };
    if (code == 1) {
        for (const VaildHand& g : m_vcSingle) addAll(g);
    } else if (code == 32) {
        for (const VaildHand& g : m_vcPair) addAll(g);
    } else if (code == 48) {
        for (const VaildHand& g : m_vcThree) addAll(g);
    } else if (code == 112) {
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
