/*
 * Encodes a text with libqrencode, paints the modules into an RGBA buffer, packs that as PNG and
 * decodes it again into a texture for a sprite. CreateImage runs the stages in that order and
 * returns null at the first that fails, while a logo that does not load only leaves the symbol
 * bare. InitWithData is the last stage and also serves callers that already hold PNG bytes.
 * Nothing is kept between calls.
 */
#include "widgets/QRCodeImage.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

namespace {

// A symbol has 4 x version + 17 modules a side, so version 10 gives 57 and version 40 gives 177.
constexpr int kMinVersion = 10;
constexpr int kMaxVersion = 40;
constexpr int kModulePixels = 3;
constexpr int kBorderModules = 1;
// The square of this share is 0.3, so a square logo at the limit covers three tenths of the
// picture's area, border included.
constexpr float kLogoWidthShare = 0.5477225683874355f;

// These deleters let unique_ptr release the library's C objects on every early return.
struct InputFree {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// The symbol as PNG bytes: dark modules black, light ones and the border white, opaque.
bool SymbolToPNG(const QRcode& code, std::vector<unsigned char>* png) {
    const int modules = code.width + 2 * kBorderModules;
    const int pixels = modules * kModulePixels;
    // Filling with 255 makes the picture white and opaque from the start, so only dark modules
    // need painting and the border needs no code.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(pixels) * pixels * 4, 255);
    for (int my = 0; my < code.width; ++my) {
        for (int mx = 0; mx < code.width; ++mx) {
            // libqrencode keeps the colour in the lowest bit, 1 for dark; the other bits describe
            // the module's role and must be masked off.
            if (!(code.data[my * code.width + mx] & 1)) continue;
            for (int dy = 0; dy < kModulePixels; ++dy) {
                const int y = (my + kBorderModules) * kModulePixels + dy;
                // For version 10 the picture is 177 pixels wide, and module (0, 0) starts at pixel
                // (3, 3), byte (3 x 177 + 3) x 4 = 2136.
                unsigned char* row = &rgba[(static_cast<std::size_t>(y) * pixels + (mx + kBorderModules) * kModulePixels) * 4];
                // Three bytes, not four: the alpha byte keeps its 255.
                for (int dx = 0; dx < kModulePixels; ++dx) std::memset(row + dx * 4, 0, 3);
            }
        }
    }
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    return image->initWithRawRGBA(rgba.data(), pixels, pixels) && image->encodePng(png);
}

}  // namespace

engine::Sprite* QRCodeImage::CreateImage(const std::string& text, const char* logo) {
    engine::log("QRCodeImage::CreateImage datalen[%d]", static_cast<int>(text.size()));
    // The encoder grows the version past the first one given to the smallest that holds the
    // text, so one input from version 10 up finds the symbol a search from 10 to 40 would.
    std::unique_ptr<QRinput, InputFree> input;
    for (int version = kMinVersion; version <= kMaxVersion && !input; ++version) {
        std::unique_ptr<QRinput, InputFree> attempt(QRinput_new2(version, QR_ECLEVEL_H));
        if (!attempt) {
            engine::log("QRCodeImage::CreateImage qrInit error! %s", std::strerror(errno));
            return nullptr;
        }
        if (QRinput_append(attempt.get(), QR_MODE_8, static_cast<int>(text.size()),
                           reinterpret_cast<const unsigned char*>(text.data())) != 0) {
            engine::log("QRCodeImage::CreateImage qrAddData error! %s", std::strerror(errno));
            // The rejected attempt is freed here by its unique_ptr. An empty text is refused at
            // each version, so it runs through the loop and ends in the null return below.
            continue;
        }
        input = std::move(attempt);
    }
    if (!input) {
        engine::log("QRCodeImage::CreateImage qrAddData error!  version is [%d] ", kMaxVersion);
        return nullptr;
    }
    std::unique_ptr<QRcode, CodeFree> code(QRcode_encodeInput(input.get()));
    // errno is read only after a null result, since a successful call need not reset it.
    if (!code && errno == ERANGE) {
        // The encoder found no version up to 40 that holds the text.
        engine::log("QRCodeImage::CreateImage qrAddData error!  version is [%d] ", kMaxVersion);
        return nullptr;
    }
    if (!code) {
        engine::log("QRCodeImage::CreateImage qrFinalize error! %s", std::strerror(errno));
        return nullptr;
    }
    std::vector<unsigned char> png;
    if (!SymbolToPNG(*code, &png)) {
        engine::log("QRCodeLogic::SaveQRCode qrSymbolToPNG error! %s", "PNG encoding failed");
        return nullptr;
    }
    engine::Sprite* sprite = InitWithData(png.data(), static_cast<unsigned>(png.size()));
    if (!sprite || !logo) return sprite;

    engine::Sprite* picture = engine::Sprite::create(logo);
    if (!picture) {
        engine::log("QRCodeImage::CreateImage logo[%s] not loaded", logo);
        return sprite;
    }
    const engine::Size pixels = sprite->getContentSizeInPixels();
    // The child is placed from the parent's lower left corner, so half the size in pixels is the
    // symbol's centre.
    picture->setPositionInPixels({pixels.width / 2, pixels.height / 2});
    sprite->addChild(picture);
    // Both widths come from getContentSize, so their ratio holds whatever the content scale. With
    // a symbol 177 wide the limit is about 96.9, and a logo 200 wide gets scale 0.485.
    const float limit = sprite->getContentSize().width * kLogoWidthShare;
    const float width = picture->getContentSize().width;
    if (width > limit) picture->setScale(limit / width);
    return sprite;
}

engine::Sprite* QRCodeImage::InitWithData(void* pngBytes, unsigned length) {
    if (!pngBytes) {
        engine::log("QRCodeImage::InitWithData pBuffer = NULL");
        return nullptr;
    }
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    // The format is asked only after a successful decode; another picture format is refused even
    // when it decodes.
    if (!image->initWithImageData(static_cast<const unsigned char*>(pngBytes), length) ||
        image->getFormat() != engine::Image::Format::Png) {
        engine::log("QRCodeImage::InitWithData initWithImageData error!");
        return nullptr;
    }
    engine::RefPtr<engine::Texture2D> texture = engine::adoptRef(new engine::Texture2D());
    if (!texture->initWithImage(image)) {
        engine::log("QRCodeImage::InitWithData: create texture error!");
        return nullptr;
    }
    const engine::Size size = texture->getContentSize();
    return engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}
