#pragma once
// The source of the bytes of every image the engine loads from a file: reads files from the
// file system or from the application package, strips and unscrambles images kept in the
// application's scrambled form, and gives a transparent placeholder picture when a file is
// missing. Engine thread only.
//
// Scrambled image file (little-endian):
//   offset 0, 4 bytes   tag "vnds"
//   offset 4, 4 bytes   version, signed: 2000 or 2001
//   offset 8, 4 bytes   reserved
//   offset 12           payload: the image file with the bytes at payload offsets 0, 1024,
//                       2048, ... xor'ed with the version's one-byte mask (deployment setting)
// A file of 12 bytes or fewer, without the tag, or with another version is a plain image and
// is used whole, head included.

class ZorvEncImageLoader {
public:
    // The image's bytes, new[] allocated (the caller frees them with delete[]), and their
    // number in *size. A path beginning with "/" is read from the file system, any other
    // through the engine's file utilities. Never null: a missing or unreadable image gives a
    // copy of the placeholder (size 154).
    static unsigned char* GetImageData(const char* fullPath, unsigned long* size);
    // Reads and unscrambles a file-system file; null (with *size 0) when it cannot be read,
    // after the failure notification when the engine's pop-up notify setting is on.
    static unsigned char* GetImageDataFromFile(const char* path, unsigned long* size);
    // The buffer to use for bytes read whole: `data` itself, or a new buffer holding the
    // unscrambled payload (then `data` has been freed with delete[] and *size lowered by 12).
    static unsigned char* CheckAndroidFile(unsigned char* data, unsigned long* size);

    // A PNG of 1 x 1 fully transparent white pixel (RGBA, 8 bits; IHDR, pHYs at 2835 pixels a
    // metre, gAMA, cHRM, IDAT, IEND).
    static const unsigned long kPlaceholderSize = 154;
    static const unsigned char kPlaceholderPng[kPlaceholderSize];
};
