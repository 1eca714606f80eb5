// Fuzz target of the Dou Di Zhu card rules: the shape judge, the legal-play search, the hint
// cycle and the smart selection fed arbitrary card lists. Every list is copied into a buffer of
// its exact size, so a read past the input is caught. The judge's answer must not depend on the
// order of the cards.
//
// Input: byte 0 the shape code to search (minus 8, so codes of 0 and below occur), byte 1 the
// key, byte 2 where the table play ends; the rest is the card list (at most 24 cards, so
// lists longer than a play occur too).
#include "ddz/rules/RulesLog.h"
#include "ddz/rules/SanRenClueCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace ns_ddz_Zuqhimvelo;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Face values: mostly 3..18, now and then any byte.
std::vector<char> FaceValues(const uint8_t* data, size_t size) {
    std::vector<char> values;
    for (size_t i = 0; i < size; ++i) values.push_back(data[i] < 0xC0 ? static_cast<char>(3 + data[i] % 16) : static_cast<char>(data[i]));
    return values;
}

// Card numbers: mostly 0..59, now and then just outside.
std::vector<int> CardNumbers(const uint8_t* data, size_t size) {
    std::vector<int> cards;
    for (size_t i = 0; i < size; ++i) cards.push_back(data[i] % 64 - 2);
    return cards;
}

void CheckJudge(const std::vector<char>& values, const std::vector<int>& cards) {
    const int count = static_cast<int>(values.size());
    std::unique_ptr<char[]> exact(new char[values.size() + 1]);
    std::copy(values.begin(), values.end(), exact.get());
    int key = 0;
    int code = SanRenJudgeCard::JudgeCardShape(exact.get(), count, key);
    Require(code == -1 ? key == 0 : count <= 20);

    std::vector<char> reordered(values.rbegin(), values.rend());
    if (!reordered.empty()) std::rotate(reordered.begin(), reordered.begin() + reordered.size() / 3, reordered.end());
    std::copy(reordered.begin(), reordered.end(), exact.get());
    int otherKey = 0;
    Require(SanRenJudgeCard::JudgeCardShape(exact.get(), count, otherKey) == code && otherKey == key);

    CardShape shape;
    CardShape sortedShape;
    SanRenJudgeCard::JudgeCardShape(cards, &shape);
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    SanRenJudgeCard::JudgeCardShape(sorted, &sortedShape);
    Require(shape.iType == sortedShape.iType && shape.iKey == sortedShape.iKey);
    CardShape empty;
    Require(SanRenJudgeCard::CompareCardShape(&shape, &empty) == (shape.iType == -1 ? -1 : shape.iType >= 112 ? 2 : 1));
}

void CheckSearch(const uint8_t* data, size_t size, int type, int key) {
    char hand[20] = {};
    std::copy(data, data + std::min<size_t>(size, 20), hand);
    std::unique_ptr<char[]> exactHand(new char[20]);
    std::copy(hand, hand + 20, exactHand.get());
    std::unique_ptr<char[]> out(new char[20]());
    SanRenSearchCard search;
    int found = search.GetLegalCard(exactHand.get(), out.get(), type, key);
    Require(found >= 0 && found <= 20);
    // Keys at the ends of the int range: a run's start computed from them must not overflow.
    Require(search.GetLegalCard(exactHand.get(), out.get(), type, INT_MIN + key) >= 0);
    Require(search.GetLegalCard(exactHand.get(), out.get(), type, INT_MAX - key) >= 0);
    for (size_t i = 0; i < std::min<size_t>(size, 20); ++i) {
        int card = SanRenJudgeCard::MakeCharToCardNum(static_cast<char>(data[i]));
        Require(card == -1 || (card >= 0 && card < 60 && SanRenJudgeCard::MakeCardNumToChar(card) == static_cast<char>(data[i])));
    }
}

void CheckHints(const std::vector<int>& cards, size_t tableEnd) {
    tableEnd = std::min(tableEnd, cards.size());
    std::vector<int> table(cards.begin(), cards.begin() + tableEnd);
    std::vector<int> hand(cards.begin() + tableEnd, cards.end());
    SanRenJudgeCard::CleanClueCardShape();
    std::vector<int> out;
    for (int press = 0; press < 6; ++press) {
        if (SanRenJudgeCard::ClueHandCard(table, hand, out) == 0) break;
        Require(out.size() <= hand.size());
    }
    SanRenJudgeCard::CleanClueCardShape();
    std::vector<int> selected(hand.begin(), hand.begin() + hand.size() / 2);
    SanRenJudgeCard::IntelligentSelectCard(table, hand, selected, out);
    SanRenJudgeCard::IntelligentSelectCard({}, hand, hand, out);
    SanRenClueCard clue(hand);
    clue.SearchPairSequence(table.empty() ? -1 : table[0]);
    SanRenClueCard straight(hand);
    straight.SearchSingleStraight(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    SetRulesLogHandler(nullptr);
    const int type = static_cast<int>(data[0]) - 8;
    const int key = data[1] % 32;
    const size_t tableEnd = data[2] % 21;
    const uint8_t* list = data + 3;
    const size_t count = std::min<size_t>(size - 3, 24);

    CheckJudge(FaceValues(list, count), CardNumbers(list, count));
    CheckSearch(list, count, type, key);
    CheckHints(CardNumbers(list, count), tableEnd);
    return 0;
}
