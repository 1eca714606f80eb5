/*
 * Turns the bytes of an XML property list into a tree of PlistValue nodes. parsePlist() lets
 * pugixml build the document, checks the <plist> root and hands its first child element to
 * PlistReader, which walks down recursively and stops at the first error. Numbers are checked
 * while reading, whereas text is converted only when a caller asks through toNumber() or toBool();
 * both number paths share parsePlistNumber().
 */
#include "engine/Plist.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// The top value has depth 0, so values down to depth 64 are read and one at 65 fails the read. The
// limit bounds the recursion, whose depth the input decides.
const int kMaxDepth = 64;
}

// A friend of PlistValue, which lets it fill the private fields directly. When read() returns
// false, error holds the reason and the partly filled value is to be thrown away.
class PlistReader {
public:
    bool read(const pugi::xml_node& node, int depth, PlistValue* out);
    std::string error;
};

// Leaves *out untouched on failure, which callers use to keep a preset default.
bool parsePlistNumber(const std::string& text, double* out) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    if (!*begin) return false;
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // The whole text must be used up, so "12 " gives 12 but "12px" fails. strtod also accepts
    // "nan" and "inf" and turns 1e999 into infinity, hence the finite test.
    if (*end || !std::isfinite(d)) return false;
    *out = d;
    return true;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    // Searching from the back makes the last of several equal keys win; entries() still shows them
    // all. The cost grows with the number of entries.
    for (auto it = dict_.rbegin(); it != dict_.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

bool PlistValue::toNumber(double* out) const {
    switch (type_) {
    case Type::Integer:
    case Type::Real:
    case Type::Bool: *out = number_; return true;
    case Type::String: return parsePlistNumber(text_, out);
    default: return false;
    }
}

bool PlistValue::toBool(bool* out) const {
    switch (type_) {
    case Type::Integer:
    case Type::Real:
    case Type::Bool: *out = number_ != 0; return true;
    case Type::String:
        // The match is exact: "True" or " 1" is no flag, and *out then keeps its old value.
        if (text_ == "true" || text_ == "1") *out = true;
        else if (text_ == "false" || text_ == "0") *out = false;
        else return false;
        return true;
    default: return false;
    }
}

bool PlistReader::read(const pugi::xml_node& node, int depth, PlistValue* out) {
    if (depth > kMaxDepth) {
        error = "nesting too deep";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        out->type_ = PlistValue::Type::Dict;
        pugi::xml_node child = node.first_child();
        for (; child; child = child.next_sibling()) {
            // Text nodes between the elements are passed over.
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("dict entry without a key: <") + child.name() + ">";
                return false;
            }
            std::string key = child.text().get();
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            if (!value) {
                error = "key [" + key + "] without a value";
                return false;
            }
            // The entry is added first and filled in place, which saves copying subtrees. The
            // reference from back() stays valid because the nested read adds only to the child's
            // own containers.
            out->dict_.emplace_back(std::move(key), PlistValue());
            if (!read(value, depth + 1, &out->dict_.back().second)) return false;
            // Moves on to the value so that the loop's next_sibling() lands on the following key;
            // without it the value itself would be taken for a key.
            child = value;
        }
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        out->type_ = PlistValue::Type::Array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            out->array_.emplace_back();
            if (!read(child, depth + 1, &out->array_.back())) return false;
        }
        return true;
    }
    // An element without text gives an empty string, which is fine for a string, date or data
    // value but fails the number check below.
    out->text_ = node.text().get();
    if (std::strcmp(name, "string") == 0) {
        out->type_ = PlistValue::Type::String;
    } else if (std::strcmp(name, "date") == 0) {
        out->type_ = PlistValue::Type::Date;
    } else if (std::strcmp(name, "data") == 0) {
        out->type_ = PlistValue::Type::Data;
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out->type_ = PlistValue::Type::Bool;
        out->number_ = name[0] == 't' ? 1 : 0;
        out->text_ = name;
    } else if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
        // The type records only which tag was used; both kinds are parsed and stored as a double.
        out->type_ = name[0] == 'i' ? PlistValue::Type::Integer : PlistValue::Type::Real;
        if (!parsePlistNumber(out->text_, &out->number_)) {
            error = std::string("bad <") + name + "> [" + out->text_ + "]";
            return false;
        }
    } else {
        error = std::string("unknown element <") + name + ">";
        return false;
    }
    return true;
}

bool parsePlist(const char* data, std::size_t size, PlistValue* out, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!data || size == 0 || !out) return fail("no data");
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto);
    if (!parsed) return fail(std::string("not XML: ") + parsed.description());
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "plist") != 0) return fail("root element is not <plist>");
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) return fail("empty plist");
    PlistReader reader;
    // Built in a local tree and moved out only on success, so a failed read leaves the caller's
    // value as it was.
    PlistValue value;
    if (!reader.read(top, 0, &value)) return fail(reader.error);
    *out = std::move(value);
    return true;
}

}  // namespace engine
