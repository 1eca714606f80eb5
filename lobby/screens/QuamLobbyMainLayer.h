#pragma once
// The main lobby screen: the two large create and join buttons, the downloadable activity or
// the new-player activity button, the novice or club entry, the free room-card and
// add-account buttons with the add-account tip, the version label and, once per user, the
// new-player hand. Nearly every button forwards to the lobby shell (its owner). Positions
// come from the lobby layout (QuamPT). Built when it enters the stage. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GameLobbyLayer;
class ZorvButton;

class QuamLobbyMainLayer : public ZorvGameLayer {
public:
    // A new, auto-released main layer of `owner`.
    static QuamLobbyMainLayer* CreateView(GameLobbyLayer* owner);

    void onEnter() override;
    void onExit() override;

    // The shell's activity, else the new-player activity button, in the container.
    void ShowGameActivity();
    // The new-player hand, only for a player with exactly 3 room cards, no battle-record file,
    // the "new_guidance_<user>" flag still false and no guidance shown; then the guidance.
    void NextFrameShowGuidance(engine::Ref* sender);
    // Chooses the add-account tip ("yulkqp_up_to_date.conf" [lobby_tips]) into the lobby
    // record and builds its bubble, hidden (kind 0: no bubble).
    void JudgeShowAddWXTips();
    void OnShowAddWXTips(float dt);

    void OnBtnCreateRoom(engine::Ref* sender);
    void OnBtnTaoShang(engine::Ref* sender);
    void OnBtnJoinRoom(engine::Ref* sender);
    void OnBtnJiaWo(engine::Ref* sender);
    void OnBtnClub(engine::Ref* sender);
    void OnBtnNewPlayerAct(engine::Ref* sender);
    void OnBtnGetFreeRoomCard(engine::Ref* sender);

    GameLobbyLayer* m_pOwner = nullptr;  // the shell, which outlives this layer
    engine::RefPtr<engine::Scale9Sprite> m_pAddWXTips;  // the add-account tip bubble
    engine::RefPtr<engine::Sprite> m_pGuidanceHand;
    engine::RefPtr<ZorvButton> m_pFreeRoomCardBtn;
    engine::RefPtr<engine::Node> m_pActivityBtn;
    engine::RefPtr<engine::Node> m_pContainer;  // the activity button and the hand

private:
    QuamLobbyMainLayer() = default;
    void RemoveGuidanceHand();
    ZorvButton* AddBigButton(const char* bk, const char* picture, const char* bk2, const engine::Point& pictureAt,
                             bool create, engine::MenuSelector sel, const engine::Point& at);
};
