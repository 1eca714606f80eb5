#include "engine/SkeletonAnimationData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;
};

class JsonReader {
public:
    JsonReader(const char* data, std::size_t size) : p_(data), end_(data + size) {}

    bool readDocument(JsonValue* out) {
        if (!readValue(out, 0)) return false;
        skipSpace();
        return p_ == end_ || fail("text after the document");
    }
    const std::string& error() const { return error_; }

private:
    bool fail(const char* what) {
        if (error_.empty()) error_ = what;
        return false;
    }
    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
    }
    bool literal(const char* word) {
        const std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return fail("unknown word");
        p_ += n;
        return true;
    }

    bool readValue(JsonValue* out, int depth) {
        if (depth > kMaxJsonDepth) return fail("nested too deep");
        skipSpace();
        if (p_ >= end_) return fail("unexpected end");
        switch (*p_) {
        case '{': return readObject(out, depth);
        case '[': return readArray(out, depth);
        case '"': out->type = JsonValue::Type::String; return readString(&out->text);
        case 't': out->type = JsonValue::Type::Bool; out->number = 1; return literal("true");
        case 'f': out->type = JsonValue::Type::Bool; return literal("false");
        case 'n': out->type = JsonValue::Type::Null; return literal("null");
        default: out->type = JsonValue::Type::Number; return readNumber(&out->number);
        }
    }

    // The items of an object or array up to `close`, each read by readItem().
    template <class F>
    bool readList(char close, F readItem) {
        ++p_;  // the opening bracket
        skipSpace();
        if (p_ < end_ && *p_ == close) {
            ++p_;
            return true;
        }
        while (true) {
            if (!readItem()) return false;
            skipSpace();
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                continue;
            }
            if (p_ < end_ && *p_ == close) {
                ++p_;
                return true;
            }
            return fail(close == '}' ? "',' or '}' expected" : "',' or ']' expected");
        }
    }

    bool readObject(JsonValue* out, int depth) {
        out->type = JsonValue::Type::Object;
        return readList('}', [this, out, depth] {
            skipSpace();
            std::pair<std::string, JsonValue> member;
            if (p_ >= end_ || *p_ != '"') return fail("object key expected");
            if (!readString(&member.first)) return false;
            skipSpace();
            if (p_ >= end_ || *p_ != ':') return fail("':' expected");
            ++p_;
            if (!readValue(&member.second, depth + 1)) return false;
            out->members.push_back(std::move(member));
            return true;
        });
    }

    bool readArray(JsonValue* out, int depth) {
        out->type = JsonValue::Type::Array;
        return readList(']', [this, out, depth] {
            JsonValue item;
            if (!readValue(&item, depth + 1)) return false;
            out->items.push_back(std::move(item));
            return true;
        });
    }

    bool readHex4(uint32_t* out) {
        if (end_ - p_ < 4) return fail("short \\u escape");
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
            else return fail("bad \\u escape");
        }
        *out = v;
        return true;
    }

    static void appendUtf8(uint32_t cp, std::string* out) {
        if (cp < 0x80) {
            *out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out += static_cast<char>(0xC0 | (cp >> 6));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out += static_cast<char>(0xE0 | (cp >> 12));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out += static_cast<char>(0xF0 | (cp >> 18));
            *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool readEscape(std::string* out) {
        if (p_ >= end_) return fail("unterminated string");
        const char c = *p_++;
        switch (c) {
        case '"': case '\\': case '/': *out += c; return true;
        case 'b': *out += '\b'; return true;
        case 'f': *out += '\f'; return true;
        case 'n': *out += '\n'; return true;
        case 'r': *out += '\r'; return true;
        case 't': *out += '\t'; return true;
        case 'u': break;
        default: return fail("bad escape");
        }
        uint32_t cp = 0;
        if (!readHex4(&cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone low surrogate");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail("lone high surrogate");
            p_ += 2;
            if (!readHex4(&low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(cp, out);
        return true;
    }

    bool readString(std::string* out) {
        ++p_;  // the opening quote
        while (p_ < end_) {
            const char c = *p_++;
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
            if (c != '\\') {
                *out += c;
            } else if (!readEscape(out)) {
                return false;
            }
        }
        return fail("unterminated string");
    }

    bool readNumber(double* out) {
        const char* start = p_;
        auto digits = [this]() {
            const char* from = p_;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ > from;
        };
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ < end_ && *p_ == '0') ++p_;
        else if (!digits()) return fail("bad number");
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!digits()) return fail("bad number");
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return fail("bad number");
        }
        const std::string text(start, p_);
        const double v = std::strtod(text.c_str(), nullptr);
        if (!std::isfinite(v)) return fail("number out of range");
        *out = v;
        return true;
    }

    const char* p_;
    const char* end_;
    std::string error_;
};

// The largest "time" of any keyframe inside `v`.
double largestTime(const JsonValue& v) {
    double best = 0;
    for (const auto& m : v.members) {
        if (m.first == "time" && m.second.type == JsonValue::Type::Number) best = std::max(best, m.second.number);
        best = std::max(best, largestTime(m.second));
    }
    for (const JsonValue& item : v.items) best = std::max(best, largestTime(item));
    return best;
}

}  // namespace

bool parseSkeletonJson(const char* data, std::size_t size, SkeletonData* out, std::string* error) {
    JsonValue root;
    JsonReader reader(data, data ? size : 0);
    auto refuse = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!reader.readDocument(&root)) return refuse(reader.error());
    if (root.type != JsonValue::Type::Object) return refuse("the skeleton is not an object");
    SkeletonData parsed;
    for (const auto& m : root.members) {
        if (m.first != "animations") continue;
        if (m.second.type != JsonValue::Type::Object) return refuse("\"animations\" is not an object");
        parsed.animations.clear();
        for (const auto& a : m.second.members) {
            // A time beyond what a float holds would make the animation endless.
            const double duration = largestTime(a.second);
            if (duration > std::numeric_limits<float>::max()) return refuse("keyframe time out of range");
            parsed.animations.push_back({a.first, static_cast<float>(duration)});
        }
    }
    *out = std::move(parsed);
    return true;
}

std::vector<std::string> parseSkeletonAtlasPages(const std::string& atlas) {
    std::vector<std::string> pages;
    bool blockStart = true;
    std::size_t at = 0;
    while (at <= atlas.size()) {
        std::size_t end = atlas.find('\n', at);
        if (end == std::string::npos) end = atlas.size();
        std::string line = atlas.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            blockStart = true;
            continue;
        }
        if (blockStart) pages.push_back(line.substr(first));
        blockStart = false;
    }
    return pages;
}

}  // namespace engine
