#include "lobby_social/activities/QuamBullListLayer.h"

#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/screens/QuamPT.h"
#include "lobby_social/activities/ActConfText.h"
#include "services/IQuamLobbyActCallBack.h"
#include "lobby_social/activities/QuamActLink.h"
#include "lobby_social/activities/QuamPopLook.h"
#include "lobby_social/activities/QuamPopRule.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/QuamComMethod.h"
#include "widgets/QuamContentLayer.h"

namespace {

QuamBullListLayer* g_pBullListLayer = nullptr;

const char kSection[] = "bull_list";
const char kPopIdKey[] = "quam_pop_bull_list_id";
const char kPopTmKey[] = "quam_pop_bull_list_tm";
const engine::Size kBackgroundSize(946, 558);
const engine::Rect kBackgroundCaps(380, 96, 184, 8);
const engine::Color3B kTopTitleColour(172, 77, 13);
const int kTitleLeftSize = 128;
const int kLongTextSize = 1024;
const int kUrlSize = 256;
const int kBrowserType = 99;

// The lobby layout's bulletin values (QuamPT, in points, read by the lobby from its layout
// file): the list's origin and size and the size of the text area right of it.
struct BullLayout {
    engine::Point ptListOri;
    engine::Size szList;
    engine::Size szInfo;
};

BullLayout CurrentBullLayout() {
    BullLayout layout;
    // The layout gives the list's origin on the window's panel (the create dialog and the rule
    // browser read it so too); the bulletin places its list on its layer, so the origin moves
    // by the centred background's bottom-left corner.
    const float scale = engine::contentScaleFactor();
    const engine::Point centre = QuamPopLook::WindowCentre();
    layout.ptListOri = QuamPT::g_ptBullListTouchOri;
    layout.ptListOri.x += centre.x / scale - kBackgroundSize.width / 2;
    layout.ptListOri.y += centre.y / scale - kBackgroundSize.height / 2;
    layout.szList = QuamPT::g_szBullListTouchSize;
    layout.szInfo = QuamPT::g_szBullInfoSize;
    return layout;
}

// A text of the file, cut to `size` - 1 bytes at a whole character.
std::string BoundedText(const char* key, const char* file, int size) {
    std::string value = ReadConfText(key, file, kSection);
    std::vector<char> out(static_cast<std::size_t>(size));
    CopyUtf8Text(out.data(), size, value);
    return out.data();
}

}  // namespace

std::unique_ptr<QuamBullListInfo> QuamBullListLayer::m_pBullListInfo;
bool QuamBullListLayer::m_bLoadBullListInfo = false;

QuamBullListLayer* QuamBullListLayer::sharedQuamBullListLayer() {
    if (!g_pBullListLayer) {
        g_pBullListLayer = new QuamBullListLayer();
        g_pBullListLayer->autorelease();
    }
    return g_pBullListLayer;
}

QuamBullListLayer::QuamBullListLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

QuamBullListLayer::~QuamBullListLayer() {
    if (g_pBullListLayer == this) g_pBullListLayer = nullptr;
}

bool QuamBullListLayer::IfShowPopBullListLayer() {
    m_pBullListInfo.reset();
    const std::string path = QuamBullFilePath();
    QuamPopRule rule;
    const bool yes = JudgeQuamPopRule(path, kSection, kPopIdKey, kPopTmKey, true, &rule);
    if (!rule.bFileFound) return false;
    std::unique_ptr<QuamBullListInfo> info(new QuamBullListInfo());
    info->iPopID = rule.iPopID;
    info->iStartTime = rule.iStartTime;
    info->iEndTime = rule.iEndTime;
    info->iOpenEveryDay = rule.iOpenEveryDay;
    info->iLastPopID = rule.iLastPopID;
    const char* file = path.c_str();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (int slot = 1; slot <= kMaxBulls; ++slot) {
        char key[48];
        QuamSingleBull bull;
        std::snprintf(key, sizeof key, "bull_%d_title_left", slot);
        bull.strTitleLeft = BoundedText(key, file, kTitleLeftSize);
        std::snprintf(key, sizeof key, "bull_%d_title_top", slot);
        bull.strTitleTop = BoundedText(key, file, kLongTextSize);
        std::snprintf(key, sizeof key, "bull_%d_content", slot);
        bull.strContent = BoundedText(key, file, kLongTextSize);
        if (bull.strTitleLeft.empty() || (bull.strTitleTop.empty() && bull.strContent.empty())) continue;
        std::snprintf(key, sizeof key, "bull_%d_id", slot);
        bull.iID = ReadConfInt(key, file, kSection, 0);
        std::snprintf(key, sizeof key, "bull_%d_type", slot);
        bull.iType = ReadConfInt(key, file, kSection, 0);
        std::snprintf(key, sizeof key, "bull_%d_url", slot);
        bull.strUrl = BoundedText(key, file, kUrlSize);
        std::snprintf(key, sizeof key, "quam_last_sbull_%d_id", slot);
        bull.iLastID = settings->getIntegerForKey(key, 0);
        bull.iSlot = slot;
        info->vcBulls.push_back(bull);
    }
    m_pBullListInfo = std::move(info);
    m_bLoadBullListInfo = true;
    engine::log("IfShowPopBullListLayer pop[%d] bulls[%d]", yes ? 1 : 0,
                static_cast<int>(m_pBullListInfo->vcBulls.size()));
    return yes;
}

bool QuamBullListLayer::IfHaveNewBullClue() {
    if (!m_pBullListInfo) return false;
    for (const QuamSingleBull& bull : m_pBullListInfo->vcBulls) {
        if (bull.IsNew()) return true;
    }
    return false;
}

void QuamBullListLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("quamRes960.plist");
    AddPlist("msg-box.plist");
    if (!m_bLoadBullListInfo) IfShowPopBullListLayer();
    if (m_pBullListInfo) {
        m_pBullListInfo->iLastPopID = m_pBullListInfo->iPopID;
        QuamPopRule rule;
        rule.iPopID = m_pBullListInfo->iPopID;
        rule.iOpenEveryDay = m_pBullListInfo->iOpenEveryDay;
        MarkQuamPopShown(rule, kPopIdKey, kPopTmKey);
    }
    const float scale = engine::contentScaleFactor();
    QuamPopLook::AddShade(this);
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("drebmj_dt_bg01_960.png", kBackgroundCaps);
    if (!background) {
        engine::log("QuamBullListLayer: no background picture");
        return;
    }
    background->setContentSize(kBackgroundSize);
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Point centre = QuamPopLook::WindowCentre();
    QuamPopLook::AtPixels(background, centre.x, centre.y);
    addChild(background);
    m_pBackground = background;
    if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("drebmj_yxgg_tltle.png")) {
        title->setPosition(kBackgroundSize.width / 2, kBackgroundSize.height - 39);
        background->addChild(title, 1);
    }
    m_pBtnDetails = ZorvButton::buttonWithSpriteFrame("drebmj_yxgg_more.png", nullptr, nullptr, this,
                                                      engine::menuSelector(&QuamBullListLayer::OnBtnDetails));
    if (m_pBtnDetails) {
        m_pBtnDetails->SetBtnPos(engine::Point((kBackgroundSize.width - 140) * scale, 70 * scale));
        m_pBtnDetails->setVisible(false);
        background->addChild(m_pBtnDetails, 1);
    }
    QuamPopLook::AddCloseButton(background, this, engine::menuSelector(&QuamBullListLayer::OnBtnClose));

    const BullLayout layout = CurrentBullLayout();
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("quam_bull_gap1.png")) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setContentSize(layout.szList);
        frame->setPosition(layout.ptListOri.x - 5, layout.ptListOri.y + 5);
        addChild(frame, 1);
    }
    if (m_pBullListInfo && !m_pBullListInfo->vcBulls.empty()) {
        LobbyNewSlideLayer* list = new LobbyNewSlideLayer();
        m_pList = list;
        list->release();
        const engine::Rect display(layout.ptListOri.x * scale, layout.ptListOri.y * scale, layout.szList.width * scale,
                                   layout.szList.height * scale);
        list->InitVerSlideLayer(0, 0, 30, 30, display, false, nullptr);
        addChild(list, 2);
        int row = 0;
        for (QuamSingleBull& bull : m_pBullListInfo->vcBulls) {
            QuamSingleBullItem* item = new QuamSingleBullItem(&bull, row % 2 == 1);
            item->InitSlideItem(this, slideItemPressSelector(&QuamBullListLayer::CallBackClickSingleBullItem), nullptr);
            item->SetTag(row + 1);
            item->SetSize(engine::Size(display.size.width, QuamSingleBullItem::kRowHeight * scale));
            list->AddTarget(item, -1);
            item->release();
            ++row;
        }
        SelectRow(0);
    }
    QuamPopLook::PopIn(background);
}

void QuamBullListLayer::onExit() {
    ZorvGameLayer::onExit();
    m_pBackground = nullptr;
    m_pBtnDetails = nullptr;
    m_pList = nullptr;
    m_pTopTitleBg = nullptr;
    m_pTopTitle = nullptr;
    m_pContent = nullptr;
    m_iSelectedRow = -1;
    IQuamLobbyActCallBack* lobby = IQuamLobbyActCallBack::Shared();
    lobby->ShowBullListNewFlag(IfHaveNewBullClue());
    lobby->JudgePopLayer(3);
}

void QuamBullListLayer::OnBtnClose(engine::Ref*) { ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr); }

void QuamBullListLayer::CallBackClickSingleBullItem(LobbyNewSlideItem* item, int tag) {
    (void)item;
    SelectRow(tag - 1);
}

void QuamBullListLayer::SelectRow(int row) {
    if (!m_pBullListInfo || !m_pList || row < 0 || row >= static_cast<int>(m_pBullListInfo->vcBulls.size())) return;
    if (row == m_iSelectedRow) return;
    m_iSelectedRow = row;
    QuamSingleBull& bull = m_pBullListInfo->vcBulls[static_cast<std::size_t>(row)];
    const float scale = engine::contentScaleFactor();
    const BullLayout layout = CurrentBullLayout();
    const float top = layout.ptListOri.y + layout.szList.height - 38;
    const float x0 = layout.ptListOri.x + layout.szList.width + layout.szInfo.width / 2;
    if (m_pTopTitle) {
        m_pTopTitle->setString(bull.strTitleTop);
    } else if (!bull.strTitleTop.empty()) {
        m_pTopTitleBg = engine::Sprite::createWithSpriteFrameName("drebmj_yxgg_bg.png");
        if (m_pTopTitleBg) {
            m_pTopTitleBg->setPosition(x0, top);
            addChild(m_pTopTitleBg, 1);
        }
        m_pTopTitle = engine::LabelTTF::create(bull.strTitleTop, "Arial", 26 / scale);
        m_pTopTitle->setColor(kTopTitleColour);
        m_pTopTitle->setPosition(x0 - 100, top);
        addChild(m_pTopTitle, 2);
    }
    if (m_pContent) m_pContent->removeFromParentAndCleanup(true);
    m_pContent = nullptr;
    if (!bull.strContent.empty()) {
        float y = layout.ptListOri.y + 20;
        float height = top - layout.ptListOri.y - 50;
        if (bull.iType > 0) {
            y += 40;
            height = top - layout.ptListOri.y - 70;
        }
        const engine::Rect area(layout.ptListOri.x + layout.szList.width + 20, y, layout.szInfo.width - 200, height);
        std::string text = bull.strContent;
        QuamComMethod::ConverPointedCharToEnter(text);
        QuamComMethod::ConverPointedCharToSpace(text);
        QuamContentLayer* content = new QuamContentLayer(text, 0, area, 26);
        m_pContent = content;
        content->release();
        addChild(content, 2);
    }
    if (m_pBtnDetails) m_pBtnDetails->setVisible(bull.iType > 0);

    bull.iLastID = bull.iID;
    char key[48];
    std::snprintf(key, sizeof key, "quam_last_sbull_%d_id", bull.iSlot);
    engine::UserDefault::getInstance()->setIntegerForKey(key, bull.iID);
    engine::UserDefault::getInstance()->flush();
    for (int i = 0; i < m_pList->GetItemCount(); ++i) {
        QuamSingleBullItem* item = static_cast<QuamSingleBullItem*>(m_pList->GetSlideItemByIndex(i));
        if (i == row) item->RemoveNewFlag();
        item->ShowSelected(i == row);
    }
}

void QuamBullListLayer::OnBtnDetails(engine::Ref*) {
    if (!m_pBullListInfo || m_iSelectedRow < 0) return;
    const QuamSingleBull& bull = m_pBullListInfo->vcBulls[static_cast<std::size_t>(m_iSelectedRow)];
    if (bull.strUrl.size() <= 4 || bull.iType <= 98) return;
    OpenUserQueryLink(bull.strUrl.c_str(), bull.iType == kBrowserType);
    OnBtnClose(nullptr);
}
