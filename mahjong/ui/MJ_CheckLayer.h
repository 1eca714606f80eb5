#pragma once
// MJ_CheckLayer: the safety check the mahjong table runs before a room's first hand: the
// shared check (widgets/SafetyCheckLayer: radar, the four status lines, the warning rows and
// their timing) in the mahjong pictures ("drebmj_checklayer.plist", row mask
// "drebmj_jc_tx.png") and font, with the four texts the table gives it (new game text lines
// 65 to 68) and the table view as its callback (IMJ_CheckCallback): the view answers the IP
// and distance questions, marks its detail panels when the warnings show and goes on with
// the deal when the check closes.
//
// Ownership: the view adds it at depth 200 and removes it at the deal; the callback is not
// retained. Engine thread only.
#include <string>

#include "mahjong/ui/IMJ_CheckCallback.h"
#include "widgets/SafetyCheckLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_CheckLayer : public SafetyCheckLayer {
public:
    explicit MJ_CheckLayer(IMJ_CheckCallback* owner);

    // The four texts: checking, IP, location, all well.
    void SetTexts(const char* checking, const char* ip, const char* location, const char* ok);
    // The text of the status line on show (the last one that slid in), "" for none.
    std::string ShownText() const;
};

}  // namespace fourmj_Zuqhimvelo
