#pragma once
// The recording overlay of the mahjong table, in its least form: an empty layer; the recording
// and cancel panels and their three notifications come with the voice messages' own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_VoiceTalkLayer : public ZorvGameLayer {};

}  // namespace fourmj_Zuqhimvelo
