/*
 * Judges from a configuration section and the settings store whether an issue may pop up, and
 * records that it did. JudgeQuamPopRule fills the caller's rule with the values and runs the
 * checks on them; MarkQuamPopShown later writes the id or time that the next judgement compares
 * against. Both must therefore be given the same pair of keys.
 */
#include "lobby_social/activities/QuamPopRule.h"

#include <climits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "framework/store/ConfFile.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby_social/activities/ActConfText.h"
#include "widgets/QuamComMethod.h"

namespace {

int TimeOf(const std::string& text) {
    long seconds = QuamComMethod::ChangeTimeStr(text.c_str());
    // Times are kept as int, so a later second is capped at INT_MAX instead of wrapping in the
    // cast.
    return seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}

}  // namespace

std::string QuamBullFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + "quam_bull.conf"; }

bool JudgeQuamPopRule(const std::string& path, const char* section, const char* idKey, const char* tmKey,
                      bool allRules, QuamPopRule* rule) {
    *rule = QuamPopRule();
    // The cache goes before the first read, so a file replaced since the last judgement is read
    // anew.
    ClearConfInfo(path.c_str());
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const bool exists = fu->isFileExist(path);
    if (!exists) {
        engine::log("IfShowPopActLayer access([%s],0) = [%d]", path.c_str(), -1);
        return false;
    }
    rule->bFileFound = true;
    const char* file = path.c_str();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    rule->iLeastVer = ReadConfInt("least_ver", file, section, 0);
    rule->iPopID = ReadConfInt("pop_id", file, section, 0);
    rule->iOpenEveryDay = ReadConfInt("open_everyday", file, section, 0);
    rule->iLastPopID = settings->getIntegerForKey(idKey, 0);
    std::string start = ReadConfText("start_time", file, section);
    std::string end = ReadConfText("end_time", file, section);
    // If one of the two is missing, both stay 0. The end-time check below then finds 0 < now, so
    // the issue counts as over and its id is stored.
    if (!start.empty() && !end.empty()) {
        rule->iStartTime = TimeOf(start);
        rule->iEndTime = TimeOf(end);
    }

    bool yes = true;
    // Returns whether the caller must stop. With allRules false the first no ends the function;
    // with true it only clears `yes`, and the remaining checks still run and log.
    auto no = [&](const char* why) {
        engine::log("QuamPopRule [%s]: no, %s", section, why);
        yes = false;
        return !allRules;
    };
    const long now = ActNowSeconds();
    if (rule->iLeastVer > QuamLogicLayer::m_LobbyInfo.iClientVersion) {
        if (no("client version below least_ver")) return false;
    }
    // A missing pop_id reads as 0 and is refused even with an empty store, since 0 <= 0. With 7
    // stored, 7 is refused and 8 passes.
    if (rule->iPopID <= rule->iLastPopID) {
        if (no("pop_id already popped")) return false;
    }
    // Both ends belong to the period: now equal to the end time or to the start time passes.
    if (rule->iEndTime < now) {
        settings->setIntegerForKey(idKey, rule->iPopID);
        settings->setIntegerForKey(tmKey, 0);
        settings->flush();
        if (no("end time passed")) return false;
    } else if (now < rule->iStartTime) {
        if (no("start time not reached")) return false;
    }
    if (rule->iOpenEveryDay > 0 && QuamComMethod::IsSameDay(settings->getIntegerForKey(tmKey, 0), now)) {
        if (no("popped today already")) return false;
    }
    return yes;
}

void MarkQuamPopShown(const QuamPopRule& rule, const char* idKey, const char* tmKey) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A daily issue leaves the id alone, so the id check keeps passing on later days and only the
    // same-day check holds it back. Any other issue is stopped for good by its stored id.
    if (rule.iOpenEveryDay > 0) {
        settings->setIntegerForKey(tmKey, static_cast<int>(ActNowSeconds()));
    } else {
        settings->setIntegerForKey(idKey, rule.iPopID);
    }
    settings->flush();
}
