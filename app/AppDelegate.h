#pragma once
// The application as the engine's host sees it: the three host hooks. The host finds it
// through gamecore_create_application (defined with it). Engine thread only.
#include "engine/Application.h"

class AppDelegate : public engine::Application {
public:
    // Attaches the GL view, sets the frame interval (1/60 s) and the seven search paths,
    // and runs a new GameScene as the first scene.
    bool applicationDidFinishLaunching() override;
    // Tells the scene and the running lobby view, then pauses the director.
    void applicationDidEnterBackground() override;
    // Restarts the audio engine, re-reads the settings file, tells the scene and the running
    // lobby view, then resumes the director.
    void applicationWillEnterForeground() override;
};
