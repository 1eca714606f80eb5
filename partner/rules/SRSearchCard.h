#pragma once

// Searches a four-seat Dou Di Zhu hand, by value counts, for the smallest play of a given
// shape code that beats a key (the judge's values: two 20, jokers 25 and 26). Codes: 1, 32, 48,
// 50 (triple with a pair), 21..29 straights, 35..45 pair runs, 55..63 triple runs, 98..106
// planes with neighbouring wing pairs, 112..116 bombs, 129 the four jokers. The result is
// given as card faces (ace 1, two 2, jokers 16 and 17), ready to be matched against the hand.
class SRSearchCard {
public:
    static constexpr int kMaxResult = 33;

    // Counts the hand's order values (3..17; anything else is ignored).
    void AnalyseHandCard(const char* values, int count);
    // Analyses the hand and looks for the smallest play of `code` whose key is above `key`.
    // True with the faces in out[0..outCount) and the play's key in foundKey. A key outside
    // the judge's values (0..30) finds nothing.
    bool GetLegalCard(const char* values, int count, int code, int key, char* out, int& outCount,
                      int& foundKey);

private:
    bool SearchRun(int size, int length, int key, int& top) const;
    bool AddWings(int top, int length, int wings, char* out, int& outCount) const;
    void Emit(int value, int times, char* out, int& outCount) const;

    int m_iCount[31] = {};
};
