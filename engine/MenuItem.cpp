/*
 * Items hold the enabled and selected state that a menu drives, and report activation to a target.
 * The sprite kind keeps up to three child images and shows the one that fits the state; the label
 * kind recolours its child while disabled; the toggle kind swaps its child among retained
 * sub-items. Their overrides pair the base call, which changes the flag, with an update of the
 * children, so both parts are needed. Touch hits are tested against the content size, which these
 * kinds copy from the normal image, the label or the shown sub-item.
 */
#include "engine/MenuItem.h"

#include "engine/LabelProtocol.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

// --- MenuItem ---------------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem* MenuItem::create() { return createNode<MenuItem>(); }

MenuItem* MenuItem::create(Ref* target, MenuSelector selector) {
    MenuItem* item = create();
    item->setTarget(target, selector);
    return item;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The handler may remove the item (and its menu) from the tree.
    Handler<MenuSelector> handler = handler_;
    // The call goes through the local copy, so a handler that sets a new target does not replace
    // the one being run. The extra reference keeps the item valid as the sender until the call
    // returns.
    retain();
    handler(this);
    release();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    // In the item's own space the box starts at (0, 0) whatever the anchor, so only the size is
    // needed.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// --- MenuItemSprite ---------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, MenuSelector selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       MenuSelector selector) {
    auto* item = new MenuItemSprite();
    return autoreleaseIfInitialised(item, item->initWithImages(normal, selected, disabled, target, selector));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target,
                                    MenuSelector selector) {
    if (!normal) {
        log("MenuItemSprite: no normal image");
        return false;
    }
    setTarget(target, selector);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Each image must be a separate node. If normal and selected are the same one, the first call
    // gives it a parent, the second is refused, and the selected state falls back to the normal
    // image.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node** slot, Node* image) {
    if (*slot == image) return;
    if (image) {
        // A refused image leaves the slot and the image already in it as they were.
        if (image->getParent()) {
            log("MenuItemSprite: the image already has a parent; ignored");
            return;
        }
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image);
    }
    if (*slot) removeChild(*slot, true);
    *slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(&normalImage_, image);
    // After a refused replacement this takes the size of the normal image still in place. Clearing
    // the image keeps the last size.
    if (normalImage_) setContentSize(normalImage_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(&selectedImage_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(&disabledImage_, image); }

void MenuItemSprite::updateImagesVisibility() {
    // Being disabled outranks being selected: a disabled item that is also selected shows the
    // disabled image, or the normal one if there is none, but not the selected one.
    Node* shown = normalImage_;
    if (!enabled_ && disabledImage_) shown = disabledImage_;
    else if (enabled_ && selected_ && selectedImage_) shown = selectedImage_;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- MenuItemImage ----------------------------------------------------------------------

namespace {
Sprite* optionalSprite(const std::string& file) {
    // An empty name is a valid choice and stays silent; only a name that fails to load is logged.
    if (file.empty()) return nullptr;
    Sprite* sprite = Sprite::create(file);
    if (!sprite) log("MenuItemImage: image [%s] left out", file.c_str());
    return sprite;
}
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, MenuSelector selector) {
    Sprite* normalSprite = normal.empty() ? nullptr : Sprite::create(normal);
    // Checked before the item is allocated, so this failure leaves nothing to release.
    if (!normalSprite) {
        log("MenuItemImage: normal image [%s] does not load", normal.c_str());
        return nullptr;
    }
    auto* item = new MenuItemImage();
    return autoreleaseIfInitialised(
        item, item->initWithImages(normalSprite, optionalSprite(selected), optionalSprite(disabled), target, selector));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     MenuSelector selector) {
    return create(normal, selected, std::string(), target, selector);
}

// --- MenuItemLabel ----------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, MenuSelector selector) {
    auto* item = new MenuItemLabel();
    return autoreleaseIfInitialised(item, item->initWithLabel(label, target, selector));
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, MenuSelector selector) {
    if (!label || label->getParent()) {
        log("MenuItemLabel: no label, or the label already has a parent");
        return false;
    }
    setTarget(target, selector);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // A refused label leaves the current one in place, so the item does not lose its text.
    if (!label || label == label_ || label->getParent()) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    label_->setAnchorPoint(Vec2(0, 0));
    label_->setPosition(Vec2(0, 0));
    addChild(label_);
    setContentSize(label_->getContentSize());
    if (!enabled_) {
        // The backup must come from the new label, or enabling the item would give it the old
        // label's colour.
        colorBackup_ = label_->getColor();
        label_->setColor(disabledColor_);
    }
}

void MenuItemLabel::setString(const std::string& text) {
    // The cast also yields null when there is no label yet, so both cases end here.
    auto* texts = dynamic_cast<LabelProtocol*>(label_);
    if (!texts) return;
    texts->setString(text);
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Only a real change touches the colours. A white label disabled once backs up (255, 255, 255)
    // and shows (126, 126, 126) by default; backing up again on a second disable would store the
    // grey and lose the white.
    if (enabled != enabled_ && label_) {
        if (!enabled) {
            colorBackup_ = label_->getColor();
            label_->setColor(disabledColor_);
        } else {
            label_->setColor(colorBackup_);
        }
    }
    MenuItem::setEnabled(enabled);
}

// --- MenuItemToggle ---------------------------------------------------------------------

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : subItems_) item->release();
}

MenuItemToggle* MenuItemToggle::create(Ref* target, MenuSelector selector, std::initializer_list<MenuItem*> items) {
    MenuItemToggle* toggle = createNode<MenuItemToggle>();
    toggle->setTarget(target, selector);
    for (MenuItem* item : items) toggle->addSubItem(item);
    return toggle;
}

MenuItemToggle* MenuItemToggle::createWithItem(MenuItem* item) { return create(nullptr, nullptr, {item}); }

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    // Sub-items that are not shown have no place in the tree, so this reference keeps them alive
    // until the destructor releases it.
    item->retain();
    subItems_.push_back(item);
    if (subItems_.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (index >= subItems_.size()) return;
    // The index moves even if the sub-item cannot be shown below, so getSelectedItem may differ
    // from the child on display.
    selectedIndex_ = index;
    MenuItem* item = subItems_[index];
    if (item == shown_) return;
    // No cleanup is asked for, as the sub-item stays in the list and may be shown again.
    if (shown_) removeChild(shown_, false);
    shown_ = nullptr;
    if (item->getParent()) {
        log("MenuItemToggle: the sub-item already has a parent; not shown");
        return;
    }
    addChild(item);
    shown_ = item;
    const Size& size = item->getContentSize();
    setContentSize(size);
    // Items have a centred anchor, so half the size puts the sub-item's corner on the toggle's
    // origin.
    item->setPosition(Vec2(size.width / 2, size.height / 2));
}

void MenuItemToggle::activate() {
    // Advances before the base call, so the handler reads the new index. With three sub-items,
    // index 2 goes to (2 + 1) % 3 = 0. The empty check also avoids a division by zero.
    if (enabled_ && !subItems_.empty()) setSelectedIndex((selectedIndex_ + 1) % subItems_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    // This reaches the current sub-item only, so it has to run before activate moves the index;
    // Menu::touchEnded keeps that order. The other way round, the sub-item that was pressed would
    // stay selected.
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Sub-items not on display are updated too, so they have the right state when their turn
    // comes.
    for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

}  // namespace engine
