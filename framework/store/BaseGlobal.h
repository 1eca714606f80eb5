#pragma once
// Free helpers used across the framework and the games.

// The wrapping millisecond clock: (seconds of the time of day modulo 1,000,000) x 1000 plus
// the milliseconds. It wraps every 1,000,000 seconds; callers compare differences. Read from
// the engine's clock, so tests step it.
unsigned GetTime();
