/*
 * Lays out one player's row as child sprites and labels at fixed offsets from the row's own
 * origin. SetContent is the entry point: it clears the row, adds the marks, head, name and tile
 * strip, then takes the scoring text from FanText and the figures from ScoreFigures and Signed.
 * Those three are static and depend only on their arguments, so they can be used without a row.
 * The last step stores the same values as text, which is what describe returns until the next
 * SetContent.
 */
#include "mahjong/ui/DREBMJ_ResultFrame.h"

#include <cstdio>
#include <cstring>

#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/hand/MJ_ResultCard.h"
#include "mahjong/ui/MJ_HeadPicture.h"
#include "mahjong/view/MJ_GameText.h"
#include "widgets/QuamComMethod.h"

namespace fourmj_Zuqhimvelo {

namespace {

const engine::Color3B kNameColour(139, 228, 255);
const engine::Color3B kIDColour(255, 227, 148);
const engine::Color3B kFanColour(255, 199, 4);
const engine::Color3B kWinColour(255, 199, 4);
const engine::Color3B kLoseColour(255, 204, 0);
const int kTextDrawn = 56;
const int kTextNoHu = 57;

// Maps a value within first..last to consecutive text lines starting at `line`. TextOf(3, 1, 5,
// 38) gives 40; a value outside the range gives 0, which FanText takes as "no text".
int TextOf(int value, int first, int last, int line) { return value >= first && value <= last ? line + value - first : 0; }

ZorvLableText* AddLabel(ZorvGameLayer* row, const std::string& text, float size, const engine::Color3B& colour, const engine::Point& at,
                        const engine::Point& anchor, int zOrder = 2) {
    ZorvLableText* label = ZorvLableText::lableTextWithString(text.c_str(), size, "Arial", engine::Size(), engine::TextAlignment::Left);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    row->addChild(label, zOrder);
    return label;
}

engine::Sprite* AddFrame(ZorvGameLayer* row, const char* frame, const engine::Point& at, float scale, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(scale);
    row->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

void DREBMJ_ResultFrame::ScoreFigures(int score, const YULKCardFanInfo& fan, int* base, int* extra) {
    // The extra part follows the sign of the score, and base is whatever remains, so the two add
    // up to the score. With iExtraPoints 2, a score of 50 splits into 30 and 20, and a score of
    // -50 into -30 and -20.
    const int e = score > 0 ? fan.iExtraPoints * 10 : score < 0 ? -fan.iExtraPoints * 10 : 0;
    // Either output pointer may be null when the caller wants only one figure.
    if (extra) *extra = e;
    if (base) *base = score - e;
}

std::string DREBMJ_ResultFrame::Signed(int value) {
    // The longest int, "-2147483648", takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, value > 0 ? "+%d" : "%d", value);
    return text;
}

std::string DREBMJ_ResultFrame::FanText(const YULKCardFanInfo& fan, int resultKind) {
    if (resultKind == MJ_RESULT_DRAWN) return MJ_GameText::GetText(kTextDrawn);
    if (resultKind == MJ_RESULT_NO_HU) return MJ_GameText::GetText(kTextNoHu);
    if (resultKind != MJ_RESULT_HU && resultKind != MJ_RESULT_ZIMO) return "";
    // Each detail contributes at most one line number, in the order the texts are joined. With bao
    // kind 0, base fan 2, colour type 0 and special type 4 the lines are 34, 39, 0 and 51, giving
    // three texts with two plus signs.
    const int lines[4] = {
        fan.iBaoKind == 0 ? 34 : fan.iBaoKind == 2 ? 36 : 0,
        TextOf(fan.iBaseFan, 1, 5, 38),
        TextOf(fan.iColourType, 1, 3, 44),
        TextOf(fan.iSpecialType, 1, 4, 48),
    };
    std::string text;
    for (int line : lines) {
        // Skipping before the separator is added keeps an absent detail from leaving a stray "+".
        if (line <= 0) continue;
        if (!text.empty()) text += "+";
        text += MJ_GameText::GetText(line);
    }
    return text;
}

void DREBMJ_ResultFrame::SetContent(const MJPlayerNode& player, const std::vector<int>& tiles, const std::vector<CPGType>& melds,
                                    char banker, int score, const YULKCardFanInfo& fan, int resultKind, char cap, char roomOwner) {
    // Dropping the old children first lets the same row be filled again without stacking new
    // content on old.
    removeAllChildrenWithCleanup(true);
    if (banker == 1) AddFrame(this, "yulkmj_yx_zb.png", engine::Point(-69, 0), 0.7f, 3);
    AddFrame(this, "yulkmj_js_txk_2.png", engine::Point(0, 0), 1, -1);
    if (engine::Sprite* head = MJ_UserHeadPicture(player.iUserID, 68, 88, this)) {
        head->setPosition(engine::Point(0, 0));
        addChild(head, 0);
    }
    char name[64];
    // The length is bounded by the array size, so a nickname that fills its array without a
    // terminator is not read past its end.
    QuamComMethod::GetStrWithPointedNum(player.szNickName, static_cast<int>(strnlen(player.szNickName, sizeof player.szNickName)), 10,
                                        name, static_cast<int>(sizeof name));
    AddLabel(this, name, 24, kNameColour, engine::Point(42, 12), engine::Point(0, 0.5f));
    char id[24];
    std::snprintf(id, sizeof id, "ID:%d", player.iUserID);
    AddLabel(this, id, 16, kIDColour, engine::Point(43, -16), engine::Point(0, 0.5f));
    const char* kindFrames[4] = {nullptr, "yulkmj_js_yz_hp.png", "yulkmj_js_yz_zm.png", "yulkmj_js_yz_fp.png"};
    // The range test also guards the array index: only kinds 1 to 3 have a frame, while 4 and 5
    // would index past the table.
    if (resultKind >= MJ_RESULT_HU && resultKind <= MJ_RESULT_FANGPAO) AddFrame(this, kindFrames[resultKind], engine::Point(-26, 40), 1, 3);
    if (roomOwner == 1) AddFrame(this, "yulkmj_zcj_fz.png", engine::Point(0, -34), 0.8f, 3);
    if (cap == 1) AddFrame(this, "yulkmj_js_fd.png", engine::Point(814, -16), 1, 10);
    auto* strip = new MJ_ResultCard(tiles, melds);
    strip->setPosition(engine::Point(196, -14));
    addChild(strip, 1);
    // addChild holds its own reference, so the one from `new` is given up here and the strip goes
    // away with the row.
    strip->release();
    int base = 0;
    int extra = 0;
    ScoreFigures(score, fan, &base, &extra);
    const std::string fanText = FanText(fan, resultKind);
    // The same labels are added three times at the same spot; their half-transparent edge pixels
    // add up, so the text looks heavier. A change to a text or position has to stay inside the
    // loop to reach all the copies.
    for (int copy = 0; copy < 3; ++copy) {
        if (!fanText.empty()) AddLabel(this, fanText, 26, kFanColour, engine::Point(462, 32), engine::Point(0.5f, 0.5f));
        AddLabel(this, Signed(base), 26, kFanColour, engine::Point(806, 0), engine::Point(0.5f, 0.5f));
        AddLabel(this, Signed(extra), 26, kFanColour, engine::Point(872, 0), engine::Point(0.5f, 0.5f));
        // A score of 0 is not above 0 and therefore takes the lose colour.
        AddLabel(this, Signed(score), 26, score > 0 ? kWinColour : kLoseColour, engine::Point(940, 0), engine::Point(0.5f, 0.5f));
    }
    m_strDescribe = std::string(name) + " " + id + " kind=" + std::to_string(resultKind) + " text=" + fanText + " base=" + Signed(base) +
                    " extra=" + Signed(extra) + " score=" + Signed(score) + (banker == 1 ? " banker" : "") +
                    (roomOwner == 1 ? " owner" : "") + (cap == 1 ? " cap" : "");
}

}  // namespace fourmj_Zuqhimvelo
