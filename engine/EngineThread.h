#pragma once
// The engine thread: the one thread that runs the frame, the scheduler, the actions and every
// change of the scene tree, and takes the hand-offs of worker threads. It is the thread that
// first asks for the director, unless setEngineThread names another (a test that drives the
// engine from a thread of its own).
//
// Debug and sanitizer builds check it: ENGINE_ASSERT_ENGINE_THREAD logs the entry point and
// aborts when it runs on another thread. Release builds (NDEBUG) compile the check away.
namespace engine {

// The calling thread becomes the engine thread. Any thread.
void setEngineThread();
// Names the calling thread the engine thread unless one is named already. Any thread.
void claimEngineThread();
// Whether the calling thread is the engine thread (true while none is named). Any thread.
bool isEngineThread();
// Logs "<where> called off the engine thread" and aborts when the calling thread is not the
// engine thread; a first call while none is named claims the calling thread.
void checkEngineThread(const char* where);

}  // namespace engine

#ifdef NDEBUG
#define ENGINE_ASSERT_ENGINE_THREAD(where) ((void)0)
#else
#define ENGINE_ASSERT_ENGINE_THREAD(where) ::engine::checkEngineThread(where)
#endif
