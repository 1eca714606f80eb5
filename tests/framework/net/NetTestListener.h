#pragma once
// A listener that records what a TcpClientSock reports, and a poll loop for the tests of
// this folder.
#include "framework/net/INetLogic.h"
#include "framework/net/TcpClientSock.h"

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct RecordingListener : INetLogic {
    std::vector<std::string> messages;
    std::vector<int> messageSockets;
    std::vector<std::pair<int, int>> drops;  // (socket index, reason)
    int answer = 1;                          // returned from CallbackTCPReadData
    std::function<void()> onMessage;         // runs inside CallbackTCPReadData
    std::function<void()> onDrop;            // runs inside CallbackDelSocketNode

    void CallbackDelSocketNode(int socketIndex, int reason) override {
        drops.emplace_back(socketIndex, reason);
        if (onDrop) onDrop();
    }
    int CallbackTCPReadData(int socketIndex, char* message, int length) override {
        messages.emplace_back(message, static_cast<size_t>(length));
        messageSockets.push_back(socketIndex);
        if (onMessage) onMessage();
        return answer;
    }
};

// Polls `sock` until `done` holds or 3 s of real time have passed; returns `done()`.
inline bool PollUntil(TcpClientSock* sock, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done() && std::chrono::steady_clock::now() < deadline) sock->ReadSocketNodeData();
    return done();
}

// Polls a few times: enough to take in what the peer has just sent (up to two receives).
inline void PollBriefly(TcpClientSock* sock) {
    for (int i = 0; i < 3; ++i) sock->ReadSocketNodeData();
}
