#include "framework/store/ZorvFileTools.h"

#include "engine/FileUtils.h"
#include "framework/store/BaseGlobal.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char kHexTag[] = "HEXMODE|";
const std::size_t kHexTagLength = sizeof kHexTag - 1;
const char kBom[] = "\xEF\xBB\xBF";

// A regular file only: a pipe in place of a settings file must not hold start-up.
bool ReadFileDirectly(const std::string& path, std::string* out) { return engine::FileUtils::readFile(path, out); }

}  // namespace

std::string TrimSpaces(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

std::string ZorvFileTools::ResolvePackagePath(const std::string& name) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (name.empty() || engine::FileUtils::isAbsolutePath(name)) return name;
    std::string written = fu->getWritablePath() + name;
    if (fu->getFileSize(written) >= 0) return written;
    return fu->fullPathForFilename(name);
}

bool ZorvFileTools::UnwrapHexMode(std::string* text) {
    if (text->size() < kHexTagLength || text->compare(0, kHexTagLength, kHexTag) != 0) return false;
    std::size_t digits = text->size() - kHexTagLength;
    std::vector<char> bytes(digits / 2 + 1);
    int written = 0;
    if (!HexStringToCharArray(text->data() + kHexTagLength, bytes.data(), &written, static_cast<int>(digits),
                              static_cast<int>(bytes.size())))
        return false;
    text->assign(bytes.data(), static_cast<std::size_t>(written));
    return true;
}

ZorvFileTools::ZorvFileTools(const char* path, bool external) {
    if (!path || !*path) return;
    std::string name(path);
    m_bOpen = external ? ReadFileDirectly(name, &m_strText)
                       : engine::FileUtils::getInstance()->getContents(ResolvePackagePath(name), &m_strText);
    if (m_bOpen) UnwrapHexMode(&m_strText);
}

ZorvFileTools ZorvFileTools::FromMemory(const void* data, std::size_t size) {
    ZorvFileTools reader;
    reader.m_bOpen = true;
    if (data && size > 0) reader.m_strText.assign(static_cast<const char*>(data), size);
    UnwrapHexMode(&reader.m_strText);
    return reader;
}

void ZorvFileTools::SetLineOptions(bool cutAtLineEnd, bool trimSpaces) {
    m_bCutAtLineEnd = cutAtLineEnd;
    m_bTrimSpaces = trimSpaces;
}

bool ZorvFileTools::GetLine(std::string& line) {
    const std::string& text = m_strText;
    while (m_iPos < text.size()) {
        std::size_t start = m_iPos;
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end == start) {  // an empty line: skip its line end
            ++m_iPos;
            continue;
        }
        std::size_t next = end;
        if (next < text.size()) next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
        m_iPos = next;
        line.assign(text, start, (m_bCutAtLineEnd ? end : next) - start);
        if (m_bFirstLine) {
            m_bFirstLine = false;
            if (line.size() > 3 && line.compare(0, 3, kBom) == 0) line.erase(0, 3);
        }
        if (m_bTrimSpaces) line = TrimSpaces(line);
        if (!line.empty()) return true;
    }
    return false;
}
