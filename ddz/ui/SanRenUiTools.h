#pragma once
// Small builders shared by the table's widgets: pictures from a sheet frame or a file (an
// empty sprite, logged, when the picture is missing, so a widget keeps its layout without
// it), the screens' text labels, and game text lines used as number formats. Engine thread
// only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Animate;
class Node;
class Sprite;
}  // namespace engine

class ZorvLableText;

namespace ns_ddz_Zuqhimvelo {

// The sprite of a sheet frame.
engine::Sprite* FrameSprite(const char* frame);
// The sprite of a picture file.
engine::Sprite* FileSprite(const char* file);
// A sprite of `frame` placed at `at`, added to `parent` at `zOrder`.
engine::Sprite* AddFrameSprite(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder = 0);

// The speech bubble beside seat position `pos` (0..3; "kletddz_room_res.plist"): the bubble
// "kletddz_yuyin_bg_8.png" at the position's talk point holding "kletddz_yuyin_bg_9.png" at
// its centre, both mirrored at position 2; added to `parent` at `zOrder`.
engine::Sprite* AddTalkBubble(engine::Node* parent, int pos, int zOrder = 0);

// A nine-slice picture of a sheet frame at `size` (an empty node of that size, logged, when
// the frame is missing).
engine::Node* Scale9Frame(const char* frame, const engine::Size& size);

// The table dialogs' frame (the vote dialog and the settings panel): a black layer of
// `dimOpacity` scaled 2 over the window, and the nine-slice panel "kletddz_ty_bg.png" of
// `size` at the window centre (z 1) with the corner ornament at its four corners and the
// title strip at its top holding the picture `title`; added to `parent`. Returns the panel.
engine::Node* AddDialogPanel(engine::Node* parent, const engine::Size& size, const char* title, uint8_t dimOpacity);

// A frame animation of the named sheet frames (missing ones skipped), `delay` seconds each.
engine::Animate* FrameAnimate(const std::vector<std::string>& frames, float delay);

// One line of text (font "Arial"), anchored and placed, added to `parent` when given.
ZorvLableText* AddTextLabel(engine::Node* parent, const char* text, float size, const engine::Color3B& colour,
                            const engine::Vec2& anchor, const engine::Point& at, int zOrder = 0);
// Shows `text` in `label`, cut with "..." to `width` pixels.
void SetCutText(ZorvLableText* label, const char* text, float width);

// Game text line `line` filled with `value` when it is a format of exactly one integer
// conversion; any other text is used as it stands (the lines come from a file that a
// resource update may replace, so a line is never trusted as a format).
std::string GameTextInt(int line, int value);
// The same with two integer conversions.
std::string GameTextInts(int line, int first, int second);

}  // namespace ns_ddz_Zuqhimvelo
