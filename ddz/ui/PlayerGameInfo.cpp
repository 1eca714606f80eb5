/*
 * Keeps each mark as a child node whose pointer also tells whether it is shown. The plain marks
 * and the bid go through SetMark and RemoveMark; the landlord mark has its own path because it
 * joins a glow with an optional hat. Leaving the stage clears everything, so marks must be shown
 * again after the next entry.
 */
#include "ddz/ui/PlayerGameInfo.h"

#include <cstdio>

#include "ddz/ui/SanRenUiTools.h"
#include "ddz/ui/kletddz_AniHeadIconLandlord.h"
#include "engine/Sprite.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// Indexed by Mark, as is kMarkFrames, so both must follow the order of the enum.
const char* const kMarkNames[PlayerGameInfo::MARK_COUNT] = {"ready", "point", "landowner", "pass", "offline",
                                                           "netdelay"};
// The pictures of the plain marks (the point's name carries the points).
const char* const kMarkFrames[PlayerGameInfo::MARK_COUNT] = {
    "kletddz_icon_ok.png", nullptr, "kletddz_icon_dz.png", "brovddz_tips_pass.png", "zlixianzhong.png",
    "zwangluoyanshi.png"};
const int kOwnSeatPos = 1;
const float kGlowScale = 1.2f;
const float kOtherGlowScale = 1.1f;
const float kOtherGlowRise = 26;
const float kHatScaleX = 0.7f;
const float kHatScaleY = 0.62f;

}  // namespace

void PlayerGameInfo::RemoveMark(Mark mark) {
    if (!m_pMark[mark]) return;
    m_pMark[mark]->removeFromParentAndCleanup(true);
    // The parent's reference is gone, so the pointer must be cleared before the next Show call
    // tests it.
    m_pMark[mark] = nullptr;
}

void PlayerGameInfo::SetMark(Mark mark, bool show, const engine::Point& at, const char* frame, int zOrder) {
    if (!show) {
        RemoveMark(mark);
        return;
    }
    // A picture already there stays untouched; a new position or frame takes effect only after the
    // mark was hidden.
    if (m_pMark[mark]) return;
    m_pMark[mark] = AddFrameSprite(this, frame ? frame : kMarkFrames[mark], at, zOrder);
}

void PlayerGameInfo::ShowReady(bool show, const engine::Point& at) {
    if (m_iSeatPos == kOwnSeatPos) return;
    SetMark(MARK_READY, show, at);
}

void PlayerGameInfo::ShowPoint(bool show, int points, const engine::Point& at) {
    const bool shown = show && points >= 0;
    // Follows SetMark's rule: if 1 is showing and 3 is asked for, the picture and m_iPoints both
    // stay at 1 until the mark is hidden.
    if (shown && !m_pMark[MARK_POINT]) m_iPoints = points;
    if (!shown) m_iPoints = -1;
    char frame[48];
    std::snprintf(frame, sizeof frame, "brovddz_point_%d.png", points);
    SetMark(MARK_POINT, shown, at, frame, Z_POINT);
}

void PlayerGameInfo::ShowLandOwner(bool show, const engine::Point& at, int seatPos) {
    if (!show) {
        RemoveMark(MARK_LANDOWNER);
        if (m_pLandlordGlow) m_pLandlordGlow->removeFromParentAndCleanup(true);
        m_pLandlordGlow = nullptr;
        m_iLandOwnerPos = -1;
        return;
    }
    m_iLandOwnerPos = seatPos;
    if (!m_pLandlordGlow) {
        m_pLandlordGlow = kletddz_AniHeadIconLandlord::create();
        m_pLandlordGlow->setPosition(at);
        m_pLandlordGlow->setScale(kGlowScale);
        addChild(m_pLandlordGlow, Z_GLOW);
        m_pLandlordGlow->setAutoPlay(true);
    }
    // For the own seat, a glow that already exists is not moved. For another seat each call places
    // the glow again, while the hat is made once.
    if (seatPos == kOwnSeatPos) return;
    m_pLandlordGlow->setPosition(at + engine::Point(0, kOtherGlowRise));
    m_pLandlordGlow->setScale(kOtherGlowScale);
    if (!m_pMark[MARK_LANDOWNER]) {
        engine::Node* hat = AddFrameSprite(this, kMarkFrames[MARK_LANDOWNER], at, Z_HAT);
        hat->setScaleX(kHatScaleX);
        hat->setScaleY(kHatScaleY);
        m_pMark[MARK_LANDOWNER] = hat;
    }
}

void PlayerGameInfo::HideAllInfo() {
    removeAllChildrenWithCleanup(true);
    // The nodes went with the children, so the pointers are only cleared; RemoveMark would touch
    // destroyed nodes.
    for (engine::Node*& mark : m_pMark) mark = nullptr;
    m_pLandlordGlow = nullptr;
    m_iPoints = -1;
    m_iLandOwnerPos = -1;
}

void PlayerGameInfo::onExit() {
    ZorvGameLayer::onExit();  // the pictures go with the children
    HideAllInfo();
}

bool PlayerGameInfo::IsShown(Mark mark) const {
    return mark == MARK_LANDOWNER ? m_pLandlordGlow != nullptr : m_pMark[mark] != nullptr;
}

std::string PlayerGameInfo::describe() const {
    std::string text = "marks:";
    // Lists marks in enum order, the bid with its points, as in "marks: point2 offline".
    for (int mark = 0; mark < MARK_COUNT; ++mark) {
        if (!IsShown(static_cast<Mark>(mark))) continue;
        text += ' ';
        text += kMarkNames[mark];
        if (mark == MARK_POINT) text += std::to_string(m_iPoints);
    }
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
