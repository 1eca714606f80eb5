#include "framework/store/DeployKeys.h"

#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "framework/store/BoundedCopy.h"
#include "platform/GCloudVoice.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char* const DeployKeys::kFileName = "deploy_keys.conf";

namespace {
const char kAesSection[] = "local_aes";
const char kImageSection[] = "image_scramble";
const char kWebSignSection[] = "web_sign";
const char kHttpDnsSection[] = "http_dns";
}  // namespace

bool DeployKeys::GetText(const char* section, const char* key, char* out, int outSize) {
    std::string value;
    int code = LookupConfValue(&value, key, kFileName, section);
    if (code != CONF_OK) {
        CopyBounded(out, outSize, "");
        engine::log("DeployKeys: key [%s] of section [%s] missing (code %d)", key ? key : "",
                    section ? section : "", code);
        return false;
    }
    if (!CopyBounded(out, outSize, value)) {
        CopyBounded(out, outSize, "");
        engine::log("DeployKeys: key [%s] of section [%s] is too long", key ? key : "", section ? section : "");
        return false;
    }
    return true;
}

bool DeployKeys::GetByte(const char* section, const char* key, unsigned char* out) {
    char text[16];
    if (!GetText(section, key, text, sizeof text)) return false;
    char* end = nullptr;
    long n = std::strtol(text, &end, 0);
    if (end == text || *end != '\0' || n < 0 || n > 255) {
        engine::log("DeployKeys: key [%s] of section [%s] is not a byte value", key ? key : "",
                    section ? section : "");
        return false;
    }
    if (out) *out = static_cast<unsigned char>(n);
    return true;
}

bool DeployKeys::GetLocalAesKeyText(char* out, int outSize) { return GetText(kAesSection, "key_text", out, outSize); }

bool DeployKeys::GetLocalAesFillByte(unsigned char* out) { return GetByte(kAesSection, "fill_byte", out); }

bool DeployKeys::GetImageMask(int version, unsigned char* out) {
    if (version == 2000) return GetByte(kImageSection, "mask_2000", out);
    if (version == 2001) return GetByte(kImageSection, "mask_2001", out);
    return false;
}

bool DeployKeys::GetFixedText(const char* section, const char* key, int length, char* out, int outSize) {
    if (!GetText(section, key, out, outSize)) return false;
    if (static_cast<int>(std::strlen(out)) != length) {
        CopyBounded(out, outSize, "");
        engine::log("DeployKeys: key [%s] of section [%s] must have %d characters", key, section, length);
        return false;
    }
    return true;
}

bool DeployKeys::GetWebBodySignString(char* out, int outSize) {
    return GetFixedText(kWebSignSection, "body_sign", 16, out, outSize);
}

bool DeployKeys::GetHttpDnsDesKey(char* out, int outSize) { return GetFixedText(kHttpDnsSection, "des_key", 8, out, outSize); }

bool DeployKeys::GetWebHeadSignText(char* out, int outSize) {
    return GetFixedText(kWebSignSection, "head_sign_text", 18, out, outSize);
}

void DeployKeys::LoadVoiceAppInfo() {
    char text[128];
    if (g_strVoiceGameID.empty() && GetText("voice_sdk", "game_id", text, static_cast<int>(sizeof text))) {
        g_strVoiceGameID = text;
    }
    if (g_strAppKey.empty() && GetText("voice_sdk", "app_key", text, static_cast<int>(sizeof text))) {
        g_strAppKey = text;
    }
}
