#pragma once
// The random numbers of the animated lobby buttons: lrand48() / 2^31, uniform in [0, 1),
// drawn anew for each use. Engine thread only.
#include <cstdlib>

inline float drebmj_AniRandom() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0); }
