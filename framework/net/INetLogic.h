#pragma once
// The listener of a game-server connection (TcpClientSock). Both calls come on the engine
// thread, from inside TcpClientSock's poll, send and close operations.
//
// A listener may close the connection, reconnect it or delete the TcpClientSock from inside
// either call; the socket object notices and stops touching itself.
class INetLogic {
public:
    // The connection was closed with notification. reason 0: an error or a lost connection;
    // 1: a close made by the program.
    virtual void CallbackDelSocketNode(int socketIndex, int reason) = 0;
    // One complete message: the frame's bytes after its 4-byte head. `message` points into
    // the socket's receive buffer and is valid only during the call. Returning 0 makes the
    // socket drop the connection (reason 0).
    virtual int CallbackTCPReadData(int socketIndex, char* message, int length) = 0;

protected:
    ~INetLogic() = default;
};
