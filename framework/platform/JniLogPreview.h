#pragma once
// How the bridge logs a text that may carry a secret (payment results, HTTPS answers): at
// most its first four characters, never more than half of it, and its length in bytes.
#include <string>

std::string JniLogPreview(const char* text);
