#include "framework/scene/CodeVersion.h"

const char g_szCodeVersion[] = "V1.0.0";
