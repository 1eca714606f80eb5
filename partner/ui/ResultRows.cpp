/*
 * Builds the pieces of a result panel out of frame sprites and text labels, and shares a picture
 * of the finished screen. A caller first makes the panel, then puts the head and the rows on the
 * sprite it gets back, so their positions are relative to that picture and not to the window. The
 * functions keep no state between calls: what is drawn comes from the two structs and the game
 * text table. Sharing is a separate step that works on the running scene.
 */
#include "partner/ui/ResultRows.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "framework/ui/BasePT.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/store/ConfFile.h"
#include "widgets/CSharePicMaker.h"
#include "partner/ui/ThirdUserIcon.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"
#include "widgets/QuamComMethod.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const engine::Color3B kTan(221, 166, 113);
const engine::Color3B kWhite(255, 251, 240);
const engine::Color3B kGreen(93, 202, 81);
const engine::Color3B kGold(255, 200, 59);
// Seat 0 sits at y 388 and seat 3 at 388 - 315 = 73. SRResultLayer places its winner mark with its
// own constant of this name, so both must change together.
constexpr float kRowGap = 105;
// Game text lines.
constexpr int kTextRoom = 138;
constexpr int kTextClub = 32;
constexpr int kColumnTexts[5] = {23, 58, 139, 140, 141};
constexpr float kColumnX[5] = {230, 470, 620, 760, 900};

}  // namespace

engine::Sprite* AddResultPanel(engine::Node* layer, bool roomEnd) {
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
    dim->setScale(2);
    // Order -1 keeps the dimming behind everything the layer holds at 0 or above.
    layer->addChild(dim, -1);
    const engine::Point centre(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f);
    AddFrameSprite(layer, "kletddz_result_bg_3.png", centre);
    engine::Sprite* panel = AddFrameSprite(layer, "yulkts_youxi_js_bg02.png", centre + engine::Point(0, 40), 1);
    AddFrameSprite(panel, roomEnd ? "yulkts_youxi_js_js.png" : "yulkts_youxi_js_sl.png", engine::Point(585, 528), 1);
    return panel;
}

void AddResultHead(engine::Node* panel, const ResultHead& head) {
    const engine::Size size = panel->getContentSize();
    char text[160];
    std::snprintf(text, sizeof text, "%d%s", head.iTableID, YULKTS_GameText::GetText(kTextRoom));
    AddTextLabel(panel, text, 19, kTan, engine::Point(227, 504), engine::Vec2(0.5f, 0.5f), 2);
    std::snprintf(text, sizeof text, "%d/%d", head.iHandNumber, head.iHandCount);
    AddTextLabel(panel, text, 19, kTan, engine::Point(345, 504), engine::Vec2(0.5f, 0.5f), 2);
    if (head.bClub) AddTextLabel(panel, YULKTS_GameText::GetText(kTextClub), 19, kTan, engine::Point(927, 530), engine::Vec2(0.5f, 0.5f), 2);
    QuamComMethod::MakeTime(head.iEndTime, text, static_cast<int>(sizeof text));
    AddTextLabel(panel, text, 19, kTan, engine::Point(927, 504), engine::Vec2(0.5f, 0.5f), 2);
    if (head.bNoLossMark) AddFrameSprite(panel, "kletddz_result_mianfan.png", engine::Point(size.width - 50, size.height - 50), 3);
    for (int i = 0; i < 5; ++i) {
        AddTextLabel(panel, YULKTS_GameText::GetText(kColumnTexts[i]), 26, kTan, engine::Point(kColumnX[i], 455),
                     engine::Vec2(0.5f, 0.5f), 2);
    }
}

void AddResultRow(engine::Node* panel, const ResultRow& row) {
    // The y axis points up, so lower rows get a negative offset: seat 2 gives -210 and its head
    // lands at y 178.
    const float dy = -kRowGap * row.iSeat;
    ThirdUserIcon* head = new ThirdUserIcon(row.iUserID, row.strHeadUrl.c_str(), 1);
    head->setPositionInPixels(engine::Point(155, 388 + dy));
    head->setScale(0.75f);
    panel->addChild(head, 2);
    // Gives up the reference from new. The panel holds its own since addChild, so the head stays
    // valid for the mark added below.
    head->release();
    if (row.iSide != RESULT_SIDE_NONE) {
        // The mark is a child of the head, so its position counts from the head and it shrinks
        // with the head's 0.75 scale.
        AddFrameSprite(head, row.iSide == RESULT_SIDE_ALONE ? "yulkts_youxi_js_icond.png" : "yulkts_youxi_js_iconz.png",
                       engine::Point(300, 0), 3);
    }
    const engine::Vec2 topLeft(0, 1);
    AddTextLabel(panel, CutName(row.strNickName.c_str(), row.iNameWidth).c_str(), 26, kWhite, engine::Point(215, 414 + dy),
                 topLeft, 2);
    char text[32];
    std::snprintf(text, sizeof text, "ID:%d", row.iUserID);
    AddTextLabel(panel, text, 18, kTan, engine::Point(215, 379 + dy), topLeft, 2);
    if (row.bRoomOwner) AddFrameSprite(panel, "kletddz_result_fangzhu_0.png", engine::Point(180, 361 + dy), 3);
    if (row.iRank != 0) {
        // The rank becomes part of the frame name, so rank 2 asks for yulkts_youxi_no2.png. Even
        // the longest int gives 30 characters, which fits the buffer with its terminator.
        std::snprintf(text, sizeof text, "yulkts_youxi_no%d.png", row.iRank);
        AddFrameSprite(panel, text, engine::Point(470, 388 + dy), 2);
    }
    std::snprintf(text, sizeof text, "x%d", row.iMultiple);
    AddTextLabel(panel, text, 26, kWhite, engine::Point(605, 398 + dy), topLeft, 2);
    std::snprintf(text, sizeof text, "%d", row.iHandScore);
    AddTextLabel(panel, text, 26, kWhite, engine::Point(745, 398 + dy), topLeft, 2);
    std::snprintf(text, sizeof text, "%d", row.iRunning);
    // A running score of 0 counts with the losses and is green; gold starts at 1.
    AddTextLabel(panel, text, 26, row.iRunning < 1 ? kGreen : kGold, engine::Point(895, 398 + dy), topLeft, 2);
}

bool ShareResultScreen(const char* tag, std::initializer_list<engine::Node*> hidden) {
    static const char* const kShareName = "drebmj_fd_shareimg";
    // Null entries are allowed, so a caller can pass buttons that its kind of panel did not
    // create.
    for (engine::Node* node : hidden) {
        if (node) node->setVisible(false);
    }
    const bool saved = CSharePicMaker::sharedCreateSharePic()->saveScreenShotOnly(kShareName, true);
    CSharePicMaker::destorySharedCreateSharePic();
    // Runs whether or not the save worked, so a failed save does not leave the buttons hidden.
    // Nodes are simply made visible, not put back to an earlier state; pass only nodes that should
    // show afterwards.
    for (engine::Node* node : hidden) {
        if (node) node->setVisible(true);
    }
    char file[512];
    std::snprintf(file, sizeof file, "%s%s.png", engine::FileUtils::getInstance()->getWritablePath().c_str(), kShareName);
    if (!saved) {
        engine::log("ShareResultScreen the picture [%s] was not saved, nothing shared", file);
        return false;
    }
    char appId[128];
    GetConfValue(appId, "wx_app_id", "agent.txt", "agent_info", "", static_cast<int>(sizeof appId));
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) {
        device->GameImgShare(2, file, appId, 128, 72, tag ? tag : "");
    }
    engine::log("OnBtnFX  GameImgShare szFileName[%s]", file);
    return true;
}

}  // namespace ns_yulkts_Zuqhimvelo
