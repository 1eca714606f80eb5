/*
 * Composes a share picture as a tree of nodes under one background sprite, writes it to an image
 * file and hands the path to the device. The init calls only record an id, a kind, an amount or a
 * link, so they must come before the layer enters the stage. onEnter then looks the setting up by
 * m_iShareID, or builds one from m_iShareKind, and adds the parts. wxShare works on m_pBackground,
 * which is held from onEnter to onExit. StatciWxShare runs that whole cycle inside one call for a
 * layer without a parent.
 */
#include "lobby_social/share/WxShareLayerBase.h"

#include <cstdio>
#include <cstring>

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby_social/activities/ActConfText.h"
#include "lobby_social/activities/QuamActLink.h"
#include "lobby_social/share/WxShareConf.h"
#include "widgets/CSharePicMaker.h"
#include "widgets/LobbyUserImgName.h"
#include "widgets/QRCodeImage.h"
#include "widgets/QuamComMethod.h"

namespace {

const float kHeadWidth = 96;
// Used as it stands for the stock head picture; a user's own picture is measured and scaled to
// kHeadWidth instead.
const float kDefaultHeadScale = 1.2973f;
const float kLobbyKindScale = 0.8f;
const float kNickFontSize = 36;
const engine::Color3B kNickColour(255, 179, 128);
const float kDigitCellWidth = 43;
const int kQRCodeZOrder = 10000;
const int kAppIdSize = 32;
const int kThumbWidth = 128;
const int kThumbHeight = 72;

// Settings give positions in picture pixels while nodes are placed in points. With a content scale
// of 2, (975, 193) becomes (487.5, 96.5).
engine::Point Pixels(const engine::Point& p) {
    const float scale = engine::contentScaleFactor();
    return engine::Point(p.x / scale, p.y / scale);
}

// A file of the writable folder when it is there, else the name for the search paths.
std::string WritableOrName(const std::string& name) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    return engine::FileUtils::getInstance()->isFileExist(path) ? path : name;
}

}  // namespace

WxShareLayerBase* WxShareLayerBase::create() {
    WxShareLayerBase* layer = new WxShareLayerBase();
    return engine::autoreleaseIfInitialised(layer, layer->init());
}

WxShareInfo WxShareLayerBase::FallbackInfo(int kind) {
    WxShareInfo info;
    info.iType = 2;
    info.iWxType = 2;
    info.fQrCodeScale = 1.0f;
    // The id stays at -1 here, which checkInfo refuses, so a kind without a built-in picture
    // cannot pass as usable.
    if (kind != WXSHARE_KIND_HONG_BAO && kind != WXSHARE_KIND_FANG_KA && kind != WXSHARE_KIND_ROOM) return info;
    const bool room = kind == WXSHARE_KIND_ROOM;
    info.iID = kind == WXSHARE_KIND_HONG_BAO ? 21 : kind == WXSHARE_KIND_FANG_KA ? 22 : 23;
    info.strBgImgName = room ? "yulkmj_hd_ptfxx.jpg" : "yulkmj_hd_hdfxx.jpg";
    info.setFlagInfo(WXSHARE_FLAG_KIND, kind, engine::Point(0, 0));
    // In the room picture the head and the nickname share one row (y 58), the name starting to the
    // right of the head. In the other two they are stacked on the centre line x 339, with the
    // amount and its caption above.
    info.setFlagInfo(WXSHARE_FLAG_HEAD, 1, room ? engine::Point(70, 58) : engine::Point(339, 235));
    info.setFlagInfo(WXSHARE_FLAG_QRCODE, 1, engine::Point(975, 193));
    info.setFlagInfo(WXSHARE_FLAG_UNUSED, 0, engine::Point(0, 0));
    info.setFlagInfo(WXSHARE_FLAG_NICKNAME, 1, room ? engine::Point(150, 58) : engine::Point(339, 150));
    // A room picture carries no amount, so both amount elements are switched off.
    info.setFlagInfo(WXSHARE_FLAG_AMOUNT, room ? 0 : 1, room ? engine::Point(0, 0) : engine::Point(339, 393));
    info.setFlagInfo(WXSHARE_FLAG_AMOUNT_IMG, room ? 0 : 1, room ? engine::Point(0, 0) : engine::Point(339, 502));
    return info;
}

std::string WxShareLayerBase::HongBaoText(int cents) {
    char text[32];
    // The test for whole units must come first, because such amounts also divide by 10. 500 gives
    // "5", 550 gives "5.5" and 505 gives "5.05".
    if (cents % 100 == 0) {
        std::snprintf(text, sizeof text, "%d", cents / 100);
    } else if (cents % 10 == 0) {
        std::snprintf(text, sizeof text, "%.1f", cents / 100.0);
    } else {
        std::snprintf(text, sizeof text, "%.2f", cents / 100.0);
    }
    return text;
}

int WxShareLayerBase::initConfInfo(int game, int position) {
    m_iGameID = game;
    m_iPosition = position;
    m_pInfo = WxShareConf::getWxShareInfoByGameIDConfPos(game, position);
    // Without a setting m_iShareID keeps its earlier value, unlike initConfByID, which stores the
    // id even when nothing is found.
    if (!m_pInfo) return 0;
    // The id is what counts later: onEnter finds the setting again from it and does not rely on
    // the pointer stored above.
    m_iShareID = m_pInfo->iID;
    return m_pInfo->getFlag(WXSHARE_FLAG_KIND);
}

int WxShareLayerBase::initConfByID(int id) {
    m_iShareID = id;
    m_pInfo = WxShareConf::getWxShareInfoByID(id);
    return m_pInfo ? m_pInfo->getFlag(WXSHARE_FLAG_KIND) : 0;
}

void WxShareLayerBase::initFangKaInfo(int count) {
    m_iFangKaNum = count;
    // m_iShareKind only selects the built-in setting. When a configured setting is usable, its own
    // kind element decides what is drawn and which amount is read.
    m_iShareKind = WXSHARE_KIND_FANG_KA;
}

void WxShareLayerBase::initHongBaoInfo(int cents) {
    m_iHongBaoCents = cents;
    m_iShareKind = WXSHARE_KIND_HONG_BAO;
}

void WxShareLayerBase::initRoomFromWeb() { m_iShareKind = WXSHARE_KIND_ROOM; }

void WxShareLayerBase::initShareFromURL(const std::string& url) {
    m_strShareUrl = url;
    m_iShareKind = WXSHARE_KIND_LINK;
}

void WxShareLayerBase::initGameComInfo(int type, int value) {
    if (type == WXSHARE_KIND_FANG_KA) {
        initFangKaInfo(value);
    } else if (type == WXSHARE_KIND_HONG_BAO) {
        initHongBaoInfo(value);
    } else if (type == WXSHARE_KIND_ROOM) {
        initRoomFromWeb();
    }
}

void WxShareLayerBase::onEnter() {
    ZorvGameLayer::onEnter();
    // Looked up anew on each entry, since onExit clears the pointer. The setting belongs to
    // WxShareConf's table and is not freed here.
    m_pInfo = WxShareConf::getWxShareInfoByID(m_iShareID);
    if (!m_pInfo || !m_pInfo->checkInfo()) {
        // Kept in a member because m_pInfo points at it for as long as the layer is on the stage.
        m_stOwnInfo = FallbackInfo(m_iShareKind);
        // A link picture (kind 5) has no built-in setting, so it needs a usable configured one.
        const bool usable = (m_iShareKind == WXSHARE_KIND_HONG_BAO || m_iShareKind == WXSHARE_KIND_FANG_KA ||
                             m_iShareKind == WXSHARE_KIND_ROOM) &&
                            m_stOwnInfo.checkInfo();
        if (!usable) {
            engine::log("WxShareLayerBase: no usable setting for id[%d] kind[%d]", m_iShareID, m_iShareKind);
            m_pInfo = nullptr;
            // The layer takes itself off its parent; StatciWxShare recognises this case by the
            // missing parent.
            removeFromParentAndCleanup(true);
            return;
        }
        m_pInfo = &m_stOwnInfo;
    }
    // Loaded ahead of the Add calls, which create sprites by frame name.
    AddPlist("yulkmj_hd_fenxiang_hbfk.plist");
    // The background comes first in each case: the other parts are its children and add nothing
    // when it is null.
    switch (m_pInfo->getFlag(WXSHARE_FLAG_KIND)) {
        case WXSHARE_KIND_HONG_BAO:
        case WXSHARE_KIND_FANG_KA:
            AddBackground();
            AddAmount();
            AddHeadImg();
            AddNickName();
            break;
        case WXSHARE_KIND_ROOM:
            AddBackground();
            AddHeadImg();
            AddNickName();
            break;
        case WXSHARE_KIND_LINK:
            AddBackground();
            AddHeadImg();
            AddNickName();
            AddQRCode();
            break;
        default:
            engine::log("WxShareLayerBase: share kind [%d] has no picture", m_pInfo->getFlag(WXSHARE_FLAG_KIND));
            removeFromParentAndCleanup(true);
            break;
    }
}

void WxShareLayerBase::onExit() {
    ZorvGameLayer::onExit();
    // After this wxShare finds no background and shares nothing until the layer enters the stage
    // again.
    m_pInfo = nullptr;
    m_pBackground = nullptr;
}

void WxShareLayerBase::AddBackground() {
    // A repeated call replaces the earlier background together with the parts hanging on it.
    if (m_pBackground) m_pBackground->removeFromParentAndCleanup(true);
    m_pBackground = ZorvImageSprite::spriteWithFile(WritableOrName(m_pInfo->strBgImgName).c_str(), this);
    if (!m_pBackground) {
        engine::log("WxShareLayerBase: background [%s] does not load", m_pInfo->strBgImgName.c_str());
        return;
    }
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);
    // The layer takes the size of the picture, the same size SavePicture draws.
    setContentSize(m_pBackground->getContentSize());
}

void WxShareLayerBase::AddHeadImg() {
    const int head = m_pInfo->getFlag(WXSHARE_FLAG_HEAD);
    if (!m_pBackground || (head != 1 && head != 2)) return;
    const bool lobbyKind = m_pInfo->getFlag(WXSHARE_FLAG_KIND) == WXSHARE_KIND_LOBBY;
    const std::string path = LobbyUserImgName::GetInstance()->GetUserImgName(QuamLogicLayer::m_UserInfo.iUserID);
    engine::Sprite* picture = nullptr;
    float scale = kDefaultHeadScale;
    if (engine::FileUtils::getInstance()->isFileExist(path)) picture = engine::Sprite::create(path);
    // A missing file, one that does not load and one of zero width all end at the stock picture;
    // the width test also guards the division. A picture 192 wide gets the scale 0.5.
    if (picture && picture->getContentSize().width > 0) {
        scale = kHeadWidth / picture->getContentSize().width;
    } else {
        picture = engine::Sprite::createWithSpriteFrameName("quam_lob_head.png");
        scale = kDefaultHeadScale;
    }
    const engine::Point at = Pixels(m_pInfo->getFlagPos(WXSHARE_FLAG_HEAD));
    if (picture) {
        picture->setScale(lobbyKind ? scale * kLobbyKindScale : scale);
        picture->setPosition(at.x, at.y + 1);
        m_pBackground->addChild(picture);
    }
    // The frame lies at order 1, above the head picture at the default order, and is added even
    // when no head picture could be made.
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("yulkmj_hd_txk.png")) {
        frame->setPosition(at);
        if (lobbyKind) frame->setScale(kLobbyKindScale);
        m_pBackground->addChild(frame, 1);
    }
}

void WxShareLayerBase::AddNickName() {
    if (!m_pBackground || m_pInfo->getFlag(WXSHARE_FLAG_NICKNAME) != 1) return;
    const int kind = m_pInfo->getFlag(WXSHARE_FLAG_KIND);
    engine::LabelTTF* name = engine::LabelTTF::create(QuamLogicLayer::m_UserInfo.szNickName, "Arial", kNickFontSize);
    name->setColor(kNickColour);
    // For these kinds the configured position is the left end of the name, so a long name grows to
    // the right. For the red packet and room card it is the middle.
    const bool left = kind == WXSHARE_KIND_LOBBY || kind == WXSHARE_KIND_ROOM || kind == WXSHARE_KIND_LINK;
    name->setAnchorPoint(left ? engine::Point(0, 0.5f) : engine::Point(0.5f, 0.5f));
    name->setPosition(Pixels(m_pInfo->getFlagPos(WXSHARE_FLAG_NICKNAME)));
    m_pBackground->addChild(name, 2);
}

void WxShareLayerBase::AddAmount() {
    if (!m_pBackground || m_pInfo->getFlag(WXSHARE_FLAG_AMOUNT) != 1) return;
    const bool hongBao = m_pInfo->getFlag(WXSHARE_FLAG_KIND) == WXSHARE_KIND_HONG_BAO;
    const std::string text = hongBao ? HongBaoText(m_iHongBaoCents) : std::to_string(m_iFangKaNum);
    // Digits and unit hang on one node at the configured position, so they move together as a
    // pair.
    engine::Node* amount = engine::Node::create();
    amount->setPosition(Pixels(m_pInfo->getFlagPos(WXSHARE_FLAG_AMOUNT)));
    m_pBackground->addChild(amount, 2);
    engine::Sprite* unit = engine::Sprite::createWithSpriteFrameName(hongBao ? "yulkmj_hd_yuan02.png" : "yulkmj_hd_zs02.png");
    // Without a unit picture the digits are placed as if it were 0 wide.
    const float unitWidth = unit ? unit->getContentSize().width : 0;
    ZorvLableAscIIEx* digits = ZorvLableAscIIEx::CreateLableAscIIEx("yulkmj_hd_hbsz.png", "0123456789.", -1, 1);
    digits->SetString(text.c_str());
    digits->setPosition(-(unitWidth / 2) - 10, 0);
    amount->addChild(digits);
    if (unit) {
        // Half the digits' width, counting 43 for each character including the point, plus a gap
        // of 10: "5.5" puts the unit at 3 * 43 / 2 + 10 = 74.5.
        unit->setPosition(static_cast<float>(text.size()) * kDigitCellWidth / 2 + 10, 0);
        amount->addChild(unit);
    }
    // Reached only when the amount itself is switched on, so the caption never appears alone.
    if (m_pInfo->getFlag(WXSHARE_FLAG_AMOUNT_IMG) == 1) {
        const char* name = hongBao ? "yulkmj_hd_hdhb02.png" : "yulkmj_hd_hdfk03.png";
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(name)) {
            picture->setPosition(Pixels(m_pInfo->getFlagPos(WXSHARE_FLAG_AMOUNT_IMG)));
            m_pBackground->addChild(picture, 1);
        }
    }
}

void WxShareLayerBase::AddQRCode() {
    if (!m_pBackground || m_pInfo->getFlag(WXSHARE_FLAG_QRCODE) != 1) return;
    const std::string logo = WritableOrName("mjlb_icon.png");
    // The code holds the link given to initShareFromURL, not the url of the setting.
    engine::Sprite* qr = QRCodeImage::CreateImage(m_strShareUrl, logo.c_str());
    if (!qr) return;
    const float width = qr->getContentSize().width;
    // fQrCodeScale is the wanted width in pixels, not a factor. For 200, a content scale of 2 and
    // an image 50 wide, the scale is 200 / 2 / 50 = 2.
    if (width > 0) qr->setScale(m_pInfo->fQrCodeScale / engine::contentScaleFactor() / width);
    qr->setPosition(Pixels(m_pInfo->getFlagPos(WXSHARE_FLAG_QRCODE)));
    m_pBackground->addChild(qr, kQRCodeZOrder);
}

bool WxShareLayerBase::SavePicture(const std::string& name, const char* folder, std::string* path) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    *path = folder ? std::string(folder) + name : fu->getWritablePath() + name + ".png";
    // An older picture of the same name must never stand in for one that failed now.
    if (fu->isFileExist(*path)) fu->removeFile(*path);
    const engine::Size size = m_pBackground->getContentSize();
    // Only the background and its children are drawn, which is why the parts are added to it and
    // not to the layer.
    const bool saved = CSharePicMaker::sharedCreateSharePic()->saveNodeWithSize(name, m_pBackground, size, folder);
    CSharePicMaker::destorySharedCreateSharePic();
    // The old file was removed above, so a file found now comes from this call; success needs both
    // the maker's report and the file.
    if (!saved || !fu->isFileExist(*path)) {
        engine::log("WxShareLayerBase: picture [%s] was not written, nothing shared", path->c_str());
        return false;
    }
    return true;
}

void WxShareLayerBase::wxShare(int target, const char* tag) {
    if (!m_pBackground) {
        engine::log("WxShareLayerBase::wxShare: no picture");
        return;
    }
    if (!tag) tag = "";
    // The two numberings differ: wx_type 2 means the moments feed, which is target 4, while target
    // 2 is a friend. Other wx_type values, or no setting, give 2.
    if (target != 2 && target != 4) target = (m_pInfo && m_pInfo->iWxType == 2) ? 4 : 2;
    char appId[kAppIdSize];
    CopyUtf8Text(appId, kAppIdSize, QuamLogicLayer::m_LobbyInfo.szWxAppID);
    OsApiBase& device = ActDevice();
    const int mode = QuamLogicLayer::m_LobbyInfo.iLuckDrawShareType;
    const bool link = m_pInfo && m_pInfo->getFlag(WXSHARE_FLAG_KIND) == WXSHARE_KIND_LINK;
    // Link pictures go through the writable folder in every mode; other pictures do so unless the
    // mode is 1 or 2, which save to the photo album.
    if ((mode != 1 && mode != 2) || link) {
        std::string path;
        if (!SavePicture(kShareNodeName, nullptr, &path)) return;
        device.GameImgShare(target, path.c_str(), appId, kThumbWidth, kThumbHeight, tag);
        engine::log("WxShareConf::WxShare[%d],%s,%s", target, path.c_str(), tag);
        return;
    }
    // Zeroed so that a buffer left untouched by the device reads as an empty folder and ends the
    // share below.
    char folder[256] = {};
    device.GetImagePhotoPath(folder, static_cast<int>(sizeof folder));
    if (!folder[0]) {
        engine::log("WxShareLayerBase::wxShare: no photo album folder, nothing shared");
        return;
    }
    std::string album(folder);
    // SavePicture joins folder and name without a separator, so the slash has to be here.
    if (album.back() != '/') album += '/';
    char stamp[64];
    QuamComMethod::MakeTime2(ActNowSeconds(), stamp, static_cast<int>(sizeof stamp));
    // The name carries its own extension, because SavePicture adds one only when the folder is
    // null.
    const std::string name = std::string("yulkmj_") + stamp + ".jpg";
    std::string path;
    if (!SavePicture(name, album.c_str(), &path)) return;
    // Announced to the album only after the file is known to exist.
    device.SendImageToSysPhoto(album.c_str(), name.c_str());
    engine::log("szPhotoName %s", name.c_str());
    device.GameImgShare(target, path.c_str(), "1", kThumbWidth, kThumbHeight, tag);
}

int WxShareLayerBase::StatciWxShare(WxShareLayerBase* layer, int target, const char* tag) {
    if (!layer) return 0;
    // A layer already placed by its owner is shared as it is and stays where it is.
    if (layer->getParent()) {
        layer->wxShare(target, tag);
        return 0;
    }
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        engine::log("WxShareLayerBase::StatciWxShare: no running scene");
        return 0;
    }
    // Holds the layer through the add and remove below, either of which could otherwise release
    // its last reference.
    engine::RefPtr<WxShareLayerBase> keep(layer);
    scene->addChild(layer);
    // Composing may have found nothing usable and taken the layer off again.
    if (layer->getParent()) {
        layer->wxShare(target, tag);
        layer->removeFromParentAndCleanup(true);
    }
    return 0;
}
