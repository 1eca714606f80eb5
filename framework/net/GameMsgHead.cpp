/*
 * Puts the message id into a head and takes it out; both directions require all 12 bytes before
 * touching a field.
 */
#include "framework/net/GameMsgHead.h"

bool WriteGameMsgHead(ByteWriter& writer, unsigned short id) {
    if (writer.Size() < GAME_MSG_HEAD_LEN) {
        writer.Fail();
        return false;
    }
    writer.WriteU8(0, GAME_MSG_HEAD_TAG);
    writer.WriteU16(GAME_MSG_ID_OFFSET, id);
    return true;
}

unsigned short ReadGameMsgId(ByteReader& reader) {
    if (!reader.Has(0, GAME_MSG_HEAD_LEN)) {
        reader.Fail();
        return 0;
    }
    return reader.ReadU16(GAME_MSG_ID_OFFSET);
}
