#include "framework/platform/JniLogPreview.h"

#include <cstring>
#include <vector>

#include "framework/store/BaseGlobal.h"

std::string JniLogPreview(const char* text) {
    if (!text || !*text) return std::string();
    int characters = BaseGlobal::GetUTF8TextNum(text);
    int shown = characters / 2 < 4 ? characters / 2 : 4;
    std::size_t length = std::strlen(text);
    std::vector<char> prefix(length + 1);
    BaseGlobal::CutUTF8TextNum(text, prefix.data(), shown);
    return std::string(prefix.data()) + "...(" + std::to_string(length) + " bytes)";
}
