#pragma once
// Menu items: the nodes a Menu tracks touches for.
//
// MenuItem: enabled/selected state and a handler (target + menu selector, the target not
// retained) that activate() calls with the item as sender, only while the item is enabled.
// activate, selected, unselected and setEnabled are virtual so subclasses can change them.
// MenuItemSprite: three image nodes (normal, selected, disabled) as children at (0, 0) with
// anchor (0, 0); the one fitting the state is shown (a missing selected or disabled image
// shows the normal one). Its content size is the normal image's. Colour and opacity cascade
// to the images.
// MenuItemImage: a sprite item built from image files.
// MenuItemLabel: a label as its child; disabled, the label takes the disabled colour (grey
// by default) and gets its own colour back when enabled again.
// MenuItemToggle: sub-items (retained) of which the selected one is shown as the child;
// activate() advances the selection (wrapping) and then calls the handler.
// create() functions return autoreleased items, null when a required part is missing.
// Engine thread only.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Selectors.h"

namespace engine {

class MenuItem : public Node {
public:
    MenuItem();
    static MenuItem* create();
    static MenuItem* create(Ref* target, MenuSelector selector);

    void setTarget(Ref* target, MenuSelector selector) { handler_ = Handler<MenuSelector>(target, selector); }
    const Handler<MenuSelector>& getHandler() const { return handler_; }

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Whether a world point lies on the item's content box (edges included).
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    Handler<MenuSelector> handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, MenuSelector selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, MenuSelector selector);
    // False without a normal image.
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target, MenuSelector selector);

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    // Each replaces the image (the old one is removed); the normal image sets the content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    // Shows the image of the current state and hides the others.
    void updateImagesVisibility();

private:
    void replaceImage(Node** slot, Node* image);

    Node* normalImage_ = nullptr;  // children; the tree holds them
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Empty names mean no such image. Null when the normal image does not load; a selected
    // or disabled image that does not load is left out (logged).
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Ref* target, MenuSelector selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 MenuSelector selector);
};

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Ref* target = nullptr, MenuSelector selector = nullptr);
    bool initWithLabel(Node* label, Ref* target, MenuSelector selector);

    Node* getLabel() const { return label_; }
    // Replaces the label (the old one is removed); takes its content size.
    void setLabel(Node* label);
    // Passes the text to a label kind (LabelProtocol) and takes its new size.
    void setString(const std::string& text);

    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }
    void setEnabled(bool enabled) override;

private:
    Node* label_ = nullptr;  // child
    Color3B disabledColor_{126, 126, 126};
    Color3B colorBackup_;
};

class MenuItemToggle : public MenuItem {
public:
    ~MenuItemToggle() override;
    static MenuItemToggle* create(Ref* target, MenuSelector selector, std::initializer_list<MenuItem*> items);
    static MenuItemToggle* createWithItem(MenuItem* item);

    // Appends a sub-item (null ignored); the first one becomes the selected one.
    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return subItems_; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(std::size_t index);
    std::size_t getSelectedIndex() const { return selectedIndex_; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<MenuItem*> subItems_;  // one reference each
    std::size_t selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;        // the sub-item now a child
};

}  // namespace engine
