/*
 * Plays the award animation for a won prize and, on a press of its button, credits it and shares a
 * picture of it. The work is split over two frames: onBtnShare puts up a message and queues
 * CreditAndShare, which does the slow rendering. The picture is a separate layer that is attached
 * only while it is being saved, since it builds its content in onEnter. Money amounts change unit
 * on the way: the award holds cents, the picture layer whole units, and PrizeText expects cents
 * again.
 */
#include "mahjong/ui/MJG_HongBaoActAni.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Actions.h"
#include "engine/EaseActions.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "widgets/CSharePicMaker.h"
#include "widgets/LobbyUserImgName.h"
#include "widgets/QuamComMethod.h"

namespace ns_mjg_Zuqhimvelo {

namespace {

// A plain pointer without a reference; the destructor clears it, so it does not outlive the node.
MJG_HongBaoActAni* g_pHongBao = nullptr;

const int kKindCards = 1;
const int kKindMoney = 2;
const int kTextCrediting = 8;
const char* const kShareName = "drebmj_circle_shareimg";
const float kPictureWidth = 1280;
const float kPictureHeight = 720;

// Returns null when the frame gives no sprite, so callers that go on to use the result test it
// first.
engine::Sprite* AddFrame(engine::Node* parent, const char* frame, const engine::Point& at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

ZorvLableAscIIEx* AddDigits(engine::Node* parent, const char* image, const char* chars, int spacing, const std::string& text,
                            const engine::Point& at) {
    ZorvLableAscIIEx* label = ZorvLableAscIIEx::CreateLableAscIIEx(image, chars, spacing, 1);
    if (!label) return nullptr;
    label->SetString(text.c_str());
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

}  // namespace

// For money, 12345 cents give "123", 1234 give "12.3" and 250 give "2.50"; the whole-unit case
// cuts the cents off instead of rounding. Any kind other than 2 is printed as a count.
std::string PrizeText(int kind, float value) {
    char text[32];
    if (kind == kKindMoney) {
        const float money = value / 100;
        if (money >= 100) {
            std::snprintf(text, sizeof text, "%d", static_cast<int>(money));
        } else if (money >= 10) {
            std::snprintf(text, sizeof text, "%0.1f", money);
        } else {
            std::snprintf(text, sizeof text, "%0.2f", money);
        }
    } else {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    }
    return text;
}

MJG_HongBaoActAni* MJG_HongBaoActAni::ShareHongBaoActAni(int kind, float value) {
    // While an instance exists the arguments are ignored, and a caller with a different prize gets
    // the one already there.
    if (!g_pHongBao) {
        g_pHongBao = new MJG_HongBaoActAni(kind, value);
        // The caller has to add the node before the autorelease pool is drained; otherwise it is
        // destroyed and the pointer goes back to null.
        g_pHongBao->autorelease();
    }
    return g_pHongBao;
}

MJG_HongBaoActAni* MJG_HongBaoActAni::GetInstance() { return g_pHongBao; }

MJG_HongBaoActAni::~MJG_HongBaoActAni() {
    if (g_pHongBao == this) g_pHongBao = nullptr;
}

// Null or empty arguments keep the default pictures. The names are read when onEnter creates the
// button, so a later call does not change a button already shown.
void MJG_HongBaoActAni::InitBtn(const char* picture, const char* word) {
    if (picture && *picture) m_strBtn = picture;
    if (word && *word) m_strBtnWord = word;
}

void MJG_HongBaoActAni::onEnter() {
    ZorvGameLayer::onEnter();
    // The sheet has to be loaded before the sprites below are created from its frame names.
    AddPlist("mj_hongbao_act_ani.plist");
    // onEnter builds everything anew, so entering the stage again must not leave a second set of
    // children.
    removeAllChildrenWithCleanup(true);
    const engine::Point m(static_cast<float>(BasePT::g_iWindowWidth) / 2, static_cast<float>(BasePT::g_iWindowHeight) / 2);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 122)), -1);
    AddFrame(this, "drebmj_zcj_guang2.png", m);
    if (engine::Sprite* light = AddFrame(this, "drebmj_zcj_guang.png", m)) {
        // 10 degrees every half second makes a full turn in 18 seconds.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 10)));
    }
    const bool money = m_iKind == kKindMoney;
    if (engine::Sprite* icon = AddFrame(this, money ? "drebmj_zcj_iconhb.png" : "drebmj_zcj_iconzs.png", m, 1)) {
        icon->setScale(1.8f);
        icon->runAction(engine::EaseOut::create(engine::ScaleTo::create(0.15f, 1), 0.2f));
    }
    // The amount and its unit are children of the plate, so their positions are relative to the
    // plate and not to the window.
    if (engine::Sprite* plate = AddFrame(this, "drebmj_zcj_zs.png", m + engine::Point(-96, 170), 1)) {
        AddDigits(plate, "drebmj_zcj_sz03.png", "1234567890.", -2, PrizeText(m_iKind, m_fValue), engine::Point(216, 23));
        AddFrame(plate, money ? "drebmj_zcj_xj2.png" : "drebmj_zcj_zs2.png", engine::Point(330, 23), 2);
    }
    const engine::Point sparkles[4] = {{-136, 20}, {-60, 118}, {73, 105}, {136, 15}};
    const float delays[4] = {0.25f, 1.15f, 0.65f, 0.55f};
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* sparkle = AddFrame(this, "drebmj_zcj_guang3.png", m + sparkles[i], 2);
        if (!sparkle) continue;
        sparkle->setOpacity(0);
        // The sparkle stays invisible until its delay is over, jumps to full opacity in no time,
        // then fades out and in. A sequence needs steps of finite length, hence the counted
        // repeat: 100000 rounds of 1.6 seconds last about 44 hours.
        sparkle->runAction(engine::Sequence::create(
            engine::DelayTime::create(delays[i]), engine::FadeTo::create(0, 255),
            engine::Repeat::create(engine::Sequence::create(engine::FadeOut::create(0.8f), engine::FadeIn::create(0.8f)), 100000)));
    }
    if (ZorvButton* share = ZorvButton::create(m_strBtn.c_str(), nullptr, nullptr, m_strBtnWord.c_str(), this,
                                               engine::menuSelector(&MJG_HongBaoActAni::onBtnShare))) {
        share->SetBtnPos(m + engine::Point(0, -180));
        addChild(share, 3);
    }
    AddFrame(this, "quam_shareimg_word.png", m + engine::Point(0, -260), 3);
}

void MJG_HongBaoActAni::onBtnShare(engine::Ref*) {
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextCrediting), MSG_BOX_TIP, this, nullptr, nullptr);
    // Putting the work off to the next frame lets the message be drawn before the rendering and
    // saving hold up the thread.
    AddNextFrameToDo(&MJG_HongBaoActAni::CreditAndShare, this);
}

void MJG_HongBaoActAni::CreditAndShare(engine::Ref*) {
    engine::RefPtr<MJG_HongBaoActAni> keep(this);  // removed from its parent below
    // Only room cards change the user record here; the fraction of the float is dropped by the
    // cast. For a red packet the record stays as it is.
    if (m_iKind == kKindCards) QuamLogicLayer::m_UserInfo.iRoomCardNum += static_cast<int>(m_fValue);
    if (GameMsgBox* box = g_pMessageBox) {
        if (box->isRunning()) box->CloseDialog(0);
    }
    // The picture layer takes whole money units: 250 cents become 2.5, which its onEnter
    // multiplies by 100 again for PrizeText, giving "2.50".
    const float value = m_iKind == kKindMoney ? m_fValue / 100 : m_fValue;
    // adoptRef takes over the reference from `new`, so the layer stays valid until this method
    // returns, even after it is removed from its parent.
    engine::RefPtr<CutScreenShareLayer> picture = engine::adoptRef(new CutScreenShareLayer(m_iKind, value));
    // Adding the layer to a running parent triggers its onEnter, which creates the background,
    // head and texts. It has to come before the save, or the picture would have no content.
    addChild(picture, 10);
    CSharePicMaker::sharedCreateSharePic()->saveNodeWithSize(kShareName, picture, engine::Size(kPictureWidth, kPictureHeight), nullptr);
    CSharePicMaker::destorySharedCreateSharePic();
    picture->removeFromParentAndCleanup(true);
    // The path must name the file just saved, so both are built from kShareName.
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kShareName + ".png";
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) device->GameImgShare(4, path.c_str(), QuamLogicLayer::m_LobbyInfo.szWxAppID, 128, 72, "");
    // Done last, once the picture has been handed over; `keep` holds the object until the method
    // has returned.
    removeFromParentAndCleanup(true);
}

// All positions are fixed coordinates of the 1280 x 720 picture and do not depend on the window
// size, so (640, 360) is its centre.
void CutScreenShareLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("quam_com_shareimg.plist");
    removeAllChildrenWithCleanup(true);
    const bool money = m_iKind == kKindMoney;
    if (engine::Sprite* bg = engine::Sprite::create(money ? "drebmj_hd_hbbg.jpg" : "drebmj_hd_lzs.jpg")) {
        bg->setPosition(640, 360);
        addChild(bg);
    }
    if (engine::Sprite* qr = engine::Sprite::create("drebmj_hd_ewm.jpg")) {
        qr->setPosition(1125, 154);
        addChild(qr, 1);
    }
    const engine::Point headAt = money ? engine::Point(329, 228) : engine::Point(102, 62);
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(QuamLogicLayer::m_UserInfo.iUserID);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::Sprite* head = nullptr;
    if (!file.empty() && files->isFileExist(file)) {
        head = engine::Sprite::create(file);
        // The size test also protects the two divisions below from a zero width or height.
        if (head && head->getContentSize().width > 0 && head->getContentSize().height > 0) {
            // Each axis is scaled on its own to reach 100 x 100: a 200 x 50 picture gets factors
            // 0.5 and 2, so one that is not square is distorted.
            head->setScaleX(100 / head->getContentSize().width);
            head->setScaleY(100 / head->getContentSize().height);
        } else {
            // Clearing the pointer lets the default head below take its place.
            head = nullptr;
            std::remove(file.c_str());  // a picture that does not load is fetched again next time
        }
    }
    if (!head) {
        head = engine::Sprite::createWithSpriteFrameName("quam_lob_head.png");
        if (head) head->setScale(1.1364f);
    }
    if (head) {
        head->setPosition(headAt);
        addChild(head, 2);
    }
    AddFrame(this, "kletddz_hd_txk.png", headAt, 3);
    char nick[64];
    const char* name = QuamLogicLayer::m_UserInfo.szNickName;
    // The length is bounded by the array size in case the nickname has no terminator.
    QuamComMethod::GetStrWithPointedNum(name, static_cast<int>(strnlen(name, sizeof QuamLogicLayer::m_UserInfo.szNickName)), 14, nick,
                                        static_cast<int>(sizeof nick));
    if (ZorvLableText* label = ZorvLableText::lableTextWithString(nick, 36, "Arial", engine::Size(), engine::TextAlignment::Center)) {
        label->setColor(engine::Color3B(254, 203, 138));
        label->setPosition(money ? engine::Point(329, 140) : engine::Point(294, 62));
        addChild(label, 3);
    }
    // A room card picture ends here; the amount and its captions belong to the red packet only.
    if (!money) return;
    AddFrame(this, "drebmj_hd_hdhb.png", engine::Point(329, 495), 2);
    AddDigits(this, "drebmj_hd_hbsz.png", "0123456789.", 0, PrizeText(kKindMoney, m_fValue * 100), engine::Point(280, 392));
    AddFrame(this, "kletddz_hd_yuan.png", engine::Point(420, 392), 2);
}

}  // namespace ns_mjg_Zuqhimvelo
