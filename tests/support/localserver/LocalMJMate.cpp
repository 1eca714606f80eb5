/*
 * Judges and scores mahjong hands given as plain lists of tile numbers, where 0 to 26 are three
 * suits of nine and 27 upwards are honours. Questions of winning and waiting go to MJ_JudgeResult
 * through a card table built from the list, and a list that gives no table counts as neither
 * winning nor waiting. ChooseDiscard puts each distinct tile to that judge and falls back on
 * Connection, while FindChi builds candidate pairs that IsChi checks. Nothing is kept between
 * calls.
 */
#include "support/localserver/LocalMJMate.h"

#include "mahjong/tiles/MJ_JudgeResult.h"

#include <algorithm>
#include <cstring>

using namespace fourmj_Zuqhimvelo;

namespace localmj {

namespace {

const int kHonourStart = 27;
const int kWaitingBonus = 1000;

int SuitOf(int tile) { return tile / 9; }

// How much a tile is worth keeping: its copies and the neighbours of its suit.
int Connection(const std::vector<int>& tiles, int tile) {
    // The tile itself is in the list, hence the - 1. A lone honour scores 0, a lone suit tile at
    // either end of its suit 1 and one further in 2, while a pair of honours already scores 3.
    int worth = 3 * (CountOf(tiles, tile) - 1);
    if (tile >= kHonourStart) return worth;
    for (int step : {-2, -1, 1, 2}) {
        int other = tile + step;
        if (other < 0 || other >= kHonourStart || SuitOf(other) != SuitOf(tile)) continue;
        if (CountOf(tiles, other) > 0) worth += step == -1 || step == 1 ? 2 : 1;
    }
    const int value = tile % 9;
    return worth + (value == 0 || value == 8 ? 0 : 1) + 1;  // an honour alone is the weakest
}

}  // namespace

ResultType NoMelds() {
    ResultType melds;
    std::memset(&melds, 0, sizeof melds);
    return melds;
}

int CountOf(const std::vector<int>& tiles, int tile) { return static_cast<int>(std::count(tiles.begin(), tiles.end(), tile)); }

bool CanHu(const std::vector<int>& tiles, const ResultType& melds) {
    if (tiles.empty() || tiles.size() % 3 != 2) return false;
    MJCardTable table;
    if (!MJ_JudgeResult::MakeCardTable(tiles.data(), static_cast<int>(tiles.size()), table)) return false;
    return MJ_JudgeResult::JudgeHu(table, melds) == 1;
}

int ChooseDiscard(const std::vector<int>& tiles, const ResultType& melds) {
    int best = tiles.empty() ? -1 : tiles.front();
    int bestScore = -1000000;
    std::vector<int> distinct = tiles;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (int tile : distinct) {
        std::vector<int> rest = tiles;
        rest.erase(std::find(rest.begin(), rest.end(), tile));
        // Negated so that the loosest tile scores highest. With four copies of a tile at most,
        // Connection stays within 17, so any waiting hand, at 1000 or more, beats it.
        int score = -Connection(tiles, tile);
        MJCardTable table;
        int winners[MJ_MAX_TING_WINNERS];
        if (MJ_JudgeResult::MakeCardTable(rest.data(), static_cast<int>(rest.size()), table) &&
            MJ_JudgeResult::JudgeTing(table, winners, melds)) {
            int count = 0;
            while (count < MJ_MAX_TING_WINNERS && winners[count] >= 0) ++count;
            score = kWaitingBonus + count;
        }
        // Strictly greater, so a tie goes to the lowest tile number, as distinct is sorted.
        if (score > bestScore) {
            bestScore = score;
            best = tile;
        }
    }
    return best;
}

bool IsChi(int a, int b, int discard) {
    int run[3] = {a, b, discard};
    for (int tile : run)
        if (tile < 0 || tile >= kHonourStart || SuitOf(tile) != SuitOf(discard)) return false;
    std::sort(run, run + 3);
    return run[1] == run[0] + 1 && run[2] == run[1] + 1;
}

bool FindChi(const std::vector<int>& tiles, int discard, int* a, int* b) {
    if (discard < 0 || discard >= kHonourStart) return false;
    // For discard 9 the first two rounds give the pairs 7, 8 and 8, 10, which IsChi refuses
    // because they leave the suit, so 10, 11 is the only pair that can match.
    for (int low = discard - 2; low <= discard; ++low) {
        int pair[2], n = 0;
        for (int tile = low; tile < low + 3; ++tile) {
            if (tile == discard) continue;
            if (n < 2) pair[n++] = tile;
        }
        if (n == 2 && IsChi(pair[0], pair[1], discard) && CountOf(tiles, pair[0]) > 0 && CountOf(tiles, pair[1]) > 0) {
            *a = pair[0];
            *b = pair[1];
            return true;
        }
    }
    return false;
}

}  // namespace localmj
