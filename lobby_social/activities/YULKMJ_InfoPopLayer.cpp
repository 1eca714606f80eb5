/*
 * Builds the window when the layer enters the stage: a shade behind, then one container at the
 * window centre that carries the background, picture, title, texts and close button. The kind
 * given to the constructor picks the title and the two texts, which are read from the shared lobby
 * record at that moment, so the record must be filled before the layer is added. Closing hands the
 * layer to the remove-child manager.
 */
#include "lobby_social/activities/YULKMJ_InfoPopLayer.h"

#include "engine/ContentScale.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby_social/activities/QuamPopLook.h"

namespace {

const engine::Color3B kTextColour(143, 237, 252);
const engine::Size kBackgroundSize(700, 400);

// A null text becomes an empty label. The anchor is the middle of the left edge, so texts of
// different lengths start at the same x.
engine::LabelTTF* TextLabel(const char* text, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(text ? text : "", "Arial", 28);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(kTextColour);
    label->setPosition(72, y);
    return label;
}

}  // namespace

YULKMJ_InfoPopLayer::YULKMJ_InfoPopLayer(int kind) : ZorvGameLayer(nullptr), m_iKind(kind) {
    m_bDisableOtherTouch = true;
}

void YULKMJ_InfoPopLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkmj_infopoplayer.plist");
    AddPlist("msg-box.plist");
    // The shade covers the screen from wherever the layer stands.
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
    // Cancels the layer's own offset: with the layer at (30, -20) the shade goes to (-30, 20), its
    // parent's origin. The position is read once, so place the layer before adding it.
    shade->setPosition(-getPositionX(), -getPositionY());
    addChild(shade, -10);
    engine::Node* container = engine::Node::create();
    const engine::Point centre = QuamPopLook::WindowCentre();
    QuamPopLook::AtPixels(container, centre.x, centre.y);
    addChild(container);
    if (m_iKind == 0 || m_iKind == 1) {
        // The frame is the message box's nine-slice background, sized to hold the close button.
        if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName("msg-box-bg-1.png")) {
            bg->setAnchorPoint(engine::Point(0.5f, 0.5f));
            bg->setContentSize(kBackgroundSize);
            container->addChild(bg, -1);
        }
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("yulkmj_czdl.png")) {
            picture->setPosition(-60, 14);
            container->addChild(picture);
        }
        const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
        const char* word = m_iKind == 0 ? "yulkmj_czdl_word1.png" : "yulkmj_czdl_word2.png";
        if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(word)) {
            title->setPosition(100, 76);
            container->addChild(title);
        }
        container->addChild(TextLabel(m_iKind == 0 ? lobby.szVacText1 : lobby.szVacText3, -20), 2);
        container->addChild(TextLabel(m_iKind == 0 ? lobby.szVacText2 : lobby.szActivityText, -68), 2);
    }
    if (ZorvButton* close = ZorvButton::buttonWithSpriteFrame("msg-cancel-x.png", nullptr, nullptr, this,
                                                              engine::menuSelector(&YULKMJ_InfoPopLayer::OnBtnClose))) {
        // The point lies 22 left of and 23 below the background's top right corner, which is (350,
        // 200) from the centre. At a scale factor of 2, SetBtnPos receives (656, 354).
        const float scale = engine::contentScaleFactor();
        close->SetBtnPos(engine::Point(328 * scale, 177 * scale));
        container->addChild(close, 3);
    }
    // Runs last, on the finished container; the shade is a child of the layer and takes no part.
    QuamPopLook::PopIn(container);
}

void YULKMJ_InfoPopLayer::OnBtnClose(engine::Ref*) {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}
