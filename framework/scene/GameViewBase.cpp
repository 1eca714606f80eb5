#include "framework/scene/GameViewBase.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/FileUtils.h"
#include "framework/scene/UserLoginData.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/SoundManage.h"

GameGlobalInfo GameViewBase::m_GlobalInfo;

namespace {

bool g_bViewExist = false;

const int kSettingLineSize = 128;  // at most 127 characters a line
const int kSettingLines = 8;

// The length of the text in a fixed field of `size` bytes, terminated or not.
std::size_t FieldLength(const char* field, std::size_t size) {
    const void* end = std::memchr(field, '\0', size);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : size;
}

// Copies a text field of a record into a text field of m_GlobalInfo, cut to fit.
template <std::size_t N, std::size_t M>
void CopyField(char (&out)[N], const char (&field)[M]) {
    CopyBounded(out, static_cast<int>(N), field, FieldLength(field, M));
}

}  // namespace

GameViewBase::GameViewBase(GameSceneBase* scene, ZorvLoadingBase* loading) : ZorvGameLayer(loading), m_pGameScene(scene) {
    if (m_GlobalInfo.iUserID == 0) m_GlobalInfo.iNoLoginMode = 1;
    ReadLocalSetting();
    SetViewExist(true);
}

GameViewBase::~GameViewBase() { SetViewExist(false); }

bool GameViewBase::IsViewExist() { return g_bViewExist; }

void GameViewBase::SetViewExist(bool exist) { g_bViewExist = exist; }

void GameViewBase::ReadLocalSetting() {
    GameGlobalInfo& g = m_GlobalInfo;
    int values[kSettingLines] = {50, 50, 1, 1, 1, 1, 1, 0};
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + "setting.conf";
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char line[kSettingLineSize];
        int n = 0;
        while (n < kSettingLines && std::fgets(line, sizeof line, f)) {
            if (std::strcmp(line, "\r\n") == 0 || std::strcmp(line, "\n") == 0) continue;
            values[n++] = std::atoi(line);
        }
        std::fclose(f);
        g.fMusicVolume = static_cast<float>(values[0]) / 100.0f;
        g.fSoundVolume = static_cast<float>(values[1]) / 100.0f;
    } else {
        if (!(g.fMusicVolume > 0.001f && g.fMusicVolume < 1.0f)) g.fMusicVolume = 0.5f;
        if (!(g.fSoundVolume > 0.001f && g.fSoundVolume < 1.0f)) g.fSoundVolume = 0.5f;
    }
    g.bMusicOpen = values[2] != 0;
    g.bSoundOpen = values[3] != 0;
    g.bSettingFlag = values[4] != 0;
    g.iCardCounterMode = values[5];
    g.iVoiceStyle = values[6];
    g.iNetTestTag = values[7];
    SoundManage::shareSoundManage()->SetAllAttribute(g.fMusicVolume, g.fSoundVolume, g.bMusicOpen != 0,
                                                     g.bSoundOpen != 0);
}

void GameViewBase::IniParaInfo(const UserLoginData* data) {
    GameGlobalInfo& g = m_GlobalInfo;
    std::memset(&g, 0, sizeof g);
    GetConfValue(g.szAgentSection, "use_section", "agent.txt", "agent_info", "release", sizeof g.szAgentSection);
    if (data) {
        g.iGameID = data->iGameID;
        g.iUserID = data->iUserID;
        g.iLoginMode = data->iLoginMode;
        g.iResultValueA = data->iResultValueA;
        // Values from outside: their sum wraps instead of overflowing.
        g.iLaunchSum = static_cast<int>(static_cast<uint32_t>(data->iLaunchValueA) +
                                        static_cast<uint32_t>(data->iLaunchValueB));
        CopyField(g.szUserString, data->szUserString);
        CopyField(g.szUserInfo, data->szUserInfo);
    }
    g.iAllWinNum = ZorvLocalData::sharedLocalData()->getIntegerForKey("key_lobby_game_win_num", 0);
}

void GameViewBase::CallBackGameEnterBackGround() {
    SoundManage::shareSoundManage()->StopBackgroundMusic();
    SoundManage::shareSoundManage()->StopAllSound();
}

void GameViewBase::CallBackGameEnterForeGround() {}
