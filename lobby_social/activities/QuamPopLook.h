#pragma once
// The look the lobby's pop-up windows share: a black layer of alpha 150 scaled 2 behind the
// window, the window scaling in from 0.75 (or another start) to 1 in 0.15 s, and the close
// button "msg-cancel-x.png" near the top-right corner of the window's background. Positions
// are pixels of the layout (BasePT); before the layout is read the director's window size
// stands in for it. Engine thread only.
#include "engine/Selectors.h"
#include "engine/Types.h"

namespace engine {
class LayerColor;
class Node;
}  // namespace engine
class ZorvButton;

namespace QuamPopLook {

constexpr float kPopInTime = 0.15f;

// The layout's window size in pixels.
engine::Size WindowSize();
// Half of it.
engine::Point WindowCentre();
// Places `node` at `pixels` (converted by the engine's content scale factor).
void AtPixels(engine::Node* node, float x, float y);
// The black layer, added to `parent` at `zOrder`.
engine::LayerColor* AddShade(engine::Node* parent, int zOrder = -1);
// Starts the pop-in of `window` from the scale `from`.
void PopIn(engine::Node* window, float from = 0.75f);
// The close button at (width - right, height - top) of `window`, calling `sel` on `target`;
// null when the picture is missing.
ZorvButton* AddCloseButton(engine::Node* window, engine::Node* target, engine::MenuSelector sel, float right = 24,
                           float top = 33);

}  // namespace QuamPopLook
