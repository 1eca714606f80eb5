#pragma once
// The two replay requests of the web interface and the readers of their answers.
//
// Replay fetch (web type 43): 148 bytes, the signed head and the i32 replay code at 144. The
// answer (little-endian, offsets from its start; at most 10,240 bytes):
//   0    i32        rt (0 success)
//   4    i32        table id          (failure: the error code)
//   8    i32        game id           (failure: the server's text starts here)
//   12   i32        start time, seconds since 1970
//   16   i32 x 4    user ids
//   32   i32 x 4    per-seat scores
//   48   char[32]x4 nicknames (31 characters taken from each)
//   176  4 bytes    reserved
//   180  text       the records, each as hexadecimal text, separated by ","; the text ends at
//                   the first 0 byte or the end of the answer
// Replay check (web type 47): 148 bytes like the fetch; a successful answer holds at 4 the
// i32 1 when the replay exists.
//
// The readers take the bytes actually received and never read past them. Reentrant.
#include <string>

struct OneReplay;

enum {
    QUAM_REPLAY_REQ_SIZE = 148,
    QUAM_REPLAY_ANSWER_SIZE = 10240,
    QUAM_REPLAY_HEAD_SIZE = 180,  // a successful fetch answer is at least this long
};

// A successful fetch answer into `out`: the header fields (not the replay code, which the
// caller knows) and one byte string per record piece. Empty pieces are skipped; a piece of odd
// length or with a character other than a hexadecimal digit is dropped with a log line; the
// length list takes each kept piece's text length (twice its bytes). False, `out` unchanged,
// for a failure answer or a success shorter than the 180-byte header.
bool ReadReplayDataRes(const char* data, int length, OneReplay* out);

// The error code (at 4) and the server's text (from 8, up to its first 0 byte or the end of
// the answer, cut to `textSize` - 1 bytes at a whole UTF-8 character and terminated) of a
// failure answer. False when the answer is not a failure holding its code.
bool ReadReplayFailRes(const char* data, int length, int* code, char* text, int textSize);

// A successful check answer: `exists` is whether the i32 at 4 is 1. False for a failure
// answer or one too short to hold that field.
bool ReadReplayExistsRes(const char* data, int length, bool* exists);
