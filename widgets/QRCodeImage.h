#pragma once
// Turns a text into a sprite showing it as a QR Code symbol, optionally with a logo picture in
// its middle. The symbol (libqrencode) is 8-bit mode, error-correction level H, automatic mask,
// of the smallest version from 10 up that holds the text; its picture has 3 pixels a module and
// a white border of 1 module, (4 x version + 19) x 3 pixels square (177 for version 10). A logo
// wider than 0.5477... of the symbol is scaled down to that width (never enlarged), which level
// H's error correction still reads through. Stateless. Engine thread only.
#include <string>

#include "engine/Sprite.h"

class QRCodeImage {
public:
    // An autoreleased sprite of the symbol of `text` (with `logo`, a picture file, as a child
    // when it loads), or null (logged) when the text is empty or does not fit version 40.
    static engine::Sprite* CreateImage(const std::string& text, const char* logo);
    // An autoreleased sprite of PNG bytes in memory, or null (logged).
    static engine::Sprite* InitWithData(void* pngBytes, unsigned length);
};
