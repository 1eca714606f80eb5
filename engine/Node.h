#pragma once
// Node: the element of the scene graph. Every visible kind (scene, layer, sprite, label,
// menu ...) derives from it.
//
// Geometry: position, content size and anchor are in points (design space, y up). The
// "InPixels" accessors multiply by the director's content scale factor. The anchor is a
// fraction of the content size (0,0 bottom-left, 0.5,0.5 centre); the node's anchor sits at
// its position, unless the node ignores the anchor for its position (layers and scenes do):
// then its bottom-left corner sits at the position. Rotation is in degrees, clockwise;
// skew in degrees. A local point p maps to the parent as
//     position + R(rotation) * K(skew) * S(scale) * (p - anchorInPoints)
// (plus anchorInPoints when the anchor is ignored for the position).
//
// Children are kept ordered by local z-order, then by order of arrival (the order in which
// they were added or last re-ordered). A parent holds one reference on each child.
//
// Life cycle: a node is "running" while it is in the running scene's tree. onEnter runs when
// it joins a running tree (at once for a child added to a running parent), onExit when it
// leaves; each calls the same on the children. While not running a node's scheduled
// selectors and actions are paused. cleanup() stops the node's actions and scheduled
// selectors and those of its children; removeChild(child, true) does it for the child.
//
// Colour and opacity: each node has its own; the displayed values multiply in the parent's
// displayed values when the parent cascades them (off by default).
//
// Ownership: create() functions return autoreleased nodes. Not thread safe: engine thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/RGBAProtocol.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"
#include "engine/Types.h"

namespace engine {

class Action;
class ActionManager;
class Scheduler;
class Touch;

// The tag of a node or an action that has none.
constexpr int kInvalidTag = -1;

class Node : public Ref, public virtual RGBAProtocol {
public:
    Node();
    ~Node() override;
    static Node* create();
    // Called by create(); derived kinds override it to build their content. False makes
    // create() return null.
    virtual bool init() { return true; }

    // --- geometry -------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionInPixels(const Vec2& pixels);
    Vec2 getPositionInPixels() const;

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    // The anchor in points: anchor times content size.
    Vec2 getAnchorPointInPoints() const;
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    Size getContentSizeInPixels() const;

    // Uniform scale: sets both axes. getScale() is the x scale.
    virtual void setScale(float scale);
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // --- appearance -----------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override { return color_; }
    const Color3B& getDisplayedColor() const override { return displayedColor_; }
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override { return opacity_; }
    uint8_t getDisplayedOpacity() const override { return displayedOpacity_; }
    void setOpacityModifyRGB(bool value) override { opacityModifyRGB_ = value; }
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void setCascadeColorEnabled(bool enabled) override;
    bool isCascadeColorEnabled() const override { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool enabled) override;
    bool isCascadeOpacityEnabled() const override { return cascadeOpacity_; }
    // Recompute the displayed values from the given parent values (and pass them down
    // when this node cascades). Called by the parent; derived kinds may extend them.
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    // Additive blending when drawn (stored for renderers and inspection).
    void setBlendAdditive(bool additive) { blendAdditive_ = additive; }
    bool isBlendAdditive() const { return blendAdditive_; }

    // --- identity -------------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Not owned.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- tree -----------------------------------------------------------------------
    // The three forms are independent virtual entry points: the one- and two-argument forms
    // do not call the three-argument one, so a subclass can extend any of them alone
    // (remember `using Node::addChild;` when overriding only some). The child keeps its own
    // z-order and tag in the shorter forms. A null child, a child that already has a parent
    // and adding a node to itself or to its own descendant are refused (logged).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removes a direct child: onExit when running, cleanup when `cleanup`, then released.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Moves `child` to z-order `zOrder`, after the children already there.
    virtual void reorderChild(Node* child, int zOrder);
    // Sets this node's z-order; re-sorts it among its siblings when it has a parent.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    int getOrderOfArrival() const { return orderOfArrival_; }
    // The first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    bool isRunning() const { return running_; }

    // --- life cycle -----------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();

    // --- drawing --------------------------------------------------------------------
    // Walks the visible tree: children with z < 0, then draw(), then the others, inside the
    // node's transform on the director's renderer when one is attached.
    virtual void visit();
    // Kinds that show something hand themselves to the director's renderer here
    // (engine/Renderer.h); a plain node draws nothing.
    virtual void draw();
    // Extra text for dumpTree (a label's text, a sprite's frame name); empty by default.
    virtual std::string describe() const { return {}; }

    // --- transforms -----------------------------------------------------------------
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space / in world space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // --- actions --------------------------------------------------------------------
    // Starts `action` on this node (retained by the action manager until done or stopped);
    // returns it. Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // --- scheduling -----------------------------------------------------------------
    // Timed selectors on this node; see Scheduler.h for the timing rule.
    void schedule(ScheduleSelector selector) { schedule(selector, 0.0f); }
    void schedule(ScheduleSelector selector, float interval);
    void schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(ScheduleSelector selector, float delay);
    void unschedule(ScheduleSelector selector);
    bool isScheduled(ScheduleSelector selector) const;
    // update(dt) every frame.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    virtual void update(float dt) { (void)dt; }

    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;

protected:
    // Adds without any checks beyond the common ones; shared by the three addChild forms.
    void insertChild(Node* child, int zOrder, int tag);
    void invalidateTransform() { transformDirty_ = true; }

private:
    void detachChild(std::size_t index, bool cleanup);
    // Unlinks a child already taken out of children_ and drops the parent's reference.
    void dropChild(Node* child);
    void placeChild(Node* child);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    Color3B color_, displayedColor_;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool opacityModifyRGB_ = false;
    bool cascadeColor_ = false, cascadeOpacity_ = false;
    bool blendAdditive_ = false;

    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    int orderOfArrival_ = 0;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool running_ = false;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

// Builds a node of kind T with `new T(args...)`, runs init() and autoreleases it; null
// (and the object deleted) when init() fails. Derived kinds use it for their create().
template <class T, class... Args>
T* createNode(Args&&... args) {
    T* node = new T(static_cast<Args&&>(args)...);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The tail of a create() that runs one of several init forms: autoreleases `node` when
// `initialised`, else releases it and returns null.
template <class T>
T* autoreleaseIfInitialised(T* node, bool initialised) {
    if (!initialised) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace engine
