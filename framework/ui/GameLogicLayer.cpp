/*
 * Sends progress reports to a web address and remembers which states have got through.
 * RecordGameState drops a state that is not above the highest one stored or on its way, builds the
 * signed request and queues a pending entry beside it. CallBackAsyncHttpRes takes the oldest
 * pending entry for each report answer and, if the transfer succeeded, raises the stored mark. The
 * queue and the answers must therefore stay in step.
 */
#include "framework/ui/GameLogicLayer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/ConfFile.h"

char GameLogicLayer::m_szLogHttpUrl[256] = "";

namespace {

const int kMsgRecordGameState = 241;
const int kMsgRecordGameState2 = 242;
const int kRequestSize = 156;
const int kLastMarkedLogType = 1999;
const int kAnswerStates = 8;

}  // namespace

GameLogicLayer::GameLogicLayer() : ZorvGameLayer(nullptr) {
    if (m_szLogHttpUrl[0] == '\0') {
        char section[32];
        GetConfValue(section, "use_section", "agent.txt", "agent_info", "release", sizeof section);
        GetConfValue(m_szLogHttpUrl, "http_url", "server.conf", section, "", sizeof m_szLogHttpUrl);
    }
    ZorvWebClient::shareWebClient()->AddUrlUseHex(m_szLogHttpUrl);
}

GameLogicLayer* GameLogicLayer::shareGameLogicLayer() {
    static GameLogicLayer* layer = new GameLogicLayer();
    return layer;
}

// Counting reports still on their way stops a repeat before the answer arrives: with 2 stored and
// 3 pending the result is 3, so state 3 is refused and 4 is sent.
int GameLogicLayer::HighestState(const std::string& key) const {
    int highest = engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 0);
    for (const PendingReport& report : m_vcPendingReport) {
        if (report.strKey == key && report.iState > highest) highest = report.iState;
    }
    return highest;
}

bool GameLogicLayer::RecordGameState(int logType, int state, int subGameId) {
    // Without a game scene the report is counted under user 0.
    int userId = GameSceneBase::m_pGameScene ? GameSceneBase::m_pGameScene->m_stUserLoginData.iUserID : 0;
    std::string key;
    if (logType <= kLastMarkedLogType) {
        char text[96];
        std::snprintf(text, sizeof text, "key_int_record%d_%d_%d", userId, subGameId, logType);
        key = text;
        int sent = HighestState(key);
        if (sent >= state) {
            engine::log("RoomListLayer::SendRecord iLogType[%d]iState[%d]SubGameID[%d] <= iLocalState[%d]", logType, state,
                        subGameId, sent);
            return false;
        }
    }
    if (!std::strstr(m_szLogHttpUrl, "http")) {
        engine::log("GameLogicLayer::RecordGameState iLogType[%d]: no web address, not sent", logType);
        return false;
    }
    char record[kRequestSize];
    // The three fields fill bytes 144 to 155, exactly what the 144-byte head leaves of the record.
    ByteWriter body(record, kRequestSize);
    body.WriteI32(144, state);
    body.WriteI32(148, logType);
    body.WriteI32(152, subGameId);
    int now = static_cast<int>(engine::clock().timeOfDay().seconds);
    if (!RoomListLayer::FillTXWebMsgHead(kMsgRecordGameState, now, record, kRequestSize)) {
        engine::log("GameLogicLayer::RecordGameState iLogType[%d]: the request head cannot be signed, not sent", logType);
        return false;
    }
    // Types above 1999 are queued too, with an empty key; without their entry the next answer
    // would be matched to the wrong report.
    m_vcPendingReport.push_back({key, state});
    ZorvWebClient::shareWebClient()->AsyncGetWebsiteContent(m_szLogHttpUrl, this, kMsgRecordGameState, record,
                                                            kRequestSize);
    return true;
}

void GameLogicLayer::CallBackAsyncHttpRes(char* data, int iLen, char*, int iMsgType, int iRt) {
    if (iMsgType != kMsgRecordGameState && iMsgType != kMsgRecordGameState2) return;
    if (iMsgType == kMsgRecordGameState && !m_vcPendingReport.empty()) {
        PendingReport report = m_vcPendingReport.front();
        // Removed on failure as well, which keeps the queue in step and lets HighestState fall
        // back so that the same state can be sent again.
        m_vcPendingReport.pop_front();
        if (iRt != 0) {
            engine::log("GameLogicLayer::CallBackAsyncHttpRes report failed rt[%d], state[%d] not stored", iRt,
                        report.iState);
        } else if (!report.strKey.empty()) {
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            // The transfer result alone decides this; the rt inside the answer is read later and
            // does not affect the mark.
            if (settings->getIntegerForKey(report.strKey.c_str(), 0) < report.iState) {
                settings->setIntegerForKey(report.strKey.c_str(), report.iState);
                settings->flush();
            }
        }
    }
    if (iRt != 0 || !data || iLen < 4) return;
    ByteReader answer(data, iLen);
    int rt = answer.ReadI32(0);
    engine::log("GameLogicLayer::CallBackAsyncHttpRes rt[%d]", rt);
    if (rt != 0) return;
    // Stops at the end of a short answer: 16 bytes hold rt and three states, so three are logged.
    for (int i = 0; i < kAnswerStates && answer.Has(4 + 4 * i, 4); ++i) {
        engine::log("NowState[%d] = [%d]", i, answer.ReadI32(4 + 4 * i));
    }
}
