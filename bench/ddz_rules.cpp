// Hot paths of the Dou Di Zhu card rules, each over a fixed-seed corpus made before timing:
// - judging a play (random selections, mostly illegal) and judging a legal play;
// - the first hint press on a hand the rules have not seen (the hand's analysis included);
// - a whole hint cycle: every press from the first until the cycle wraps (an empty answer or
//   nothing beats), per table shape and per hand (5, 10, 17 and 20 cards, and 17- and 20-card
//   hands rich in triples). The counter "presses" is the mean number of presses per cycle;
// - the smart selection while leading (the hint button is off on a free lead: this is the
//   rules call a free lead makes) and against a table single.
#include "ddz/rules/SanRenJudgeCard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using ns_ddz_Zuqhimvelo::CardShape;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;

constexpr size_t kHands = 256;

std::vector<int> Deck() {
    std::vector<int> deck;
    for (int c = 0; c < 60; ++c)
        if (c % 15 < 13 || c == 13 || c == 14) deck.push_back(c);
    return deck;
}

// Card number of face value `face` (3..17) in suit row `row`.
int Card(int face, int row) {
    if (face >= 16) return face - 3;
    int index = face == 14 ? 0 : face == 15 ? 1 : face - 1;
    return row * 15 + index;
}

// Hands in display order (highest first). A triple-rich hand holds size / 4 triples.
std::vector<std::vector<int>> RandomHands(size_t size, bool tripleRich, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::vector<int>> hands;
    for (size_t h = 0; h < kHands; ++h) {
        std::vector<int> deck = Deck();
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<int> hand;
        if (tripleRich) {
            std::vector<int> faces = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
            std::shuffle(faces.begin(), faces.end(), rng);
            for (size_t t = 0; t < size / 4; ++t)
                for (int row = 0; row < 3; ++row) hand.push_back(Card(faces[t], row));
            for (int c : deck) {
                if (hand.size() == size) break;
                if (std::find(hand.begin(), hand.end(), c) == hand.end()) hand.push_back(c);
            }
        } else {
            hand = std::vector<int>(deck.begin(), deck.begin() + static_cast<long>(size));
        }
        SanRenJudgeCard::SortCardByValue(hand);
        hands.push_back(hand);
    }
    return hands;
}

std::vector<int> Faces(std::initializer_list<int> faces) {
    std::vector<int> cards;
    int seen[18] = {};
    for (int f : faces) cards.push_back(Card(f, seen[f]++));
    return cards;
}

// One table play per shape family, low enough that most hands answer it.
struct TablePlay {
    const char* name;
    std::vector<int> cards;
};

const std::vector<TablePlay>& TablePlays() {
    static const std::vector<TablePlay> plays = {
        {"single", Faces({5})},
        {"pair", Faces({5, 5})},
        {"triple", Faces({5, 5, 5})},
        {"triple_one", Faces({5, 5, 5, 3})},
        {"triple_pair", Faces({5, 5, 5, 3, 3})},
        {"straight5", Faces({3, 4, 5, 6, 7})},
        {"pair_straight3", Faces({3, 3, 4, 4, 5, 5})},
        {"triple_straight2", Faces({3, 3, 3, 4, 4, 4})},
        {"four_two", Faces({3, 3, 3, 3, 8, 9})},
        {"four_two_pairs", Faces({3, 3, 3, 3, 8, 8, 9, 9})},
        {"plane_singles", Faces({3, 3, 3, 4, 4, 4, 9, 10})},
        {"plane_pairs", Faces({3, 3, 3, 4, 4, 4, 9, 9, 10, 10})},
        {"bomb", Faces({3, 3, 3, 3})},
        {"rocket", Faces({16, 17})},
    };
    return plays;
}

// Legal plays of every shape: the hints of many hands against every table shape.
std::vector<std::vector<int>> LegalPlays() {
    std::vector<std::vector<int>> plays;
    for (const std::vector<int>& hand : RandomHands(20, false, 99)) {
        for (const TablePlay& table : TablePlays()) {
            SanRenJudgeCard::CleanClueCardShape();
            std::vector<int> hint;
            for (int press = 0; press < 4 && SanRenJudgeCard::ClueHandCard(table.cards, hand, hint) == 1 && !hint.empty(); ++press)
                plays.push_back(hint);
        }
    }
    for (const std::vector<int>& hand : RandomHands(20, true, 98)) {
        for (const TablePlay& table : TablePlays()) {
            SanRenJudgeCard::CleanClueCardShape();
            std::vector<int> hint;
            if (SanRenJudgeCard::ClueHandCard(table.cards, hand, hint) == 1 && !hint.empty()) plays.push_back(hint);
        }
    }
    SanRenJudgeCard::CleanClueCardShape();
    std::shuffle(plays.begin(), plays.end(), std::mt19937(5));
    return plays;
}

// Random selections of 1..20 cards (mostly illegal) mixed with legal plays.
std::vector<std::vector<int>> MixedPlays() {
    std::mt19937 rng(1234);
    std::vector<std::vector<int>> plays = LegalPlays();
    plays.resize(kHands * 2);
    for (std::vector<int>& hand : RandomHands(20, false, 97)) {
        std::shuffle(hand.begin(), hand.end(), rng);
        plays.emplace_back(hand.begin(), hand.begin() + 1 + rng() % 20);
    }
    std::shuffle(plays.begin(), plays.end(), rng);
    return plays;
}

void JudgeOver(benchmark::State& state, const std::vector<std::vector<int>>& plays) {
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& play = plays[i];
        if (++i == plays.size()) i = 0;
        CardShape shape;
        benchmark::DoNotOptimize(SanRenJudgeCard::JudgeCardShape(play.data(), static_cast<int>(play.size()), &shape));
        benchmark::DoNotOptimize(shape);
    }
    state.counters["plays"] = static_cast<double>(plays.size());
}

void BM_JudgeCardShape(benchmark::State& state) { JudgeOver(state, MixedPlays()); }
BENCHMARK(BM_JudgeCardShape);

void BM_JudgeLegalPlay(benchmark::State& state) { JudgeOver(state, LegalPlays()); }
BENCHMARK(BM_JudgeLegalPlay);

void BM_CompareCardShape(benchmark::State& state) {
    std::vector<CardShape> shapes;
    for (const std::vector<int>& play : LegalPlays()) {
        CardShape shape;
        if (SanRenJudgeCard::JudgeCardShape(play, &shape)) shapes.push_back(shape);
    }
    size_t i = 0;
    for (auto _ : state) {
        const CardShape& a = shapes[i % shapes.size()];
        const CardShape& b = shapes[(i * 7 + 3) % shapes.size()];
        ++i;
        benchmark::DoNotOptimize(SanRenJudgeCard::CompareCardShape(&a, &b));
    }
}
BENCHMARK(BM_CompareCardShape);

// The first press of a cycle, each on the next of 256 hands: the analysis runs every time.
void BM_HintFirstPress(benchmark::State& state, const std::vector<int>& table, size_t size, bool tripleRich) {
    const std::vector<std::vector<int>> hands = RandomHands(size, tripleRich, 7);
    size_t i = 0;
    std::vector<int> out;
    for (auto _ : state) {
        SanRenJudgeCard::CleanClueCardShape();
        benchmark::DoNotOptimize(SanRenJudgeCard::ClueHandCard(table, hands[i++ % hands.size()], out));
    }
    SanRenJudgeCard::CleanClueCardShape();
}

// Every press of one cycle, from the first until it wraps, each cycle on the next hand.
void BM_HintCycle(benchmark::State& state, const std::vector<int>& table, size_t size, bool tripleRich) {
    const std::vector<std::vector<int>> hands = RandomHands(size, tripleRich, 7);
    size_t i = 0;
    size_t presses = 0;
    std::vector<int> out;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ % hands.size()];
        SanRenJudgeCard::CleanClueCardShape();
        for (;;) {
            ++presses;
            if (SanRenJudgeCard::ClueHandCard(table, hand, out) == 0 || out.empty()) break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    SanRenJudgeCard::CleanClueCardShape();
    state.counters["presses"] = benchmark::Counter(static_cast<double>(presses) / static_cast<double>(state.iterations()));
}

struct HandKind {
    const char* name;
    size_t size;
    bool tripleRich;
};

const HandKind kHandKinds[] = {
    {"5", 5, false}, {"10", 10, false}, {"17", 17, false}, {"20", 20, false}, {"17_triples", 17, true}, {"20_triples", 20, true},
};

void SmartSelectOver(benchmark::State& state, const std::vector<int>& table) {
    // Selections as a slide makes them: a run of neighbouring cards of the hand.
    std::mt19937 rng(3);
    const std::vector<std::vector<int>> hands = RandomHands(20, false, 11);
    std::vector<std::vector<int>> selections;
    for (const std::vector<int>& hand : hands) {
        size_t from = rng() % 12;
        selections.emplace_back(hand.begin() + static_cast<long>(from), hand.begin() + static_cast<long>(from + 5 + rng() % 8));
    }
    size_t i = 0;
    std::vector<int> out;
    for (auto _ : state) {
        const size_t h = i++ % hands.size();
        benchmark::DoNotOptimize(SanRenJudgeCard::IntelligentSelectCard(table, hands[h], selections[h], out));
    }
}

void BM_SmartSelectLead(benchmark::State& state) { SmartSelectOver(state, {}); }
BENCHMARK(BM_SmartSelectLead);

void BM_SmartSelectOnSingle(benchmark::State& state) { SmartSelectOver(state, Faces({5})); }
BENCHMARK(BM_SmartSelectOnSingle);

int RegisterHintBenchmarks() {
    for (const TablePlay& table : TablePlays()) {
        const std::vector<int>* cards = &table.cards;
        benchmark::RegisterBenchmark((std::string("BM_HintFirstPress/") + table.name + "/20").c_str(),
                                     [cards](benchmark::State& s) { BM_HintFirstPress(s, *cards, 20, false); });
        for (const HandKind& kind : kHandKinds) {
            benchmark::RegisterBenchmark((std::string("BM_HintCycle/") + table.name + "/" + kind.name).c_str(),
                                         [cards, kind](benchmark::State& s) { BM_HintCycle(s, *cards, kind.size, kind.tripleRich); })
                ->MinTime(0.1);
        }
    }
    return 0;
}
const int g_registered = RegisterHintBenchmarks();

}  // namespace
