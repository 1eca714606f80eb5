/*
 * Walks a key table in order, between one selection of the file's section and one close, and hands
 * each target to the configuration reader for its type.
 */
#include "framework/ui/LayoutKeys.h"

#include "framework/store/ZorvConf.h"

void ReadLayoutKeys(const char* file, const LayoutKey* keys, int count) {
    ZorvConf::SetFileAndSection(file, "game position info", true);
    for (int i = 0; i < count; ++i) {
        const LayoutKey& key = keys[i];
        // pTarget carries no type, so eKind must match the real element type and iCount the real
        // length; neither is checked here.
        switch (key.eKind) {
            case LAYOUT_KIND_POINT: ZorvConf::GetZorvConfInfo(static_cast<engine::Point*>(key.pTarget), key.szKey, key.iCount); break;
            case LAYOUT_KIND_SIZE: ZorvConf::GetZorvConfInfo(static_cast<engine::Size*>(key.pTarget), key.szKey, key.iCount); break;
            case LAYOUT_KIND_INT: ZorvConf::GetZorvConfInfo(static_cast<int*>(key.pTarget), key.szKey, key.iCount); break;
            case LAYOUT_KIND_FLOAT: ZorvConf::GetZorvConfInfo(static_cast<float*>(key.pTarget), key.szKey, key.iCount); break;
        }
    }
    ZorvConf::SetFileClose();
}
