/*
 * Fits the shared safety check with the mahjong pictures, font and text colour, and keeps its own
 * copies of the four status texts. ShownText works backwards from the labels on the stage to those
 * copies, so both must use the same index order.
 */
#include "mahjong/ui/MJ_CheckLayer.h"

#include "framework/ui/ZorvLableText.h"

namespace fourmj_Zuqhimvelo {

namespace {

// The label font: the GB2312 name of the table's sans-serif face.
const char kFont[] = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";

const SafetyCheckLook kLook = {"drebmj_checklayer.plist", "drebmj_jc_bg.png", "drebmj_jc_ld.png", "drebmj_jc_q.png",
                               "drebmj_jc_x.png",         "drebmj_jc_tx.png", kFont, engine::Color3B(221, 166, 113)};

}  // namespace

MJ_CheckLayer::MJ_CheckLayer(IMJ_CheckCallback* owner) : SafetyCheckLayer(kLook, owner) {}

// A null text is stored as an empty string.
void MJ_CheckLayer::SetTexts(const char* checking, const char* ip, const char* location, const char* ok) {
    const char* texts[kStatusCount] = {checking, ip, location, ok};
    for (int i = 0; i < kStatusCount; ++i) m_strStatus[i] = texts[i] ? texts[i] : "";
}

// Searches from the last status down, so the later line wins while two labels are visible; one
// faded to opacity 0 counts as hidden.
std::string MJ_CheckLayer::ShownText() const {
    for (int i = kStatusCount - 1; i >= 0; --i) {
        const ZorvLableText* label = m_pStatus[i];
        if (label && label->isVisible() && label->getOpacity() > 0) return m_strStatus[i];
    }
    return "";
}

}  // namespace fourmj_Zuqhimvelo
