#include "framework/scene/ZorvInterface.h"

#include "engine/AppHooks.h"
#include "framework/ui/ZorvEncImageLoader.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "framework/ui/ZorvResourceManage.h"
#include "framework/ui/ZorvTouchElement.h"

ZorvInterface* ZorvInterface::m_pInterface = nullptr;

namespace {

// The engine knows nothing of the system: this adapter is its hooks object and hands each
// hook to whatever ZorvInterface is installed.
class ZorvEngineHooks : public engine::AppHooks {
public:
    void afterDraw() override {
        if (ZorvInterface::m_pInterface) ZorvInterface::m_pInterface->ZorvRemoveChildManage_RemoveAllChild();
    }
    void afterAutorelease() override {
        if (ZorvInterface::m_pInterface) ZorvInterface::m_pInterface->ZorvResourceManage_RemoveAllUnusedTexture();
    }
    unsigned char* imageData(const char* fullPath, unsigned long* size) override {
        *size = 0;
        if (!ZorvInterface::m_pInterface) return nullptr;
        return ZorvInterface::m_pInterface->ZorvEncImageLoader_GetImageData(fullPath, size);
    }
    void pointerMoved(const engine::Vec2& point) override {
        if (ZorvInterface::m_pInterface) ZorvInterface::m_pInterface->ZorvTouchElement_ZorvButtonMouseMove(point);
    }
};

}  // namespace

void ZorvInterface::InstallEngineHooks() {
    static ZorvEngineHooks* hooks = new ZorvEngineHooks();
    engine::setAppHooks(hooks);
}

void ZorvCommon::ZorvRemoveChildManage_RemoveAllChild() {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveAllChild();
}

void ZorvCommon::ZorvResourceManage_RemoveAllUnusedTexture() {
    ZorvResourceManage::sharedResourceManage()->RemoveAllUnusedTexture();
}

unsigned char* ZorvCommon::ZorvEncImageLoader_GetImageData(const char* fullPath, unsigned long* size) {
    return ZorvEncImageLoader::GetImageData(fullPath, size);
}

void ZorvCommon::ZorvTouchElement_ZorvButtonMouseMove(const engine::Point& point) {
    ZorvTouchElement::ZorvButtonMouseMove(point);
}
