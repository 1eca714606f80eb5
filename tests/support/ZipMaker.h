#pragma once
// Real zip archives for tests, written with minizip: each entry is a name and its bytes; a
// name ending "/" makes a directory entry. Names are stored as given (hostile ones too).
#include <string>
#include <utility>
#include <vector>

namespace zipmaker {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes the archive to `path`; false when minizip failed.
bool WriteZip(const std::string& path, const Entries& entries);
// The archive's bytes (made in a temporary file); empty on failure.
std::string ZipBytes(const Entries& entries);

}  // namespace zipmaker
