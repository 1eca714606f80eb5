/*
 * Builds the battle-record window in onEnter from two helpers that the rounds window shares, then
 * fills the list with a row for each stored game of m_iOwnerID. That id is read in onEnter, so an
 * opener has to set it before the layer reaches the stage. A press travels from the slide list to
 * CallBackClickZhanJiItem, which hands the row's game pointer to the rounds window; the games
 * themselves stay with the replay store. onExit drops the child pointers and the id, so the next
 * opening starts afresh.
 */
#include "lobby/replay/QuamZhanJiLayer.h"

#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/replay/OpenReplayLayer.h"
#include "lobby/replay/QuamZhanJiDetailLayer.h"
#include "lobby/replay/QuamZhanJiItem.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/LobbyNewSlideLayer.h"

using namespace quamui;

namespace {

const engine::Size kPanelSize(1078, 558);
const engine::Rect kPanelInsets(440, 100, 198, 16);
const float kListHeight = 388;
const uint8_t kDimOpacity = 150;
const float kGrowFrom = 0.75f;
const float kGrowTime = 0.15f;

}  // namespace

// Both selectors are called on `owner`, so they must name its own methods. Children are placed
// from the panel's lower left corner: on the 1078 by 558 panel the title goes to (539, 519) and
// the close button to (1054, 525). A missing button picture costs only that button.
engine::Scale9Sprite* BuildZhanJiPanel(ZorvGameLayer* owner, engine::MenuSelector close, engine::MenuSelector openReplay) {
    engine::Scale9Sprite* panel = AddScale9(owner, "drebmj_dt_bg01.png", kPanelInsets, kPanelSize,
                                            engine::Point(WinWidth() / 2, WinHeight() / 2));
    if (!panel) {
        engine::log("BuildZhanJiPanel: no panel picture");
        return nullptr;
    }
    const float w = kPanelSize.width, h = kPanelSize.height;
    AddFrame(panel, "drebmj_zj_tltle.png", engine::Point(w / 2, h - 39));
    if (ZorvButton* button = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, owner, close)) {
        button->setPosition(w - 24, h - 33);
        panel->addChild(button);
    }
    AddFrame(panel, "yulkmj_zj_btn_gktr1.png", engine::Point(w / 2 - 110, 63));
    if (ZorvButton* button = ZorvButton::create("yulkmj_zj_btn_gktr.png", nullptr, nullptr, nullptr, owner, openReplay)) {
        button->setPosition(w / 2, 63);
        panel->addChild(button);
    }
    return panel;
}

LobbyNewSlideLayer* AddZhanJiList(engine::Node* panel, float height) {
    LobbyNewSlideLayer* list = new LobbyNewSlideLayer();
    list->autorelease();
    // The width is 1078 - 60 = 1018, equal to QuamZhanJiItem::kWidth, so a row spans the whole
    // list.
    list->InitVerSlideLayer(0, 0, 30, 30, engine::Rect(30, 90, kPanelSize.width - 60, height), true, nullptr);
    panel->addChild(list);
    return list;
}

bool QuamZhanJiLayer::HaveZhanJi(int ownerId) {
    MJLB_LocalReplayData* list = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(ownerId);
    return list && list->GetGameNum() > 0;
}

void QuamZhanJiLayer::ShowOpenReplayLayer() {
    // The window is a singleton and can have only one parent, so this test has to come before it
    // is added.
    if (OpenReplayLayer::IsShown()) return;
    OpenReplayLayer* window = OpenReplayLayer::shareInstance();
    window->autorelease();
    RoomListLayer::shareRoomListLayer(nullptr)->addChild(window, OpenReplayLayer::kZOrder);
}

void QuamZhanJiLayer::onEnter() {
    ZorvGameLayer::onEnter();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
    dim->setScale(2.0f);
    // The dim layer hangs on this layer, not on the panel, so the grow action below leaves its
    // size alone.
    addChild(dim);
    m_pPanel = BuildZhanJiPanel(this, engine::menuSelector(&QuamZhanJiLayer::OnBtnClose),
                                engine::menuSelector(&QuamZhanJiLayer::OnBtnOpenReplay));
    if (!m_pPanel) return;
    m_pSlideLayer = AddZhanJiList(m_pPanel, kListHeight);
    MJLB_LocalReplayData* games = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(m_iOwnerID);
    for (int i = 0; games && i < games->GetGameNum(); ++i) {
        MJLB_LocalReplayGameData* game = games->ObjectAtIndex(i);
        if (!game) continue;
        QuamZhanJiItem* item = new QuamZhanJiItem(game);
        item->autorelease();
        // Tags count from 1 by place in the store, and a null game leaves a gap: with the second
        // game null they run 1, 3, 4. The press handler only logs the tag and takes the game from
        // the row.
        item->SetTag(i + 1);
        item->InitSlideItem(this, slideItemPressSelector(&QuamZhanJiLayer::CallBackClickZhanJiItem), nullptr);
        m_pSlideLayer->AddTarget(item, -1);
    }
    m_pPanel->setScale(kGrowFrom);
    m_pPanel->runAction(engine::ScaleTo::create(kGrowTime, 1.0f));
}

void QuamZhanJiLayer::onExit() {
    m_iOwnerID = 0;
    m_pSlideLayer = nullptr;
    m_pPanel = nullptr;
    ZorvGameLayer::onExit();
}

void QuamZhanJiLayer::OnBtnOpenReplay(engine::Ref*) { ShowOpenReplayLayer(); }

void QuamZhanJiLayer::CallBackClickZhanJiItem(LobbyNewSlideItem* item, int tag) {
    auto* row = dynamic_cast<QuamZhanJiItem*>(item);
    // The rounds window becomes a sibling of this one, so without a parent there is nowhere to put
    // it.
    if (!row || QuamZhanJiDetailLayer::IsShown() || !getParent()) return;
    engine::log("QuamZhanJiLayer::CallBackClickZhanJiItem tag[%d]", tag);
    QuamZhanJiDetailLayer* detail = QuamZhanJiDetailLayer::sharedQuamZhanJiDetailLayer();
    detail->autorelease();
    // Set before addChild, which can bring the window on the stage at once and run its onEnter.
    detail->m_pGameData = row->m_pGameData;
    getParent()->addChild(detail, kDetailZOrder);
}
