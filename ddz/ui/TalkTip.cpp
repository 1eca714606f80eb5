#include "ddz/ui/TalkTip.h"

namespace ns_ddz_Zuqhimvelo {

void TalkTip::Talk(int pos, int voice, int index) {
    if (pos < 0 || pos >= kPosCount) return;
    m_iPhrase[pos] = index;
    m_iVoice[pos] = voice;
}

std::string TalkTip::describe() const {
    std::string text = "phrases=";
    for (int pos = 0; pos < kPosCount; ++pos) text += (pos ? "," : "") + std::to_string(m_iPhrase[pos]);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
