#pragma once
// What the web client hands an asynchronous answer to (the base layer implements it). The web
// client holds its listeners weakly: a listener destroyed before its answer arrives gets none.
// Engine thread only.
#include "framework/net/EngineThreadQueue.h"

class IWebAnswerListener : public EngineTarget {
public:
    virtual ~IWebAnswerListener() = default;

    // Answer of an asynchronous web request of this listener; the buffers belong to the web
    // client and are freed when the call returns.
    virtual void CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) {
        (void)data, (void)iLen, (void)url, (void)iMsgType, (void)iRt;
    }

    // Set by the web client when this listener queues its first request.
    bool m_bUseWebClient = false;
};
