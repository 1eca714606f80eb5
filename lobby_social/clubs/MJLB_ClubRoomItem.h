#pragma once
// MJLB_ClubRoomItem: one row of the club main window's room list, two open rooms of the shown
// club side by side (a room code of 0 leaves its half empty). Each room shows its code, game,
// number of games and text, its rule text (MJLB_ClubRuler), one seat per player of the game
// (MJLB_RoomItemHeadIcon) and a join button. Joining looks the room up (web type 11) behind
// the waiting notice and enters its table through the room list; a failed lookup shows the
// server's text, whose confirm posts "remove_error_room" so the window refreshes the rooms.
// Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/QuamLobbyData.h"
#include "widgets/LobbyNewSlideItem.h"

struct GameData;
class MJLB_RoomItemHeadIcon;

class MJLB_ClubRoomItem : public LobbyNewSlideItem, public ZorvTouchElement {
public:
    static constexpr float kHalfWidth = 410.9125f;
    static constexpr float kHeight = 131.35f;
    static constexpr float kSeatGap = 82;
    // The answer buffer of the head-address request.
    static constexpr int kHeadUrlsAnswerSize = 3072;
    static constexpr int kDefaultSeats = 4;

    // Auto-released, 2 x 410.9125 x 131.35, with copies of both rooms.
    static MJLB_ClubRoomItem* CreateItem(const ClubRoomInfo& left, const ClubRoomInfo& right);

    void AddOtherItems() override;
    // The join buttons answer only while the item is in the list's view.
    void CallBackItemMoveOver(bool visible) override;

    // The head-picture addresses of `ids`: one per id (empty when none is known); only ids
    // above 0 whose picture file is missing are asked for (web type 46, blocking), and the
    // first address given for an id counts. A failed request leaves them all empty.
    static void GetUserHeadURL(const std::vector<int>& ids, std::vector<std::string>& urls);
    // The seats of a room of `game` (null: a game the catalogue does not know): its maximum
    // player count, else 4.
    static int SeatCount(const GameData* game);
    // The distance between seats: 82 points below 5 seats, else 4 / seats x 82.
    static float SeatSpacing(int seats);

    void OnBtnJoinRoom(engine::Ref* sender);
    void NextFrameJoinRoom(engine::Ref* sender);
    // Confirm of a failed join: "remove_error_room" with the room code.
    void CallBackJoinRoomError(engine::Ref* sender);

    const ClubRoomInfo& GetRoom(int half) const { return m_stRoom[half ? 1 : 0]; }
    ZorvButton* GetJoinButton(int half) const { return m_pJoin[half ? 1 : 0]; }
    const std::vector<MJLB_RoomItemHeadIcon*>& GetSeats(int half) const { return m_vcSeats[half ? 1 : 0]; }
    engine::Node* GetHalf(int half) const { return m_pHalf[half ? 1 : 0]; }

private:
    MJLB_ClubRoomItem(const ClubRoomInfo& left, const ClubRoomInfo& right);
    void AddRoom(int half);

    ClubRoomInfo m_stRoom[2];
    engine::RefPtr<engine::Node> m_pHalf[2];  // the backgrounds; the room's content lies on them
    engine::RefPtr<ZorvButton> m_pJoin[2];
    std::vector<MJLB_RoomItemHeadIcon*> m_vcSeats[2];  // children of the backgrounds
    int m_iJoinRoomCode = 0;
};
