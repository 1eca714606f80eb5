/*
 * Turns an image path into a buffer of bytes that the caller owns. GetImageData picks the source
 * by the path's first character: the file-system route recognises a scrambled head while reading,
 * whereas bytes from the engine's file utilities arrive whole and go through CheckAndroidFile.
 * Both routes share ScrambledVersion and Unscramble, so they accept the same heads. When either
 * yields null, a copy of the placeholder takes its place.
 */
#include "framework/ui/ZorvEncImageLoader.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "framework/store/DeployKeys.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

const unsigned char ZorvEncImageLoader::kPlaceholderPng[ZorvEncImageLoader::kPlaceholderSize] = {
    // signature
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a,
    // IHDR: 1 x 1, 8 bits, colour type 6 (RGBA)
    0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
    0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89,
    // pHYs: 2835 x 2835 pixels a metre
    0x00, 0x00, 0x00, 0x09, 0x70, 0x48, 0x59, 0x73, 0x00, 0x00, 0x0b, 0x13, 0x00, 0x00, 0x0b, 0x13,
    0x01, 0x00, 0x9a, 0x9c, 0x18,
    // gAMA: 45455
    0x00, 0x00, 0x00, 0x04, 0x67, 0x41, 0x4d, 0x41, 0x00, 0x00, 0xb1, 0x8f, 0x0b, 0xfc, 0x61, 0x05,
    // cHRM: the sRGB white point and primaries
    0x00, 0x00, 0x00, 0x20, 0x63, 0x48, 0x52, 0x4d, 0x00, 0x00, 0x7a, 0x26, 0x00, 0x00, 0x80, 0x84,
    0x00, 0x00, 0xfa, 0x00, 0x00, 0x00, 0x80, 0xe8, 0x00, 0x00, 0x75, 0x30, 0x00, 0x00, 0xea, 0x60,
    0x00, 0x00, 0x3a, 0x98, 0x00, 0x00, 0x17, 0x70, 0x9c, 0xba, 0x51, 0x3c,
    // IDAT: zlib stream with one stored block of the row: filter 0, pixel ff ff ff 00
    0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x05, 0x00, 0xfa, 0xff, 0x00,
    0xff, 0xff, 0xff, 0x00, 0x08, 0xfc, 0x02, 0xfe, 0x54, 0x54, 0x9f, 0x9d,
    // IEND
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

namespace {

// The size tests against this are strict, so a payload has at least one byte.
const unsigned long kHeadSize = 12;
const unsigned long kScrambleStep = 1024;

// The version of a scrambled head (2000 or 2001), else 0.
int ScrambledVersion(const unsigned char* head) {
    if (std::memcmp(head, "vnds", 4) != 0) return 0;
    // Built byte by byte, the value doesn't depend on the host's byte order: d0 07 00 00 gives
    // 0x07d0 = 2000. The casts come before the shifts because a byte promoted to int could
    // overflow when shifted by 24.
    uint32_t raw = static_cast<uint32_t>(head[4]) | static_cast<uint32_t>(head[5]) << 8 |
                   static_cast<uint32_t>(head[6]) << 16 | static_cast<uint32_t>(head[7]) << 24;
    int32_t version = static_cast<int32_t>(raw);
    return version == 2000 || version == 2001 ? version : 0;
}

// Works in place. Without a mask for the version the payload stays as it was read, and the callers
// still return it.
void Unscramble(unsigned char* payload, unsigned long size, int version) {
    unsigned char mask = 0;
    if (!DeployKeys::GetImageMask(version, &mask)) {
        engine::log("ZorvEncImageLoader: no unscrambling mask for version %d", version);
        return;
    }
    // A payload of 3000 bytes has only the bytes at 0, 1024 and 2048 changed.
    for (unsigned long i = 0; i < size; i += kScrambleStep) payload[i] ^= mask;
}

unsigned char* Placeholder(unsigned long* size) {
    // A fresh copy, because the caller frees the result with delete[], which the static array must
    // never meet.
    unsigned char* copy = new unsigned char[ZorvEncImageLoader::kPlaceholderSize];
    std::memcpy(copy, ZorvEncImageLoader::kPlaceholderPng, ZorvEncImageLoader::kPlaceholderSize);
    *size = ZorvEncImageLoader::kPlaceholderSize;
    return copy;
}

// Shared failure exit of GetImageDataFromFile: it closes the file if one is open, so the caller
// can return its result directly.
unsigned char* ReadFailed(const char* path, std::FILE* fp, unsigned long* size) {
    if (fp) std::fclose(fp);
    *size = 0;
    if (engine::FileUtils::getInstance()->isPopupNotify()) {
        std::string text = std::string("Get data from file(") + (path ? path : "") + ") failed!";
        engine::messageBox(text.c_str(), "Notification");
    }
    return nullptr;
}

}  // namespace

unsigned char* ZorvEncImageLoader::GetImageData(const char* fullPath, unsigned long* size) {
    unsigned long dummy = 0;
    // Lets the code below write through size without testing it again.
    if (!size) size = &dummy;
    *size = 0;
    unsigned char* data = nullptr;
    if (fullPath && fullPath[0] == '/') {
        data = GetImageDataFromFile(fullPath, size);
    } else if (fullPath && *fullPath) {
        data = engine::FileUtils::getInstance()->getFileData(fullPath, size);
        // The buffer changes owner here: use only the returned pointer, since the old one may have
        // been freed.
        if (data) data = CheckAndroidFile(data, size);
    }
    return data ? data : Placeholder(size);
}

unsigned char* ZorvEncImageLoader::GetImageDataFromFile(const char* path, unsigned long* size) {
    unsigned long dummy = 0;
    if (!size) size = &dummy;
    *size = 0;
    if (!path || !*path) return ReadFailed(path, nullptr, size);
    std::FILE* fp = engine::FileUtils::openRegularFile(path);
    if (!fp || std::fseek(fp, 0, SEEK_END) != 0) return ReadFailed(path, fp, size);
    long length = std::ftell(fp);
    if (length < 0 || std::fseek(fp, 0, SEEK_SET) != 0) return ReadFailed(path, fp, size);
    unsigned long total = static_cast<unsigned long>(length);
    int version = 0;
    if (total > kHeadSize) {
        unsigned char head[kHeadSize];
        if (std::fread(head, 1, kHeadSize, fp) != kHeadSize) return ReadFailed(path, fp, size);
        version = ScrambledVersion(head);
        // With a scrambled head the file position stays at 12, where the payload starts; a plain
        // file is rewound so that its first 12 bytes are read again as image data.
        if (version != 0) {
            total -= kHeadSize;
        } else if (std::fseek(fp, 0, SEEK_SET) != 0) {
            return ReadFailed(path, fp, size);
        }
    }
    // An empty file still gets a non-null buffer, with *size 0, so GetImageData returns that and
    // not the placeholder.
    unsigned char* data = new unsigned char[total > 0 ? total : 1];
    *size = static_cast<unsigned long>(std::fread(data, 1, total, fp));
    std::fclose(fp);
    // Uses the count actually read, not total, so a short read never has bytes beyond it touched.
    if (version != 0) Unscramble(data, *size, version);
    return data;
}

unsigned char* ZorvEncImageLoader::CheckAndroidFile(unsigned char* data, unsigned long* size) {
    if (!data || !size || *size <= kHeadSize) return data;
    int version = ScrambledVersion(data);
    if (version == 0) return data;
    unsigned long payloadSize = *size - kHeadSize;
    unsigned char* payload = new unsigned char[payloadSize];
    // Copied rather than returned as data + 12, because delete[] needs the pointer that new[]
    // gave. A file of 1012 bytes becomes a payload of 1000.
    std::memcpy(payload, data + kHeadSize, payloadSize);
    delete[] data;
    *size = payloadSize;
    Unscramble(payload, payloadSize, version);
    return payload;
}
