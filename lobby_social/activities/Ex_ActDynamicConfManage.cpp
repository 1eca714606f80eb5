#include "lobby_social/activities/Ex_ActDynamicConfManage.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "lobby_social/activities/ActConfText.h"

namespace {

Ex_ActDynamicConfManage* g_pActDynManage = nullptr;

const char kInfoSection[] = "ACT_DYNAMIC_CONF_INFO";

int TimeOf(const std::string& text) {
    long seconds = ChangeTimeStr(text.c_str());
    if (seconds > INT_MAX) return INT_MAX;
    if (seconds < INT_MIN) return INT_MIN;
    return static_cast<int>(seconds);
}

// One record of `section` of `file`: the table of the activity keys with their defaults.
ActDynamicData ReadRecord(const char* file, const char* section) {
    ActDynamicData data;
    std::memset(&data, 0, sizeof data);
    data.bGameBtnShow = ReadConfInt("if_game_activity_btn_show", file, section, 0) == 1;
    data.bGameTipsShow = ReadConfInt("if_game_activity_tips_show", file, section, 0) == 1;
    std::string image = ReadConfText("img_name", file, section);
    if (!image.empty()) {
        std::string path = engine::FileUtils::getInstance()->getWritablePath() + image;
        // A path that does not fit is no path: a cut one could name another file.
        if (!CopyUtf8Text(data.szImgPath, kActTextSize, path)) {
            engine::log("Ex_ActDynamicConfManage: picture path of [%s] is too long", section);
            data.szImgPath[0] = '\0';
        }
    }
    CopyUtf8Text(data.szNotActiveMsg, kActTextSize, ReadConfText("not_active_msg", file, section));
    data.iIfActive = ReadConfInt("if_active", file, section, 0);
    data.iActivityNext = ReadConfInt("activity_next", file, section, 0);
    data.iArgNum = ReadConfInt("act_arg_num", file, section, 0);
    const int args = data.iArgNum < kActArgMax ? data.iArgNum : kActArgMax;
    for (int n = 1; n <= args; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "act_arg_%d", n);
        CopyUtf8Text(data.szArg[n - 1], kActTextSize, ReadConfText(key, file, section));
    }
    CopyUtf8Text(data.szGameTipsMsg, kActTextSize, ReadConfText("game_activity_tips_msg", file, section));
    data.iStartTime = TimeOf(ReadConfText("start_time", file, section));
    data.iEndTime = TimeOf(ReadConfText("end_time", file, section));
    return data;
}

}  // namespace

Ex_ActDynamicConfManage* Ex_ActDynamicConfManage::sharedActDynManage() {
    if (!g_pActDynManage) g_pActDynManage = new Ex_ActDynamicConfManage();
    return g_pActDynManage;
}

void Ex_ActDynamicConfManage::DestroySharedActDynManage() {
    delete g_pActDynManage;
    g_pActDynManage = nullptr;
}

Ex_ActDynamicConfManage::Ex_ActDynamicConfManage() { setConfFileName(kConfFileName); }

Ex_ActDynamicConfManage::~Ex_ActDynamicConfManage() { clearConfLayers(); }

void Ex_ActDynamicConfManage::setConfFileName(const char* name) {
    m_strFilePath.clear();
    if (name && name[0]) m_strFilePath = engine::FileUtils::getInstance()->getWritablePath() + name;
}

namespace {

// The highest n of the file's "ACT_DYNAMIC_CONF_<n>" sections; 0 when it has none.
int HighestSectionNumber(const char* file) {
    int code = 0;
    const ConfFileInfo* info = GetConfFileInfo(file, &code);
    if (!info) return 0;
    static const std::string kPrefix = "ACT_DYNAMIC_CONF_";
    int highest = 0;
    for (const ConfSecInfo& section : info->vcSecInfo) {
        if (section.strSecName.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        const std::string number = section.strSecName.substr(kPrefix.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        const int n = ConfTextToInt(number);
        if (n > highest) highest = n;
    }
    return highest;
}

}  // namespace

void Ex_ActDynamicConfManage::ReadRecords() {
    m_vcActDynamicData.clear();
    const char* file = m_strFilePath.c_str();
    int count = ReadConfInt("conf_num", file, kInfoSection, 0);
    // Listed sections past the file's last one could only give records of defaults, which are
    // inactive and never shown: they are not made, so a count from outside cannot make the
    // reader build millions of records.
    const int highest = HighestSectionNumber(file);
    if (count > highest) {
        engine::log("Ex_ActDynamicConfManage: conf_num %d, last section %d", count, highest);
        count = highest;
    }
    for (int n = 1; n <= count; ++n) {
        char section[48];
        std::snprintf(section, sizeof section, "ACT_DYNAMIC_CONF_%d", n);
        readConf(file, section);
    }
}

void Ex_ActDynamicConfManage::readConf(const char* file, const char* section) {
    m_vcActDynamicData.push_back(ReadRecord(file, section));
}

bool Ex_ActDynamicConfManage::readConf(bool checkVersion) {
    if (m_strFilePath.empty()) return false;
    ClearConfInfo(m_strFilePath.c_str());
    std::string version = ReadConfText("conf_ver", m_strFilePath.c_str(), kInfoSection);
    if (version.empty()) version = "0";
    if (checkVersion && version == m_strConfVer) return false;
    m_strConfVer = version;
    clearConfLayers();
    ReadRecords();
    for (const ActDynamicData& data : m_vcActDynamicData) m_vcConf.push_back(new Ex_ActDynamicConf(m_pCallBack, data));
    engine::log("Ex_ActDynamicConfManage::readConf ver[%s] activities[%d]", m_strConfVer.c_str(),
                static_cast<int>(m_vcConf.size()));
    return !m_vcConf.empty();
}

bool Ex_ActDynamicConfManage::readConf(std::vector<Ex_ActDynamicConf*>& out) {
    if (m_strFilePath.empty()) return !out.empty();
    ClearConfInfo(m_strFilePath.c_str());
    ReadRecords();
    for (const ActDynamicData& data : m_vcActDynamicData) out.push_back(new Ex_ActDynamicConf(m_pCallBack, data));
    return !out.empty();
}

void Ex_ActDynamicConfManage::clearConfLayers() {
    std::vector<Ex_ActDynamicConf*> layers;
    layers.swap(m_vcConf);
    for (Ex_ActDynamicConf* layer : layers) layer->release();
}

Ex_ActDynamicConf* Ex_ActDynamicConfManage::TakeAt(std::size_t index) {
    Ex_ActDynamicConf* layer = m_vcConf[index];
    m_vcConf.erase(m_vcConf.begin() + static_cast<std::ptrdiff_t>(index));
    return layer;
}

Ex_ActDynamicConf* Ex_ActDynamicConfManage::popFront() { return m_vcConf.empty() ? nullptr : TakeAt(0); }

Ex_ActDynamicConf* Ex_ActDynamicConfManage::popBack() {
    return m_vcConf.empty() ? nullptr : TakeAt(m_vcConf.size() - 1);
}

Ex_ActDynamicConf* Ex_ActDynamicConfManage::popConfByIndex(int index) {
    if (index < 0 || index >= getConfNum()) return nullptr;
    return TakeAt(static_cast<std::size_t>(index));
}

Ex_ActDynamicConf* Ex_ActDynamicConfManage::getConfByIndex(int index) {
    if (index < 0 || index >= getConfNum()) return nullptr;
    return m_vcConf[static_cast<std::size_t>(index)];
}
