#include "ddz/ui/PT.h"

#include "framework/store/ZorvConf.h"

namespace ns_ddz_Zuqhimvelo {

#define PT_ONE(kind, member) PT_TYPE_##kind PT::member;
#define PT_ARR(kind, member, n, key) PT_TYPE_##kind PT::member[n];
#include "ddz/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

enum PTKind { PT_KIND_POINT, PT_KIND_SIZE, PT_KIND_INT, PT_KIND_FLOAT };

// One entry of the key table: the key, the kind of its value, the member's first entry and
// its entry count. Kind and member come from the same line of the list, so they agree.
struct PTKey {
    const char* szKey;
    PTKind eKind;
    void* pTarget;
    int iCount;
};

#define PT_ONE(kind, member) {#member, PT_KIND_##kind, &PT::member, 1},
#define PT_ARR(kind, member, n, key) {key, PT_KIND_##kind, PT::member, n},
const PTKey kPTKeys[] = {
#include "ddz/ui/PTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

}  // namespace

void PT::GetPositionInfo(const char* file) {
    ZorvConf::SetFileAndSection(file, "game position info", true);
    for (const PTKey& key : kPTKeys) {
        switch (key.eKind) {
        case PT_KIND_POINT: ZorvConf::GetZorvConfInfo(static_cast<engine::Point*>(key.pTarget), key.szKey, key.iCount); break;
        case PT_KIND_SIZE: ZorvConf::GetZorvConfInfo(static_cast<engine::Size*>(key.pTarget), key.szKey, key.iCount); break;
        case PT_KIND_INT: ZorvConf::GetZorvConfInfo(static_cast<int*>(key.pTarget), key.szKey, key.iCount); break;
        case PT_KIND_FLOAT: ZorvConf::GetZorvConfInfo(static_cast<float*>(key.pTarget), key.szKey, key.iCount); break;
        }
    }
    ZorvConf::SetFileClose();
}

}  // namespace ns_ddz_Zuqhimvelo
