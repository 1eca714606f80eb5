// Fuzz target: the partner judges, the hint engine and intelligent selection fed arbitrary card
// lists (numbers outside the decks, extra copies, any length).
// Input: byte 0 a shape code, byte 1 a key, byte 2 where the hand ends and the table begins,
// byte 3 how many hand cards are selected; the rest are card numbers (signed bytes).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "partner/rules/SRClueCard.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/YULKTSClueCard.h"

namespace {

const int kCodes[] = {0, 1, 32, 48, 49, 50, 21, 25, 29, 35, 40, 45, 55, 98, 112, 115, 116, 129, -1, 999};

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Longer lists than this say nothing new (every buffer limit is below it) and slow the run.
    if (size < 4 || size > 300) return 0;
    const int code = kCodes[data[0] % (sizeof(kCodes) / sizeof(kCodes[0]))];
    const int key = static_cast<int8_t>(data[1]);
    std::vector<int> cards;
    for (size_t i = 4; i < size; ++i) cards.push_back(static_cast<int8_t>(data[i]));
    const size_t split = cards.empty() ? 0 : data[2] % (cards.size() + 1);
    std::vector<int> hand(cards.begin(), cards.begin() + static_cast<long>(split));
    std::vector<int> table(cards.begin() + static_cast<long>(split), cards.end());
    std::vector<int> selected(hand.begin(), hand.begin() + static_cast<long>(data[3] % (hand.size() + 1)));

    CardShape mine, onTable;
    SRJudgeCard::JudgeCardShapeTS(cards, &mine);
    SRJudgeCard::JudgeCardShapeTS(table, &onTable);
    SRJudgeCard::CompareCardShape(&mine, &onTable);
    CardShape fourSeat;
    SRJudgeCard::JudgeCardShape(cards, &fourSeat, key, nullptr, nullptr, 0);
    std::vector<char> values;
    for (int c : cards) values.push_back(static_cast<char>(c));
    const int reportValues[] = {key, 17}, reportCounts[] = {1, 2};
    SRJudgeCard::JudgeCardShape(values.data(), static_cast<int>(values.size()), &fourSeat, 1,
                                reportValues, reportCounts, 2);
    for (int c : cards) {
        SRJudgeCard::MakeCharToCardNum(SRJudgeCard::MakeCardNumToChar(c));
        SRJudgeCard::CheckCardValue(static_cast<char>(c));
        SRJudgeCard::CheckCardType(c);
    }
    std::vector<int> sorted = cards;
    SRJudgeCard::SortCardByValue(sorted);

    // Hints: every answer must be a play of the judge that beats the shape it answered.
    YULKTSClueCard clue;
    CardShape shape{code, key};
    for (int press = 0; press < 8; ++press) {
        const CardShape asked = shape;
        std::vector<int> answer = clue.ClueCardsTS(hand, shape);
        if (answer.empty()) break;
        CardShape judged;
        Check(SRJudgeCard::JudgeCardShapeTS(answer, &judged));
        Check(asked.m_iCode == 0 || SRJudgeCard::CompareCardShape(&judged, &asked) >= 1);
    }
    clue.GetAllCardsType(data[0] % 2 ? 112 : 32);
    // The key scaled over the whole int range: no judged play has such a key, and the start of
    // a run computed from one must not overflow.
    CardShape extreme{code, key * 16777216};
    Check(clue.ClueCardsTS(hand, extreme).empty() || (key >= 0 && key * 16777216 <= 17));

    std::vector<int> out;
    SRJudgeCard::IntelligentSelectCard(table, hand, selected, out);
    SRJudgeCard::ClueHandCard(table, hand, out);
    SRJudgeCard::CleanClueCardShape();
    SRClueCard search;
    search.Init(cards);
    search.FilterCardType(code, 3);
    search.Init(cards);
    search.SearchPlane(key);
    return 0;
}
