#pragma once
// The director: the one object that runs the engine. It owns the scheduler, the action
// manager and the input dispatchers, keeps the stack of scenes and runs the frame.
//
// One frame, mainLoop(dt) (dt in seconds of game time; the host passes 1/60 s):
//   1. unless paused: the scheduler ticks with dt (actions first, then scheduled selectors);
//   2. a scene switch asked for since the last frame takes effect (old scene onExit, and
//      cleanup when it was replaced or popped; new scene onEnter, onEnterTransitionDidFinish);
//   3. with a renderer attached (engine/Renderer.h), the running scene is visited and drawn
//      into the renderer's frame (without one there is nothing a visit would do, so the
//      tree is not walked);
//   4. AppHooks::afterDraw (the application's deferred removals);
//   5. the autorelease pool is drained;
//   6. AppHooks::afterAutorelease (the application's unused-texture release).
// After end() the next mainLoop tears the scenes down and later ones do nothing.
//
// Scenes: runWithScene starts the first scene, replaceScene swaps the top of the stack,
// pushScene covers it (the covered scene gets onExit but no cleanup), popScene returns to
// the one below (popping the last scene ends the director). The stack holds a reference on
// each scene. All switches take effect in step 2 of the next frame.
//
// Reached through instance() (created on first use); reset() tears it down (tests).
// Engine thread only.
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace engine {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD };

class Director {
public:
    static Director& instance();
    static Director& getInstance() { return instance(); }
    // Whether the director exists now (it does not while reset() tears it down).
    static bool exists();
    // Tears everything down: the running and stacked scenes get onExit and cleanup, every
    // scheduled selector, action and input delegate is dropped, the autorelease pool is
    // drained. The next instance() starts afresh. References to the old scheduler,
    // dispatchers or scenes are then invalid.
    static void reset();

    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- view -------------------------------------------------------------------------
    // Attaches a view (not owned); null goes back to GLView::instance().
    void setOpenGLView(GLView* view) { view_ = view; }
    // The attached view; null until one is attached.
    GLView* getOpenGLView() const { return view_; }
    // The view in use: the attached one, else GLView::instance().
    GLView& activeView() const;
    // The design resolution in points.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per point of node geometry (Node's ...InPixels accessors). Default 1.
    void setContentScaleFactor(float factor);
    // The one engine-wide factor (engine/ContentScale.h), shared with textures and readers.
    float getContentScaleFactor() const;
    // Seconds between frames the host should aim for. Default 1/60.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    // Drawing state a renderer follows: blending by alpha (default on) and depth testing
    // (default off).
    void setAlphaBlending(bool on) { alphaBlending_ = on; }
    bool isAlphaBlending() const { return alphaBlending_; }
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }
    // Restores the drawing defaults (after the host recreated its GL context): alpha blending
    // on, depth testing off, the projection in use applied again.
    void setGLDefaultValues();
    // The renderer frames draw into (not owned; null: frames do not draw). A render texture
    // attaches one of its own while it draws, when none is attached.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // --- scenes -----------------------------------------------------------------------
    // Null scenes are ignored. runWithScene while a scene runs acts as replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    std::size_t getSceneStackSize() const { return stack_.size(); }

    // --- frame ------------------------------------------------------------------------
    void mainLoop(float dt);
    // While paused, frames draw and run the end-of-frame steps but game time stands still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Ends the director at the next frame.
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }
    // Frames run so far.
    unsigned getTotalFrames() const { return totalFrames_; }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() { return *keypadDispatcher_; }

private:
    Director();
    void setNextScene(Scene* scene, bool cleanupRunning);
    void switchScene();
    void tearDownScenes();

    GLView* view_ = nullptr;
    std::unique_ptr<Scheduler> scheduler_;
    ActionManager* actionManager_ = nullptr;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    Renderer* renderer_ = nullptr;

    std::vector<Scene*> stack_;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool cleanupOnSwitch_ = false;

    double animationInterval_ = 1.0 / 60;
    Projection projection_ = Projection::ThreeD;
    bool alphaBlending_ = true;
    bool depthTest_ = false;
    bool paused_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    unsigned totalFrames_ = 0;
};

}  // namespace engine
