/*
 * Decodes the result step of a replay record and shows it on the result panel. Read turns the
 * bytes into a HFSanRenGameResult, IniResultInfo reorders that from table numbers to screen
 * positions, and onEnter gathers the stored values into the SanRenResultPanelInfo from which the
 * panel is built. IniResultInfo therefore has to run before the layer enters the stage. Button
 * presses are passed on to m_pOwner, which must outlive the layer.
 */
#include "ddz/ui/SanRenReplayResultLayer.h"

#include <cstdio>

#include "ddz/ui/ISanRenReplayResult.h"
#include "ddz/ui/SanRenResultPanel.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/net/ByteReader.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const int kOwnSeatPos = 1;
const uint8_t kDimOpacity = 180;
const float kFactorRowY = 430;
const float kButtonY = 90;
const float kButtonSpread = 80;

}  // namespace

bool HFSanRenGameResult::Read(const char* record, int length, HFSanRenGameResult* out) {
    // The last byte read is at index 16, so 17 bytes are enough, and what follows in a longer
    // record is ignored. The log shows -1 as the length of a null record.
    if (!record || !out || length < kSize) {
        engine::log("HFSanRenGameResult::Read: record of %d bytes refused", record ? length : -1);
        return false;
    }
    ByteReader reader(record, length);
    // Filled apart from *out, so the caller's value is untouched if the reader reports a failure.
    HFSanRenGameResult result;
    result.cBombCount = reader.ReadI8(1);
    result.cSpringKind = reader.ReadI8(2);
    result.cRocket = reader.ReadI8(3);
    for (int i = 0; i < 3; ++i) result.iScoreChange[i] = reader.ReadI32(4 + 4 * i);
    result.cCapReached = reader.ReadI8(16);
    if (!reader.Ok()) return false;
    *out = result;
    return true;
}

SanRenReplayResultLayer::SanRenReplayResultLayer(ISanRenReplayResult* owner) : ZorvGameLayer(nullptr), m_pOwner(owner) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
}

void SanRenReplayResultLayer::IniResultInfo(const HFSanRenGameResult* result, int landlordPos,
                                            const SanRenReplayTable& table) {
    // onEnter reads this copy later, when the caller's table may be gone.
    m_Table = table;
    for (int& change : m_iScoreChange) change = 0;
    m_iLandlordPos = landlordPos;
    m_iSpringKind = 0;
    m_iBombCount = 0;
    m_bRocket = false;
    m_bCapReached = false;
    // Without a result the table and the landlord are still set, while the scores and factors stay
    // at zero.
    if (!result) return;
    // If the players at positions 0, 1, 2 hold table numbers 2, 0, 1, number 0 is found at
    // position 1, so iScoreChange[0] is stored in m_iScoreChange[1]. If two seated players held
    // the same number, the higher position would get the score.
    for (int number = 0; number < 4; ++number) {
        int pos = -1;
        for (int p = 0; p < SanRenReplayTable::kSeats; ++p) {
            if (table.players[p].IsSeated() && table.players[p].cSeatNum == number) pos = p;
        }
        // Number 3 is dropped here because the result has scores for 0 to 2 only.
        if (pos < 0 || pos > 3 || number >= 3) continue;
        m_iScoreChange[pos] = result->iScoreChange[number];
    }
    m_iSpringKind = result->cSpringKind;
    m_bRocket = result->cRocket != 0;
    m_bCapReached = result->cCapReached != 0;
    // A bomb count of 3 with the rocket flag set is stored as 2, and the rocket is reported by its
    // own flag.
    m_iBombCount = result->cBombCount - (m_bRocket ? 1 : 0);
}

void SanRenReplayResultLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("kletddz_result_res.plist");  // the panel and the buttons (the tables load it too)
    AddPlist("jdddz_jiesuan.plist");
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
    dim->setScale(2);
    addChild(dim, 1);

    SanRenResultPanelInfo info;
    for (int pos = 0; pos < SanRenReplayTable::kSeats; ++pos) {
        const PlayerNodeDef& player = m_Table.players[pos];
        SanRenResultSeat& seat = info.seats[pos];
        seat.iScoreChange = m_iScoreChange[pos];
        // The score change of an empty seat is 0 here, since IniResultInfo maps scores to seated
        // players only.
        if (!player.IsSeated()) continue;
        seat.bHasPlayer = true;
        seat.iUserID = player.iUserID;
        seat.strHeadUrl = player.szHeadUrl;
        seat.strNickName = player.szNickName;
    }
    info.iOwnTotal = m_Table.players[kOwnSeatPos].iScore;
    info.iLandlordPos = m_iLandlordPos;
    info.iSpringKind = m_iSpringKind;
    info.iBombCount = m_iBombCount;
    info.bRocket = m_bRocket;
    info.bCapReached = m_bCapReached;
    info.iMultiple = m_Table.iMultiple;
    info.fFactorRowY = kFactorRowY;
    addChild(SanRenResultPanel::Build(info), 2);

    // In a window 1280 wide the buttons sit at x 560 and 720. They are held in locals, so there
    // are no child pointers to clear when the layer leaves the stage.
    const float middle = static_cast<float>(BasePT::g_iWindowWidth) / 2;
    ZorvButton* leave = ZorvButton::create("kletddz_hk_btn4_cover.png", "kletddz_hk_btn4.png", nullptr, nullptr, this,
                                           engine::menuSelector(&SanRenReplayResultLayer::OnBtnExit));
    if (leave) {
        leave->setPosition(middle - kButtonSpread, kButtonY);
        addChild(leave, 2);
    }
    ZorvButton* replay = ZorvButton::create("kletddz_hk_btn2_cover.png", "kletddz_hk_btn2.png", nullptr, nullptr,
                                            this, engine::menuSelector(&SanRenReplayResultLayer::OnBtnRePlay));
    if (replay) {
        replay->setPosition(middle + kButtonSpread, kButtonY);
        addChild(replay, 2);
    }
    setTouchEnabled(true);
}

void SanRenReplayResultLayer::OnBtnExit(engine::Ref* sender) {
    if (m_pOwner) m_pOwner->OnBtnExit(sender);
}

void SanRenReplayResultLayer::OnBtnRePlay(engine::Ref* sender) {
    if (m_pOwner) m_pOwner->OnBtnRePlay(sender);
}

// The longest possible text has 63 characters (four numbers of up to 11 each), which fits the
// buffer.
std::string SanRenReplayResultLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "scores=%d,%d,%d landlord=%d", m_iScoreChange[0], m_iScoreChange[1],
                  m_iScoreChange[2], m_iLandlordPos);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
