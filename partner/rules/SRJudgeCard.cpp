#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/SRSortValues.h"

#include <cstddef>

namespace {

// Per face index (card number % 15): order value and card-byte face.
const int kOrderValue[15] = {14, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};
const int kByteFace[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};
// Order value and the four-seat judge's value: the two, the jokers and the special 18.
const char kJokerSwitch[4][2] = {{15, 20}, {16, 25}, {17, 26}, {18, 30}};

constexpr int kDeckNumbers = 60;  // rows 0..3 of 15 faces (jokers only in row 0)
constexpr int kAce = 14;
constexpr int kTwo = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;
constexpr int kMaxRunCards = 26;  // a pair run of 13 pairs

SRJudgeCard::LogCallBack g_pLogCallBack = nullptr;

// The bodies of IsCardInDecks and CheckCardValue, for the loops of this file (the exported
// functions are not inlined into them).
bool InDecks(int cardNum) { return cardNum >= 0 && cardNum < kDeckNumbers && (cardNum % 15 < 13 || cardNum < 15); }
int OrderValue(int cardNum) { return cardNum < 0 ? 0 : kOrderValue[cardNum % 15]; }

// Exchange sort of the partner rules: for each position i, every later card that belongs before
// the card at i is swapped into i at once.
template <typename Before>
void ExchangeSort(std::vector<int>& cards, Before before) {
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (before(cards[j], cards[i])) {
                int t = cards[i];
                cards[i] = cards[j];
                cards[j] = t;
            }
        }
    }
}

// Straight: every missing value between neighbours takes one joker; left-over jokers extend
// the straight upwards (the key is capped at the ace).
bool JudgeStraight(const int* plain, int count, int jokers, int cards, CardShape& out) {
    if (cards > 13) return false;
    int current = plain[0];
    for (int i = 1; i < count; ++i) {
        while (plain[i] > current + 1) {
            if (jokers == 0) return false;
            --jokers;
            ++current;
        }
        current = plain[i];
    }
    int key = current + jokers;
    out.m_iCode = 16 + cards;
    out.m_iKey = key > kAce ? kAce : key;
    return true;
}

// Pair run: walk the sorted values, a joker completing each lone card and two jokers filling
// each missing pair; left-over jokers extend the run upwards by a pair each two.
bool JudgePairRun(const int* plain, int count, int jokers, int cards, CardShape& out) {
    if (cards % 2 != 0 || cards > kMaxRunCards) return false;
    int list[2 * kMaxRunCards];
    int size = 0;
    for (int i = 0; i < count; ++i) list[size++] = plain[i];
    auto insertAt = [&](int pos, int value) {
        for (int m = size; m > pos; --m) list[m] = list[m - 1];
        list[pos] = value;
        ++size;
    };
    for (int k = 0; k < size; ++k) {
        if (k % 2 == 0) {
            if (k + 1 == size || list[k] != list[k + 1]) {
                if (jokers == 0 || size >= 2 * kMaxRunCards) return false;
                insertAt(k + 1, list[k]);
                --jokers;
            }
        } else if (k + 1 < size && list[k + 1] > list[k] + 1) {
            int missing = list[k + 1] - list[k] - 1;
            if (jokers < 2 * missing || size + 2 > 2 * kMaxRunCards) return false;
            insertAt(k + 1, list[k] + 1);
            insertAt(k + 1, list[k] + 1);
            jokers -= 2;
        }
    }
    int key = list[size - 1] + jokers / 2;
    out.m_iCode = 32 + cards / 2;
    out.m_iKey = key > kAce ? kAce : key;
    return true;
}

}  // namespace

// ---- values and conversions --------------------------------------------------------------

int SRJudgeCard::CheckCardValue(int cardNum) { return OrderValue(cardNum); }

int SRJudgeCard::CheckCardValue(char cardByte) {
    int b = static_cast<unsigned char>(cardByte);
    int face;
    if (b == 16) {
        face = 13;
    } else if (b == 17) {
        face = 14;
    } else {
        face = (b & 31) - 1;
    }
    if (face < 0 || face > 14) return 0;
    return kOrderValue[face];
}

int SRJudgeCard::CheckCardToServerValue(int cardNum) {
    if (cardNum < 0) return 0;
    return kByteFace[cardNum % 15];
}

int SRJudgeCard::CheckCardType(int cardNum) {
    if (cardNum < 0) return -1;
    int row = cardNum / 15;
    return row <= 3 ? 4 - row : -1;
}

char SRJudgeCard::MakeCardNumToChar(int cardNum) {
    // Rows above 3 do not fit the byte's row bits (and would overflow the shift).
    if (!InDecks(cardNum)) return 0;
    int byte = kByteFace[cardNum % 15] | ((cardNum / 15) << 5);
    return static_cast<char>(static_cast<unsigned char>(byte & 0xFF));
}

int SRJudgeCard::MakeCharToCardNum(char cardByte) {
    int b = static_cast<unsigned char>(cardByte);
    if (b == 16) return 13;
    if (b == 17) return 14;
    return (b >> 5) * 15 + (b & 31) - 1;
}

void SRJudgeCard::JockerSwitch(char& value) {
    for (const auto& pair : kJokerSwitch) {
        if (value == pair[0]) {
            value = pair[1];
            return;
        }
    }
}

void SRJudgeCard::JockerSwitchTwo(char& value) {
    for (const auto& pair : kJokerSwitch) {
        if (value == pair[1]) {
            value = pair[0];
            return;
        }
    }
}

bool SRJudgeCard::IsCardInDecks(int cardNum) { return InDecks(cardNum); }

bool SRJudgeCard::IsTwoDeckList(const int* cards, int count) {
    if (count < 0 || (count > 0 && cards == nullptr)) return false;
    unsigned char copies[kDeckNumbers] = {};
    for (int i = 0; i < count; ++i) {
        if (!InDecks(cards[i]) || ++copies[cards[i]] > 2) return false;
    }
    return true;
}

// ---- sorting ------------------------------------------------------------------------------

void SRJudgeCard::SortIntDesc(std::vector<int>& cards) {
    ExchangeSort(cards, [](int a, int b) { return CheckCardValue(a) > CheckCardValue(b); });
}

void SRJudgeCard::SortIntAsc(std::vector<int>& cards) {
    ExchangeSort(cards, [](int a, int b) { return CheckCardValue(a) < CheckCardValue(b); });
}

void SRJudgeCard::SortCardByValue(std::vector<int>& cards) {
    ExchangeSort(cards, [](int a, int b) {
        int va = CheckCardValue(a), vb = CheckCardValue(b);
        if (va != vb) return va > vb;
        return CheckCardType(a) > CheckCardType(b);
    });
}

// ---- partner game shapes ------------------------------------------------------------------

bool SRJudgeCard::JudgeCardShapeTS(const std::vector<int>& cards, CardShape* out) {
    return JudgeCardShapeTS(cards.data(), static_cast<int>(cards.size()), out);
}

bool SRJudgeCard::JudgeCardShapeTS(const int* cards, int n, CardShape* out) {
    CardShape shape;
    bool valid = false;
    if (n > 0 && IsTwoDeckList(cards, n)) {
        // A list that passed the two-deck check holds at most 108 cards.
        int plain[108];
        int plainCount = 0;
        int jokers = 0;
        for (int i = 0; i < n; ++i) {
            int v = OrderValue(cards[i]);
            if (v >= kSmallJoker) {
                ++jokers;
            } else {
                plain[plainCount++] = v;
            }
        }
        bool allEqual = plainCount > 0;
        for (int i = 1; i < plainCount && allEqual; ++i) allEqual = plain[i] == plain[0];

        if (n == 1) {
            int v = OrderValue(cards[0]);
            shape = {1, v == kSmallJoker ? kBigJoker : v};
            valid = true;
        } else if (plainCount == 0 && n <= 3) {
            valid = false;  // neither two nor three jokers are a play
        } else if (n <= 4) {
            if (jokers == 4) {
                shape = {115, kBigJoker};
                valid = true;
            } else if (allEqual) {
                shape = {n == 2 ? 32 : (n == 3 ? 48 : 112), plain[0]};
                valid = true;
            }
        } else if (allEqual) {
            if (n <= 8) {
                shape = {108 + n, plain[0]};
                valid = true;
            }
        } else if (plainCount > 0 && n <= kMaxRunCards) {
            int times[kSmallJoker] = {};
            bool twice = false;
            bool bad = false;
            for (int i = 0; i < plainCount; ++i) {
                int v = plain[i];
                if (v == kTwo || ++times[v] > 2) bad = true;
                if (times[v] == 2) twice = true;
            }
            if (!bad) {
                SRSortValuesAscending(plain, plainCount);
                valid = twice ? JudgePairRun(plain, plainCount, jokers, n, shape)
                              : JudgeStraight(plain, plainCount, jokers, n, shape);
                if (!valid) shape = CardShape();
            }
        }
    }
    if (out) *out = shape;
    return valid;
}

int SRJudgeCard::CompareCardShape(const CardShape* mine, const CardShape* table) {
    if (mine == nullptr || mine->m_iCode <= 0) return -1;
    const bool mineBomb = mine->m_iCode >= 112;
    if (table == nullptr || table->m_iCode <= 0) return mineBomb ? 2 : 1;
    if (mineBomb) {
        if (mine->m_iCode != table->m_iCode) return mine->m_iCode > table->m_iCode ? 2 : -1;
        return mine->m_iKey > table->m_iKey ? 2 : -1;
    }
    if (mine->m_iCode != table->m_iCode) return -1;
    return mine->m_iKey > table->m_iKey ? 1 : -1;
}

// ---- logging ------------------------------------------------------------------------------

void SRJudgeCard::SetLogCallBack(LogCallBack callBack) { g_pLogCallBack = callBack; }

void SRJudgeCard::Log(const char* line) {
    if (g_pLogCallBack != nullptr && line != nullptr) g_pLogCallBack(line);
}
