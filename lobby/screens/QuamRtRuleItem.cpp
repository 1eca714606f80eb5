/*
 * Builds a picture row whose game id and tab select the sprite frame, and which reports a height
 * of zero when there is nothing to show.
 */
#include "lobby/screens/QuamRtRuleItem.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"

namespace {

const int kFirstTab = 1;
const int kLastTab = 4;
const float kWidthLess = 30;

}  // namespace

QuamRtRuleItem* QuamRtRuleItem::CreateItem(int gameId, int tab, ZorvGameLayer* owner) {
    QuamRtRuleItem* item = new QuamRtRuleItem();
    item->autorelease();
    item->m_iGameID = gameId;
    item->m_iTab = tab;
    item->InitSlideItem(owner, nullptr, nullptr);
    return item;
}

void QuamRtRuleItem::AddOtherItems() {
    const float scale = quamui::ContentScale();
    const float width = QuamPT::g_szBullInfoSize.width - kWidthLess;
    // An empty row keeps its full width and takes no height.
    if (m_iTab < kFirstTab || m_iTab > kLastTab) {
        SetSize(engine::Size(width * scale, 0));
        return;
    }
    char frame[48];
    std::snprintf(frame, sizeof frame, "yulkmj_yxgz_%d_%d.png", m_iGameID, m_iTab);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    if (!picture) {
        engine::log("QuamRtRuleItem::AddOtherItems: no picture [%s]", frame);
        SetSize(engine::Size(width * scale, 0));
        return;
    }
    const float height = picture->getContentSize().height;
    picture->setAnchorPoint(engine::Point(0.5f, 1.0f));
    // With its anchor at the top centre, a picture 600 high spans 300 down to -300, centred on the
    // row's origin.
    picture->setPosition(engine::Point(0, height / 2));
    addChild(picture);
    setContentSize(engine::Size(width, height));
    // The content size stays in layout units, while the slide list gets the size multiplied by the
    // content scale.
    SetSize(engine::Size(width * scale, height * scale));
}
