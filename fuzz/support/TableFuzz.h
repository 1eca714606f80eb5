#pragma once
// What the table games' fuzz targets share: the round trip of one table-message record, a
// running scene for a table view, and the feeding of a chunked input to a view as table
// messages. Header only; the records' ParseTableMsg / BuildTableMsg are found in their own
// namespace.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"
#include "framework/net/GameMsgHead.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Parses the input as a message of Rec (its id written into the head). A message that parses
// must build again, and the built bytes must parse back to themselves; the input is read from
// a copy of exactly its size, so any overread is caught.
template <class Rec>
void CheckRoundTrip(const uint8_t* data, size_t size) {
    std::vector<char> msg(data, data + size);
    if (msg.size() >= 6) {
        msg[4] = static_cast<char>(Rec::kMsgId & 0xFF);
        msg[5] = static_cast<char>(Rec::kMsgId >> 8);
    }
    Rec rec;
    if (!ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &rec)) return;
    const std::string built = BuildTableMsg(rec);
    if (built.empty()) std::abort();
    Rec again;
    if (!ParseTableMsg(built.data(), static_cast<int>(built.size()), &again)) std::abort();
    if (BuildTableMsg(again) != built) std::abort();
}

// A running scene for table views, made once per process: a scratch writable folder named
// after `name`, the shipped assets (the target runs from the project root).
inline engine::Scene* TableFuzzScene(const char* name) {
    static engine::Scene* scene = nullptr;
    if (scene) return scene;
    std::string dir = std::string("/tmp/fuzz_") + name + ".XXXXXX";
    const char* writable = mkdtemp(&dir[0]);
    engine::FileUtils::getInstance()->setWritablePath(std::string(writable ? writable : "/tmp") + "/");
    engine::FileUtils::getInstance()->setResourceRoot("assets");
    scene = engine::Scene::create();
    scene->retain();
    engine::Director::instance().runWithScene(scene);
    engine::stepFrames(1);
    return scene;
}

// Cuts the input into chunks and hands each to `deliver(id, message, length)` as a table
// message (its 12-byte head followed by the body, in a buffer of exactly its length):
//   byte   the message id, as an index into `ids` (modulo `idCount`)
//   u16le  the body length (cut to `maxBody` and to the bytes left)
//   bytes  the body
//   byte   frames to run afterwards (modulo 16; at most `maxFrames` frames in all per input)
template <class Deliver>
void FeedTableMessages(const uint8_t* data, size_t size, const unsigned short* ids, int idCount, int maxBody, Deliver deliver,
                       int maxFrames = 1 << 30) {
    size_t at = 0;
    int framesLeft = maxFrames;
    while (at + 3 <= size) {
        const unsigned short id = ids[data[at] % idCount];
        int body = data[at + 1] | (data[at + 2] << 8);
        at += 3;
        if (body > maxBody) body = maxBody;
        if (static_cast<size_t>(body) > size - at) body = static_cast<int>(size - at);
        std::vector<char> message(static_cast<size_t>(GAME_MSG_HEAD_LEN + body), 0);
        message[0] = GAME_MSG_HEAD_TAG;
        message[GAME_MSG_ID_OFFSET] = static_cast<char>(id & 0xFF);
        message[GAME_MSG_ID_OFFSET + 1] = static_cast<char>(id >> 8);
        for (int i = 0; i < body; ++i) message[static_cast<size_t>(GAME_MSG_HEAD_LEN + i)] = static_cast<char>(data[at + i]);
        at += static_cast<size_t>(body);
        deliver(id, message.data(), static_cast<int>(message.size()));
        if (at < size) {
            const int frames = std::min(data[at++] % 16, framesLeft);
            framesLeft -= frames;
            engine::stepFrames(frames);
        }
    }
}
