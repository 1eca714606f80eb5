/*
 * Cuts a text into lines at the two-character mark "!@" and fits a nine-slice picture around one
 * label per line. The labels are made and measured first, because the bubble's size follows from
 * the widest line and the summed heights; after that the bubble is sized and the labels are placed
 * from the top down.
 */
#include "mahjong/ui/MJ_TipBubble.h"

#include <algorithm>
#include <cstring>

#include "engine/ContentScale.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/ui/ZorvLableText.h"

namespace fourmj_Zuqhimvelo {

std::vector<std::string> MJ_SplitTipLines(const char* text) {
    std::vector<std::string> lines;
    std::string rest = text ? text : "";
    for (std::size_t at; (at = rest.find("!@")) != std::string::npos;) {
        lines.push_back(rest.substr(0, at));
        rest.erase(0, at + 2);
    }
    // The rest is pushed even when empty, so there is at least one line: "a!@" gives "a" and "", a
    // null text gives "".
    lines.push_back(rest);
    return lines;
}

engine::Scale9Sprite* MJ_MakeTipBubble(const char* text, float capHeight, bool centreEachLine) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("drebmj_dt_tips3.png");
    if (!frame) return nullptr;
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrame(frame, engine::Rect(45, 30, 45, capHeight));
    if (!bubble) return nullptr;
    const engine::Size picture = bubble->getContentSize();
    const float scale = engine::contentScaleFactor() > 0 ? engine::contentScaleFactor() : 1;
    std::vector<ZorvLableText*> labels;
    float widest = 0, sum = 0;
    for (const std::string& line : MJ_SplitTipLines(text)) {
        ZorvLableText* label = ZorvLableText::lableTextWithString(line.c_str(), 18 / scale, "Arial", engine::Size(),
                                                                  engine::TextAlignment::Left);
        if (!label) continue;
        label->setAnchorPoint(engine::Point(0, 1));
        labels.push_back(label);
        widest = std::max(widest, label->getContentSize().width);
        sum += label->getContentSize().height;
    }
    // Picture width less the 45 that stretch is the border: a picture of 100 and a line of 200
    // give 255, a line of 30 leaves 100.
    const float width = std::max(picture.width, widest + picture.width - 45);
    const float height = std::max(picture.height, sum + picture.height - capHeight - 30);
    bubble->setPreferredSize(engine::Size(width, height));
    // Centres the block: height 100 and sum 40 start at 70 and end at 30.
    float y = height - (height - sum) / 2;
    for (ZorvLableText* label : labels) {
        const engine::Size size = label->getContentSize();
        const float x = ((centreEachLine ? width - size.width : width - widest) / 2) + 10;
        label->setPosition(engine::Point(x, y));
        bubble->addChild(label);
        y -= size.height;
    }
    return bubble;
}

}  // namespace fourmj_Zuqhimvelo
