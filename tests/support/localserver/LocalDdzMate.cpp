#include "support/localserver/LocalDdzMate.h"

#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenHandAnalysis.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"
#include "support/localserver/LocalCards.h"

#include <algorithm>
#include <map>

using namespace ns_ddz_Zuqhimvelo;

namespace localddz {

namespace {

const int kAce = 14;
const int kTwo = 15;
const int kSmallJoker = 16;
const int kBigJoker = 17;
const int kMinStraight = 5;
const int kMinPairRun = 3;
// A bomb is spent on a plain play only when an opponent is this close to going out.
const int kBombWhenOpponentHolds = 4;

// The cards of a hand by face value, grouped in comparison order (3 first, big joker last).
struct FaceGroups {
    std::map<int, std::vector<int>> byCompare;  // comparison value -> cards of that face

    explicit FaceGroups(const std::vector<int>& hand) {
        for (int card : hand) byCompare[CompareValueOfFace(FaceOfCardNum(card))].push_back(card);
    }
    int Count(int compare) const {
        auto it = byCompare.find(compare);
        return it == byCompare.end() ? 0 : static_cast<int>(it->second.size());
    }
};

// The cards of `hand` whose face values make up `faces` (one card per entry).
std::vector<int> ClaimFaces(const std::vector<int>& hand, const char* faces, int count) {
    std::vector<int> left = hand, out;
    for (int i = 0; i < count; ++i) {
        auto it = std::find_if(left.begin(), left.end(), [&](int card) { return FaceOfCardNum(card) == faces[i]; });
        if (it == left.end()) return {};
        out.push_back(*it);
        left.erase(it);
    }
    return out;
}

// The run of consecutive comparison values from `start` (values up to the ace) that each hold
// at least `copies` cards; `copies` cards of each, or empty when the run is shorter than
// `minimum`.
std::vector<int> RunFrom(const FaceGroups& groups, int start, int copies, int minimum) {
    std::vector<int> out;
    int length = 0;
    for (int value = start; value <= kAce && groups.Count(value) >= copies && groups.Count(value) < 4; ++value) {
        const std::vector<int>& cards = groups.byCompare.at(value);
        out.insert(out.end(), cards.begin(), cards.begin() + copies);
        ++length;
    }
    if (length < minimum) out.clear();
    return out;
}

// The lowest group of exactly `copies` cards other than `except`, or empty.
std::vector<int> LowestGroupOf(const FaceGroups& groups, int copies, int except) {
    for (const auto& entry : groups.byCompare) {
        if (entry.first == except || static_cast<int>(entry.second.size()) != copies) continue;
        if (copies == 1 && entry.first >= CompareValueOfFace(kSmallJoker)) continue;  // keep the jokers
        return entry.second;
    }
    return {};
}

// A free lead: the lowest cards first, as the longest plain shape they start.
std::vector<int> ChooseLead(const std::vector<int>& hand) {
    if (ShapeOf(hand) != kShapeNone) return hand;  // the whole hand goes out at once
    FaceGroups groups(hand);
    // The lowest value that is not kept back as a bomb, else the lowest at all.
    int lowest = groups.byCompare.begin()->first;
    for (const auto& entry : groups.byCompare) {
        if (entry.second.size() < 4) {
            lowest = entry.first;
            break;
        }
    }
    const std::vector<int>& cards = groups.byCompare.at(lowest);
    std::vector<int> play;
    switch (cards.size()) {
    case 1:
        play = RunFrom(groups, lowest, 1, kMinStraight);
        if (play.empty()) play = cards;
        break;
    case 2:
        play = RunFrom(groups, lowest, 2, kMinPairRun);
        if (play.empty()) play = cards;
        break;
    case 3: {
        play = cards;
        std::vector<int> kicker = LowestGroupOf(groups, 1, lowest);
        if (kicker.empty()) kicker = LowestGroupOf(groups, 2, lowest);
        play.insert(play.end(), kicker.begin(), kicker.end());
        break;
    }
    default:
        play = cards;  // nothing but bombs and the rocket left
        break;
    }
    if (ShapeOf(play) == kShapeNone) play.assign(1, cards.front());
    return play;
}

// Whether a seat-mate spends this (bomb or rocket) answer.
bool WorthABomb(const std::vector<int>& hand, const std::vector<int>& play, const PlaySituation& situation) {
    return play.size() == hand.size() || situation.iFewestOpponentCards <= kBombWhenOpponentHolds ||
           ShapeOf(situation.vcTable) >= kShapeBomb;
}

}  // namespace

int ShapeOf(const std::vector<int>& cards) {
    CardShape shape;
    if (cards.empty() || !SanRenJudgeCard::JudgeCardShape(cards, &shape)) return kShapeNone;
    return shape.iType;
}

int ChooseBid(const std::vector<int>& hand, int highest) {
    FaceGroups groups(hand);
    int strength = 0;
    for (const auto& entry : groups.byCompare) {
        int face = FaceOfCardNum(entry.second.front());
        int n = static_cast<int>(entry.second.size());
        if (face == kBigJoker) strength += 4;
        if (face == kSmallJoker) strength += 3;
        if (face == kTwo) strength += 2 * n;
        if (face == kAce) strength += n;
        if (n == 4) strength += 4;
    }
    int wanted = strength >= 10 ? 3 : strength >= 7 ? 2 : strength >= 5 ? 1 : 0;
    return wanted > highest ? wanted : 0;
}

std::vector<int> ChoosePlay(const std::vector<int>& hand, const PlaySituation& situation) {
    if (hand.empty()) return {};
    if (situation.vcTable.empty()) return ChooseLead(hand);
    if (situation.bTableByPartner) return {};
    CardShape table;
    if (!SanRenJudgeCard::JudgeCardShape(situation.vcTable, &table)) return {};
    if (hand.size() > static_cast<size_t>(kMaxPlayCards)) return {};

    ValueCounter counter;
    for (int card : hand) counter.Add(CompareBitOfCardNum(card));
    SanRenHandAnalysis analysis;
    analysis.Analyse(counter);
    char faces[kMaxPlayCards] = {};
    int count = SanRenSearchCard::SearchAnalysed(analysis, table.iType, table.iKey, faces);
    std::vector<int> play = count > 0 ? ClaimFaces(hand, faces, count) : std::vector<int>();
    if (play.empty() || !IsLegalPlay(hand, situation.vcTable, play)) return {};
    if (ShapeOf(play) >= kShapeBomb && table.iType < kShapeBomb && !WorthABomb(hand, play, situation)) return {};
    return play;
}

bool IsLegalPlay(const std::vector<int>& hand, const std::vector<int>& table, const std::vector<int>& cards) {
    if (cards.size() > static_cast<size_t>(kMaxPlayCards)) return false;
    return localserver::IsLegalPlayOf<CardShape>(
        hand, table, cards,
        [](const std::vector<int>& play, CardShape* shape) { return SanRenJudgeCard::JudgeCardShape(play, shape); },
        [](const CardShape* mine, const CardShape* beat) { return SanRenJudgeCard::CompareCardShape(mine, beat); });
}

}  // namespace localddz
