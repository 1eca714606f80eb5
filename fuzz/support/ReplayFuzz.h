#pragma once
// What the replay players' fuzz targets share: an input cut into the records of a fetched
// replay. Header only.
#include "lobby/replay/OneReplay.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Appends records to `replay` from the input, at most `maxRecords`:
//   byte   the record's length (cut to the bytes left)
//   bytes  the record (byte 0 its kind)
// Every fifth record is listed a byte shorter than it is, as a damaged length list would.
inline void FillReplayRecords(const uint8_t* data, size_t size, int maxRecords, OneReplay* replay) {
    size_t at = 0;
    while (at < size && static_cast<int>(replay->m_vcReplayMsg.size()) < maxRecords) {
        size_t length = data[at++];
        if (length > size - at) length = size - at;
        replay->m_vcReplayMsg.emplace_back(reinterpret_cast<const char*>(data + at), length);
        at += length;
        const int listed = static_cast<int>(length * 2) - (replay->m_vcReplayMsg.size() % 5 == 0 ? 2 : 0);
        replay->m_vcMsgLen.push_back(listed);
    }
}
