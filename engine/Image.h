#pragma once
// A decoded image. PNG is decoded with libpng into RGBA8 pixels (palette, grey, 16-bit and
// transparency chunks are converted); JPEG is read for its size only, from the frame header
// (hasPixels() is then false). Malformed data fails cleanly (false, logged).
// PNG encoding of RGBA8 pixels is supported; JPEG writing is not (saveToFile refuses it).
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

    // Writes the image as PNG (RGBA8) through FileUtils' atomic writer. A name ending in
    // ".jpg"/".jpeg" is refused (no JPEG encoder), as is an image without pixels.
    bool saveToFile(const std::string& path) const;
    // PNG bytes of the image's pixels; false when it has none.
    bool encodePng(std::vector<unsigned char>* out) const;

    Format getFormat() const { return format_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // RGBA8, rows top to bottom; empty when only the size is known.
    const std::vector<unsigned char>& getPixels() const { return pixels_; }
    // The full path the image was loaded from (empty for data and raw images).
    const std::string& getFilePath() const { return filePath_; }

    // Reads the size from a JPEG frame header; false when none is found within the data.
    static bool readJpegSize(const unsigned char* data, std::size_t size, int* width, int* height);
    // Whether a file name ends in ".jpg" or ".jpeg" (any case): a JPEG was asked for.
    static bool isJpegName(const std::string& path);

private:
    bool decodePng(const unsigned char* data, std::size_t size);
    void reset();

    Format format_ = Format::Unknown;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
    std::string filePath_;
};

}  // namespace engine
