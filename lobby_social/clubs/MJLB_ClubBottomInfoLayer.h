#pragma once
// MJLB_ClubBottomInfoLayer: the shown club's details in the club main window (the whole layer
// scaled 0.8875): the welcome line on the notice strip, the owner name, member count and room
// cards under their titles, the code tab and the notice box, and the buttons for battle
// records, creating a room, refreshing and leaving the club (leaving only for a member who
// does not own it). The buttons act only while the room list runs. Leaving asks first, then
// sends web type 108 behind the waiting notice; success posts "quit_club_success" with the
// club id, a failure's confirm posts "refresh_club_info_error". Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/QuamLobbyData.h"
#include "framework/ui/ZorvLableText.h"


class MJLB_ClubBottomInfoLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr float kScale = 0.8875f;

    // Auto-released.
    static MJLB_ClubBottomInfoLayer* create();

    void onEnter() override;
    // Copies `club` and shows it (when on the stage).
    void SetClubInfo(const LobbyClubInfo& club);
    // The welcome line's two variable texts, laid out again.
    void RefreshBull(const char* name, const char* clubName);

    void OnBtnCreateRoom(engine::Ref* sender);
    void OnBtnZhanJi(engine::Ref* sender);
    void OnBtnRefresh(engine::Ref* sender);
    void OnBtnQuit(engine::Ref* sender);
    // Confirm of the leave question: the waiting notice, then the request.
    void OnQuitClub(engine::Ref* sender);
    void NextFrameQuitClub(engine::Ref* sender);
    // Confirm of a failed leave.
    void CallBackQuitClubError(engine::Ref* sender);

    const LobbyClubInfo& GetClubInfo() const { return m_stClub; }
    ZorvButton* GetQuitButton() const { return m_pQuit; }

private:
    MJLB_ClubBottomInfoLayer() = default;
    void ShowClub();

    LobbyClubInfo m_stClub{};
    engine::RefPtr<engine::Node> m_pStrip;
    engine::RefPtr<engine::Node> m_pBox;
    engine::RefPtr<ZorvLableText> m_pWelcome[4];
    engine::RefPtr<ZorvLableText> m_pOwnerName;
    engine::RefPtr<ZorvLableText> m_pMembers;
    engine::RefPtr<ZorvLableText> m_pRoomCards;
    engine::RefPtr<ZorvLableText> m_pCode;
    engine::RefPtr<ZorvLableText> m_pNotice;
    engine::RefPtr<ZorvButton> m_pQuit;
    int m_iQuitClubID = 0;
};
