#pragma once
// A game's replay player as the lobby sees it: the battle-record rounds window and the
// replay-code window get it from the upper-window factory by game id (IUpperWindowFactory),
// ask whether it is running, hand it the fetched replay and add its layer to the room list;
// the lobby's back key calls its exit button. The player is a singleton of its game that
// implements this. Engine thread only.
class ZorvGameLayer;
struct OneReplay;
namespace engine { class Ref; }

class IReplayPlayer {
public:
    virtual ~IReplayPlayer() = default;

    // The player's layer (the singleton itself), to be added to the room list at z 105.
    virtual ZorvGameLayer* GetReplayLayer() = 0;
    // Keeps `replay` (not owned; the lobby's replay cache keeps it) and resets the player's
    // cursor, counters and pause flag.
    virtual void InitReplayData(OneReplay* replay) = 0;
    // The exit button; a null sender is the lobby's back key: a confirm box whose confirm
    // ends the replay.
    virtual void OnBtnExit(engine::Ref* sender) = 0;
};
