#include "ddz/ui/PlayerGameInfo.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kMarkNames[PlayerGameInfo::MARK_COUNT] = {"ready", "point", "landowner", "pass", "offline",
                                                           "netdelay"};
const int kOwnSeatPos = 1;

}  // namespace

void PlayerGameInfo::SetMark(Mark mark, bool show, const engine::Point& at) {
    m_bShown[mark] = show;
    if (show) m_ptMark[mark] = at;
}

void PlayerGameInfo::ShowReady(bool show, const engine::Point& at) {
    if (m_iSeatPos == kOwnSeatPos) return;
    SetMark(MARK_READY, show, at);
}

void PlayerGameInfo::ShowPoint(bool show, int points, const engine::Point& at) {
    const bool shown = show && points >= 0;
    SetMark(MARK_POINT, shown, at);
    m_iPoints = shown ? points : -1;
}

void PlayerGameInfo::ShowLandOwner(bool show, const engine::Point& at, int seatPos) {
    SetMark(MARK_LANDOWNER, show, at);
    m_iLandOwnerPos = show ? seatPos : -1;
}

void PlayerGameInfo::HideAllInfo() {
    for (bool& shown : m_bShown) shown = false;
    m_iPoints = -1;
    m_iLandOwnerPos = -1;
}

std::string PlayerGameInfo::describe() const {
    std::string text = "marks:";
    for (int mark = 0; mark < MARK_COUNT; ++mark) {
        if (!m_bShown[mark]) continue;
        text += ' ';
        text += kMarkNames[mark];
        if (mark == MARK_POINT) text += std::to_string(m_iPoints);
    }
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
