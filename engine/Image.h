#pragma once
// A decoded image: RGBA8 pixels, not premultiplied. PNG is decoded with libpng (palette,
// grey, 16-bit and transparency chunks are converted), JPEG with libjpeg-turbo (opaque).
// Malformed, truncated or oversized data fails cleanly (false, logged).
// Both formats can be written; JPEG has no alpha channel, so it keeps the colour only.
// initWithImageData, initWithRawRGBA and the encoders may run on any thread (one Image is not
// shared while it changes); initWithImageFile calls the application's hook: engine thread.
#include "engine/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg, Raw };

    // Largest width or height accepted from a file.
    static const int kMaxDimension = 16384;

    Image() = default;

    // Decodes bytes of a PNG or JPEG file. False when the bytes are not a readable image.
    bool initWithImageData(const unsigned char* data, std::size_t size);
    // Loads a file: `path` is resolved through FileUtils; the bytes come from the
    // application's image-data hook when one is installed (the hook's buffer is freed here
    // with delete[]), else from the file itself.
    bool initWithImageFile(const std::string& path);
    // The same for a path already resolved (not looked up over the search paths again).
    bool initWithResolvedPath(const std::string& fullPath);
    // Copies RGBA8 pixels, rows top to bottom, width * height * 4 bytes.
    bool initWithRawRGBA(const unsigned char* pixels, int width, int height);

    // Writes the image through FileUtils' atomic writer: a name ending in ".jpg"/".jpeg"
    // (any case) as JPEG, any other as PNG (RGBA8). False for an image without pixels.
    bool saveToFile(const std::string& path) const;
    // PNG bytes of the image's pixels; false when it has none.
    bool encodePng(std::vector<unsigned char>* out) const;
    // JPEG bytes (quality 1..100, no chroma subsampling) of the colour; false without pixels.
    bool encodeJpeg(std::vector<unsigned char>* out, int quality = 92) const;

    Format getFormat() const { return format_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // RGBA8, rows top to bottom; empty before a successful init.
    const std::vector<unsigned char>& getPixels() const { return pixels_; }
    // The full path the image was loaded from (empty for data and raw images).
    const std::string& getFilePath() const { return filePath_; }

    // Reads the size from a JPEG frame header with bounds checks of our own (the decoder
    // is only reached with a size within the limits); false when none is found in the data.
    static bool readJpegSize(const unsigned char* data, std::size_t size, int* width, int* height);
    // Whether a file name ends in ".jpg" or ".jpeg" (any case): a JPEG was asked for.
    static bool isJpegName(const std::string& path);

private:
    bool decodePng(const unsigned char* data, std::size_t size);
    bool decodeJpeg(const unsigned char* data, std::size_t size);
    void reset();

    Format format_ = Format::Unknown;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
    std::string filePath_;
};

}  // namespace engine
