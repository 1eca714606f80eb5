#pragma once
// The pieces the partner table's widgets are made of: pictures of the loaded sprite sheets,
// nine-slice panels, text labels and buttons placed in pixels on a parent. A picture missing
// from the sheets still gives a node (an empty sprite, or an empty node of the panel's size),
// so a widget lays out the same and shows nothing in that place. Every function returns the
// node it added (a child of `parent`, which holds it) or, for the Make forms, an autoreleased
// node. Engine thread only.
#include <string>

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Types.h"

namespace ns_yulkts_Zuqhimvelo {

// A frame of the loaded sheets, else an empty sprite.
engine::Sprite* MakeFrameSprite(const char* frame);
// A frame of the loaded sheets, else the picture file of that name, else an empty sprite.
engine::Sprite* MakeFrameOrFileSprite(const char* name);
// The frame at `at` (pixels) with `anchor`.
engine::Sprite* AddFrameSprite(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder = 0,
                               const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));
// A nine-slice panel of the frame stretched to `size`, else an empty node of that size.
engine::Node* AddNineSlice(engine::Node* parent, const char* frame, const engine::Size& size, const engine::Point& at,
                           int zOrder = 0);
// An engine text label in "Arial".
engine::LabelTTF* AddTextLabel(engine::Node* parent, const char* text, float fontSize, const engine::Color3B& colour,
                               const engine::Point& at, const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f),
                               int zOrder = 0);
// The four corner ornaments of the card tables' dialog panels on `panel`: top left mirrored
// both ways, top right mirrored vertically, bottom left mirrored horizontally, bottom right.
void AddPanelCorners(engine::Node* panel, const char* frame);
// Whether a touch lies in the node's box (its bounding box in its parent's space).
bool TouchInside(const engine::Node* node, const engine::Touch* touch);
// A text of a replaceable text table with one or two numbers filled in, used as a format only
// when it holds exactly that many integer conversions (lobby/logic/QuamTextFormat.h); any
// other text is shown as it stands.
std::string FormatIntText(const char* format, int a);
std::string FormatIntText(const char* format, int a, int b);
// `text` cut to `width` units (a one-byte character counts 1, a longer one 2; ".." added
// when cut).
std::string CutName(const char* text, int width);

}  // namespace ns_yulkts_Zuqhimvelo
