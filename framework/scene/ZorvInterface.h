#pragma once
// The application's part in the engine's frame loop, image loading and pointer input.
//
// ZorvInterface is the abstract hook object; its one installed instance, m_pInterface, is
// set by the application scene base (ZorvGameScene), which also installs the engine adapter
// (engine::setAppHooks) that forwards the engine's hooks to it:
//   after the frame is drawn        -> ZorvRemoveChildManage_RemoveAllChild
//   after the autorelease pass      -> ZorvResourceManage_RemoveAllUnusedTexture
//   bytes of an image file          -> ZorvEncImageLoader_GetImageData
//   pointer moved without a press   -> ZorvTouchElement_ZorvButtonMouseMove
// While m_pInterface is null the adapter lets the engine use its own behaviour.
// ZorvCommon forwards each hook to the framework's service. Engine thread only.
#include "engine/Types.h"

class ZorvInterface {
public:
    virtual ~ZorvInterface() = default;
    virtual void ZorvRemoveChildManage_RemoveAllChild() {}
    virtual void ZorvResourceManage_RemoveAllUnusedTexture() {}
    // A new[] buffer with the file's bytes and their number in *size, or null to let the
    // engine read the file.
    virtual unsigned char* ZorvEncImageLoader_GetImageData(const char* fullPath, unsigned long* size) {
        (void)fullPath;
        *size = 0;
        return nullptr;
    }
    virtual void ZorvTouchElement_ZorvButtonMouseMove(const engine::Point& point) { (void)point; }

    // The installed hook object (not owned), null until an application scene is constructed.
    static ZorvInterface* m_pInterface;
    // Installs the adapter that forwards the engine's hooks to m_pInterface.
    static void InstallEngineHooks();
};

class ZorvCommon : public ZorvInterface {
public:
    void ZorvRemoveChildManage_RemoveAllChild() override;
    void ZorvResourceManage_RemoveAllUnusedTexture() override;
    unsigned char* ZorvEncImageLoader_GetImageData(const char* fullPath, unsigned long* size) override;
    void ZorvTouchElement_ZorvButtonMouseMove(const engine::Point& point) override;
};
