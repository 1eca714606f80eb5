#include "engine/SkeletonAnimationData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

// Reads the skeleton JSON as a stream of events (no document tree is built): the names of the
// animations in order and, for each, the largest number that a "time" member holds anywhere
// inside it. Containers open at a value count as its depth (the top-level value has depth 0);
// a value deeper than kMaxJsonDepth stops the parse. Checks of the skeleton's shape are kept
// until the whole text has proved well-formed, so a syntax error is reported first.
class SkeletonReader {
public:
    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(Json::number_integer_t v) { return number(static_cast<double>(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return number(static_cast<double>(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) {
        if (!std::isfinite(v)) return fail("number out of range");
        return number(v);
    }
    bool string(Json::string_t&) { return value(); }
    bool binary(Json::binary_t&) { return value(); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& name) {
        timeValueNext_ = false;
        if (open_ == 1) {
            animationsNext_ = name == "animations";
        } else if (open_ == 2 && inAnimations_) {
            data_.animations.push_back({name, 0});
            largest_ = 0;
        } else if (open_ >= 3 && inAnimations_) {
            timeValueNext_ = name == "time";
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        // Number overflow is the library's out_of_range error 406; every other one is syntax.
        if (ex.id == 406) return fail("number out of range");
        std::string what = ex.what();
        const std::size_t detail = what.find(": ");
        error_ = "malformed JSON at byte " + std::to_string(position) +
                 (detail == std::string::npos ? std::string() : what.substr(detail));
        return false;
    }

    // The first refusal (syntax first, then shape), empty when the skeleton is accepted.
    std::string refusal() const { return error_.empty() ? shapeError_ : error_; }
    SkeletonData& data() { return data_; }

private:
    bool fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    void shapeFail(const char* why) {
        if (shapeError_.empty()) shapeError_ = why;
    }
    // Every value passes here before it is taken.
    bool value() {
        if (open_ > kMaxJsonDepth) return fail("nested too deep");
        if (open_ == 0) shapeFail("the skeleton is not an object");
        if (open_ == 1 && animationsNext_) shapeFail("\"animations\" is not an object");
        animationsNext_ = timeValueNext_ = false;
        return true;
    }
    bool number(double v) {
        const bool isTime = timeValueNext_;
        if (!value()) return false;
        if (!isTime || v <= largest_) return true;
        largest_ = v;
        // A time beyond what a float holds would make the animation endless.
        if (v > std::numeric_limits<float>::max()) {
            shapeFail("keyframe time out of range");
        } else {
            data_.animations.back().duration = static_cast<float>(v);
        }
        return true;
    }
    bool open(bool isObject) {
        if (open_ > kMaxJsonDepth) return fail("nested too deep");
        if (open_ == 0 && !isObject) shapeFail("the skeleton is not an object");
        if (open_ == 1 && animationsNext_) {
            if (isObject) {
                // A later "animations" member replaces an earlier one.
                data_.animations.clear();
                inAnimations_ = true;
            } else {
                shapeFail("\"animations\" is not an object");
            }
        }
        animationsNext_ = timeValueNext_ = false;
        ++open_;
        return true;
    }
    bool close() {
        --open_;
        if (open_ == 1) inAnimations_ = false;
        timeValueNext_ = false;
        return true;
    }

    int open_ = 0;                // containers open around the next value
    bool animationsNext_ = false;  // the next value is the top level's "animations"
    bool inAnimations_ = false;    // inside the "animations" object
    bool timeValueNext_ = false;   // the next value is a "time" inside an animation
    double largest_ = 0;           // the current animation's largest time so far
    SkeletonData data_;
    std::string error_;
    std::string shapeError_;
};

}  // namespace

bool parseSkeletonJson(const char* data, std::size_t size, SkeletonData* out, std::string* error) {
    auto refuse = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!data) size = 0;
    SkeletonReader reader;
    try {
        const char* begin = data ? data : "";
        Json::sax_parse(begin, begin + size, &reader);
    } catch (const std::exception& e) {
        return refuse(std::string("the JSON reader failed: ") + e.what());
    }
    const std::string why = reader.refusal();
    if (!why.empty()) return refuse(why);
    *out = std::move(reader.data());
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
