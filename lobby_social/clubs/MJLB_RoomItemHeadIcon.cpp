/*
 * Shows one seat, with the empty-seat picture as the base on which the player is built. That base
 * is made in onEnter, so the seat must be on the stage before InitHeadIcon fills it. A head
 * picture that has to be downloaded arrives later in CallBackGetThirdImg and goes through the same
 * m_picture.
 */
#include "lobby_social/clubs/MJLB_RoomItemHeadIcon.h"

#include "engine/Sprite.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

namespace {

const char kEmptySeat[] = "mjlb_club_my_head_null.png";
const char kPlate[] = "mjlb_club_head_icon_bg.png";
const float kPlateRaise = 2;
const float kNicknameSize = 18;
const engine::Color3B kNicknameColour(255, 254, 237);

}  // namespace

MJLB_RoomItemHeadIcon* MJLB_RoomItemHeadIcon::CreateIcon() {
    MJLB_RoomItemHeadIcon* icon = new MJLB_RoomItemHeadIcon();
    icon->autorelease();
    return icon;
}

void MJLB_RoomItemHeadIcon::onEnter() {
    ZorvGameLayer::onEnter();
    engine::Sprite* empty = engine::Sprite::createWithSpriteFrameName(kEmptySeat);
    // A blank sprite stands in for a missing frame, so m_pEmpty is set and a player can still be
    // shown.
    if (!empty) empty = engine::Sprite::create();
    addChild(empty);
    m_pEmpty = empty;
}

void MJLB_RoomItemHeadIcon::onExit() {
    // Ends the listening before the seat leaves the stage, so no late download reaches a seat that
    // is gone.
    m_picture.StopListening(this);
    ZorvGameLayer::onExit();
}

engine::Size MJLB_RoomItemHeadIcon::GetViewSize() const {
    return m_pEmpty ? m_pEmpty->getContentSize() : engine::Size();
}

void MJLB_RoomItemHeadIcon::InitHeadIcon(int userId, const std::string& nickname, const std::string& url) {
    if (!m_pEmpty) return;
    m_iUserID = userId;
    const engine::Size size = GetViewSize();
    if (!nickname.empty()) {
        if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(kPlate)) {
            plate->setAnchorPoint(engine::Vec2(0.5f, 0));
            plate->setPosition(size.width / 2, kPlateRaise);
            m_pEmpty->addChild(plate, 2);
            mjlbclub::AddLabel(plate, mjlbclub::CutText(nickname.c_str(), kNicknameUnits), kNicknameSize,
                               engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2),
                               kNicknameColour);
        }
    }
    if (userId <= 0) return;
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    // Has to run before Show, which would otherwise find the file of the old address.
    if (!url.empty()) cache->CheckIfHeadImgUrlChanged(userId, url.c_str());
    m_picture.Show(m_pEmpty, LobbyUserImgName::GetInstance()->GetUserImgName(userId), userId, url.c_str(), false,
                   kPictureWidth, this, this);
}

void MJLB_RoomItemHeadIcon::CallBackGetThirdImg(int id, int ok, const char* path) {
    // An answer for another user than the one the seat now shows is dropped.
    if (id != m_iUserID) return;
    m_picture.OnDownload(m_pEmpty, ok, path, kPictureWidth, this);
}
