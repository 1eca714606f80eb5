#pragma once
// The process-wide gateway to the web interface, in its least form: the build's game id for
// body signing, the list of addresses whose requests go hex-coded, the time-outs, and the
// asynchronous send of a byte record for a layer. Sending is not connected yet: a queued
// request is only logged, and no answer comes back. Engine thread only.
#include <string>
#include <vector>

class ZorvGameLayer;

class ZorvWebClient {
public:
    // The singleton, created on first use; it lives for the process.
    static ZorvWebClient* shareWebClient();

    // Queues `body` (`bodyLen` bytes; no body when 0 or less) for `url` on behalf of `layer`,
    // whose CallBackAsyncHttpRes will receive the answer with `msgType`. A URL without
    // "http" is ignored. Marks the layer as having web requests.
    void AsyncGetWebsiteContent(const char* url, ZorvGameLayer* layer, int msgType, const char* body, int bodyLen);
    // Forgets `layer` in every queued request and result (called by its destructor).
    void AsyncZorvGameLayerDestory(ZorvGameLayer* layer);
    // Adds `url` to the hex-coded list unless it is there (exact comparison).
    void AddUrlUseHex(const std::string& url);
    bool IsUrlUseHex(const std::string& url) const;

    int iGameID;          // game id for body signing: "game_id" of "agent.txt" [agent_info], 0 when absent
    int m_iBlockTimeOut;  // seconds given to new blocking clients
    int m_iAsyncTimeOut;  // seconds given to new asynchronous clients

private:
    ZorvWebClient();
    std::vector<std::string> m_vcHexUrl;
};
