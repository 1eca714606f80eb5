#pragma once
// The tip bubble of the mahjong table's promotion pieces (activity button, follow-account
// button): the nine-slice "drebmj_dt_tips3.png" (cap insets x 45, y 30, width 45, height
// `capHeight`) sized to the text, one "Arial" label per line (lines parted by "!@"), the
// lines centred each by itself (`centreEachLine`) or all at the x of the widest. Never smaller
// than the picture itself. Engine thread only.
#include <string>
#include <vector>

namespace engine {
class Scale9Sprite;
}

namespace fourmj_Zuqhimvelo {

// The lines of `text` cut at every "!@" (the separator dropped).
std::vector<std::string> MJ_SplitTipLines(const char* text);
// A new autoreleased bubble, or null when its picture is missing.
engine::Scale9Sprite* MJ_MakeTipBubble(const char* text, float capHeight, bool centreEachLine);

}  // namespace fourmj_Zuqhimvelo
