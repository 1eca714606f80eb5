// The sensitive-word filter a free chat text passes before it is sent: a text of fifteen
// Chinese characters (two of them a listed word) against a list of 2,000 words of two to four
// characters. Goal: at most 100 us per text.
#include "mahjong/ui/MJ_ChatText.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace fourmj_Zuqhimvelo;

// A character of the CJK block by number (three UTF-8 bytes).
std::string Han(int n) {
    const int code = 0x4E00 + n % 0x5000;
    std::string s;
    s += static_cast<char>(0xE0 | (code >> 12));
    s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (code & 0x3F));
    return s;
}

std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) {
        std::string word;
        for (int k = 0; k < 2 + i % 3; ++k) word += Han(i * 7 + k * 13 + 1000);
        words.push_back(word);
    }
    return words;
}

void BM_FilterFifteenCharactersAgainst2000Words(benchmark::State& state) {
    const std::vector<std::string> words = Words();
    std::string text;
    for (int i = 0; i < 15; ++i) text += Han(i * 31);
    text.replace(9, 6, words[1234].substr(0, 6));  // one listed word inside
    for (auto _ : state) {
        char buffer[256] = {};
        text.copy(buffer, sizeof buffer - 1);
        ReplaceSensitiveText(buffer, static_cast<int>(sizeof buffer), words);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_FilterFifteenCharactersAgainst2000Words)->Unit(benchmark::kMicrosecond);

}  // namespace
