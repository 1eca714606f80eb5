#pragma once
// The device's location result: a JSON object from the host with "Lon" and "Lat" (numbers,
// or texts holding one) and the texts "City", "District", "Street" and "StreetNum". The lobby
// keeps a fix in its location record (QuamGPSInfo) and reports it with its address. Reentrant.
#include <string>

struct QuamLocationFix {
    float fLongitude = 0;
    float fLatitude = 0;
    char szCity[32] = {};       // at most 31 bytes
    char szDistrict[32] = {};   // at most 31 bytes
    char szStreet[64] = {};     // at most 63 bytes
    char szStreetNum[32] = {};  // at most 31 bytes
};

// Reads `json` into `out`; false, with `out` untouched, for a null text, malformed JSON, a
// value that is not an object, or a coordinate that is missing or not a number. A text that
// is missing or not a string stays empty; a longer one is cut to its field.
bool ReadLocationFix(const char* json, QuamLocationFix* out);
// Whether the fix names a place (city, district or street).
bool HasLocationAddress(const QuamLocationFix& fix);
// The address of the location report: the four texts joined, cut to 79 bytes.
std::string LocationAddress(const QuamLocationFix& fix);
