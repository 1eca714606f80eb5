/*
 * Makes each box on the heap, its first reference left to the autorelease pool.
 */
#include "widgets/YULK_GameMsgBox.h"

YULK_GameMsgBox* YULK_GameMsgBox::create() {
    YULK_GameMsgBox* box = new YULK_GameMsgBox();
    box->autorelease();
    return box;
}
