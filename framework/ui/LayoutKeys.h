#pragma once
// The layout-key walker of the games' layout classes: a table of keys of section "game
// position info", each naming the kind of its value and the static it fills, read in order
// from one layout file. A game lists its keys once (an X-macro list of one-value and array
// lines, as the games' PTKeys.inc files are) and turns the list into both its statics (LAYOUT_TYPE_*)
// and the key table (LAYOUT_KIND_*), so a key, its kind and its member cannot disagree.
// Engine thread only.
//
// Kinds and their notation (ZorvConf): POINT "ccp(x,y)" items, SIZE "CCSize(w,h)" items
// (divided by the engine's content scale factor of the moment), INT and FLOAT comma-separated
// lists. A missing point or size key leaves its entries as they were; a missing int or float
// key sets the first entry to 0. A value with fewer items than the entries fills the first
// ones; extra items are ignored.
#include "engine/Types.h"

#define LAYOUT_TYPE_POINT engine::Point
#define LAYOUT_TYPE_SIZE engine::Size
#define LAYOUT_TYPE_INT int
#define LAYOUT_TYPE_FLOAT float

enum LayoutKeyKind { LAYOUT_KIND_POINT, LAYOUT_KIND_SIZE, LAYOUT_KIND_INT, LAYOUT_KIND_FLOAT };

// One key: its name in the file, the kind of its value, the first entry of the static it fills
// and the number of entries.
struct LayoutKey {
    const char* szKey;
    LayoutKeyKind eKind;
    void* pTarget;
    int iCount;
};

// Reads every key of `keys` from section "game position info" of `file`, in order, then drops
// the file from the configuration cache.
void ReadLayoutKeys(const char* file, const LayoutKey* keys, int count);

template <int N>
void ReadLayoutKeys(const char* file, const LayoutKey (&keys)[N]) {
    ReadLayoutKeys(file, keys, N);
}
