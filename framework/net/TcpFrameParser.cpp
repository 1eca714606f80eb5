/*
 * Cuts a received byte stream into length-prefixed messages and hands each to a handler. New bytes
 * enter behind the pending tail, written there by the caller before Parse or copied in by Feed.
 * Parse walks the frames in place and moves the incomplete rest to the front.
 */
#include "framework/net/TcpFrameParser.h"

#include <cstring>

namespace {

// The most bytes kept pending: the longest incomplete frame, or an incomplete head.
size_t MostPending(int receiveSize) {
    // For a receive size of 4096 this is 8191, one byte short of the longest frame. For 1 it would
    // be 1, so the 3 bytes of an incomplete head decide.
    const size_t tail = 2 * static_cast<size_t>(receiveSize) - 1;
    return tail > TCP_FRAME_HEAD_LEN - 1 ? tail : TCP_FRAME_HEAD_LEN - 1;
}

}  // namespace

TcpFrameParser::TcpFrameParser(int receiveSize)
    : m_iReceiveSize(receiveSize > 0 ? receiveSize : 1),
      m_pBuff(std::make_unique<char[]>(MostPending(m_iReceiveSize) + static_cast<size_t>(m_iReceiveSize))),
      m_iPendingLen(0),
      m_iBadTag(0),
      m_iBadLength(0) {}

TcpFrameParser::~TcpFrameParser() = default;

TcpFrameParser::ParseResult TcpFrameParser::Parse(int length, MessageHandler handler, void* context) {
    if (length <= 0) return PARSE_OK;
    if (length > m_iReceiveSize) length = m_iReceiveSize;

    char* frame = m_pBuff.get();
    int left = m_iPendingLen + length;
    while (left >= TCP_FRAME_HEAD_LEN) {
        const unsigned char* head = reinterpret_cast<const unsigned char*>(frame);
        // The high byte comes first: 1 and 2 give 256 + 2 = 258. The unsigned pointer keeps bytes
        // above 127 from turning negative.
        int frameLength = (head[2] << 8) | head[3];
        if (head[0] != TCP_FRAME_TAG || frameLength <= TCP_FRAME_HEAD_LEN) {
            return Broken(PARSE_BAD_HEAD, head, frameLength);
        }
        if (frameLength > MaxFrameLength()) {
            return Broken(PARSE_TOO_LONG, head, frameLength);
        }
        if (frameLength > left) break;
        // After false the parser may be gone, so m_iPendingLen is not updated either.
        if (!handler(context, frame + TCP_FRAME_HEAD_LEN, frameLength - TCP_FRAME_HEAD_LEN)) {
            return PARSE_STOPPED;
        }
        frame += frameLength;
        left -= frameLength;
    }
    // The tail is an incomplete head or shorter than its frame: it fits in front of the next
    // receive.
    if (left > 0 && frame != m_pBuff.get()) std::memmove(m_pBuff.get(), frame, static_cast<size_t>(left));
    m_iPendingLen = left;
    return PARSE_OK;
}

TcpFrameParser::ParseResult TcpFrameParser::Feed(const char* data, int length, MessageHandler handler,
                                                 void* context) {
    // Each piece is parsed before the next is copied, which makes room again in the receive area.
    while (length > 0) {
        int piece = length < m_iReceiveSize ? length : m_iReceiveSize;
        std::memcpy(ReceiveArea(), data, static_cast<size_t>(piece));
        ParseResult result = Parse(piece, handler, context);
        if (result != PARSE_OK) return result;
        data += piece;
        length -= piece;
    }
    return PARSE_OK;
}

TcpFrameParser::ParseResult TcpFrameParser::Broken(ParseResult why, const unsigned char* head, int frameLength) {
    m_iBadTag = head[0];
    m_iBadLength = frameLength;
    m_iPendingLen = 0;
    return why;
}

void TcpFrameParser::WriteHead(char* out, int messageLength) {
    int frameLength = messageLength + TCP_FRAME_HEAD_LEN;
    out[0] = TCP_FRAME_TAG;
    out[1] = 0;
    out[2] = static_cast<char>((frameLength >> 8) & 0xFF);
    out[3] = static_cast<char>(frameLength & 0xFF);
}
