#pragma once
// The share buttons of the mahjong result screens: a screenshot of the running scene saved as
// "drebmj_fd_shareimg.png" in the writable folder and handed to the share window (through
// the upper-window factory), added to `parent` at `zOrder` with the share kind `kind` (2 the
// hand result, 3 the room totals) and a thumbnail a tenth of the window. Engine thread only.
class ZorvGameLayer;

namespace fourmj_Zuqhimvelo {

void MJ_ShareScreenshot(ZorvGameLayer* parent, int zOrder, int kind);

}  // namespace fourmj_Zuqhimvelo
