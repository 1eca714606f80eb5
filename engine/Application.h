#pragma once
// The application as the host sees it: the three host hooks.
//
// How the host finds the application without depending on it: the application defines
//     extern "C" engine::Application* gamecore_create_application();
// returning a new object (owned by the caller). The engine refers to that symbol weakly, so
// the library links and runs without an application; createApplication() then returns null
// and the host runs an empty scene. Engine thread only.
namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Sets up the view, paths and first scene. False: the application cannot run; the host
    // exits.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

// The application from gamecore_create_application, or null when none is linked in.
Application* createApplication();

}  // namespace engine

extern "C" engine::Application* gamecore_create_application();
