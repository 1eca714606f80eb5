#include "lobby/logic/LogicCrashReport.h"

void LogicCrashReport::initCrashReport() {}

void LogicCrashReport::SetUserID(int) {}
