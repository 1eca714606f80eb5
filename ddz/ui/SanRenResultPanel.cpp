/*
 * Turns one result struct into a ready node tree and keeps no state between calls. Build chooses
 * the winning or losing artwork from the own seat's change alone, adds the centred factor row,
 * then walks the three positions, placing name, score and marks relative to each head. The scores
 * and the cap mark start hidden and are revealed by timed actions that run without further calls.
 * Everything hangs below the returned panel, so the caller has just that one node to add and
 * remove.
 */
#include "ddz/ui/SanRenResultPanel.h"

#include <cstdio>
#include <cstring>

#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/ui/ThirdUserIcon.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvLableText.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const int kOwnSeatPos = 1;
const int kTextOwnTotal = 21;
const float kPanelRise = 40;
const float kNameWidth = 180;
const float kFactorGap = 7;
const float kFactorCharWidth = 14;
const float kFactorSpace = 20;
// Equals the length of the score animation in AddScore: 0.125 + 0.3333 + 0.375 s. The cap mark
// therefore appears as the scores come to rest; change both together.
const float kCapShowDelay = 0.8333f;
const engine::Color3B kWinNameColour(221, 166, 113);
const engine::Color3B kLoseNameColour(151, 194, 218);

// Places on the panel by position.
struct SeatLook {
    engine::Point ptHead;
    float fHeadScale;
    engine::Point ptName;
    engine::Point ptScore;
    float fScoreScale;
    engine::Point ptCap;
};
// Heads are in panel coordinates; names, scores and caps are offsets from the head. The own score
// rests at (510 + 100, 325 + 0) = (610, 325).
const SeatLook kSeats[SanRenResultPanelInfo::kSeats] = {
    {{490, 160}, 0.7f, {0, -55}, {10, -90}, 0.6f, {-90, -90}},
    {{510, 325}, 1.0f, {0, -70}, {100, 0}, 1.0f, {155, 60}},
    {{670, 160}, 0.7f, {0, -55}, {10, -90}, 0.6f, {90, -90}},
};

std::string Times(int n) { return "*" + std::to_string(n); }

// Lays the factors out from x 0 and centres the row afterwards, because its width is known only at
// the end. Digits are counted as 14 wide each: a 60 wide caption with "*12" ends at w = 60 + 3 *
// 14 = 102, and the next caption starts at 122. As w leaves out the space after the last factor,
// that space does not shift the centring.
void AddFactorRow(engine::Sprite* panel, const SanRenResultPanelInfo& info, bool win) {
    engine::Node* row = engine::Node::create();
    float x = 0;
    float w = 0;
    for (const SanRenResultFactor& factor : SanRenResultPanel::Factors(info)) {
        char caption[48];
        std::snprintf(caption, sizeof caption, "jdddz_youxi_js_%c%02d.png", win ? 'h' : 'l', factor.iCaption);
        engine::Sprite* picture = AddFrameSprite(row, caption, engine::Point(x, 0));
        // Anchored at the left middle so that x is the caption's left edge, as the width sums
        // assume.
        picture->setAnchorPoint(engine::Vec2(0, 0.5f));
        const float captionWidth = picture->getContentSize().width;
        ZorvLableAscIIEx* label = ZorvLableAscIIEx::CreateLableAscIIEx(
            win ? "jdddz_youxi_js_hsz.png" : "jdddz_youxi_js_lsz.png", "0123456789*", 0, 0);
        label->setPosition(x + captionWidth + kFactorGap, 0);
        label->SetString(factor.strText.c_str());
        row->addChild(label);
        w = x + captionWidth + kFactorCharWidth * static_cast<float>(factor.strText.size());
        x = w + kFactorSpace;
    }
    row->setPosition((panel->getContentSize().width - w) / 2 + 1, info.fFactorRowY);
    panel->addChild(row);
}

// Adds the score 30 below its resting place and lets it rise 17 and then 13 back up while it fades
// in.
void AddScore(engine::Sprite* panel, const SeatLook& look, int pos, int change) {
    const bool loss = change < 0;
    ZorvLableAscIIEx* score = ZorvLableAscIIEx::CreateLableAscIIEx(
        loss ? "kletddz_result_1.png" : "kletddz_result_0.png", loss ? "0123456789-" : "0123456789+", 0,
        pos == kOwnSeatPos ? 0 : 1);
    // A loss brings its own minus sign from "%d"; a gain needs the plus in the format. A change of
    // 0 shows as "+0" in the gain digits, although IsWin does not count it as a win.
    score->SetNum(change, loss ? "%d" : "+%d");
    score->setScale(look.fScoreScale);
    const engine::Point at = look.ptHead + look.ptScore;
    score->setPosition(at.x, at.y - 30);
    score->setVisible(false);
    score->setOpacity(0);
    panel->addChild(score, 2);
    score->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.125f), engine::Show::create(),
        engine::Spawn::create(engine::FadeTo::create(1.0f / 3.0f, 128),
                              engine::MoveBy::create(1.0f / 3.0f, engine::Point(0, 17))),
        engine::Spawn::create(engine::FadeTo::create(0.375f, 255), engine::MoveBy::create(0.375f, engine::Point(0, 13)))));
}

}  // namespace

// The multiplier is always present, so the row is never empty. Captions do not run in number
// order: the rocket (4) stands before the spring (3). Multiplier 12 with two bombs and a rocket
// gives "*12", "*2", "*1".
std::vector<SanRenResultFactor> SanRenResultPanel::Factors(const SanRenResultPanelInfo& info) {
    std::vector<SanRenResultFactor> factors = {{1, Times(info.iMultiple)}};
    if (info.iBombCount > 0) factors.push_back({2, Times(info.iBombCount)});
    if (info.bRocket) factors.push_back({4, Times(1)});
    if (info.iSpringKind == 1 || info.iSpringKind == 2) factors.push_back({3, Times(1)});
    return factors;
}

engine::Sprite* SanRenResultPanel::Build(const SanRenResultPanelInfo& info) {
    const bool win = IsWin(info);
    engine::Sprite* panel = FrameSprite(win ? "kletddz_result_bg_0.png" : "kletddz_result_bg_1.png");
    panel->setPosition(static_cast<float>(BasePT::g_iWindowWidth) / 2,
                       static_cast<float>(BasePT::g_iWindowHeight) / 2 + kPanelRise);
    AddFactorRow(panel, info, win);
    const engine::Color3B nameColour = win ? kWinNameColour : kLoseNameColour;
    for (int pos = 0; pos < SanRenResultPanelInfo::kSeats; ++pos) {
        const SanRenResultSeat& seat = info.seats[pos];
        const SeatLook& look = kSeats[pos];
        if (seat.bHasPlayer) {
            // The last argument follows the own seat's outcome, so all heads on a panel get the
            // same value, opponents included.
            ThirdUserIcon* head = new ThirdUserIcon(seat.iUserID, seat.strHeadUrl.c_str(), win ? 0 : 1);
            head->autorelease();
            head->setPosition(look.ptHead);
            head->setScale(look.fHeadScale);
            panel->addChild(head, 1);
            // A landlord position of -1 matches no seat, so neither the landlord mark nor the cap
            // mark is made.
            if (pos == info.iLandlordPos) {
                // A child of the head, so the head's scale applies too: 1.2 * 0.7 = 0.84 at the
                // side seats. The cap mark below hangs on the panel and keeps its full size.
                engine::Sprite* hat = AddFrameSprite(head, "kletddz_icon_dz_2.png", engine::Point(0, 60), 3);
                hat->setScale(1.2f);
                if (info.bCapReached) {
                    engine::Sprite* cap = AddFrameSprite(panel, "jdddz_js_fd.png", look.ptHead + look.ptCap, 1);
                    cap->setVisible(false);
                    cap->runAction(
                        engine::Sequence::create(engine::DelayTime::create(kCapShowDelay), engine::Show::create()));
                }
            }
        }
        ZorvLableText* name =
            AddTextLabel(panel, "DFGGHHH", 22, nameColour, engine::Vec2(0.5f, 0.5f), look.ptHead + look.ptName, 2);
        if (seat.bHasPlayer) SetCutText(name, seat.strNickName.c_str(), kNameWidth);
        if (pos == kOwnSeatPos) {
            ZorvLableText* total = ZorvLableText::lableTextWithString(
                GameTextInt(kTextOwnTotal, info.iOwnTotal).c_str(), 22, "Arial", engine::Size(210, 30),
                engine::TextAlignment::Left);
            // Label creation can return null; the total is then left out and the rest of the panel
            // is still built.
            if (total) {
                total->setColor(nameColour);
                total->setPosition(look.ptHead + engine::Point(190, -70));
                panel->addChild(total, 2);
            }
        }
        AddScore(panel, look, pos, seat.iScoreChange);
    }
    return panel;
}

}  // namespace ns_ddz_Zuqhimvelo
