/*
 * Thin wrappers over IPv4 TCP sockets that hide partial sends and interrupted calls and report
 * failure through their return values. A descriptor from Listen or Connect belongs to the caller,
 * who gives it back through Close. ReadSome polls through WaitReadable before it receives, which
 * is how a blocking socket gets a time limit.
 */
#include "support/Loopback.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {
namespace {
sockaddr_in Address(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}
}  // namespace

int Listen(int port, int backlog, int* boundPort) {
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0) return -1;
    int on = 1;
    // Lets a fixed port be bound again while connections of an earlier run still linger in
    // TIME_WAIT.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = Address(port);
    socklen_t size = sizeof address;
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(descriptor, backlog) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(descriptor);
        return -1;
    }
    if (boundPort) *boundPort = ntohs(address.sin_port);
    return descriptor;
}

int Connect(int port) {
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0) return -1;
    sockaddr_in address = Address(port);
    if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        return -1;
    }
    int on = 1;
    // Sends small messages at once instead of letting Nagle's algorithm hold them back.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

bool WaitReadable(int descriptor, int timeoutMs) {
    pollfd p{descriptor, POLLIN, 0};
    int ready;
    do {
        // A signal restarts the wait with the full time-out. A hang-up or an error also counts as
        // ready, and the recv that follows reports it.
        ready = poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool SendAll(int descriptor, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes, so the loop goes on from the count already
        // sent.
        ssize_t sent = send(descriptor, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        done += static_cast<size_t>(sent);
    }
    return true;
}

int ReadSome(int descriptor, std::string* out, int timeoutMs) {
    if (descriptor < 0) return -1;
    if (!WaitReadable(descriptor, timeoutMs)) return -2;
    char buffer[16384];
    ssize_t received;
    do {
        // One call reads at most 16384 bytes, so callers that expect more must call again.
        received = recv(descriptor, buffer, sizeof buffer, 0);
    } while (received < 0 && errno == EINTR);
    if (received > 0) out->append(buffer, static_cast<size_t>(received));
    return received < 0 ? -1 : static_cast<int>(received);
}

void Close(int& descriptor) {
    if (descriptor >= 0) close(descriptor);
    // Resetting the caller's variable makes a second Close harmless; the system may already have
    // given the old number to another socket.
    descriptor = -1;
}

std::string Frame(const std::string& message) {
    // The length includes the head itself: a 12-byte message gives 03 00 00 10. Two bytes hold at
    // most 65535, so a message may have up to 65531 bytes.
    size_t length = message.size() + 4;
    std::string frame;
    frame.reserve(length);
    frame += '\x03';
    frame += '\x00';
    frame += static_cast<char>((length >> 8) & 0xFF);
    frame += static_cast<char>(length & 0xFF);
    return frame + message;
}

}  // namespace loopback
