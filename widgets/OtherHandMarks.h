#pragma once
// The marks beside another player's hand on the card tables: the count of the cards left and
// the warning frame shown while few are left. Positions are pixels (the layout's points) and
// set with the in-pixels setter. Engine thread only.
#include "engine/Types.h"

class ZorvLableAscIIEx;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The count label (digits of "brovddz_other_card_num.png", centred) at `at`, added to
// `parent` at z 100; null when the picture is missing.
ZorvLableAscIIEx* AddOtherHandCountLabel(engine::Node* parent, const engine::Point& at);

// The warning frame "kletddz_kuang_fg.png" (anchored at its bottom centre, 2 pixels below
// `handAt`), hidden, added to `parent` at z 99; inside it a copy scaled 1.08 blinks on and
// off every `tick` seconds, `blinkDrop` points below the frame's centre.
engine::Sprite* AddOtherHandAlert(engine::Node* parent, const engine::Point& handAt, float tick, float blinkDrop);
