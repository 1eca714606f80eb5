/*
 * A menu turns one touch at a time into the selection and activation of an item. A began touch
 * that hits an item moves the menu from waiting to tracking; moves shift the selection, and an
 * end, a cancel or leaving the stage brings it back to waiting. The move, end and cancel handlers
 * do nothing unless the menu is tracking. Alignment is separate from this and only places the
 * children around the menu's origin.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/TouchDispatcher.h"

namespace engine {
namespace {
// Lays the children out along one axis: x when `horizontal`, else y from the top down.
void alignChildren(const std::vector<Node*>& children, float padding, bool horizontal) {
    auto extent = [horizontal](const Node* c) {
        return horizontal ? c->getContentSize().width * c->getScaleX() : c->getContentSize().height * c->getScaleY();
    };
    // Starting at minus one padding cancels the extra one the loop adds. Two children 40 wide with
    // padding 5 give -5 + 45 + 45 = 85, so the row starts at -42.5 and the centres land at -22.5
    // and 22.5.
    float total = -padding;
    for (const Node* c : children) total += extent(c) + padding;
    float at = horizontal ? -total / 2 : total / 2;
    for (Node* c : children) {
        const float e = extent(c);
        if (horizontal) {
            c->setPosition(Vec2(at + e / 2, 0));
            at += e + padding;
        } else {
            c->setPosition(Vec2(0, at - e / 2));
            at -= e + padding;
        }
    }
}
}  // namespace

Menu* Menu::create() { return createNode<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    menu->addItems(items);
    return menu;
}

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

void Menu::addItems(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
}

bool Menu::init() {
    if (!Layer::init()) return false;
    const Size win = Director::instance().getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(TouchDispatcher::kMenuHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    // Walks the children backwards so that, where items overlap, the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event* event) {
    (void)event;
    // Refusing while tracking keeps a second finger from replacing the item the first one holds.
    if (state_ != MenuState::Waiting || !enabled_) return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    state_ = MenuState::TrackingTouch;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch, Event* event) {
    (void)event;
    if (state_ != MenuState::TrackingTouch) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch, Event* event) {
    (void)event;
    if (state_ != MenuState::TrackingTouch) return;
    MenuItem* item = selectedItem_;
    // The state is reset before the item is called, so a handler that removes items or the menu
    // finds it waiting, with no item left to unselect.
    state_ = MenuState::Waiting;
    selectedItem_ = nullptr;
    if (!item) return;
    // The activation may remove the item and the menu; both stay alive until it returns.
    retain();
    item->retain();
    item->unselected();
    // The touch must still hit the same item, which also rules out one hidden or disabled since
    // the last move.
    if (itemForTouch(touch) == item) item->activate();
    item->release();
    release();
}

void Menu::touchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    endTracking();
}

void Menu::endTracking() {
    if (state_ != MenuState::TrackingTouch) return;
    MenuItem* item = selectedItem_;
    state_ = MenuState::Waiting;
    selectedItem_ = nullptr;
    if (item) item->unselected();
}

void Menu::alignItemsVerticallyWithPadding(float padding) { alignChildren(getChildren(), padding, false); }

void Menu::alignItemsHorizontallyWithPadding(float padding) { alignChildren(getChildren(), padding, true); }

void Menu::removeChild(Node* child, bool cleanup) {
    // Dropped before the child goes, since selectedItem_ holds no reference. Tracking goes on
    // without an item: a later move can select another one, and an end then activates nothing.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    selectedItem_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    // The item is unselected while it is still a child of a menu that has not yet left.
    endTracking();
    Layer::onExit();
}

}  // namespace engine
