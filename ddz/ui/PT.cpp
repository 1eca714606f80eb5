/*
 * Expands the key list twice: once to define the static members, once to build the table of key,
 * kind, address and entry count that GetPositionInfo hands to the layout walker.
 */
#include "ddz/ui/PT.h"

namespace ns_ddz_Zuqhimvelo {

#define PT_ONE(kind, member) LAYOUT_TYPE_##kind PT::member;
#define PT_ARR(kind, member, n, key) LAYOUT_TYPE_##kind PT::member[n];
#include "ddz/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

#define PT_ONE(kind, member) {#member, LAYOUT_KIND_##kind, &PT::member, 1},
// An array passes the address of its first entry, and its key is given separately from the
// member's name.
#define PT_ARR(kind, member, n, key) {key, LAYOUT_KIND_##kind, PT::member, n},
const LayoutKey kPTKeys[] = {
#include "ddz/ui/PTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

}  // namespace

void PT::GetPositionInfo(const char* file) { ReadLayoutKeys(file, kPTKeys); }

}  // namespace ns_ddz_Zuqhimvelo
