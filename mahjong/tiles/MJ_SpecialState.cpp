/*
 * Converts between four separate flags and one byte, with the same bit order both ways.
 */
#include "mahjong/tiles/MJ_SpecialState.h"

namespace fourmj_Zuqhimvelo {

char SetSpecialState(char cFirst, char cSecond, char cThird, char cFourth) {
    // Flags 1, 0, 5, 0 give 1 | 4 = 5.
    return static_cast<char>((cFirst != 0 ? 1 : 0) | (cSecond != 0 ? 2 : 0) | (cThird != 0 ? 4 : 0) |
                             (cFourth != 0 ? 8 : 0));
}

void GetSpecialState(char cState, char& cFirst, char& cSecond, char& cThird, char& cFourth) {
    // Goes through unsigned char so a negative char is not sign-extended.
    const unsigned bits = static_cast<unsigned char>(cState);
    cFirst = static_cast<char>(bits & 1);
    cSecond = static_cast<char>((bits >> 1) & 1);
    cThird = static_cast<char>((bits >> 2) & 1);
    cFourth = static_cast<char>((bits >> 3) & 1);
}

}  // namespace fourmj_Zuqhimvelo
