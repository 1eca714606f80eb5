#pragma once
// ISanRenCardView: what the card widgets of the three-seat table need of the table view. The
// three-seat view (SanRenGameView) implements it: the sending and quitting of its table-view
// base (same signatures, so the view forwards them to GameViewBase), the clock reset and
// the police-car effect of its four-seat base, and its own deal and play callbacks. The
// widgets keep a plain pointer to it; the view owns the widgets, so it outlives them. Engine
// thread only.

namespace engine {
class Ref;
}

namespace ns_ddz_Zuqhimvelo {

class ISanRenCardView {
public:
    virtual ~ISanRenCardView() = default;

    // Sends a whole table message (head included, `length` bytes) on the main socket; the
    // view writes the head's tag and `id` itself.
    virtual void SendMsgToMainSocket(void* message, unsigned short id, int length) = 0;
    // Leaves the table for the lobby (the widgets pass a null sender).
    virtual void QuitGameToLobby(engine::Ref* sender) = 0;
    // Resets the turn clock (after the own bid or play went out).
    virtual void OnResetGameClock() = 0;
    // Queues the police-car effect of an opponent down to three cards.
    virtual void PlayAniPoliceCar() = 0;
    // The own play just sent: `count` wire bytes (0 is a pass), shown at once.
    virtual void OnLocalSelfSendCards(char* cards, int count) = 0;
    // The deal showed the marker card (a card number).
    virtual void ShowLandownerCard(int card) = 0;
    // The deal animation is over.
    virtual void OnDealOK() = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
