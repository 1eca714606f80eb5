/*
 * Builds one row of a slide list from sprite frames and switches its pressed and selected looks.
 * CreateItem stores only the prefix, the press target and the size; the child sprites are made in
 * AddOtherItems. The selection therefore lives in a flag that outlasts the children and is
 * replayed whenever the row is built.
 */
#include "lobby/rooms/QuamRuleNameItem.h"

#include <string>

#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/store/BoundedCopy.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"

namespace {

const char kLine[] = "drebmj_ty_line.png";
const char kSelectBg[] = "quam_bull_gap2.png";
const int kSelectBgZOrder = -1;

bool HasFrame(const std::string& name) { return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) != nullptr; }

}  // namespace

QuamRuleNameItem* QuamRuleNameItem::CreateItem(const char* prefix, ZorvGameLayer* owner, SlideItemPressSelector pressed) {
    QuamRuleNameItem* item = new QuamRuleNameItem();
    item->autorelease();
    CopyBounded(item->m_szPrefix, kPrefixSize, prefix ? prefix : "");
    item->InitSlideItem(owner, pressed, nullptr);
    const engine::Size size = item->RowSize();
    const float scale = quamui::ContentScale();
    // The list gets the row's size in scaled units, while the content size set in AddOtherItems
    // stays unscaled.
    item->SetSize(engine::Size(size.width * scale, size.height * scale));
    return item;
}

engine::Size QuamRuleNameItem::RowSize() const { return engine::Size(QuamPT::g_szBullListTouchSize.width, kItemHeight); }

void QuamRuleNameItem::AddOtherItems() {
    // Leaving the stage dropped the children: the row is built anew.
    m_pPicture = nullptr;
    m_pSelectBg = nullptr;
    const engine::Size size = RowSize();
    setContentSize(size);
    // Children are placed from the row's centre, so the bottom edge of an 88 high row is at y -44.
    if (engine::Sprite* line = quamui::AddFrame(this, kLine, engine::Point(0, -size.height / 2))) {
        line->setAnchorPoint(engine::Point(0.5f, 0));
    }
    const std::string picture = std::string(m_szPrefix) + ".png";
    m_pPicture = quamui::AddFrame(this, picture.c_str(), engine::Point(0, 0));
    if (!m_pPicture) engine::log("QuamRuleNameItem::AddOtherItems: no picture [%s]", picture.c_str());
    if (m_bSelected) {
        // ShowSelected returns at once when the flag already matches, so it is cleared first;
        // otherwise the background would not come back.
        m_bSelected = false;
        ShowSelected(true);
    }
}

void QuamRuleNameItem::CallBackItemSelected(bool selected) {
    if (!m_pPicture) return;
    const std::string frame = std::string(m_szPrefix) + (selected ? "cover.png" : ".png");
    // Without the wanted frame the current picture stays, and no null frame reaches
    // setSpriteFrame.
    if (!HasFrame(frame)) return;
    m_pPicture->setSpriteFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
}

void QuamRuleNameItem::ShowSelected(bool selected) {
    if (selected == m_bSelected) return;
    m_bSelected = selected;
    if (!isRunning()) return;  // shown when the row is built
    if (selected) {
        m_pSelectBg = quamui::AddScale9(this, kSelectBg, engine::Rect(), RowSize(), engine::Point(0, 0),
                                        engine::Point(0.5f, 0.5f), kSelectBgZOrder);
    } else if (m_pSelectBg) {
        m_pSelectBg->removeFromParentAndCleanup(true);
        m_pSelectBg = nullptr;
    }
}
