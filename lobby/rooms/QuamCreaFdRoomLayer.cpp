/*
 * Turns the lobby's rule sets into a two-column dialog and keeps the selected row and the rule
 * page in step. Init copies the offered games and has to run before the layer enters the stage,
 * because onEnter builds the rows from that copy and onExit empties it. A change of game goes
 * through SelectIndex, which marks the row and has the page rebuild itself. The page's create
 * button comes back through CallBackCreateRoom, which passes the choice on and leaves the dialog
 * open.
 */
#include "lobby/rooms/QuamCreaFdRoomLayer.h"

#include <cstdint>

#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamCreateRoomItem.h"
#include "lobby/rooms/QuamRuleNameItem.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"
#include "widgets/LobbyNewSlideLayer.h"

namespace {

const char kSheet[] = "yulkqp_create_room.plist";
const char kSheet960[] = "quamRes960.plist";
const char kPanel[] = "drebmj_dt_bg01_960.png";
const engine::Size kPanelSize(946, 558);
const engine::Rect kPanelInsets(380, 96, 184, 8);
const engine::Point kTitlePos(0, 240);
const engine::Point kClosePos(460, 233);
const engine::Size kSeparatorSize(174, 454);
const engine::Point kSeparatorPos(-366, -18);
// Measured from the panel's centre: the 946 by 558 panel reaches from (-473, -279) to (473, 279),
// so the list's origin lies just inside its lower left corner.
const engine::Point kListPos(-468, -272);
const float kPanelStartScale = 0.75f;
const float kPanelScaleTime = 0.15f;
const uint8_t kCoverOpacity = 150;
const int kRulePageZOrder = 1;
const int kPanelZOrder = -5;

// The game list's picture prefix of a game, null for a game the list does not show.
const char* NamePrefix(int gameId) {
    switch (gameId) {
        case QuamCreateRoomItem::GAME_MAHJONG:
            return "yulkmj_yxgz_mj";
        case QuamCreateRoomItem::GAME_PARTNER:
            return "yulkmj_yxgz_ts";
        case QuamCreateRoomItem::GAME_DDZ:
            return "san_ren_dou_di_zhu";
        default:
            return nullptr;
    }
}

}  // namespace

QuamCreaFdRoomLayer::QuamCreaFdRoomLayer() { m_bDisableOtherTouch = true; }

// The order comes from m_vcShowGamID, not from the map. A preselected game has to be stored after
// this call, which sets it back to 0.
void QuamCreaFdRoomLayer::Init(const std::vector<RoomItemInfo*>&) {
    m_vcCreateRoomDef.clear();
    m_iPreSelectGameID = 0;
    for (int gameId : QuamLogicLayer::m_vcShowGamID) {
        auto it = QuamLogicLayer::m_mapCreateRoomDef.find(gameId);
        if (it != QuamLogicLayer::m_mapCreateRoomDef.end()) m_vcCreateRoomDef.push_back(it->second);
    }
}

void QuamCreaFdRoomLayer::CallBackCreateRoom(int createValue, int gameId, int ruleType, int playerType) {
    if (m_pListener) m_pListener->CallBackCreaFdRoom(createValue, gameId, ruleType, playerType);
}

void QuamCreaFdRoomLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // The sheets have to be loaded before the pictures below are asked for by name.
    AddPlist(kSheet);
    AddPlist(kSheet960);
    setTouchEnabled(true);

    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, kCoverOpacity));
    cover->setScale(2);
    addChild(cover);
    m_pContainer = engine::Node::create();
    // With the container's origin at the window's centre, the scale action grows its children from
    // the middle; the cover stays outside it and keeps its size.
    m_pContainer->setPosition(engine::Point(quamui::WinWidth() / 2, quamui::WinHeight() / 2));
    addChild(m_pContainer);

    quamui::AddScale9(m_pContainer, kPanel, kPanelInsets, kPanelSize, engine::Point(0, 0), engine::Point(0.5f, 0.5f),
                      kPanelZOrder);
    quamui::AddFrame(m_pContainer, "drebmj_cjfj_tltle.png", kTitlePos);
    m_pRuleItem = QuamCreateRoomItem::Create(this);
    m_pContainer->addChild(m_pRuleItem, kRulePageZOrder);
    if (ZorvButton* close = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&QuamCreaFdRoomLayer::OnBtnClose))) {
        close->setPosition(kClosePos);
        m_pContainer->addChild(close, kRulePageZOrder);
    }
    quamui::AddScale9(m_pContainer, "quam_bull_gap1.png", engine::Rect(), kSeparatorSize, kSeparatorPos);

    // The game list, in the panel's left column (the bulletin list's place and size).
    m_pGameList = new LobbyNewSlideLayer();
    m_pGameList->autorelease();
    const float scale = quamui::ContentScale();
    const engine::Point origin = QuamPT::g_ptBullListTouchOri;
    const engine::Size size = QuamPT::g_szBullListTouchSize;
    const engine::Rect display((origin.x - 10) * scale, origin.y * scale, size.width * scale, size.height * scale);
    m_pGameList->InitVerSlideLayer(0, 0, 30, 30, display, true, nullptr);
    m_pGameList->setPosition(kListPos);
    m_pContainer->addChild(m_pGameList);

    m_iSelectIndex = -1;
    // Index 0 stands when the preselected game is 0 or is not on offer. With games 13, 30, 21 and
    // a preselected 21 the loop stops at index 2.
    int preselected = 0;
    for (std::size_t i = 0; i < m_vcCreateRoomDef.size(); ++i) {
        if (m_vcCreateRoomDef[i].iValue[0] == m_iPreSelectGameID) {
            preselected = static_cast<int>(i);
            break;
        }
    }
    for (std::size_t i = 0; i < m_vcCreateRoomDef.size(); ++i) {
        const char* prefix = NamePrefix(m_vcCreateRoomDef[i].iValue[0]);
        if (!prefix) continue;
        QuamRuleNameItem* item = QuamRuleNameItem::CreateItem(
            prefix, this, slideItemPressSelector(&QuamCreaFdRoomLayer::CallBackClickSingleGame));
        // The tag is the index in m_vcCreateRoomDef, not the row's place in the list, so a game
        // skipped above does not shift the others. SelectIndex relies on this.
        item->SetTag(static_cast<int>(i));
        m_pGameList->AddTarget(item, -1);
    }
    // Comes after the rows and the rule page are in place, since it marks the one and fills the
    // other. With no game on offer the range check rejects index 0 and the page stays empty.
    SelectIndex(preselected);

    m_pContainer->setScale(kPanelStartScale);
    m_pContainer->runAction(engine::ScaleTo::create(kPanelScaleTime, 1));
}

void QuamCreaFdRoomLayer::onExit() {
    ZorvGameLayer::onExit();
    // The page is held by a RefPtr besides being a child, so this gives up the dialog's own
    // reference.
    m_pRuleItem = nullptr;
    m_pContainer = nullptr;
    m_pGameList = nullptr;
    m_vcCreateRoomDef.clear();
    m_iSelectIndex = -1;
    m_iPreSelectGameID = 0;
}

void QuamCreaFdRoomLayer::CallBackClickSingleGame(LobbyNewSlideItem* item, int) {
    // A press on the game already selected is ignored; rebuilding its page would throw away the
    // options chosen there.
    if (!item || item->GetTag() == m_iSelectIndex) return;
    SelectIndex(item->GetTag());
}

void QuamCreaFdRoomLayer::SelectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_vcCreateRoomDef.size())) return;
    m_iSelectIndex = index;
    if (m_pGameList) {
        for (LobbyNewSlideItem* row : m_pGameList->m_vcItems) {
            // Each name row is told its state, so the old mark goes off in the same pass that sets
            // the new one.
            if (auto* name = dynamic_cast<QuamRuleNameItem*>(row)) name->ShowSelected(row->GetTag() == index);
        }
    }
    // The page copies the rule set, so it does not depend on this vector afterwards.
    if (m_pRuleItem) m_pRuleItem->ShowContent(m_vcCreateRoomDef[static_cast<std::size_t>(index)]);
}
