#pragma once
// Touches and the interfaces of the objects that receive them.
//
// A Touch is one finger from press to release. Its locations are in design space (points,
// y up, what nodes use); getLocationInView is the same point in frame pixels with the origin
// at the top-left, as the platform reports it.
//
// Targeted (one-by-one) delegates get each touch alone and claim it by returning true from
// touchBegan; only the claimant then gets that touch's moved/ended/cancelled. Standard
// (all-at-once) delegates get every touch of an event that no swallowing targeted delegate
// took. Engine thread only.
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Touch : public Ref {
public:
    explicit Touch(int id) : id_(id) {}
    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous location.
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return locationInView_; }

    // Set by the input layer: `location` in design space, `inView` in frame pixels.
    void setTouchInfo(const Vec2& location, const Vec2& inView, bool first);

private:
    int id_;
    Vec2 location_, previous_, start_, locationInView_;
};

using TouchList = std::vector<Touch*>;

// What the dispatcher passes along with touches; carries nothing yet.
class Event {};

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // True claims the touch.
    virtual bool touchBegan(Touch* touch, Event* event) = 0;
    virtual void touchMoved(Touch* touch, Event* event) { (void)touch; (void)event; }
    virtual void touchEnded(Touch* touch, Event* event) { (void)touch; (void)event; }
    virtual void touchCancelled(Touch* touch, Event* event) { (void)touch; (void)event; }
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchList& touches, Event* event) { (void)touches; (void)event; }
    virtual void touchesMoved(const TouchList& touches, Event* event) { (void)touches; (void)event; }
    virtual void touchesEnded(const TouchList& touches, Event* event) { (void)touches; (void)event; }
    virtual void touchesCancelled(const TouchList& touches, Event* event) { (void)touches; (void)event; }
};

enum class KeyCode { Back, Menu };

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace engine
