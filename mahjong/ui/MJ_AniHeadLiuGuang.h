#pragma once
// The glow around a head frame, in its least form: an empty layer the head panel adds at
// (3, 17) and removes again; the frame animation "eff_yulkmj_db_txk_%d.png" with additive
// blending comes with the table animations' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_AniHeadLiuGuang : public ZorvGameLayer {};

}  // namespace fourmj_Zuqhimvelo
