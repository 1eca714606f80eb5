#pragma once
// The bottom bar of the main lobby: the battle records, activity, share, referral and rules
// buttons on their background (QuamPT::g_ptBtnBottomFunc), each selected picture with its
// glow; the share tip while the player's share reward is open (removed by the share button
// and by "share_success"); and the referral "new" mark. Built when it enters the stage.
// Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GameLobbyLayer;
class ZorvButton;

class QuamBottomBtnLayer : public ZorvGameLayer {
public:
    static constexpr int kBtnCount = 5;

    // A new, auto-released bottom bar of `owner`.
    static QuamBottomBtnLayer* CreateView(GameLobbyLayer* owner);

    void onEnter() override;
    void onExit() override;
    // The referral data arrived: the mark on the fifth button while the referral switch, the
    // player's referral flag and a pending referral count allow it, else none.
    void CallBackGetUserSpreadInfoOK();
    // "share_success": the share tip goes.
    void CallBackShareSuccess(engine::Ref* sender);

    void OnBtnZhanJi(engine::Ref* sender);
    void OnBtnActivity(engine::Ref* sender);
    void OnBtnShare(engine::Ref* sender);
    void OnBtnSpread(engine::Ref* sender);
    void OnBtnRule(engine::Ref* sender);

    GameLobbyLayer* m_pOwner = nullptr;
    engine::RefPtr<engine::Scale9Sprite> m_pShareTips;
    engine::RefPtr<engine::Sprite> m_pSpreadNewFlag;
    engine::RefPtr<ZorvButton> m_pBtn[kBtnCount];

private:
    QuamBottomBtnLayer() = default;
    void RemoveShareTips();
};
