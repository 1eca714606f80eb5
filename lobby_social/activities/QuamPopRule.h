#pragma once
// The rules by which the bulletin window and the pop-up activity decide to pop up by
// themselves, both read from one section of "quam_bull.conf" in the writable folder:
//   1. the file exists;
//   2. "least_ver" is not above the client version number (version x 100);
//   3. "pop_id" is above the last popped id (settings-store int `idKey`);
//   4. with both "start_time" and "end_time" given, now lies inside them; with either missing
//      both count as 0. An end time already passed marks the issue as popped (id stored, the
//      daily time `tmKey` set to 0) so that it never pops up later;
//   5. with "open_everyday" above 0, the last pop-up (settings-store int `tmKey`) was not on
//      today's local date.
// Engine thread only.
#include <string>

struct QuamPopRule {
    int iLeastVer = 0;
    int iPopID = 0;
    int iStartTime = 0;
    int iEndTime = 0;
    int iOpenEveryDay = 0;
    int iLastPopID = 0;  // from the settings store
    bool bFileFound = false;
};

// The section's values (the configuration cache of `path` dropped first) and the answer.
// `allRules` goes through every rule after a no (logging each), as the bulletins do; else the
// first no ends the decision. False (and bFileFound false) when the file is missing.
bool JudgeQuamPopRule(const std::string& path, const char* section, const char* idKey, const char* tmKey,
                      bool allRules, QuamPopRule* rule);

// Records a pop-up shown now: the time under `tmKey` for an every-day issue, else the pop id
// under `idKey`; flushed.
void MarkQuamPopShown(const QuamPopRule& rule, const char* idKey, const char* tmKey);

// The full path of "quam_bull.conf".
std::string QuamBullFilePath();
