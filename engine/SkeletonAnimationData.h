#pragma once
// Readers of a skeleton animation's files (outside data).
//
// Skeleton JSON (read with nlohmann-json's event parser, no document tree): a JSON object
// whose "animations" member, when present, is an object of animations by name, each holding
// timelines of keyframes. An animation's duration is the largest "time" of any keyframe
// anywhere inside it (0 when none has one). Malformed JSON ("malformed JSON at byte N: ..."),
// a number beyond a double, nesting deeper than kMaxJsonDepth, a top level that is not an
// object, "animations" that is not an object or a keyframe time beyond a float refuse the
// whole file with an error text. Animations keep their file order; a later "animations"
// member replaces an earlier one.
//
// Atlas: pages are blocks separated by blank lines; the first line of each block names the
// page image. Only the page names are read.
// Thread safe (no shared state).
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

constexpr int kMaxJsonDepth = 64;

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0;  // seconds
};

struct SkeletonData {
    std::vector<SkeletonAnimationInfo> animations;
};

bool parseSkeletonJson(const char* data, std::size_t size, SkeletonData* out, std::string* error);

std::vector<std::string> parseSkeletonAtlasPages(const std::string& atlas);

}  // namespace engine
