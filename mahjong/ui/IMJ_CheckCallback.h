#pragma once
// What the mahjong safety check asks of the table view: the shared check's callback
// (widgets/SafetyCheckLayer.h), in slot order: the location group and the IP group (each
// non-zero when it found one), the check's end (the deal goes on) and the moment its warnings
// were shown (the detail panels update their warning marks).
#include "widgets/SafetyCheckLayer.h"

namespace fourmj_Zuqhimvelo {

using IMJ_CheckCallback = ::ISafetyCheckCallback;

}  // namespace fourmj_Zuqhimvelo
