#include "framework/scene/RoomListLayer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/scene/GameSceneBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/DeployKeys.h"
#include "framework/store/DeviceService.h"
#include "framework/ui/LittleEndian.h"

namespace {

RoomListLayer* g_pRoomListLayer = nullptr;

const int kHeadSize = 144;
const int kScratchSize = 1024;
const int kSignTextSize = 18;


}  // namespace

RoomListLayer::~RoomListLayer() {
    if (g_pRoomListLayer == this) g_pRoomListLayer = nullptr;
}

RoomListLayer* RoomListLayer::shareRoomListLayer(RoomListLayer* layer) {
    if (layer) {
        g_pRoomListLayer = layer;
    } else if (!g_pRoomListLayer) {
        static RoomListLayer* plain = new RoomListLayer();
        g_pRoomListLayer = plain;
    }
    return g_pRoomListLayer;
}

bool RoomListLayer::FillTXWebMsgHead(int type, int time, char* record, int length) {
    if (!record || length < kHeadSize || length - 32 + kSignTextSize > kScratchSize) return false;
    char sign[kSignTextSize + 1];
    if (!DeployKeys::GetText("web_sign", "head_sign_text", sign, sizeof sign) ||
        std::strlen(sign) != static_cast<std::size_t>(kSignTextSize)) {
        return false;
    }
    OsApiCommon& device = DeviceService();
    const UserLoginData* login = GameSceneBase::m_pGameScene ? &GameSceneBase::m_pGameScene->m_stUserLoginData : nullptr;

    PutInt32LE(record, 32, type);
    PutInt32LE(record, 36, time);
    CopyBounded(record + 40, 40, device.GetMacAddr());
    PutInt32LE(record, 80, 1);
    PutInt32LE(record, 84, OsApiCommon::m_iAgentID);
    char version[32];
    device.GetSelfVersion(version, sizeof version);
    std::snprintf(record + 88, 16, "V%.2f", std::atof(version));
    if (login) {
        PutInt32LE(record, 104, login->iUserID);
        std::size_t n = strnlen(login->szUserString, sizeof login->szUserString);
        CopyBounded(record + 108, 32, login->szUserString, n);
        PutInt32LE(record, 140, login->iGameID);
    }

    char scratch[kScratchSize] = {0};
    std::memcpy(scratch, record + 32, static_cast<std::size_t>(length - 32));
    std::memcpy(scratch + length - 32, sign, kSignTextSize);
    char digest[33];
    MakeMD5(scratch, length - 32 + kSignTextSize, digest);
    std::memcpy(record, digest, 32);
    return true;
}
