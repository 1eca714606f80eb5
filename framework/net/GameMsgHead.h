#pragma once
// The 12-byte head of every game message (inside the 4-byte TCP frame of TcpFrameParser.h):
//   +0  byte  3
//   +1  3 bytes 0
//   +4  u16   message id, little-endian (the frame length is big-endian)
//   +6  6 bytes 0
//   +12 ...   body
// Ids 0xFFxx are the framework's, 0xA0xx the table games' (one id can mean different things
// in different games). Messages are built with ByteWriter and read with ByteReader.
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"

enum {
    GAME_MSG_HEAD_LEN = 12,
    GAME_MSG_HEAD_TAG = 3,
    GAME_MSG_ID_OFFSET = 4,
};

// Writes the head (tag and id) into a zero-filled writer; false when it holds fewer than 12 bytes.
bool WriteGameMsgHead(ByteWriter& writer, unsigned short id);
// The id of the message in `reader`; 0 and the reader failed when it holds fewer than 12 bytes.
unsigned short ReadGameMsgId(ByteReader& reader);
