#pragma once
// The framework's layout values: design window size, content scale and the shared message
// box's text area and button positions, read from section "game position info" of the base
// layout file that the application scene chooses by screen shape. The window size is given
// in the file's orientation (portrait: the lobby swaps it to landscape). Engine thread only.
#include "engine/Types.h"

class BasePT {
public:
    // Reads every key below from `file` (configuration-file format), in this order, then drops
    // the file from the configuration cache. A missing int or float becomes 0; a missing point
    // or size is left as it was. Sizes are divided by the engine's content scale factor of the
    // moment.
    static void GetPositionInfo(const char* file);

    static int g_iWindowWidth;
    static int g_iWindowHeight;
    static float g_fContentScaleFactor;
    static engine::Point g_ptMsgBoxLeftBtn;
    static engine::Point g_ptMsgBoxRightBtn;
    static engine::Point g_ptMsgBoxCenterBtn;
    static engine::Point g_ptMsgBoxLabelPos;
    static engine::Size g_sizeMsgBoxStrSize;
    static engine::Point g_ptMsgBoxXBtn;
};
