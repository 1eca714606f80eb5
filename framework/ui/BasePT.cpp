/*
 * Holds the layout values as static variables and fills them through one table that ties key names
 * to their storage. Until GetPositionInfo has run the window size is zero, so a message box
 * centred on it would sit at the origin.
 */
#include "framework/ui/BasePT.h"

#include "framework/ui/LayoutKeys.h"

int BasePT::g_iWindowWidth = 0;
int BasePT::g_iWindowHeight = 0;
float BasePT::g_fContentScaleFactor = 0;
engine::Point BasePT::g_ptMsgBoxLeftBtn;
engine::Point BasePT::g_ptMsgBoxRightBtn;
engine::Point BasePT::g_ptMsgBoxCenterBtn;
engine::Point BasePT::g_ptMsgBoxLabelPos;
engine::Size BasePT::g_sizeMsgBoxStrSize;
engine::Point BasePT::g_ptMsgBoxXBtn;

namespace {

// The kind tells the reader what the pointer leads to, so it must match the variable's type; a new
// value needs a definition above and a row here.
const LayoutKey kBasePTKeys[] = {
    {"g_iWindowWidth", LAYOUT_KIND_INT, &BasePT::g_iWindowWidth, 1},
    {"g_iWindowHeight", LAYOUT_KIND_INT, &BasePT::g_iWindowHeight, 1},
    {"g_fContentScaleFactor", LAYOUT_KIND_FLOAT, &BasePT::g_fContentScaleFactor, 1},
    {"g_ptMsgBoxLeftBtn", LAYOUT_KIND_POINT, &BasePT::g_ptMsgBoxLeftBtn, 1},
    {"g_ptMsgBoxRightBtn", LAYOUT_KIND_POINT, &BasePT::g_ptMsgBoxRightBtn, 1},
    {"g_ptMsgBoxCenterBtn", LAYOUT_KIND_POINT, &BasePT::g_ptMsgBoxCenterBtn, 1},
    {"g_ptMsgBoxLabelPos", LAYOUT_KIND_POINT, &BasePT::g_ptMsgBoxLabelPos, 1},
    {"g_sizeMsgBoxStrSize", LAYOUT_KIND_SIZE, &BasePT::g_sizeMsgBoxStrSize, 1},
    {"g_ptMsgBoxXBtn", LAYOUT_KIND_POINT, &BasePT::g_ptMsgBoxXBtn, 1},
};

}  // namespace

void BasePT::GetPositionInfo(const char* file) { ReadLayoutKeys(file, kBasePTKeys); }
