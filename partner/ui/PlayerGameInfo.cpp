#include "partner/ui/PlayerGameInfo.h"

#include "engine/Sprite.h"
#include "partner/view/PartnerTableMsg.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kMarkNames[PlayerGameInfo::MARK_COUNT] = {"ready", "point", "pass", "offline", "netdelay", "rank"};
constexpr int kOwnPosition = 1;
constexpr float kRankScale = 0.8f;

}  // namespace

PlayerGameInfo::PlayerGameInfo(int position) : ZorvGameLayer(nullptr), m_iPosition(position) {}

void PlayerGameInfo::SetMark(Mark mark, bool on, const char* frame, const engine::Point& at, int zOrder, float scale) {
    engine::Sprite*& slot = m_pMark[mark];
    if (!on) {
        if (slot && slot->getParent() == this) removeChild(slot, true);
        slot = nullptr;
        return;
    }
    if (slot) return;
    slot = engine::Sprite::createWithSpriteFrameName(frame);
    if (!slot) slot = engine::Sprite::create();
    slot->setPositionInPixels(at);
    slot->setScale(scale);
    addChild(slot, zOrder);
}

void PlayerGameInfo::ShowReady(bool on, const engine::Point& at) {
    if (m_iPosition == kOwnPosition) return;
    SetMark(MARK_READY, on, "kletddz_icon_ok.png", at);
}

void PlayerGameInfo::ShowPoint(bool on, int value, const engine::Point& at) {
    if (!on || value < 0) {
        SetMark(MARK_POINT, false, nullptr, at);
        m_iPointValue = -1;
        return;
    }
    if (IsShown(MARK_POINT)) return;
    const char* frame = value == kDeclareNone    ? "yulkts_youxi_bubao.png"
                        : value == kDeclareAlone ? "yulkds_youxi_dadu.png"
                                                 : "yulkds_youxi_baobian.png";
    SetMark(MARK_POINT, true, frame, at, kPointZOrder);
    m_iPointValue = value;
}

void PlayerGameInfo::ShowPass(bool on, const engine::Point& at) { SetMark(MARK_PASS, on, "brovddz_tips_pass.png", at); }

void PlayerGameInfo::ShowOffLine(bool on, const engine::Point& at) { SetMark(MARK_OFFLINE, on, "zlixianzhong.png", at); }

void PlayerGameInfo::ShowNetDelay(bool on, const engine::Point& at) {
    SetMark(MARK_NETDELAY, on, "zwangluoyanshi.png", at);
}

void PlayerGameInfo::ShowPlayerRank(int rank, bool hide, const engine::Point& at) {
    if (hide) {
        SetMark(MARK_RANK, false, nullptr, at);
        m_iRank = 0;
        return;
    }
    if ((rank != 1 && rank != 2) || IsShown(MARK_RANK)) return;
    SetMark(MARK_RANK, true, rank == 1 ? "yulkts_youxi_ty.png" : "yulkts_youxi_ey.png", at, 0, kRankScale);
    m_iRank = rank;
}

void PlayerGameInfo::HideAllInfo() {
    removeAllChildrenWithCleanup(true);
    for (engine::Sprite*& mark : m_pMark) mark = nullptr;
    m_iPointValue = -1;
    m_iRank = 0;
}

std::string PlayerGameInfo::describe() const {
    std::string text = "marks:";
    for (int mark = 0; mark < MARK_COUNT; ++mark) {
        if (!m_pMark[mark]) continue;
        text += ' ';
        text += kMarkNames[mark];
        if (mark == MARK_POINT) text += std::to_string(m_iPointValue);
        if (mark == MARK_RANK) text += std::to_string(m_iRank);
    }
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
