/*
 * Splits a card number into row and index: 17 gives row 1, suit code 3, and face value 3.
 */
#include "ddz/rules/CardValue.h"

namespace ns_ddz_Zuqhimvelo {

int CheckCardType(int cardNum) {
    if (cardNum < 0 || cardNum >= kCardNumCount) return -1;
    return 4 - cardNum / kCardsPerRow;
}

int CheckCardValue(int cardNum) {
    if (cardNum < 0 || cardNum >= kCardNumCount) return -1;
    return g_iCardFaceValue[cardNum % kCardsPerRow];
}

}  // namespace ns_ddz_Zuqhimvelo
