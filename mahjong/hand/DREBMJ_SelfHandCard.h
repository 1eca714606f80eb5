#pragma once
// The own hand at the bottom of the mahjong table (screen position 1), in its least form: the
// touch rules, the claim bar and the discard and claim requests come with the own hand's own
// work. Engine thread only.
#include "mahjong/hand/MJ_SelfHandCardBase.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_SelfHandCard : public MJ_SelfHandCardBase {};

}  // namespace fourmj_Zuqhimvelo
