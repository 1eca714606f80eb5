/*
 * Gives the lobby and the tables their upper windows, replay players, activities and shares
 * through one interface. Most calls pass straight to a shared window or to the activity manager,
 * which hold the state; what the factory adds is the activity listener. Activities travel as plain
 * ZorvGameLayer pointers and are cast back here on each use. Events run the other way, from the
 * manager through m_activityCallBack to the listener.
 */
#include "app/AppWindowFactory.h"

#include <string>

#include "ddz/replay/SanRen_ReplayView.h"
#include "framework/store/BoundedCopy.h"
#include "lobby_social/activities/LobbyButtonEffects.h"
#include "lobby_social/activities/QuamActLink.h"
#include "lobby_social/activities/QuamBullListLayer.h"
#include "lobby_social/activities/QuamMonthVipLayer.h"
#include "lobby_social/activities/QuamPopActLayer.h"
#include "lobby_social/agent/YULKMJ_AgentCreateRoomLayer.h"
#include "lobby_social/clubs/MJLB_ClubLayer.h"
#include "lobby_social/clubs/MJLB_ClubLogicLayer.h"
#include "lobby_social/share/QuamShareLayer.h"
#include "lobby_social/share/WxShareConf.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"
#include "partner/replay/YULKTS_ReplayView.h"

namespace {

// The activities the factory handed out are the manager's layers.
Ex_ActDynamicConf* Activity(ZorvGameLayer* layer) { return dynamic_cast<Ex_ActDynamicConf*>(layer); }

}  // namespace

// The factory is built on the first call and lives until the process exits, so its address can be
// registered once and kept.
AppWindowFactory& AppWindowFactory::Instance() {
    static AppWindowFactory factory;
    return factory;
}

// The window comes back autoreleased: the caller has to add it to a parent or retain it before the
// pool drains, or it is destroyed.
ZorvGameLayer* AppWindowFactory::CreateClubLayer() {
    MJLB_ClubLayer* window = new MJLB_ClubLayer();
    window->autorelease();
    return window;
}

ZorvGameLayer* AppWindowFactory::CreateClubLogicLayer() {
    MJLB_ClubLogicLayer* window = new MJLB_ClubLogicLayer();
    window->autorelease();
    return window;
}

// An id without a replay player gives null, so callers must test the result before use.
IReplayPlayer* AppWindowFactory::ShareReplayView(int gameId) {
    if (gameId == ns_ddz_Zuqhimvelo::SanRen_ReplayView::kGameID) return ns_ddz_Zuqhimvelo::SanRen_ReplayView::ShareReplayView();
    if (gameId == 30) return ns_yulkts_Zuqhimvelo::YULKTS_ReplayView::shareReplayView();
    if (gameId == 13) return fourmj_Zuqhimvelo::YULKMJ_ReplayView::shareReplayView();
    return nullptr;
}

ZorvGameLayer* AppWindowFactory::ShareBullListLayer() { return QuamBullListLayer::sharedQuamBullListLayer(); }

bool AppWindowFactory::IfShowPopBullListLayer() {
    return QuamBullListLayer::sharedQuamBullListLayer()->IfShowPopBullListLayer();
}

bool AppWindowFactory::IfHaveNewBullClue() { return QuamBullListLayer::sharedQuamBullListLayer()->IfHaveNewBullClue(); }

// Closes through the window's own button handler, with null where the sender would be, so
// OnBtnClose must cope with having no sender.
void AppWindowFactory::CloseBullListLayer() { QuamBullListLayer::sharedQuamBullListLayer()->OnBtnClose(nullptr); }

ZorvGameLayer* AppWindowFactory::SharePopActLayer() { return QuamPopActLayer::sharedQuamPopActLayer(); }

bool AppWindowFactory::IfShowPopActLayer() { return QuamPopActLayer::sharedQuamPopActLayer()->IfShowPopActLayer(); }

ZorvGameLayer* AppWindowFactory::ShareMonthVipLayer() { return QuamMonthVipLayer::sharedMonthVipLayer(); }

bool AppWindowFactory::IfShowMonthVipSignIn() { return QuamMonthVipLayer::sharedMonthVipLayer()->IfShowSignIn(); }

int AppWindowFactory::MonthVipSignIn() { return QuamMonthVipLayer::sharedMonthVipLayer()->SignIn(); }

bool AppWindowFactory::IfShowMonthVipLayer() { return QuamMonthVipLayer::sharedMonthVipLayer()->IfShowMonthVipLayer(); }

void AppWindowFactory::CloseMonthVipLayer() { QuamMonthVipLayer::sharedMonthVipLayer()->OnBtnClose(nullptr); }

// A kind of zero or less keeps the one set before: after a call with 2, a call with 0 hands out
// the window still at kind 2.
ZorvGameLayer* AppWindowFactory::ShareShareLayer(int shareKind) {
    QuamShareLayer* window = QuamShareLayer::sharedQuamShareLayer();
    if (shareKind > 0) window->m_iShareKind = shareKind;
    return window;
}

void AppWindowFactory::CloseShareLayer() { QuamShareLayer::sharedQuamShareLayer()->OnBtnClose(nullptr); }

ZorvGameLayer* AppWindowFactory::CreateAgentCreateRoomLayer() { return YULKMJ_AgentCreateRoomLayer::CreateView(); }

// The listener is held as a plain pointer and not owned, so its owner must call this with null
// before it is destroyed. Null also detaches the factory from the manager, so no events arrive at
// all.
void AppWindowFactory::SetActivityListener(ILobbyActivityCallBack* listener) {
    m_activityCallBack.m_pListener = listener;
    Ex_ActDynamicConfManage::sharedActDynManage()->setCallBackTarget(listener ? &m_activityCallBack : nullptr);
}

bool AppWindowFactory::ReadActivityConf() { return Ex_ActDynamicConfManage::sharedActDynManage()->readConf(); }

// Taking the layer by adopt adds no second reference; a plain retain here would leave one
// reference over and the layer would never be freed.
engine::RefPtr<ZorvGameLayer> AppWindowFactory::PopFrontActivity() {
    // The manager hands the layer over with its creation reference.
    return engine::RefPtr<ZorvGameLayer>::adopt(Ex_ActDynamicConfManage::sharedActDynManage()->popFront());
}

// Null, or a layer that is not an activity, fails the cast and counts as not active.
int AppWindowFactory::GetActivityState(ZorvGameLayer* activity) {
    Ex_ActDynamicConf* conf = Activity(activity);
    return conf ? conf->getActConfState() : ACT_CONF_NOT_ACTIVE;
}

// An empty result can also mean that the layer is no activity.
std::string AppWindowFactory::GetActivityArg(ZorvGameLayer* activity, int n) {
    Ex_ActDynamicConf* conf = Activity(activity);
    return conf ? conf->getArgByIndex(n) : std::string();
}

// Returns 0 for a layer that is no activity, otherwise whatever the activity's button handler
// returns.
int AppWindowFactory::RunActivityAction(ZorvGameLayer* activity) {
    Ex_ActDynamicConf* conf = Activity(activity);
    return conf ? conf->callBackOnBtn() : 0;
}

void AppWindowFactory::StartActivityDownload(ZorvGameLayer* activity) {
    if (Ex_ActDynamicConf* conf = Activity(activity)) conf->StartDownloadApp();
}

void AppWindowFactory::ShowActivityButton(ZorvGameLayer* activity) {
    if (Ex_ActDynamicConf* conf = Activity(activity)) {
        conf->setShowDefaultBtn(true);
        conf->setShowDefaultProgress(true);
    }
}

// Both ends of the period count: with start 100 and end 200, the times 100 and 200 match and 201
// does not. A record whose iIfActive is not 1 is passed over whatever its times, and no records
// means false.
bool AppWindowFactory::HasActiveActivity(long long now) {
    for (const ActDynamicData& data : Ex_ActDynamicConfManage::sharedActDynManage()->m_vcActDynamicData) {
        if (data.iIfActive == 1 && data.iStartTime <= now && now <= data.iEndTime) return true;
    }
    return false;
}

bool AppWindowFactory::HasShareConf(int id) { return WxShareConf::getWxShareInfoByID(id) != nullptr; }

// The layer gets the configuration of the id first and the URL second, before the share starts. If
// no layer can be made, nothing happens and the caller is not told.
void AppWindowFactory::RunConfiguredShare(int id, const std::string& url, int kind, const char* tag) {
    WxShareLayerBase* layer = WxShareLayerBase::create();
    if (!layer) return;
    layer->initConfByID(id);
    layer->initShareFromURL(url);
    WxShareLayerBase::StatciWxShare(layer, kind, tag);
}

void AppWindowFactory::RunGameShare(int gameId, int confPos, int extra) { WxShareConf::WXShareTG(gameId, confPos, extra); }

// Replaces the content of out with a copy, so later reads of the configuration do not change the
// caller's list.
void AppWindowFactory::GetActivityRecords(std::vector<ActDynamicData>& out) {
    out = Ex_ActDynamicConfManage::sharedActDynManage()->m_vcActDynamicData;
}

void AppWindowFactory::OpenActivityLink(const char* link, bool browser) { OpenUserQueryLink(link, browser); }

// Every kind other than LOBBY_EFFECT_CREATE_ROOM gets the light effect.
engine::Node* AppWindowFactory::CreateLobbyButtonEffect(LobbyButtonEffect kind) {
    if (kind == LOBBY_EFFECT_CREATE_ROOM) return engine::createNode<drebmj_AniCRBgParticle>();
    return engine::createNode<drebmj_AniERBgLight>();
}

// The state goes out as an int, the same form in which GetActivityState returns it.
void AppWindowFactory::ActivityCallBack::callBackActEvent(int code, Ex_ActDynConfState state, Ex_ActDynamicConf* conf) {
    if (m_pListener) m_pListener->callBackActEvent(code, static_cast<int>(state), conf);
}

void AppWindowFactory::ActivityCallBack::callBackNeedDwonloadApp(Ex_ActDynamicConf* conf) {
    if (m_pListener) m_pListener->callBackNeedDwonloadApp(conf);
}

// False means only that the parent or the path is missing; true covers a window that was already
// open.
bool AppWindowFactory::ShowPictureShare(ZorvGameLayer* parent, int zOrder, int kind, const char* path, int width, int height) {
    QuamShareLayer* share = QuamShareLayer::sharedQuamShareLayer();
    if (!parent || !path) return false;
    // The one shared window may already be on stage. It then keeps its parent, kind and picture,
    // and the new ones are ignored.
    if (share->isRunning()) return true;
    // Unlike ShareShareLayer, this stores the kind even when it is zero or negative.
    share->m_iShareKind = kind;
    parent->addChild(share, zOrder);
    // The window's content is laid out over the window: its origin goes to the window's,
    // whatever the parent's own place.
    share->setPosition(parent->convertToNodeSpace(engine::Point(0, 0)));
    // The buffer ends with this call, so SetImgShareInfo has to copy the path if it needs it
    // later.
    char picture[256];
    CopyBounded(picture, static_cast<int>(sizeof picture), path);
    share->SetImgShareInfo(picture, width, height);
    return true;
}
