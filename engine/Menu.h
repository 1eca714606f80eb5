#pragma once
// Menu: a layer that tracks touches for its menu items.
//
// Touch handling: a targeted, swallowing handler at the menu priority
// (TouchDispatcher::kMenuHandlerPriority, -128), registered while the menu runs. touchBegan
// (virtual, so a subclass can refuse touches first) claims a touch when the menu is enabled,
// it and its ancestors are visible, and an enabled, visible item lies under the touch (the
// top-most child first): that item is selected and the menu tracks the touch. On moved the
// selection follows the touch (the old item unselected, the new one selected, none between
// items). On ended the item is unselected and activated when it is still under the touch.
// Cancelled, or the menu leaving the stage, unselects and ends the tracking. Disabled items
// never take a touch. The menu and the item stay alive through an activation that removes
// them.
//
// Like the window-sized layer it is, a menu sits at the window's centre with its anchor
// ignored, so items at (0, 0) show at the centre. Children that are not items are allowed
// but take no touches. create() functions return autoreleased menus. Engine thread only.
#include <initializer_list>
#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

enum class MenuState { Waiting, TrackingTouch };

class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    // Null items are skipped.
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MenuState getState() const { return state_; }
    // The item being pressed while tracking, else null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

    // Stacks the children top to bottom (vertically) or left to right (horizontally),
    // centred on the menu's origin, `padding` points apart (scaled sizes).
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

protected:
    // The enabled, visible item under the touch (top-most first), or null.
    MenuItem* itemForTouch(Touch* touch) const;
    // Unselects the tracked item and goes back to waiting.
    void endTracking();

    MenuState state_ = MenuState::Waiting;
    MenuItem* selectedItem_ = nullptr;  // a child while set
    bool enabled_ = true;

private:
    void addItems(const std::vector<MenuItem*>& items);
};

}  // namespace engine
