/*
 * Expands one key list twice, into the static member definitions and then into the table through
 * which the reader at the end fills them.
 */
#include "lobby/screens/QuamPT.h"

#define PT_ONE(kind, member) LAYOUT_TYPE_##kind QuamPT::member;
#define PT_ARR(kind, member, n, key) LAYOUT_TYPE_##kind QuamPT::member[n];
#include "lobby/screens/QuamPTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

#define PT_ONE(kind, member) {#member, LAYOUT_KIND_##kind, &QuamPT::member, 1},
// An array entry states its key separately; a single member's name doubles as its key.
#define PT_ARR(kind, member, n, key) {key, LAYOUT_KIND_##kind, QuamPT::member, n},
const LayoutKey kQuamPTKeys[] = {
#include "lobby/screens/QuamPTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

}  // namespace

void QuamPT::GetPositionInfo(const char* file) { ReadLayoutKeys(file, kQuamPTKeys); }
