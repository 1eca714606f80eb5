#pragma once
// Frame stepping for tests and the host: game time and clock time move together.
//
// stepFrames runs `frames` frames of `dt` seconds. Before each frame, when a SteppedClock is
// installed (engine::setClock), it is advanced by dt, so code reading engine::clock() sees
// the same time pass as the scheduler and the actions. Fractions of a microsecond carry
// over from frame to frame, so 60 frames of 1/60 s advance the clock by exactly 1 s.
//
// resetEngine tears down everything a test may have set up: the active touches, the director
// (scenes, scheduler, actions, input delegates), the notification centre, the GL view, the autorelease pool,
// the application hooks, the launch data and the stepping carry. The installed clock is
// left alone (the test owns it).
namespace engine {

constexpr float kDefaultFrameTime = 1.0f / 60.0f;

void stepFrames(int frames, float dt = kDefaultFrameTime);
// Frames of dt until `seconds` of game time have passed (rounded to whole frames).
void stepSeconds(float seconds, float dt = kDefaultFrameTime);
void resetEngine();

}  // namespace engine
