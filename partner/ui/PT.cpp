#include "partner/ui/PT.h"

#include <cstring>

#include "framework/store/ZorvConf.h"

namespace ns_yulkts_Zuqhimvelo {

#define PT_ONE(kind, member) PT_TYPE_##kind PT::member;
#define PT_ARR(kind, member, n, key) PT_TYPE_##kind PT::member[n];
#include "partner/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR

namespace {

enum PTKind { PT_KIND_POINT, PT_KIND_SIZE, PT_KIND_INT, PT_KIND_FLOAT };

// A key, the kind of its value and the member it fills (first entry and entry count), made
// from one line of the key list so that they agree.
struct PTKeyEntry {
    const char* szKey;
    PTKind eKind;
    void* pMember;
    int iEntries;
};

#define PT_ONE(kind, member) {#member, PT_KIND_##kind, &PT::member, 1},
#define PT_ARR(kind, member, n, key) {key, PT_KIND_##kind, PT::member, n},
const PTKeyEntry kKeys[] = {
#include "partner/ui/PTKeys.inc"
};
#undef PT_ONE
#undef PT_ARR

void ReadKey(const PTKeyEntry& key) {
    if (key.eKind == PT_KIND_POINT) {
        ZorvConf::GetZorvConfInfo(static_cast<engine::Point*>(key.pMember), key.szKey, key.iEntries);
    } else if (key.eKind == PT_KIND_SIZE) {
        ZorvConf::GetZorvConfInfo(static_cast<engine::Size*>(key.pMember), key.szKey, key.iEntries);
    } else if (key.eKind == PT_KIND_INT) {
        ZorvConf::GetZorvConfInfo(static_cast<int*>(key.pMember), key.szKey, key.iEntries);
    } else {
        ZorvConf::GetZorvConfInfo(static_cast<float*>(key.pMember), key.szKey, key.iEntries);
    }
}

}  // namespace

void PT::GetPositionInfo(const char* file) {
    ZorvConf::SetFileAndSection(file, "game position info", true);
    for (const PTKeyEntry& key : kKeys) ReadKey(key);
    ZorvConf::SetFileClose();
}

PTLayoutFiles PT::ChooseLayoutFiles(bool wideScreen, const char* osTypeName) {
    if (wideScreen) return {"yulkts_pt_base_ip5.conf", "yulkts_pt_game_ip5.conf", false};
    if (osTypeName && std::strcmp(osTypeName, "ipad") == 0) {
        return {"yulkts_pt_base_ipad.conf", "yulkts_pt_game_ipad.conf", true};
    }
    return {"yulkts_pt_base.conf", "yulkts_pt_game_ip5.conf", false};
}

}  // namespace ns_yulkts_Zuqhimvelo
