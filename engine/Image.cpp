/*
 * Turns PNG, JPEG or raw RGBA input into one RGBA8 buffer and writes that buffer back out as PNG
 * or JPEG. Loading by path ends in initWithImageData, which picks the decoder from the leading
 * bytes, while saving picks the encoder from the file name. Format and size are set only once the
 * pixels are complete, and a failed load leaves the buffer empty. libpng reports errors by a
 * longjmp back into the running decode or encode, whereas the JPEG library reports them by return
 * value.
 */
#include "engine/Image.h"

#include "engine/AppHooks.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <new>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Largest pixel count decoded (256 MB of RGBA).
const uint64_t kMaxPixels = uint64_t(1) << 26;

// Read cursor over the caller's bytes, which are not copied. offset never passes size, because
// pngRead checks before it advances.
struct PngSource {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
};

// Shared by pngError and the function that called setjmp. The message is copied in because libpng
// may build its text in a stack buffer that the jump abandons.
struct PngErrorState {
    std::jmp_buf jump;
    char message[200];
};

// libpng requires that an error handler does not return; the longjmp keeps that rule and lands in
// the setjmp branch of decodePng or encodePng.
void pngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngErrorState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message ? message : "error");
    std::longjmp(state->jump, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with the bytes left instead of adding to offset, so a huge length cannot wrap
    // round. With size 100 and offset 90, a request for 11 bytes fails. png_error does not return,
    // so the copy below is not reached.
    if (length > src->size - src->offset) png_error(png, "read past the end of the data");
    std::memcpy(out, src->data + src->offset, length);
    src->offset += length;
}

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing to do: pngWrite has already put the bytes into the vector.
void pngFlush(png_structp) {}

// C0 to CF are the frame headers, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions), which share the range but carry no size.
bool isSofMarker(unsigned char m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

}  // namespace

void Image::reset() {
    format_ = Format::Unknown;
    width_ = height_ = 0;
    pixels_.clear();
    filePath_.clear();
}

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    reset();
    if (!data || size == 0) {
        log("Image::initWithImageData: no data");
        return false;
    }
    // The length test comes first because png_sig_cmp reads all eight bytes.
    if (size >= 8 && png_sig_cmp(data, 0, 8) == 0) return decodePng(data, size);
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return decodeJpeg(data, size);
    log("Image::initWithImageData: unknown image format (%zu bytes)", size);
    return false;
}

bool Image::initWithImageFile(const std::string& path) {
    return initWithResolvedPath(FileUtils::getInstance()->fullPathForFilename(path));
}

bool Image::initWithResolvedPath(const std::string& full) {
    reset();
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> hooked;
    if (AppHooks* hooks = appHooks()) hooked.reset(hooks->imageData(full.c_str(), &size));
    std::string read;
    const unsigned char* bytes = hooked.get();
    // Reached without a hook and also when an installed hook returns null. Either way bytes points
    // into a local (hooked or read) that lives until the function returns.
    if (!bytes) {
        if (!FileUtils::readFile(full, &read)) {
            log("Image::initWithImageFile: cannot read [%s]", full.c_str());
            return false;
        }
        bytes = reinterpret_cast<const unsigned char*>(read.data());
        size = static_cast<unsigned long>(read.size());
    }
    if (!initWithImageData(bytes, size)) {
        log("Image::initWithImageFile: [%s] is not a readable image", full.c_str());
        return false;
    }
    // Must follow the decode, since initWithImageData resets the image and would clear the path.
    filePath_ = full;
    return true;
}

bool Image::initWithRawRGBA(const unsigned char* pixels, int width, int height) {
    reset();
    // The limits also keep the byte count in range: 16384 * 16384 * 4 is 1,073,741,824, which fits
    // even a 32-bit size_t.
    if (!pixels || width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) return false;
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    width_ = width;
    height_ = height;
    format_ = Format::Raw;
    return true;
}

// Reads the header, asks libpng for conversions that bring every colour type to four bytes per
// pixel, checks the resulting layout and size, and only then allocates and reads the rows.
bool Image::decodePng(const unsigned char* data, std::size_t size) {
    // Only plain data lives in this frame across setjmp; the pixel buffer is a member, so a
    // longjmp out of libpng skips no destructor.
    PngErrorState errors{};
    PngSource source{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // The pointer itself is volatile because it changes after setjmp; otherwise its value would be
    // indeterminate in the error branch, which deletes it.
    std::vector<png_bytep>* volatile rows = nullptr;
    // Any png_error below resumes here with a non-zero result. rows may still be null then, which
    // delete accepts.
    if (setjmp(errors.jump)) {
        log("Image: PNG decode failed: %s", errors.message);
        delete rows;
        png_destroy_read_struct(&png, &info, nullptr);
        pixels_.clear();
        width_ = height_ = 0;
        return false;
    }
    png_set_read_fn(png, &source, pngRead);
    // Makes png_read_info fail on a larger width or height, before any pixel memory is requested.
    png_set_user_limits(png, kMaxDimension, kMaxDimension);
    png_read_info(png, info);

    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte to images without alpha; libpng leaves rows that already have an
    // alpha channel alone.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // The conversions have to be requested before this call; after it png_get_rowbytes describes
    // the converted rows.
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart, so a longer row would overwrite its
    // neighbour and the last one would run off the buffer. A width of 100 must give 400.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unexpected row layout");

    // Multiplied in 64 bits. 8192 x 8192 is exactly the limit and passes; 16384 x 16384 meets the
    // dimension limits but is refused here.
    if (static_cast<uint64_t>(w) * h > kMaxPixels) png_error(png, "image too large");

    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    bool allocated = true;
    try {
        pixels_.assign(stride * h, 0);
        rows = new std::vector<png_bytep>(h);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    // Raised outside the catch block, since a longjmp out of a handler would skip the cleanup of
    // the caught exception.
    if (!allocated) png_error(png, "out of memory");
    // The rows point straight into pixels_, so it must not be resized until the read is finished.
    for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = pixels_.data() + stride * y;
    png_read_image(png, rows->data());
    // Reads on to the end chunk, so a file cut off after its last row is refused too.
    png_read_end(png, nullptr);
    delete rows;
    png_destroy_read_struct(&png, &info, nullptr);

    format_ = Format::Png;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, std::size_t size) {
    // The frame header is checked by our own bounded reader first, so a size beyond the
    // limits is refused before the decoder allocates anything.
    int w = 0, h = 0;
    if (!readJpegSize(data, size, &w, &h)) {
        log("Image::initWithImageData: JPEG without a readable frame header (%zu bytes)", size);
        return false;
    }
    if (w > kMaxDimension || h > kMaxDimension || static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > kMaxPixels) {
        log("Image::initWithImageData: JPEG of %dx%d is too large", w, h);
        return false;
    }
    tjhandle decoder = tjInitDecompress();
    if (!decoder) return false;
    const unsigned long length = static_cast<unsigned long>(size);
    int headerW = 0, headerH = 0, subsampling = 0, colourspace = 0;
    // The decoder must agree with the size found by readJpegSize, because that size was checked
    // against the limits and sets the buffer's length.
    bool ok = tjDecompressHeader3(decoder, data, length, &headerW, &headerH, &subsampling, &colourspace) == 0 &&
              headerW == w && headerH == h;
    if (ok) {
        try {
            pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    // A damaged or truncated stream is refused (warnings stop the decoder), and a
    // progressive file may not hold an endless run of scans.
    if (ok) ok = tjDecompress2(decoder, data, length, pixels_.data(), w, 0, h, TJPF_RGBA,
                               TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
    if (!ok) {
        // The text is fetched before tjDestroy, as it belongs to the decoder.
        log("Image: JPEG decode failed: %s", tjGetErrorStr2(decoder));
        tjDestroy(decoder);
        pixels_.clear();
        return false;
    }
    tjDestroy(decoder);
    format_ = Format::Jpeg;
    width_ = w;
    height_ = h;
    return true;
}

// An out-of-range quality is clamped, not refused: 0 becomes 1 and 150 becomes 100. After a failed
// compression out is left empty.
bool Image::encodeJpeg(std::vector<unsigned char>* out, int quality) const {
    if (!out || pixels_.empty() || width_ <= 0 || height_ <= 0) return false;
    out->clear();
    tjhandle encoder = tjInitCompress();
    if (!encoder) return false;
    // A null buffer makes tjCompress2 allocate one itself, so it has to be released with tjFree,
    // after a failure as well.
    unsigned char* jpeg = nullptr;
    unsigned long length = 0;
    // Full-resolution colour: a share picture keeps its thin text edges.
    const bool ok = tjCompress2(encoder, pixels_.data(), width_, 0, height_, TJPF_RGBA, &jpeg, &length, TJSAMP_444,
                                std::min(100, std::max(1, quality)), TJFLAG_ACCURATEDCT) == 0;
    if (ok) out->assign(jpeg, jpeg + length);
    else log("Image: JPEG encode failed: %s", tjGetErrorStr2(encoder));
    tjFree(jpeg);
    tjDestroy(encoder);
    return ok;
}

bool Image::readJpegSize(const unsigned char* data, std::size_t size, int* width, int* height) {
    // Segments after SOI (FF D8): FF, marker, then (except for standalone markers) a
    // big-endian length that counts itself. A SOF segment holds precision (1 byte),
    // height (2) and width (2).
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    std::size_t pos = 2;
    // Each turn moves pos forward by at least one byte, so damaged data cannot loop for ever; the
    // condition guarantees that both marker bytes can be read.
    while (pos + 1 < size) {
        if (data[pos] != 0xFF) return false;
        unsigned char marker = data[pos + 1];
        // Moves one byte only, because the second FF may itself start the marker, as in FF FF C0.
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image / scan data before any frame
        if (pos + 2 > size) return false;
        std::size_t length = static_cast<std::size_t>(data[pos]) << 8 | data[pos + 1];
        // The length includes its own two bytes, so less than 2 is malformed. The subtraction
        // cannot wrap, as pos + 2 <= size was checked above.
        if (length < 2 || length > size - pos) return false;
        if (isSofMarker(marker)) {
            // 7 is length (2), precision (1), height (2) and width (2); it keeps the reads up to
            // pos + 6 inside the segment.
            if (length < 7) return false;
            // Example: 00 11 08 01 E0 02 80 gives length 17, precision 8, height 0x01E0 = 480 and
            // width 0x0280 = 640.
            int h = data[pos + 3] << 8 | data[pos + 4];
            int w = data[pos + 5] << 8 | data[pos + 6];
            // JPEG allows a height of 0 when a later segment supplies it; such files are refused
            // here.
            if (w <= 0 || h <= 0) return false;
            *width = w;
            *height = h;
            return true;
        }
        pos += length;
    }
    return false;
}

bool Image::isJpegName(const std::string& path) {
    // Lowers only the ASCII letters of the path, independent of locale, so the suffix must be
    // given in lower case. "Photo.JPG" matches ".jpg".
    auto endsWith = [&path](const char* suffix) {
        const std::size_t n = std::strlen(suffix);
        if (path.size() < n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            char c = path[path.size() - n + i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != suffix[i]) return false;
        }
        return true;
    };
    return endsWith(".jpg") || endsWith(".jpeg");
}

bool Image::encodePng(std::vector<unsigned char>* out) const {
    if (!out || pixels_.empty() || width_ <= 0 || height_ <= 0) return false;
    out->clear();
    PngErrorState errors{};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Volatile for the same reason as in decodePng: it is assigned after setjmp and deleted in the
    // error branch.
    std::vector<png_bytep>* volatile rows = nullptr;
    if (setjmp(errors.jump)) {
        log("Image: PNG encode failed: %s", errors.message);
        delete rows;
        png_destroy_write_struct(&png, &info);
        // Drops the bytes written before the error, so a caller does not get half a file.
        out->clear();
        return false;
    }
    png_set_write_fn(png, out, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    rows = new std::vector<png_bytep>(static_cast<std::size_t>(height_));
    // libpng's row type is not const, hence the cast; no write conversion is requested, so the
    // pixels are only read.
    for (int y = 0; y < height_; ++y)
        (*rows)[static_cast<std::size_t>(y)] = const_cast<png_bytep>(pixels_.data() + stride * static_cast<std::size_t>(y));
    png_write_image(png, rows->data());
    png_write_end(png, nullptr);
    delete rows;
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    std::vector<unsigned char> bytes;
    const bool jpeg = isJpegName(path);
    // The whole file is encoded in memory first, so a failed encode returns before anything is
    // written to path.
    if (!(jpeg ? encodeJpeg(&bytes) : encodePng(&bytes))) {
        log("Image::saveToFile: no pixels to write to [%s]", path.c_str());
        return false;
    }
    return FileUtils::writeFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace engine
