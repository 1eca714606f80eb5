#pragma once
// The top bar of the main lobby: settings, service and bulletins always, then the card shop,
// the agent rooms and the month card as the downloaded activity configuration
// ("actDynConf.conf" [GAME_CONFIG]) and the player record allow, in that order on five slot
// places (QuamPT::g_pBtnFunc entries 3, 2, 1, 0 and 6; a sixth button is hidden). The
// settings button opens and closes the settings panel (QuamLobbySetLayer); the bulletin
// button carries the new-bulletin marks. The buttons are rebuilt on entering and on
// "month_vip_last_day_signed_in". Engine thread only.
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}
class GameLobbyLayer;
class QuamLobbySetLayer;
class ZorvButton;

class QuamTopBtnLayer : public ZorvGameLayer {
public:
    static constexpr int kSlotCount = 5;

    // A new, auto-released top bar of `owner`.
    static QuamTopBtnLayer* CreateView(GameLobbyLayer* owner);

    void onEnter() override;
    void onExit() override;
    // Removes the current buttons and builds them again (the notification's handler too).
    void RefreshBtns(engine::Ref* sender = nullptr);
    // Replaces the bulletin button's "new" marks: one on each of its pictures when `show`.
    void ShowBullListNewFlag(bool show);

    void OnBtnSet(engine::Ref* sender);
    void OnBtnKeFu(engine::Ref* sender);
    void OnBtnBullList(engine::Ref* sender);
    void OnBtnDianKa(engine::Ref* sender);
    void OnBtnAgentOpen(engine::Ref* sender);
    void OnBtnMonthVip(engine::Ref* sender);

    GameLobbyLayer* m_pOwner = nullptr;  // the shell, which outlives this layer
    engine::RefPtr<ZorvButton> m_pBullBtn;
    engine::RefPtr<engine::Sprite> m_pBullNewFlag[2];
    engine::RefPtr<QuamLobbySetLayer> m_pSetLayer;  // made on the first press of settings
    std::vector<engine::RefPtr<ZorvButton>> m_vcBtn;
    std::vector<engine::Point> m_vcBtnPos;  // the five slot places

private:
    QuamTopBtnLayer() = default;
    // Places the k-th button on slot k; a button beyond the slots is hidden.
    void SetBtnPos();
};
