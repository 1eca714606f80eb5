#include "ddz/ui/PT.h"

#include <cstring>

namespace ns_ddz_Zuqhimvelo {

#define PT_ONE(kind, member) LAYOUT_TYPE_##kind PT::member;
#define PT_ARR(kind, member, n, key) LAYOUT_TYPE_##kind PT::member[n];
#include "ddz/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

#define PT_ONE(kind, member) {#member, LAYOUT_KIND_##kind, &PT::member, 1},
#define PT_ARR(kind, member, n, key) {key, LAYOUT_KIND_##kind, PT::member, n},
const LayoutKey kPTKeys[] = {
#include "ddz/ui/PTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

}  // namespace

void PT::GetPositionInfo(const char* file) { ReadLayoutKeys(file, kPTKeys); }

const char* PT::ChooseLayoutFile(float widthPx, float heightPx, const char* osTypeName) {
    float longer = widthPx > heightPx ? widthPx : heightPx;
    float shorter = widthPx > heightPx ? heightPx : widthPx;
    if (shorter > 0 && longer > 1.65 * shorter) return "ddz_pt_game_ip5.conf";
    if (osTypeName && std::strcmp(osTypeName, "ipad") == 0) return "ddz_pt_game_ipad.conf";
    return "ddz_pt_game_ip5.conf";
}

}  // namespace ns_ddz_Zuqhimvelo
