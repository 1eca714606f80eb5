/*
 * Implements the text object's creation, comparison and number parsing; both create overloads end
 * in the one that registers the object for autorelease.
 */
#include "engine/Values.h"

#include <cstdlib>
#include <cstring>

namespace engine {

String* String::create(const char* text) { return create(std::string(text ? text : "")); }

String* String::create(const std::string& text) {
    auto* s = new String(text);
    s->autorelease();
    return s;
}

int String::compare(const char* text) const { return std::strcmp(text_.c_str(), text ? text : ""); }

// The cast gives null for a null pointer or another class, so both compare unequal.
bool String::isEqual(const Ref* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s != nullptr && s->text_ == text_;
}

int String::intValue() const { return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10)); }

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

}  // namespace engine
