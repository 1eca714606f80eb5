#pragma once
// QuamRuleNameItem: one game in the game lists of the rule browser and of the create-room
// dialog, a row of the vertical slide list (LobbyNewSlideLayer). It shows the picture
// "<prefix>.png" in the middle of a row as wide as the bulletin list's touch area and 88
// high, with a line along its bottom; pressed it shows "<prefix>cover.png" (when the sheet
// has that frame), and while selected a nine-slice "quam_bull_gap2.png" of the row's size lies
// behind the picture. The frames come from the sheet the owning window loads
// ("yulkqp_create_room.plist"). Engine thread only.
#include "widgets/LobbyNewSlideItem.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class QuamRuleNameItem : public LobbyNewSlideItem {
public:
    static constexpr int kPrefixSize = 32;
    static constexpr float kItemHeight = 88;

    // A new auto-released item with the picture prefix `prefix` (cut to 31 characters), its
    // press going to `owner`'s `pressed` with the item tag.
    static QuamRuleNameItem* CreateItem(const char* prefix, ZorvGameLayer* owner, SlideItemPressSelector pressed);

    // The row's size, its bottom line and its picture; a selection set before (ShowSelected)
    // is shown again.
    void AddOtherItems() override;
    // The pressed look: "<prefix>cover.png" while pressed, "<prefix>.png" otherwise.
    void CallBackItemSelected(bool selected) override;
    // Adds the selection background behind the picture (once), or removes it.
    void ShowSelected(bool selected);
    bool IsShownSelected() const { return m_bSelected; }

    char m_szPrefix[kPrefixSize] = {};
    engine::Sprite* m_pPicture = nullptr;       // a child while on the stage
    engine::Scale9Sprite* m_pSelectBg = nullptr;  // a child while selected and on the stage

private:
    QuamRuleNameItem() = default;
    engine::Size RowSize() const;

    bool m_bSelected = false;
};
