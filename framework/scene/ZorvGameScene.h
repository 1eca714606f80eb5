#pragma once
// The framework's scene base: constructing one installs the application's engine hooks (a
// ZorvCommon as ZorvInterface::m_pInterface, and the engine adapter), replacing whatever
// hook object was installed. The hook object lives for the process. Engine thread only.
#include "engine/Scene.h"

class ZorvGameScene : public engine::Scene {
public:
    ZorvGameScene();
};
