/*
 * Switches the update screen between two displays, the prompt and the download progress. Entering
 * the stage builds the prompt, and the download button swaps it for the bar and starts
 * QuamLogicLayer's download. Reports come back through SetUpdateProcess and CallBackLobbyLoadRt,
 * and a failure leads through a message box to the prompt again. The plain child pointers double
 * as the state: null means that this part is not on the screen, so a removal has to clear the
 * pointers as well.
 */
#include "lobby/screens/QuamUpdateLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"

using namespace quamui;

namespace {

const int kTextDownloadFailed = 42;
const int kTextInstalling = 43;
const float kMessageSize = 28;
const float kProcessSize = 24;
// kMessageY and kButtonY count from the bottom of the prompt box, kBarY from the bottom of the
// layer, because m_pProcessNode sits at the layer's origin.
const float kMessageY = 155;
const float kButtonY = 95;
const float kButtonApart = 160;
const float kBarY = 93;
const engine::Size kBoxSize(620, 360);
const engine::Color3B kMessageColour(90, 60, 30);
const engine::Rect kBoxInsets(30, 30, 30, 30);

// The percentage of `done` of `total`, within 0..100; 0 while the total is unknown.
float Percent(int done, int total) {
    if (total <= 0) return 0;
    // The cast comes before the division: 1 of 3 gives 33.3, where whole numbers would give 0. A
    // count beyond the total, such as 30 of 20, gives 150 and is cut to 100 below.
    float p = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
    if (!std::isfinite(p)) return 0;
    return std::min(100.0f, std::max(0.0f, p));
}

std::string PercentText(float p) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", p);
    return text;
}

}  // namespace

void QuamUpdateLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("quamUpdate.plist");
    if (ZorvImageSprite* bg = ZorvImageSprite::spriteWithFile("yulkmj_loading_di.jpg", this)) {
        bg->setPosition(engine::Point(WinWidth() / 2, WinHeight() / 2));
        // Order -1 keeps the picture beneath children of order 0, such as m_pProcessNode, however
        // late they are added.
        addChild(bg, -1);
    }
    ShowUpdateClue(nullptr);
}

void QuamUpdateLayer::onExit() {
    // The children go with the stage.
    m_pColorLayer = nullptr;
    // These pointers own nothing, so clearing them frees nothing. It makes a report that comes
    // after the exit stop at the null checks, and lets the next onEnter build the prompt anew.
    m_pClueBox = nullptr;
    m_pProcessNode = nullptr;
    m_pProcessBg = nullptr;
    m_pProcessTimer = nullptr;
    m_pProcessLabel = nullptr;
    ZorvGameLayer::onExit();
}

// Shade and box are made only when absent, so a call while the prompt is open adds nothing.
void QuamUpdateLayer::ShowUpdateClue(engine::Ref*) {
    // Background, bar and label are children of this node and go with it. Their pointers are
    // cleared in the same step, or SetUpdateProcess would write to a destroyed timer.
    if (m_pProcessNode) {
        m_pProcessNode->removeFromParentAndCleanup(true);
        m_pProcessNode = nullptr;
        m_pProcessBg = nullptr;
        m_pProcessTimer = nullptr;
        m_pProcessLabel = nullptr;
    }
    if (!m_pColorLayer) m_pColorLayer = AddShade(this);
    if (m_pClueBox) return;
    // The shared box picture is a nine-slice source: drawn at the large message box's size.
    m_pClueBox = AddScale9(this, "msg-box-bg-1.png", kBoxInsets, kBoxSize, engine::Point(WinWidth() / 2, WinHeight() / 2));
    if (!m_pClueBox) return;
    const QuamAppVersionInfo* version = QuamLogicLayer::m_LobbyInfo.pAppVersionInfo;
    if (!version) return;
    // The box's children are placed from its lower left corner: in the 620 wide box the middle is
    // x 310, and a pair of buttons stands at 150 and 470.
    const engine::Size box = m_pClueBox->getContentSize();
    if (version->szMessage[0]) {
        ZorvLableText* message = ZorvLableText::lableTextWithString(
            version->szMessage, kMessageSize / ContentScale(), "Arial",
            engine::Size(box.width - 50, box.height - 50), engine::TextAlignment::Left);
        if (message) {
            // Dark on the light box.
            message->setColor(kMessageColour);
            message->setPosition(engine::Point(box.width / 2, kMessageY));
            m_pClueBox->addChild(message);
        }
    }
    ZorvButton* load = ZorvButton::create("btn_msg_bg_normal_1.png", nullptr, nullptr, "quam_update_xz.png", this,
                                          engine::menuSelector(&QuamUpdateLayer::OnBtnLoad));
    if (load) {
        load->setPosition(engine::Point(box.width / 2, kButtonY));
        m_pClueBox->addChild(load);
    }
    // In any other state the download button stays alone in the middle.
    if (version->iState != APP_VERSION_OPTIONAL) return;
    // Only an optional update can be declined.
    if (ZorvButton* cancel = ZorvButton::create("btn_msg_bg_normal_0.png", nullptr, nullptr, "quam_update_qx.png",
                                                this, engine::menuSelector(&QuamUpdateLayer::OnBtnCancle))) {
        cancel->setPosition(engine::Point(box.width / 2 - kButtonApart, kButtonY));
        m_pClueBox->addChild(cancel);
    }
    if (load) load->setPosition(engine::Point(box.width / 2 + kButtonApart, kButtonY));
}

void QuamUpdateLayer::OnBtnLoad(engine::Ref*) {
    if (m_pClueBox) {
        m_pClueBox->removeFromParentAndCleanup(true);
        m_pClueBox = nullptr;
    }
    if (m_pColorLayer) {
        m_pColorLayer->removeFromParentAndCleanup(true);
        m_pColorLayer = nullptr;
    }
    if (!m_pProcessNode) {
        m_pProcessNode = engine::Node::create();
        addChild(m_pProcessNode);
        const engine::Point at(WinWidth() / 2, kBarY);
        m_pProcessBg = AddFrame(m_pProcessNode, "quam_update_jdt_bk.png", at);
        if (engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("quam_update_jdt.png")) {
            m_pProcessTimer = engine::ProgressTimer::create(bar);
            m_pProcessTimer->setType(engine::ProgressTimerType::Bar);
            // Midpoint x 0 with a change rate of (1, 0) lets the bar grow from its left edge at
            // full height: at 25 percent the left quarter shows.
            m_pProcessTimer->setMidpoint(engine::Vec2(0, 0.5f));
            m_pProcessTimer->setBarChangeRate(engine::Vec2(1, 0));
            m_pProcessTimer->setPosition(at);
            m_pProcessTimer->setPercentage(0);
            m_pProcessNode->addChild(m_pProcessTimer);
        }
        m_pProcessLabel = ZorvLableText::lableTextWithString(PercentText(0).c_str(), kProcessSize / ContentScale(),
                                                             "Arial", engine::Size(), engine::TextAlignment::Center);
        if (m_pProcessLabel) {
            m_pProcessLabel->setColor(engine::Color3B(255, 255, 255));
            m_pProcessLabel->setPosition(at);
            m_pProcessNode->addChild(m_pProcessLabel);
        }
    }
    // Comes last, so that bar and label exist for any report the call leads to, even one made
    // before it returns.
    QuamLogicLayer::shareQuamLogicLayer()->UpdateAndInstallGame();
}

void QuamUpdateLayer::OnBtnCancle(engine::Ref*) {
    // The lines after the close use only static functions and a local pointer, so they work even
    // if closing ends this layer.
    CloseLobbyWindow(this);
    QuamLogicLayer::FreeAppVersionInfo();
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->CallBackLoadingEnd();
}

void QuamUpdateLayer::SetUpdateProcess(int done, int total) {
    // The timer stands for the whole progress display. It is null before a download and again
    // after a successful one, so a late report cannot overwrite the installing text with a
    // percentage.
    if (!m_pProcessTimer) return;
    const float p = Percent(done, total);
    m_pProcessTimer->setPercentage(p);
    if (m_pProcessLabel) m_pProcessLabel->SetLableString(PercentText(p).c_str());
}

void QuamUpdateLayer::CallBackLobbyLoadRt(int result, int code) {
    if (result == 0) {
        if (m_pProcessLabel) m_pProcessLabel->SetLableString(QuamLobbyText::GetText(kTextInstalling));
        // Only bar and background go; the container stays because its label now carries the
        // installing text. The casts give the braced list a single element type.
        for (engine::Node* node : {static_cast<engine::Node*>(m_pProcessTimer), static_cast<engine::Node*>(m_pProcessBg)}) {
            if (node) node->removeFromParentAndCleanup(true);
        }
        m_pProcessTimer = nullptr;
        m_pProcessBg = nullptr;
        return;
    }
    // The text file can be replaced by a resource update: only a format of one number is used.
    std::string text = FormatTextInt(QuamLobbyText::GetText(kTextDownloadFailed), code);
    if (text.empty()) {
        // Shown as it is, never as a format.
        engine::log("QuamUpdateLayer: lobby text %d is not a format of one number", kTextDownloadFailed);
        text = QuamLobbyText::GetText(kTextDownloadFailed);
    }
    // The progress display remains beneath the box until the confirm calls ShowUpdateClue, which
    // removes it.
    GameMsgBox::shareMessageBox()->ShowMessage(text.c_str(), MSG_BOX_CONFIRM, this,
                                               engine::menuSelector(&QuamUpdateLayer::ShowUpdateClue));
}
