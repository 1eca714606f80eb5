/*
 * Each scene constructed reinstalls one shared hook object.
 */
#include "framework/scene/ZorvGameScene.h"

#include "framework/scene/ZorvInterface.h"

ZorvGameScene::ZorvGameScene() {
    // Runs only once, so later scenes reuse this never-deleted object.
    static ZorvCommon* common = new ZorvCommon();
    ZorvInterface::m_pInterface = common;
    ZorvInterface::InstallEngineHooks();
}
