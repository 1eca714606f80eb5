/*
 * Parses the host's location text into a local record and hands it over once both coordinates have
 * been read. Coordinate decides whether the fix is refused, while TextField leaves an unusable
 * address part empty. HasLocationAddress and LocationAddress work on the finished record alone.
 */
#include "lobby/logic/QuamLocationFix.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/store/BoundedCopy.h"

namespace {

const int kAddressSize = 80;

// The text of `key`, cut to the field; an absent or non-text value leaves it empty.
template <int N>
void TextField(const nlohmann::json& object, const char* key, char (&out)[N]) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return;
    CopyBounded(out, N, it->get_ref<const std::string&>());
}

// A coordinate: a number, or a text holding one, that a float holds (no infinity, no NaN).
bool Coordinate(const nlohmann::json& object, const char* key, float* out) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    double value = 0;
    if (it->is_number()) {
        value = it->get<double>();
    } else if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        char* end = nullptr;
        value = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12.5" passes, while "12.5 N" is
        // refused because the end is not the terminator.
        if (text.empty() || !end || *end != '\0') return false;
    } else {
        return false;
    }
    // Converting a double beyond the float range is undefined, so the range test must come before
    // the cast.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    *out = static_cast<float>(value);
    return true;
}

}  // namespace

bool ReadLocationFix(const char* json, QuamLocationFix* out) {
    if (!json || !out) return false;
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return false;
    QuamLocationFix fix;
    if (!Coordinate(object, "Lon", &fix.fLongitude) || !Coordinate(object, "Lat", &fix.fLatitude)) return false;
    TextField(object, "City", fix.szCity);
    TextField(object, "District", fix.szDistrict);
    TextField(object, "Street", fix.szStreet);
    TextField(object, "StreetNum", fix.szStreetNum);
    *out = fix;
    return true;
}

// A street number alone does not count as a place.
bool HasLocationAddress(const QuamLocationFix& fix) { return fix.szCity[0] || fix.szDistrict[0] || fix.szStreet[0]; }

std::string LocationAddress(const QuamLocationFix& fix) {
    std::string joined = std::string(fix.szCity) + fix.szDistrict + fix.szStreet + fix.szStreetNum;
    char address[kAddressSize];
    CopyBounded(address, kAddressSize, joined);
    return address;
}
