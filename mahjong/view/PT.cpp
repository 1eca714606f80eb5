/*
 * Expands the key list PTKeys.inc twice, first into the definitions of the static members, then
 * into the table that GetPositionInfo passes to the layout reader. A key added to the list
 * therefore gets both its storage and its reading.
 */
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

#define PT_ONE(kind, member) LAYOUT_TYPE_##kind PT::member;
#define PT_ARR(kind, member, n, key) LAYOUT_TYPE_##kind PT::member[n];
#include "mahjong/view/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

// A single value is entered by its address with count 1, an array by its first element with count
// n.
#define PT_ONE(kind, member) {#member, LAYOUT_KIND_##kind, &PT::member, 1},
#define PT_ARR(kind, member, n, key) {key, LAYOUT_KIND_##kind, PT::member, n},
const LayoutKey kPTKeys[] = {
#include "mahjong/view/PTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

}  // namespace

void PT::GetPositionInfo(const char* file) { ReadLayoutKeys(file, kPTKeys); }

const char* PT::LayoutFileOf(int viewModel) { return viewModel == 1 ? "mj_pt_game_ip5_2D.conf" : "mj_pt_game_ip5.conf"; }

}  // namespace fourmj_Zuqhimvelo
