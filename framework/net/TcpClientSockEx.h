#pragma once
// Connect with a time-out: the connect runs on its own ServerConnectThread while the
// calling (engine) thread waits, so a server that does not answer costs the caller its
// time-out and no more.
//
// Time: the wait reads engine::clock() and naps 100 ms at a time through ZorvThread::Sleep.
// The product runs the system clock and real sleeps; tests install a stepped clock and a
// sleep function that moves it, so a time-out of seconds passes in a few real milliseconds.
class TcpClientSock;

class TcpClientSockEx {
public:
    // Connects `sock` to host:port (ConnectServer(host, port, 5, 5), so its proxy settings
    // apply) and waits until the connect returns or more than `timeoutSeconds` have passed.
    // Returns the connect's result (descriptor or -1). On a time-out returns -1 and puts a
    // fresh TcpClientSock into `sock`: same socket index and listener, TCP_SOCK_BUFF_SIZE
    // buffers, no proxy. The old object then belongs to the connect thread, which closes a
    // connection that still comes up (silently, 2 s later) and deletes it; the caller must
    // not keep any other pointer to it.
    static int ConnectServerWithTimeOut(TcpClientSock*& sock, const char* host, int port, int timeoutSeconds);
};
