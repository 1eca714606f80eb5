#pragma once
// Small blocking-socket helpers on 127.0.0.1 shared by the scripted servers. Every wait has
// a real-time deadline: they guard a test against hanging, they never measure it.
#include <cstddef>
#include <string>

namespace loopback {

// How long the scripted servers wait for something that should come at once.
enum { WAIT_MS = 3000 };

// A listening socket on 127.0.0.1:port (0: an ephemeral port); -1 on failure.
int Listen(int port, int backlog, int* boundPort);
// A blocking connect to 127.0.0.1:port; -1 on failure.
int Connect(int port);
// Waits until the descriptor is readable; false on time-out.
bool WaitReadable(int descriptor, int timeoutMs);
// Sends every byte (no SIGPIPE); false when the peer is gone.
bool SendAll(int descriptor, const std::string& bytes);
// Appends what arrives within timeoutMs to `out`: > 0 bytes read, 0 the peer closed,
// -1 an error, -2 a time-out.
int ReadSome(int descriptor, std::string* out, int timeoutMs);
void Close(int& descriptor);
// The 4-byte head (3, 0, big-endian length) and `message`.
std::string Frame(const std::string& message);

}  // namespace loopback
