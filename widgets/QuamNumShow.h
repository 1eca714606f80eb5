#pragma once
// QuamNumShow: a number drawn from one sprite-sheet picture per digit, "<prefix>_<d>.png"
// for the digits 0 to 9, with an optional symbol picture "<prefix>_<index>.png" before or
// after the digits. The digits are the sprites of one batch node of the sheet's texture.
// The sign is not drawn: a negative number shows its digits. Engine thread only.
#include <vector>

#include "engine/Node.h"

namespace engine {
class SpriteBatchNode;
}

// Where the number sits against its position.
enum QuamNumAnchor {
    QuamNumAnchor_Left = -1,   // starts at the position and grows right
    QuamNumAnchor_Center = 0,  // centred on the position
    QuamNumAnchor_Right = 1,   // (any other value) ends at the position
};

class QuamNumShow : public engine::Node {
public:
    static constexpr unsigned kBatchCapacity = 29;
    static constexpr int kPrefixSize = 32;
    static constexpr int kMaxDigits = 10;

    // Autoreleased; null when the prefix or the sheet file is null (or the sheet's texture
    // cannot be loaded). `symbolSide` -1 puts the symbol before the digits, 1 after them,
    // anything else nowhere; the symbol is drawn only for an index above 0.
    static QuamNumShow* CreateNum(const char* prefix, int value, int x, int y, QuamNumAnchor anchor, int symbolSide,
                                  int symbolIndex, const char* sheetFile);

    // Shows `value` (nothing when digits are shown, the value is the same and not `force`).
    void SetNum(int value, bool force = false);
    // Shows the given digits in their order (zeros kept) and stores `value`.
    void SetNumWithVec(const std::vector<int>& digits, int value, bool force = false);
    // Moves the node to (x, y) and lays the pictures out for the anchor.
    void ResetNumPos(int x, int y, QuamNumAnchor anchor);
    // Sum of the shown pictures' widths.
    int GetNowNumWidth() const;

    void setOpacity(uint8_t opacity) override;

    int m_iNum = 0;
    int m_iX = 0, m_iY = 0;
    QuamNumAnchor m_eAnchor = QuamNumAnchor_Center;
    int m_iSymbolSide = 0;
    int m_iSymbolIndex = 0;
    int m_iDigitWidth = 0;  // width of picture 0
    engine::SpriteBatchNode* m_pBatch = nullptr;  // a child
    char m_szPrefix[kPrefixSize] = {};

private:
    // Replaces the shown pictures by those of `pictures` (picture numbers), then lays out.
    void ShowPictures(const std::vector<int>& pictures);
    bool m_bShown = false;
};
