#pragma once
// Reader of XML property lists (pugixml): the value tree of a <plist> document, with the
// liberal conversions sheet and particle files rely on (numbers given as text, flags given
// as numbers). Input is outside data: malformed XML, unknown elements, nesting deeper than
// kMaxDepth or numbers that do not parse make the whole read fail with an error text.
// Thread safe (no shared state).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool, Date, Data };

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Dictionary entries in file order; find() gives the last entry of that key, or null.
    const std::vector<std::pair<std::string, PlistValue>>& entries() const { return dict_; }
    const PlistValue* find(const std::string& key) const;
    const std::vector<PlistValue>& items() const { return array_; }

    // The text of a string, date or data value, or the text form of a number or flag.
    const std::string& text() const { return text_; }
    // A number from an integer, real, flag or numeric string; false when it is none of them.
    bool toNumber(double* out) const;
    // A flag from a bool, a number (non-zero is true) or the strings "true"/"false"/"1"/"0".
    bool toBool(bool* out) const;

private:
    friend class PlistReader;
    Type type_ = Type::None;
    std::string text_;
    double number_ = 0;
    std::vector<std::pair<std::string, PlistValue>> dict_;
    std::vector<PlistValue> array_;
};

// Parses a whole plist document. On failure returns false and sets *error (when given).
bool parsePlist(const char* data, std::size_t size, PlistValue* out, std::string* error);

// Parses a number written as text (surrounding spaces allowed); finite values only.
bool parsePlistNumber(const std::string& text, double* out);

}  // namespace engine
