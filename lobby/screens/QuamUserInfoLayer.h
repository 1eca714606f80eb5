#pragma once
// The player's corner of the main lobby: the head picture in its frame, the nickname (cut to
// width 10), "ID:%d", the room-card number and, when purchases are on, the purchase button.
// The shell hands it the downloaded head picture and the room-card changes. Built when it
// enters the stage. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}
class GameLobbyLayer;
class QuamNumShow;

class QuamUserInfoLayer : public ZorvGameLayer {
public:
    static constexpr float kHeadSize = 74;  // pixels of a downloaded head picture

    // A new, auto-released corner of `owner`.
    static QuamUserInfoLayer* CreateView(GameLobbyLayer* owner);

    void onEnter() override;
    void onExit() override;
    // The number shows `count`.
    void RefreshRoomCardNum(int count);
    // A delivered head picture: only with ok 1 and an existing file that makes a picture, the
    // head becomes that picture scaled to 74 x 74 pixels; otherwise the head stays.
    void RefreshUserHead(int id, int ok, const char* path);
    // The default head again.
    void ResetUserDefaultHead();
    void OnBtnRoomCardVac(engine::Ref* sender);

    GameLobbyLayer* m_pOwner = nullptr;
    engine::RefPtr<engine::Sprite> m_pHead;
    engine::RefPtr<QuamNumShow> m_pRoomCardNum;

private:
    QuamUserInfoLayer() = default;
    void SetHead(engine::Sprite* head);
};
