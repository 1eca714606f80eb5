/*
 * Builds the rule window on entering the stage and swaps the picture list whenever the game or tab
 * changes. A row press goes through CallBackClickSingleBullItem, which renames the tabs and starts
 * at tab 1; a tab press goes through OnBtnSelectTag. Both end in SetGameRule, which replaces the
 * content list with a new one holding a single picture row. The selected game and tab are the
 * shared state, and onExit resets them together with the child pointers, so the next entry starts
 * afresh.
 */
#include "lobby/screens/QuamRuleLayer.h"

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRuleNameItem.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"
#include "lobby/screens/QuamRtRuleItem.h"
#include "widgets/LobbyNewSlideLayer.h"

using namespace quamui;

namespace {

const float kLabelSize = 26;
const engine::Color3B kTabColour(79, 151, 193);
const engine::Color3B kTabSelColour(182, 142, 86);
const float kTabX = 320;
const float kTabGap = 190;
const float kTabY = 455;
const int kListPull = 30;
// Start-up option 2 set: the smaller panel of the 960-wide screens.
const int kSmallPanelOption = 2;

struct GameRow {
    const char* prefix;
    int code;
};
// The order here is the order of the rows. Each code becomes its row's tag, and the tag less one
// indexes kTabTexts, so codes must stay consecutive from 1.
const GameRow kGameRows[] = {
    {"yulkmj_yxgz_mj", QuamRuleLayer::GAME_MAHJONG},
    {"yulkmj_yxgz_ts", QuamRuleLayer::GAME_PARTNER},
    {"san_ren_dou_di_zhu", QuamRuleLayer::GAME_DDZ},
};

// The lobby texts naming the four tabs of each game (index: game code - 1).
const int kTabTexts[3][QuamRuleLayer::kTabCount] = {{89, 90, 91, 92}, {93, 94, 95, 96}, {89, 131, 91, 92}};

}  // namespace

int QuamRuleLayer::GameIdOf(int gameCode) {
    switch (gameCode) {
        case GAME_MAHJONG:
            return 13;
        case GAME_PARTNER:
            return 30;
        case GAME_DDZ:
            return 21;
        default:
            return 0;
    }
}

void QuamRuleLayer::onEnter() {
    ZorvGameLayer::onEnter();
    for (const char* sheet : {"quamRtRule.plist", "yulkts_rule.plist", "srddz_rule.plist", "yulkqp_create_room.plist"})
        AddPlist(sheet);
    AddShade(this);

    const bool small = StartUpOption(kSmallPanelOption) == 1;
    m_pPanel = AddScale9(this, small ? "drebmj_dt_bg01_960.png" : "drebmj_dt_bg01.png",
                         small ? engine::Rect(380, 96, 184, 8) : engine::Rect(440, 100, 198, 16),
                         small ? engine::Size(944, 558) : engine::Size(1078, 558),
                         engine::Point(WinWidth() / 2, WinHeight() / 2));
    // Without the panel no list or tab is made; the handlers below cope because they test
    // m_pGameList and m_pPanel for null.
    if (!m_pPanel) {
        engine::log("QuamRuleLayer::onEnter: no panel picture");
        return;
    }
    const engine::Size panel = m_pPanel->getContentSize();
    AddFrame(m_pPanel, "drebmj_yxgz_tltle.png", engine::Point(panel.width / 2, panel.height - 39));
    const engine::Point listOri = QuamPT::g_ptBullListTouchOri;
    const engine::Size listSize = QuamPT::g_szBullListTouchSize;
    AddScale9(m_pPanel, "quam_bull_gap1.png", engine::Rect(), engine::Size(listSize.width, listSize.height + 40),
              engine::Point(listOri.x - 10, listOri.y - 30), engine::Point(0, 0));
    if (ZorvButton* close = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&QuamRuleLayer::OnBtnClose))) {
        close->setPosition(engine::Point(panel.width - 24, panel.height - 33));
        m_pPanel->addChild(close, 2);
    }

    const engine::MenuSelector select = engine::menuSelector(&QuamRuleLayer::OnBtnSelectTag);
    for (int k = 0; k < kTabCount; ++k) {
        const engine::Point at(kTabX + kTabGap * static_cast<float>(k), kTabY);
        // Every tab is two buttons at the same spot, a normal one and a highlight, with the same
        // handler. ShowTab keeps exactly one of the pair visible. The label is added after them,
        // so it is drawn above both.
        m_pTabBtn[k] = ZorvButton::create("yulkmj_yxgz_yqbg1.png", "yulkmj_yxgz_yqbg2.png", nullptr, nullptr, this, select);
        m_pTabSelBtn[k] = ZorvButton::create("yulkmj_yxgz_yqbg2.png", nullptr, nullptr, nullptr, this, select);
        for (ZorvButton* button : {m_pTabBtn[k], m_pTabSelBtn[k]}) {
            if (!button) continue;
            button->setPosition(at);
            m_pPanel->addChild(button);
        }
        if (m_pTabSelBtn[k]) m_pTabSelBtn[k]->setVisible(false);
        m_pTabLabel[k] = AddLabel(m_pPanel, "", kLabelSize, at, kTabColour);
    }
    if (engine::Sprite* line = AddFrame(m_pPanel, "drebmj_ty_line.png", engine::Point(195, 431))) {
        line->setAnchorPoint(engine::Point(0, 0.5f));
        line->setScaleX(5);
        line->setScaleY(2);
    }

    const float scale = ContentScale();
    m_pGameList = new LobbyNewSlideLayer();
    // The layout values are unscaled, so each part of the list's rectangle is multiplied by the
    // content scale here.
    m_pGameList->InitVerSlideLayer(0, 0, kListPull, kListPull,
                                   engine::Rect((listOri.x - 10) * scale, listOri.y * scale, listSize.width * scale,
                                                listSize.height * scale),
                                   true, nullptr);
    m_pPanel->addChild(m_pGameList, 1);
    // The panel holds the list from here on, so the reference from new is given up. The member is
    // a plain pointer, which is why onExit must clear it.
    m_pGameList->release();
    const bool ddz = QuamLogicLayer::IfShowDDZ();
    for (const GameRow& row : kGameRows) {
        if (row.code == GAME_DDZ && !ddz) continue;
        QuamRuleNameItem* item = QuamRuleNameItem::CreateItem(
            row.prefix, this, slideItemPressSelector(&QuamRuleLayer::CallBackClickSingleBullItem));
        item->SetTag(row.code);
        m_pGameList->AddTarget(item, -1);
    }
    // The first row is selected through the ordinary press handler. This works because m_iSelGame
    // is still GAME_NONE here; with the row's own code in it the handler would return early and no
    // picture would appear.
    if (LobbyNewSlideItem* first = m_pGameList->GetSlideItemByIndex(0))
        CallBackClickSingleBullItem(first, first->GetTag());

    PopIn(m_pPanel);
}

void QuamRuleLayer::onExit() {
    m_pPanel = nullptr;
    m_pGameList = m_pContentList = nullptr;
    for (int k = 0; k < kTabCount; ++k) {
        m_pTabBtn[k] = m_pTabSelBtn[k] = nullptr;
        m_pTabLabel[k] = nullptr;
    }
    // Resetting the selection lets the next onEnter select the first row again, although the
    // object itself may live on.
    m_iSelGame = GAME_NONE;
    m_iSelTab = 0;
    ZorvGameLayer::onExit();
}

void QuamRuleLayer::ShowTab(int tab, bool current) {
    // Tabs count from 1 and the arrays from 0. Tab 0, meaning none selected, gives -1 and is
    // ignored.
    const int k = tab - 1;
    if (k < 0 || k >= kTabCount) return;
    if (m_pTabSelBtn[k]) m_pTabSelBtn[k]->setVisible(current);
    if (m_pTabBtn[k]) m_pTabBtn[k]->setVisible(!current);
    if (m_pTabLabel[k]) m_pTabLabel[k]->setColor(current ? kTabSelColour : kTabColour);
}

void QuamRuleLayer::CallBackClickSingleBullItem(LobbyNewSlideItem*, int tag) {
    // The range test also protects the kTabTexts lookup below, which uses tag - 1 as its index.
    if (tag == m_iSelGame || tag < GAME_MAHJONG || tag > GAME_DDZ || !m_pGameList) return;
    for (int i = 0; i < m_pGameList->GetItemCount(); ++i) {
        if (auto* row = dynamic_cast<QuamRuleNameItem*>(m_pGameList->GetSlideItemByIndex(i)))
            row->ShowSelected(row->GetTag() == tag);
    }
    m_iSelGame = tag;
    for (int k = 0; k < kTabCount; ++k) {
        // For example, tag 3 and k = 1 read kTabTexts[2][1], which is text 131.
        if (m_pTabLabel[k]) m_pTabLabel[k]->SetLableString(QuamLobbyText::GetText(kTabTexts[tag - 1][k]));
        ShowTab(k + 1, k == 0);
    }
    m_iSelTab = 1;
    SetGameRule(m_iSelGame, m_iSelTab);
}

void QuamRuleLayer::OnBtnSelectTag(engine::Ref* sender) {
    int tab = 0;
    for (int k = 0; k < kTabCount && tab == 0; ++k) {
        // Either button of the pair may be the sender, so both are asked. The loop stops at the
        // first match, and tab stays 0 when none matches.
        if ((m_pTabBtn[k] && m_pTabBtn[k]->IsButtonObject(sender)) ||
            (m_pTabSelBtn[k] && m_pTabSelBtn[k]->IsButtonObject(sender)))
            tab = k + 1;
    }
    if (tab == 0 || tab == m_iSelTab) return;
    // The old tab must be switched off before m_iSelTab is overwritten, as that member is the only
    // record of which highlight is showing.
    ShowTab(m_iSelTab, false);
    m_iSelTab = tab;
    SetGameRule(m_iSelGame, m_iSelTab);
    ShowTab(m_iSelTab, true);
}

void QuamRuleLayer::SetGameRule(int gameCode, int tab) {
    if (!m_pPanel) return;
    const int gameId = GameIdOf(gameCode);
    // The previous list is taken out of the panel first; otherwise the old and new pictures would
    // lie on top of each other.
    if (m_pContentList) {
        m_pContentList->removeFromParentAndCleanup(true);
        m_pContentList = nullptr;
    }
    const engine::Point ori = QuamPT::g_ptBullListTouchOri;
    const engine::Size touch = QuamPT::g_szBullListTouchSize;
    const float scale = ContentScale();
    // The top edge is cut to a whole number before the origin is taken off again. With ori.y 50.5
    // and a touch height of 300.25 the top 350.75 becomes 350, and the height is 350 - 50.5 - 40 =
    // 259.5.
    const float height = static_cast<float>(static_cast<int>(ori.y + touch.height)) - ori.y - 40;
    m_pContentList = new LobbyNewSlideLayer();
    m_pContentList->InitVerSlideLayer(0, 0, kListPull, kListPull,
                                      engine::Rect((ori.x + touch.width + 15) * scale, (ori.y - 20) * scale,
                                                   (QuamPT::g_szBullInfoSize.width - 30) * scale, height * scale),
                                      false, nullptr);
    m_pPanel->addChild(m_pContentList, 1);
    m_pContentList->release();
    m_pContentList->AddTarget(QuamRtRuleItem::CreateItem(gameId, tab, this), -1);
}
