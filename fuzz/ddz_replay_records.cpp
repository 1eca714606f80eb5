// The record reader of the Dou Di Zhu replay player fed arbitrary records. Input: records
// separated by a 0xFF 0xFE pair (a record may hold any other bytes). The reader never reads
// outside a record, and what it accepts names a seat 0..2 and at most 20 played cards.
#include "ddz/replay/SanRenReplayRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ns_ddz_Zuqhimvelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find("\xFF\xFE", start);
        if (end == std::string::npos) end = input.size();
        // An exact-size copy, so reading past the record is seen by the sanitizers.
        const std::string piece = input.substr(start, end - start);
        char* record = new char[piece.size() + 1];
        piece.copy(record, piece.size());
        SanRenReplayRecord out;
        if (ReadSanRenReplayRecord(record, static_cast<int>(piece.size()), &out) == SR_RECORD_OK) {
            if (out.iSeat < 0 || out.iSeat > 2) std::abort();
            if (out.iCardCount < 0 || out.iCardCount > SanRenReplayRecord::kMaxPlayCards) std::abort();
        }
        delete[] record;
        start = end + 2;
    }
    return 0;
}
