#pragma once
// The frame around every game-server message and the parser that cuts a received byte
// stream into messages.
//
// Frame (both directions):
//   +0  byte   3
//   +1  byte   0
//   +2  u16    total frame length, big-endian, these 4 bytes included
//   +4  ...    the message, length - 4 bytes
//
// The parser judges a frame only on bytes that have arrived: fewer than 4 bytes of a head
// stay pending. A head whose first byte is not 3 or whose length is 4 or less is broken.
// Frames of up to 2R bytes (R the receive size, the most bytes one receive brings; head
// included) are received whatever pieces they arrive in; a head announcing a longer frame
// is refused as soon as it is in, before the body arrives, since no such frame could ever be
// held. Whether a message fits what its consumer keeps is the consumer's judgement.
//
// Buffer: one area of (2R - 1) + R bytes (at least 3 + R). The incomplete frame kept from
// earlier receives (at most 2R - 1 bytes) sits at its start and the next receive writes right behind it, so
// received bytes are parsed in place and only the incomplete tail is ever moved.
//
// Not thread safe: one owner (the engine thread) drives it.
#include <memory>

enum {
    TCP_FRAME_HEAD_LEN = 4,
    TCP_FRAME_TAG = 3,
};

class TcpFrameParser {
public:
    enum ParseResult {
        PARSE_OK,        // every complete frame delivered; the rest is pending
        PARSE_STOPPED,   // the handler asked to stop
        PARSE_BAD_HEAD,  // first byte not 3, or length of 4 or less
        PARSE_TOO_LONG,  // the frame is longer than MaxFrameLength()
    };
    // Takes one complete message; `message` is valid during the call. Returning false stops
    // the parse at once: the parser then touches nothing of itself again in that call, so
    // the handler may Reset() or destroy it. After a stop, Reset() before parsing again.
    typedef bool (*MessageHandler)(void* context, char* message, int length);

    explicit TcpFrameParser(int receiveSize);
    ~TcpFrameParser();
    TcpFrameParser(const TcpFrameParser&) = delete;
    TcpFrameParser& operator=(const TcpFrameParser&) = delete;

    // R: the most bytes one receive may bring.
    int ReceiveSize() const { return m_iReceiveSize; }
    // 2R: the longest frame received, its 4-byte head included.
    int MaxFrameLength() const { return 2 * m_iReceiveSize; }
    // Where the next receive writes (room for ReceiveSize() bytes).
    char* ReceiveArea() { return m_pBuff.get() + m_iPendingLen; }
    // Parses `length` (at most ReceiveSize()) new bytes written into ReceiveArea().
    ParseResult Parse(int length, MessageHandler handler, void* context);
    // Copies `length` bytes in and parses them, ReceiveSize() bytes at a time.
    ParseResult Feed(const char* data, int length, MessageHandler handler, void* context);
    // Forgets the pending bytes (a new connection starts a new stream).
    void Reset() { m_iPendingLen = 0; }
    int PendingLength() const { return m_iPendingLen; }
    // The tag and length of the head that broke the last parse (for the log).
    int BadTag() const { return m_iBadTag; }
    int BadLength() const { return m_iBadLength; }

    // Writes the 4-byte head of a frame carrying `messageLength` bytes (at most 65531).
    static void WriteHead(char* out, int messageLength);

private:
    ParseResult Broken(ParseResult why, const unsigned char* head, int frameLength);

    int m_iReceiveSize;
    std::unique_ptr<char[]> m_pBuff;
    int m_iPendingLen;
    int m_iBadTag;
    int m_iBadLength;
};
