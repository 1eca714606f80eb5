/*
 * Expands PTKeys.inc twice, once to define the members and once to build the table that
 * GetPositionInfo reads by, so a single key entry keeps both in step.
 */
#include "partner/ui/PT.h"

#include <cstring>

namespace ns_yulkts_Zuqhimvelo {

#define PT_ONE(kind, member) LAYOUT_TYPE_##kind PT::member;
#define PT_ARR(kind, member, n, key) LAYOUT_TYPE_##kind PT::member[n];
#include "partner/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

#define PT_ONE(kind, member) {#member, LAYOUT_KIND_##kind, &PT::member, 1},
// Arrays pass their key as text, since a "[]" ending cannot come from #member.
#define PT_ARR(kind, member, n, key) {key, LAYOUT_KIND_##kind, PT::member, n},
const LayoutKey kPTKeys[] = {
#include "partner/ui/PTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

}  // namespace

void PT::GetPositionInfo(const char* file) { ReadLayoutKeys(file, kPTKeys); }

PTLayoutFiles PT::ChooseLayoutFiles(bool wideScreen, const char* osTypeName) {
    // Width is tested first, so a wide "ipad" gets the ip5 pair.
    if (wideScreen) return {"yulkts_pt_base_ip5.conf", "yulkts_pt_game_ip5.conf", false};
    if (osTypeName && std::strcmp(osTypeName, "ipad") == 0) {
        return {"yulkts_pt_base_ipad.conf", "yulkts_pt_game_ipad.conf", true};
    }
    return {"yulkts_pt_base.conf", "yulkts_pt_game_ip5.conf", false};
}

}  // namespace ns_yulkts_Zuqhimvelo
