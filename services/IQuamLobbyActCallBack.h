#pragma once
// What the activity, bulletin, month-card and award windows of lobby_social ask of the lobby
// screen: its pop-up chain, its new-bulletin mark, its button actions, the month-card
// purchase and the invalid-token notice. The lobby screen (GameLobbyLayer) implements it and
// registers itself for as long as it exists, so the windows reach it without naming the
// lobby's screens. Without a registered object every operation does nothing and the lobby
// counts as not running. Engine thread only.
class IQuamLobbyActCallBack {
public:
    virtual ~IQuamLobbyActCallBack() = default;

    // Whether the lobby screen exists and is on the stage.
    virtual bool IsLobbyRunning() { return false; }
    // Whether the player guide is on the screen (the pop-up activity then ignores touches).
    virtual bool IsPlayerGuidanceRunning() { return false; }
    // The lobby's pop-up chain, resumed after the window that closed (2 pop-up activity,
    // 3 bulletins, 5 month card, 6 month-card collection).
    virtual void JudgePopLayer(int from) { (void)from; }
    virtual void ShowBullListNewFlag(bool show) { (void)show; }
    // The lobby's activity, create-room, join-room, invitation and new-player buttons.
    virtual void CallBackBtnActivity() {}
    virtual void CallBackBtnCreateRoom() {}
    virtual void CallBackBtnJoinRoom() {}
    virtual void CallBackBtnSpread() {}
    virtual void CallBackBtnNewPlayerAct() {}
    // Starts the month-card purchase.
    virtual void CallBackGetMonthVip() {}
    virtual void CallBackTokenInvalidBoxClue(bool back) { (void)back; }
    virtual void CallBackJudgeActNewFlag() {}

    // The registered object, or a do-nothing one before the application registered one.
    static IQuamLobbyActCallBack* Shared();
    // Registers `target` (not owned; it outlives its use); null goes back to none.
    static void Register(IQuamLobbyActCallBack* target);
};
