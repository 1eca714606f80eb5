// Card forms and sorts of SanRenJudgeCard.
#include "ddz/rules/SanRenJudgeCard.h"

#include "ddz/rules/CardValue.h"

#include <cstddef>
#include <utility>

namespace ns_ddz_Zuqhimvelo {

CardShape SanRenJudgeCard::m_CardShapeNow = {-1, -1};

int SanRenJudgeCard::CheckCardType(int cardNum) {
    return ns_ddz_Zuqhimvelo::CheckCardType(cardNum);
}

int SanRenJudgeCard::CheckCardValue(int cardNum) {
    int value = ns_ddz_Zuqhimvelo::CheckCardValue(cardNum);
    return value < 0 ? 0 : value;
}

char SanRenJudgeCard::MakeCardNumToChar(int cardNum) {
    int face = CheckCardValue(cardNum);
    if (face == 0) return 0;
    if (face == 14) face = 1;
    else if (face == 15) face = 2;
    return static_cast<char>((cardNum / kCardsPerRow) << 5 | face);
}

int SanRenJudgeCard::MakeCharToCardNum(char cardChar) {
    int byte = static_cast<signed char>(cardChar);
    int row = byte >> 5;  // arithmetic: negative bytes give a negative row
    int face = byte & 0x1F;
    if (row < 0 || row > 3) return -1;
    if (face >= 1 && face <= 13) return row * kCardsPerRow + face - 1;
    if (face == 16 || face == 17) return row * kCardsPerRow + face - 3;
    return -1;
}

void SanRenJudgeCard::JockerSwitch(char& value) {
    switch (value) {
    case 15: value = 20; break;
    case 16: value = 25; break;
    case 17: value = 26; break;
    case 18: value = 30; break;
    default: break;
    }
}

namespace {

// For every position i and every later position j in turn, exchange the two cards when
// `exchange(card at i, card at j)` holds. Lists of fewer than two cards are left alone.
template <typename Exchange>
void ExchangePass(std::vector<int>& cards, Exchange exchange) {
    for (std::size_t i = 0; i + 1 < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (exchange(cards[i], cards[j])) std::swap(cards[i], cards[j]);
}

}  // namespace

void SanRenJudgeCard::SortIntDesc(std::vector<int>& cards) {
    ExchangePass(cards, [](int a, int b) { return CheckCardValue(a) < CheckCardValue(b); });
}

void SanRenJudgeCard::SortCardByValue(std::vector<int>& cards) {
    SortIntDesc(cards);
    ExchangePass(cards, [](int a, int b) {
        return CheckCardValue(a) == CheckCardValue(b) && CheckCardType(a) < CheckCardType(b);
    });
}

void SanRenJudgeCard::CleanClueCardShape() {
    m_CardShapeNow.iType = -1;
    m_CardShapeNow.iKey = -1;
}

}  // namespace ns_ddz_Zuqhimvelo
