/*
 * Implements a scene-graph element: its child list, displayed colours, life-cycle calls, drawing
 * walk and matrices, with actions and timers forwarded to the director's managers under this node
 * as target. Additions go through insertChild and placeChild, which keep children_ sorted by
 * z-order so that visit() can draw in one pass. Removals run onExit and cleanup while the child is
 * still linked, then unlink it through dropChild, which gives up the parent's reference. Geometry
 * setters only mark the cached matrix dirty, and nodeToParentTransform() rebuilds it on demand.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EngineThread.h"
#include "engine/Renderer.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {
namespace {
// Order of arrival: only its order matters, so it never needs resetting.
int g_orderOfArrival = 0;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// The operands are promoted to int, so the product (at most 65025) cannot overflow; the division
// truncates. 255 leaves the other value unchanged, and 128 with 128 gives 64.
uint8_t mulChannel(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

// Calls f(child) for each child present when the walk starts and still a child when its
// turn comes; the children are held for the walk, so callbacks may change the tree freely.
template <class F>
void forEachChildSafely(const Node* parent, const std::vector<Node*>& children, F f) {
    if (children.empty()) return;
    // A copy, because f may change the parent's own list, which would invalidate iterators into
    // it. The whole copy is retained before the first call, since the callback for one child may
    // drop the last reference to a later one.
    std::vector<Node*> snapshot = children;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) {
        if (c->getParent() == parent) f(c);
    }
    for (Node* c : snapshot) c->release();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // No onExit or cleanup runs here. A child may outlive this node through another reference, so
    // its parent_ is cleared before the release; it would otherwise point at a destroyed node.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
}

Node* Node::create() { return createNode<Node>(); }

// --- geometry ---------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setPositionInPixels(const Vec2& pixels) {
    // Goes through the virtual setPosition, so an override sees moves given in pixels too. With a
    // scale factor of 2, pixels (200, 100) become the point (100, 50).
    setPosition(pixels / Director::instance().getContentScaleFactor());
}

Vec2 Node::getPositionInPixels() const { return position_ * Director::instance().getContentScaleFactor(); }

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor in points is a fraction of the size, so a resize changes the matrix's translation
    // even when position and scale stay the same.
    transformDirty_ = true;
}

Size Node::getContentSizeInPixels() const { return contentSize_ * Director::instance().getContentScaleFactor(); }

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    transformDirty_ = true;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    transformDirty_ = true;
}

// --- appearance -------------------------------------------------------------------------

void Node::setColor(const Color3B& color) {
    color_ = color;
    // Without a cascading parent white is passed, which mulChannel treats as neutral. The parent's
    // displayed colour is used rather than its own, since it already holds the tint of the
    // ancestors that cascade to it.
    bool inherit = parent_ && parent_->cascadeColor_;
    updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // The node's own colour stays untouched in color_, so repeated updates do not compound. When
    // this node does not cascade, the walk stops here and the descendants keep the values they
    // have.
    displayedColor_ = Color3B(mulChannel(color_.r, parentColor.r), mulChannel(color_.g, parentColor.g),
                              mulChannel(color_.b, parentColor.b));
    if (cascadeColor_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    // Switching off feeds the children white, which takes this node's tint out of them; clearing
    // the flag alone would leave their old displayed colours in place.
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    bool inherit = parent_ && parent_->cascadeOpacity_;
    updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // An opacity of 128 under a parent displayed at 128 gives 64; if this node cascades, a child
    // of opacity 255 then shows 64 as well.
    displayedOpacity_ = mulChannel(opacity_, parentOpacity);
    if (cascadeOpacity_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setUserObject(Ref* object) { assignRetained(userObject_, object); }

// --- tree -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Reads the child's own z-order and tag, so null has to branch off first; insertChild then
    // logs and refuses it.
    if (child) insertChild(child, child->zOrder_, child->tag_);
    else insertChild(nullptr, 0, kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) { insertChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) { insertChild(child, zOrder, tag); }

void Node::insertChild(Node* child, int zOrder, int tag) {
    ENGINE_ASSERT_ENGINE_THREAD("Node::addChild");
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child already has a parent; ignored");
        return;
    }
    // Climbs from this node to the root. Meeting the child on the way means it is this node or an
    // ancestor, and linking it would close a loop that walks along parent_ could not leave.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) {
            log("Node::addChild: a node cannot be added to itself or its descendant; ignored");
            return;
        }
    }
    child->retain();
    // Set before placeChild, which sorts by it; parent_ is likewise set before the life-cycle
    // calls below, whose overrides may ask for the parent.
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    placeChild(child);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    // The parent's onEnter has already begun, so a late child gets both calls here. Under a parent
    // that is not running it waits for that parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::placeChild(Node* child) {
    // The search below needs children_ to be sorted by z-order already. With z-orders 0, 0, 5, a
    // new 0 lands at index 2 and a new -1 at index 0.
    child->orderOfArrival_ = ++g_orderOfArrival;
    // Newest arrival: goes after every child of the same or a lower z-order.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                [](int z, const Node* c) { return z < c->zOrder_; });
    children_.insert(pos, child);
}

void Node::reorderChild(Node* child, int zOrder) {
    ENGINE_ASSERT_ENGINE_THREAD("Node::reorderChild");
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Taken out before zOrder_ changes, so the rest stays sorted for placeChild's search. The
    // parent's reference carries over, no life-cycle call is made, and an unchanged z-order still
    // moves the child behind its equals.
    children_.erase(it);
    child->zOrder_ = zOrder;
    placeChild(child);
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        // The parent's list is sorted by this value, so it must not change while the node sits in
        // the list; reorderChild stores it.
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    // Runs in list order, so among equal tags the lowest z-order wins, then the earliest arrival.
    // kInvalidTag matches the first untagged child.
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    ENGINE_ASSERT_ENGINE_THREAD("Node::removeChild");
    // Null, or a node that is not a direct child, is not found and the call does nothing.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    child->retain();  // alive through its own callbacks
    // Both calls come while parent_ is still set, so overrides can reach the parent. Without
    // cleanup, actions and selectors stay registered, paused by onExit until the next onEnter.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The callbacks may already have detached it.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end() && child->parent_ == this) {
        children_.erase(it);
        dropChild(child);
    }
    child->release();
}

void Node::dropChild(Node* child) {
    child->parent_ = nullptr;
    // With no parent left to cascade, the displayed values fall back to the child's own. This
    // precedes the release, which may destroy the child.
    if (cascadeColor_) child->updateDisplayedColor(Color3B::white());
    if (cascadeOpacity_) child->updateDisplayedOpacity(255);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ENGINE_ASSERT_ENGINE_THREAD("Node::removeAllChildren");
    if (children_.empty()) return;
    std::vector<Node*> leaving = children_;
    forEachChildSafely(this, leaving, [cleanup](Node* c) {
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
    });
    // Detach the children that were here at the start and still are; children added by the
    // callbacks stay.
    std::sort(leaving.begin(), leaving.end());
    // Filled during the erase and dropped after it, so children_ no longer lists a child when
    // dropChild releases it. Entries of `leaving` are only compared by address here, as a callback
    // may have destroyed some. remove_if keeps the order of those that stay, so the list remains
    // sorted.
    std::vector<Node*> gone;
    auto stays = [&](Node* c) {
        if (!std::binary_search(leaving.begin(), leaving.end(), c)) return true;
        gone.push_back(c);
        return false;
    };
    children_.erase(std::remove_if(children_.begin(), children_.end(), [&](Node* c) { return !stays(c); }),
                    children_.end());
    for (Node* c : gone) dropChild(c);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, in which case this node is destroyed before the
    // call returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

// --- life cycle -------------------------------------------------------------------------

void Node::onEnter() {
    // Set first, so a child added from within a callback is entered by insertChild. The running_
    // test below then skips a child that was removed and added again during the walk and has
    // already entered.
    running_ = true;
    resumeSchedulerAndActions();
    forEachChildSafely(this, children_, [](Node* c) {
        if (!c->running_) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // onEnter does not lead here; the two are separate passes, and insertChild issues both for a
    // late child.
    forEachChildSafely(this, children_, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExit() {
    // Cleared first, so a child added during the walk is not entered by a node that is leaving.
    running_ = false;
    pauseSchedulerAndActions();
    forEachChildSafely(this, children_, [](Node* c) {
        if (c->running_) c->onExit();
    });
}

void Node::cleanup() {
    // Does not depend on running_, and leaves the children attached.
    stopAllActions();
    unscheduleAllSelectors();
    forEachChildSafely(this, children_, [](Node* c) { c->cleanup(); });
}

// --- drawing ----------------------------------------------------------------------------

void Node::visit() {
    // Returns before the push, so a hidden node skips its whole subtree and leaves the transform
    // stack balanced.
    if (!visible_) return;
    Renderer* renderer = Director::instance().getRenderer();
    if (renderer) renderer->pushTransform(nodeToParentTransform());
    // One index serves both loops because the children are sorted: z-orders -2, -1, 0, 3 draw as
    // -2, -1, this node, 0, 3.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit();
    draw();
    for (; i < children_.size(); ++i) children_[i]->visit();
    if (renderer) renderer->popTransform();
}

void Node::draw() {}

// --- transforms -------------------------------------------------------------------------

const AffineTransform& Node::nodeToParentTransform() const {
    // The matrix depends on this node's own geometry alone, so moving a parent leaves it valid.
    // The returned reference is to the cache itself, whose contents change at the next rebuild.
    if (!transformDirty_) return transform_;
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        float radians = -rotation_ * kDegreesToRadians;  // clockwise in a y-up space
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    float tanX = skewX_ != 0 ? std::tan(skewX_ * kDegreesToRadians) : 0;
    float tanY = skewY_ != 0 ? std::tan(skewY_ * kDegreesToRadians) : 0;
    // K * S, then R * (K * S).
    float k00 = scaleX_, k01 = tanX * scaleY_, k10 = tanY * scaleX_, k11 = scaleY_;
    // At 90 degrees cosR is 0 and sinR is -1, which sends local (1, 0) to (0, -1), a clockwise
    // turn.
    float m00 = cosR * k00 - sinR * k10, m01 = cosR * k01 - sinR * k11;
    float m10 = sinR * k00 + cosR * k10, m11 = sinR * k01 + cosR * k11;
    Vec2 ap = getAnchorPointInPoints();
    // Picks the translation that puts the anchor on the position. Size 100 x 50, anchor (0.5,
    // 0.5), scale 2 and position (200, 100) give (100, 50), and the local anchor (50, 25) then
    // maps to (200, 100).
    float tx = position_.x - (m00 * ap.x + m01 * ap.y);
    float ty = position_.y - (m10 * ap.x + m11 * ap.y);
    if (ignoreAnchor_) {
        // Shifts by the unscaled anchor, so rotation and scale still pivot on the anchor point: in
        // the example above it now lands on (250, 125).
        tx += ap.x;
        ty += ap.y;
    }
    transform_ = AffineTransform::make(m00, m10, m01, m11, tx, ty);
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    // A copy, since the loop overwrites it. Each ancestor multiplies from the left, so the
    // innermost transform applies to a point first.
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Subtracted in local units, after the inverse transform, so a world point exactly on the
    // anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- actions ----------------------------------------------------------------------------

ActionManager& Node::getActionManager() const { return Director::instance().getActionManager(); }

Scheduler& Node::getScheduler() const { return Director::instance().getScheduler(); }

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Added paused while the node is not running; the resume in onEnter sets it going.
    getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { getActionManager().removeAction(action); }

void Node::stopAllActions() { getActionManager().removeAllActionsFromTarget(this); }

// Passing this node confines the tag to its own actions; stopAction passes just the action.
void Node::stopActionByTag(int tag) { getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return getActionManager().getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::numberOfRunningActions() const {
    return getActionManager().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- scheduling -------------------------------------------------------------------------

void Node::schedule(ScheduleSelector selector, float interval) {
    schedule(selector, interval, Scheduler::kRepeatForever, 0.0f);
}

void Node::schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay) {
    getScheduler().schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(ScheduleSelector selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void Node::unschedule(ScheduleSelector selector) { getScheduler().unschedule(selector, this); }

bool Node::isScheduled(ScheduleSelector selector) const {
    return getScheduler().isScheduled(selector, const_cast<Node*>(this));
}

void Node::scheduleUpdateWithPriority(int priority) {
    // A call through &Node::update dispatches virtually, so a derived update() is the one that
    // runs.
    getScheduler().scheduleUpdate(this, scheduleSelector(&Node::update), priority, !running_);
}

void Node::unscheduleUpdate() { getScheduler().unscheduleUpdate(this); }

void Node::unscheduleAllSelectors() { getScheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    // Timers and actions are paused as a pair, and resumed as a pair below, so both follow onExit
    // and onEnter together.
    getScheduler().pauseTarget(this);
    getActionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler().resumeTarget(this);
    getActionManager().resumeTarget(this);
}

}  // namespace engine
