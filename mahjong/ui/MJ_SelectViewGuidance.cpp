/*
 * Lets the player pick a table view while a countdown runs, and applies the pick once. onEnter
 * builds the controls and starts a one-second timer; the picture buttons change only m_iModel, and
 * ShowNowViewType redraws from it. The confirm button and the last timer tick both end in
 * OnBtnConfirm, the one place that writes the choice to the shared game data.
 */
#include "mahjong/ui/MJ_SelectViewGuidance.h"

#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

const int kNewTextTitle = 15;
const int kNewTextTip = 16;
const int kLogViewModel = 3001;
const engine::Color3B kTextColor(71, 234, 223);

// Returns null when no label could be made; otherwise the parent holds it and the result may be
// ignored.
ZorvLableText* Text(engine::Node* parent, const char* text, float size, const engine::Point& at, int zOrder) {
    ZorvLableText* label = ZorvLableText::lableTextWithString(text, size, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setPosition(at);
    label->setColor(kTextColor);
    parent->addChild(label, zOrder);
    return label;
}

}  // namespace

void MJ_SelectViewGuidance::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("2d_view_guidance.plist");
    // Controls that are still there are not built twice; onExit nulls the pointers, so a later
    // entry builds them anew.
    if (m_pBtnConfirm) return;
    m_iModel = YULKMJ_GameData::GetInstance()->m_iViewModel;
    m_iCountDown = kCountDown;
    const float W = static_cast<float>(BasePT::g_iWindowWidth), H = static_cast<float>(BasePT::g_iWindowHeight);
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 130))) {
        dim->setScale(2);
        addChild(dim, -1);
    }
    if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName("vundmj_xsj_bg.png")) {
        bg->setPreferredSize(engine::Size(1190, 556));
        bg->setPosition(engine::Point(W / 2, H / 2));
        addChild(bg);
    }
    const char* const frames[4] = {"yulkmj_guide_3d_unselect.png", "yulkmj_guide_3d_select.png", "yulkmj_guide_2d_unselect.png",
                                   "yulkmj_guide_2d_select.png"};
    // Both pictures of a view share one spot, 260 left or right of the middle, so at a window
    // width of 1280 they stand at x 380 and 900. ShowNowViewType decides which of the two is seen.
    for (int i = 0; i < 4; ++i) {
        const bool twoD = i >= 2;
        m_pBtn[i] = ZorvButton::create(frames[i], nullptr, nullptr, nullptr, this,
                                       twoD ? engine::menuSelector(&MJ_SelectViewGuidance::OnBtn2DView)
                                            : engine::menuSelector(&MJ_SelectViewGuidance::OnBtn3DView));
        if (!m_pBtn[i]) continue;
        m_pBtn[i]->SetBtnPos(engine::Point(W / 2 + (twoD ? 260 : -260), H / 2));
        addChild(m_pBtn[i], 1);
    }
    Text(this, MJ_GameText::GetNewText(kNewTextTitle), 26, engine::Point(W / 2, H / 2 + 180), 1);
    m_pBtnConfirm = ZorvButton::create("yulkmj_btn_yellow.png", nullptr, nullptr, "yulkmj_btn_confirm.png", this,
                                       engine::menuSelector(&MJ_SelectViewGuidance::OnBtnConfirm));
    if (m_pBtnConfirm) {
        m_pBtnConfirm->SetBtnPos(engine::Point(W / 2, H / 2 - 205));
        addChild(m_pBtnConfirm, 1);
    }
    // Starts empty; the first tick writes "9" one second later.
    m_pCountDown = Text(this, "", 26, engine::Point(W / 2 + 140, H / 2 - 230), 1);
    if (engine::Scale9Sprite* tip = engine::Scale9Sprite::createWithSpriteFrameName("vundmj_xsj_tips.png", engine::Rect(10, 15, 56, 30))) {
        tip->setPreferredSize(engine::Size(290, 58));
        tip->setPosition(engine::Point(W - 148, H - 99));
        addChild(tip, 1);
        const float scale = engine::contentScaleFactor() > 0 ? engine::contentScaleFactor() : 1;
        // The position is in the tip's own coordinates: 145 is half of its 290 width.
        Text(tip, MJ_GameText::GetNewText(kNewTextTip), 25 / scale, engine::Point(145, 24), 1);
    }
    ShowNowViewType();
    schedule(engine::scheduleSelector(&MJ_SelectViewGuidance::OnTimerClose), 1.0f);
}

void MJ_SelectViewGuidance::onExit() {
    unschedule(engine::scheduleSelector(&MJ_SelectViewGuidance::OnTimerClose));
    ZorvGameLayer::onExit();  // drops the buttons and labels
    // The base onExit has dropped these children, so the raw pointers must not be kept past this
    // point.
    for (ZorvButton*& button : m_pBtn) button = nullptr;
    m_pBtnConfirm = nullptr;
    m_pCountDown = nullptr;
}

void MJ_SelectViewGuidance::ShowNowViewType() {
    const bool twoD = m_iModel == 1;
    // The order follows m_pBtn. For model 1 it gives {true, false, false, true}: 3D unselected and
    // 2D selected.
    const bool shown[4] = {twoD, !twoD, !twoD, twoD};
    for (int i = 0; i < 4; ++i) {
        if (m_pBtn[i]) m_pBtn[i]->setVisible(shown[i]);
    }
}

void MJ_SelectViewGuidance::OnBtn2DView(engine::Ref*) {
    m_iModel = 1;
    ShowNowViewType();
}

void MJ_SelectViewGuidance::OnBtn3DView(engine::Ref*) {
    m_iModel = 0;
    ShowNowViewType();
}

// From 10, nine ticks show 9 down to 1 and the tenth reaches 0 and confirms.
void MJ_SelectViewGuidance::OnTimerClose(float) {
    --m_iCountDown;
    if (m_iCountDown > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_iCountDown);
        if (m_pCountDown) m_pCountDown->SetLableString(text);
        return;
    }
    unschedule(engine::scheduleSelector(&MJ_SelectViewGuidance::OnTimerClose));
    OnBtnConfirm(nullptr);
}

void MJ_SelectViewGuidance::OnBtnConfirm(engine::Ref*) {
    // The layer leaves later than this call, so a second press or tick could still arrive; the
    // flag keeps the choice from being applied twice.
    if (m_bConfirmed) return;
    m_bConfirmed = true;
    unschedule(engine::scheduleSelector(&MJ_SelectViewGuidance::OnTimerClose));
    if (m_pCallBack) {
        YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
        if (m_iModel == data->m_iViewModel) {
            // The record holds 2 for the 2D view and 1 for the 3D view, not the model number
            // itself.
            GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogViewModel, m_iModel == 1 ? 2 : 1, 0);
        } else {
            // Stored before the callback, so code that reads the shared model during the callback
            // sees the new one.
            data->m_iViewModel = m_iModel;
            m_pCallBack->CallBackChangeViewModel(m_iModel, 0);
        }
    }
    if (getParent()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

std::string MJ_SelectViewGuidance::describe() const {
    return "choice=" + std::to_string(m_iModel) + " countdown=" + std::to_string(m_iCountDown);
}

}  // namespace fourmj_Zuqhimvelo
