#pragma once
// The special-state byte: four claim flags packed into the low four bits of one byte, as the
// replay's claim-options record carries them (bit 0 chi, bit 1 peng, bit 2 gang, bit 3 hu).
// The high four bits are always 0.

namespace fourmj_Zuqhimvelo {

// Packs the four flags into bits 0..3; any non-zero flag counts as 1, so a stray value can
// never spill into another flag's bit.
char SetSpecialState(char cFirst, char cSecond, char cThird, char cFourth);

// Unpacks bits 0..3 of the byte (each 0 or 1) in this order; the high bits are ignored.
void GetSpecialState(char cState, char& cFirst, char& cSecond, char& cThird, char& cFourth);

}  // namespace fourmj_Zuqhimvelo
