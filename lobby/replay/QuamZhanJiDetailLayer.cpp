/*
 * Shows the rounds of the room game in m_pGameData: a framed header with column heads, and a
 * scrolling list with one row per round. Everything is built in onEnter from that pointer, so the
 * game has to be set before the window is added to the stage. Rows get their number and game id
 * here and then handle their own buttons. The pointer belongs to the replay store and becomes
 * stale when the store reloads its indexes.
 */
#include "lobby/replay/QuamZhanJiDetailLayer.h"

#include <cstdio>

#include "lobby/replay/MJLB_LocalReplayData.h"
#include "lobby/replay/QuamZhanJiDetailItem.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/QuamComMethod.h"

using namespace quamui;

namespace {

const float kHeaderTop = 477;
const float kHeaderHeight = 388;
const float kHeaderInset = 48;
const float kHeaderLineY = 371;
const float kHeadsY = 328;
const float kListHeight = 300;
const float kLabelSize = 22;
const int kNameWidth = 10;
const int kTextRound = 14;
const int kTextTime = 15;
// Offsets from the header's left edge. The header and a row are both the panel's width less 48, so
// these heads stand over the columns of QuamZhanJiDetailItem; move both tables together.
const float kColumnX[6] = {55, 176, 348, 488, 618, 768};
const engine::Color3B kGold(211, 185, 74);
const engine::Color3B kFirstName(0, 182, 152);
const engine::Color3B kHead(174, 124, 46);
const engine::Point kLeft(0, 0.5f);
const engine::Point kRight(1, 0.5f);

}  // namespace

void QuamZhanJiDetailLayer::onEnter() {
    ZorvGameLayer::onEnter();
    m_pPanel = BuildZhanJiPanel(this, engine::menuSelector(&QuamZhanJiDetailLayer::OnBtnClose),
                                engine::menuSelector(&QuamZhanJiDetailLayer::OnBtnOpenReplay));
    // With no panel or no game the window stays without header and list, and GetSlideLayer returns
    // null.
    if (!m_pPanel || !m_pGameData) return;
    const float w = m_pPanel->getContentSize().width;
    const float size = kLabelSize / ContentScale();
    engine::Scale9Sprite* header = AddScale9(m_pPanel, "drebmj_zj_bg2.png", engine::Rect(),
                                             engine::Size(w - kHeaderInset, kHeaderHeight),
                                             engine::Point(w / 2, kHeaderTop), engine::Point(0.5f, 1));
    if (header) {
        AddFrame(header, "drebmj_zj_xh.png", engine::Point(37, kHeaderLineY));
        char text[64];
        std::snprintf(text, sizeof text, "NO.%d", m_pGameData->getTableID());
        AddLabel(header, text, size, engine::Point(52, kHeaderLineY), kGold, kLeft);
        QuamComMethod::MakeTime(m_pGameData->getTime(), text, sizeof text);
        // The header is w - 48 wide, so the time ends 40 short of its right edge.
        AddLabel(header, text, size, engine::Point(w - 88, kHeaderLineY), kGold, kRight);
        AddLabel(header, QuamLobbyText::GetText(kTextRound), size, engine::Point(kColumnX[0], kHeadsY), kHead);
        AddLabel(header, QuamLobbyText::GetText(kTextTime), size, engine::Point(kColumnX[1], kHeadsY), kHead);
        for (int i = 0; i < 4; ++i) {
            const std::string name = m_pGameData->GetPlayerNickName(i);
            char shown[64];
            QuamComMethod::GetStrWithPointedNum(name.c_str(), static_cast<int>(name.size()), kNameWidth, shown,
                                                sizeof shown);
            AddLabel(header, shown, size, engine::Point(kColumnX[2 + i], kHeadsY), i == 0 ? kFirstName : kHead);
        }
    }
    m_pSlideLayer = AddZhanJiList(m_pPanel, kListHeight);
    for (int i = 0; i < m_pGameData->GetOneGameNum(); ++i) {
        MJLB_LocalReplayOneGameData* round = m_pGameData->ObjectAtIndex(i);
        // A missing round is skipped but keeps its number: with the third one null, the rows read
        // 1, 2, 4.
        if (!round) continue;
        QuamZhanJiDetailItem* item = new QuamZhanJiDetailItem(round, m_pGameData->getGameID());
        // The row's first reference goes to the autorelease pool, so nothing here deletes it.
        item->autorelease();
        item->SetTag(i + 1);
        item->InitSlideItem(this, nullptr, nullptr);
        m_pSlideLayer->AddTarget(item, -1);
    }
}

// Only the child pointers are cleared. m_pGameData stays, so entering again shows the same game
// unless another one is set.
void QuamZhanJiDetailLayer::onExit() {
    m_pSlideLayer = nullptr;
    m_pPanel = nullptr;
    ZorvGameLayer::onExit();
}

void QuamZhanJiDetailLayer::OnBtnOpenReplay(engine::Ref*) { QuamZhanJiLayer::ShowOpenReplayLayer(); }
