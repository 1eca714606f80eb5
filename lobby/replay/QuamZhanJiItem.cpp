/*
 * Draws one room game of the battle-record list as a card: table number, game name and time on
 * top, and the four players with their totals below. AddOtherItems hangs all of it on one
 * background sprite, m_pBg, which the selection callback then squashes to show a press. The game
 * record is only read here, through a pointer that must outlive the row.
 */
#include "lobby/replay/QuamZhanJiItem.h"

#include <cstdio>

#include "lobby/replay/MJLB_LocalReplayData.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/QuamComMethod.h"

using namespace quamui;

namespace {

const float kBgHeight = 115;
const float kLabelSize = 22;
const float kTopY = 98;
const int kPlayers = 4;
const float kPlayerX = 134;
const float kPlayerStep = 269;
const int kNameWidth = 12;
const float kPressedScaleY = 0.9f;
const engine::Color3B kGold(211, 185, 74);
const engine::Color3B kFirstName(0, 180, 152);
const engine::Color3B kName(174, 124, 46);
const engine::Color3B kScore(201, 54, 2);
const engine::Point kLeft(0, 0.5f);
const engine::Point kRight(1, 0.5f);

}  // namespace

// Ids without a case of their own get text 87, so a card is never left without a name; 13, which
// the share names separately, falls there too.
int ZhanJiGameNameText(int gameId) {
    switch (gameId) {
        case 30:
            return 88;
        case 21:
            return 133;
        default:
            return 87;
    }
}

QuamZhanJiItem::QuamZhanJiItem(MJLB_LocalReplayGameData* game) : m_pGameData(game) {
    SetSize(engine::Size(kWidth, kHeight));
}

void QuamZhanJiItem::AddOtherItems() {
    if (!m_pGameData) return;
    m_pBg = AddScale9(this, "drebmj_zj_bg.png", engine::Rect(), engine::Size(kWidth, kBgHeight), engine::Point());
    // All labels are children of the background, so without it the card stays empty.
    if (!m_pBg) return;
    const float size = kLabelSize / ContentScale();
    AddFrame(m_pBg, "drebmj_zj_xh.png", engine::Point(37, kTopY));
    char text[64];
    std::snprintf(text, sizeof text, "NO.%d", m_pGameData->getTableID());
    AddLabel(m_pBg, text, size, engine::Point(52, kTopY), kGold, kLeft);
    AddLabel(m_pBg, QuamLobbyText::GetText(ZhanJiGameNameText(m_pGameData->getGameID())), size,
             engine::Point(162, kTopY), kGold, kLeft);
    QuamComMethod::MakeTime(m_pGameData->getTime(), text, sizeof text);
    AddLabel(m_pBg, text, size, engine::Point(kWidth - 28, kTopY), kGold, kRight);
    for (int i = 0; i < kPlayers; ++i) {
        // The players stand at x 134, 403, 672 and 941. A divider follows each but the last, about
        // halfway to the next: 268, 537 and 806.
        const float x = kPlayerX + kPlayerStep * i;
        const std::string name = m_pGameData->GetPlayerNickName(i);
        char shown[64];
        QuamComMethod::GetStrWithPointedNum(name.c_str(), static_cast<int>(name.size()), kNameWidth, shown,
                                            sizeof shown);
        AddLabel(m_pBg, shown, size, engine::Point(x, 58), i == 0 ? kFirstName : kName);
        std::snprintf(text, sizeof text, "%d", m_pGameData->GetPlayAccount(i));
        AddLabel(m_pBg, text, size, engine::Point(x, 24), kScore);
        if (i < kPlayers - 1) AddFrame(m_pBg, "drebmj_zj_fg.png", engine::Point(x + 134, 41));
    }
}

void QuamZhanJiItem::CallBackItemSelected(bool selected) {
    // Scaling the background takes its labels along; before it is built and after onExit the call
    // does nothing.
    if (m_pBg) m_pBg->setScaleY(selected ? kPressedScaleY : 1.0f);
}

void QuamZhanJiItem::onExit() {
    m_pBg = nullptr;
    LobbyNewSlideItem::onExit();
}
