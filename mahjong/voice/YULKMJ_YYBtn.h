#pragma once
// The press-to-talk button of the mahjong table, in its least form: an empty layer at its
// place; the button, its states and the 15 s automatic upload come with the voice messages'
// own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_YYBtn : public ZorvGameLayer {};

}  // namespace fourmj_Zuqhimvelo
