/*
 * Builds the dimmed panel shared by the service windows and, on it, two buttons that each open
 * something else and then close this window. The buttons are children of the panel, so they scale
 * with it and use its coordinates, but they call back to the window. Both end in OnBtnClose, which
 * hides the window at once and leaves the removal for later.
 */
#include "lobby/screens/QuamKeFuLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamSuggestLayer.h"

using namespace quamui;

namespace {

const float kHalvesY = 274;
const int kTextServiceTitle = 113;
const int kServiceProduct = 9001;
const int kUserTypeBit = 6;
// The web view kind of the service page.
const WebEffectType kServiceWebEffect = static_cast<WebEffectType>(5);
const int kZOrderWindow = 1;

}  // namespace

engine::Sprite* AddQuamKeFuPanel(ZorvGameLayer* window, engine::MenuSelector close) {
    window->AddPlist("quamKeFu.plist");
    AddShade(window);
    engine::Sprite* panel = AddFrame(window, "drebmj_dt_bg02.png", engine::Point(WinWidth() / 2, WinHeight() / 2));
    if (!panel) return nullptr;
    const engine::Size size = panel->getContentSize();
    const float centre = size.width / 2;
    // Its right edge is pinned to the centre, so this picture fills the left half in spite of its
    // name.
    if (engine::Sprite* right = AddFrame(panel, "drebmj_dt_bg02_3.png", engine::Point(centre, kHalvesY)))
        right->setAnchorPoint(engine::Point(1, 0.5f));
    // The mirrored copy runs to the right from one pixel left of the centre; the overlap covers
    // the seam.
    if (engine::Sprite* left = AddFrame(panel, "drebmj_dt_bg02_3.png", engine::Point(centre - 1, kHalvesY))) {
        left->setFlipX(true);
        left->setAnchorPoint(engine::Point(0, 0.5f));
    }
    AddFrame(panel, "quam_kf_title.png", engine::Point(centre, size.height - 57));
    if (ZorvButton* button = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, window, close)) {
        button->setPosition(engine::Point(690, 532));
        panel->addChild(button);
    }
    PopIn(panel);
    return panel;
}

void QuamKeFuLayer::onEnter() {
    ZorvGameLayer::onEnter();
    engine::Sprite* panel = AddQuamKeFuPanel(this, engine::menuSelector(&QuamKeFuLayer::OnBtnClose));
    if (!panel) return;
    if (ZorvButton* suggest = ZorvButton::create("quam_kf_suggest.png", nullptr, nullptr, nullptr, this,
                                                 engine::menuSelector(&QuamKeFuLayer::OnBtnSuggest))) {
        suggest->setPosition(engine::Point(223, 293));
        panel->addChild(suggest);
    }
    if (ZorvButton* service = ZorvButton::create("quam_kf_kf.png", nullptr, nullptr, nullptr, this,
                                                 engine::menuSelector(&QuamKeFuLayer::OnBtnKeFu))) {
        service->setPosition(engine::Point(483, 293));
        panel->addChild(service);
    }
}

void QuamKeFuLayer::OnBtnSuggest(engine::Ref*) {
    // The form goes to this window's parent, as a child of this window would leave the stage with
    // it.
    engine::Node* parent = getParent();
    if (parent && !QuamSuggestLayer::IsShown()) {
        QuamSuggestLayer* form = QuamSuggestLayer::sharedQuamSuggestLayer();
        // IsShown is also false for a form that has a parent but is not running. Only a form
        // without a parent still holds its creation reference, so only then may autorelease run.
        if (!form->getParent()) {
            form->autorelease();
            parent->addChild(form, kZOrderWindow);
        }
    }
    OnBtnClose(nullptr);
}

void QuamKeFuLayer::OnBtnKeFu(engine::Ref*) {
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    OsApiBase* device = dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr));
    if (lobby.szKefuUrl[0] && device) {
        const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
        // A fixed array filled to its last byte has no terminator, so the length is bounded by the
        // array size.
        const std::string token(user.szUserToken, strnlen(user.szUserToken, sizeof user.szUserToken));
        const std::string address(lobby.szKefuUrl, strnlen(lobby.szKefuUrl, sizeof lobby.szKefuUrl));
        // The first parameter brings the '?', so the configured address must have no query of its
        // own; user 1001 gives userId=1001 first and pid=9001 last.
        const std::string url = address + "?userId=" + std::to_string(user.iUserID) + "&userToken=" + token +
                                "&userType=" + std::to_string(QuamLogicLayer::GetUserInfoFlagOnerBit(kUserTypeBit)) +
                                "&pid=" + std::to_string(kServiceProduct);
        device->OpenWebView(url.c_str(), kServiceWebEffect, QuamLobbyText::GetText(kTextServiceTitle), "1");
    }
    OnBtnClose(nullptr);
}

void QuamKeFuLayer::OnBtnClose(engine::Ref*) {
    // Removal comes later, and without this the window would stay drawn until then.
    setVisible(false);
    CloseLobbyWindow(this);
}
