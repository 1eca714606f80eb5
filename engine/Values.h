#pragma once
// Boxed values as engine objects: notification payloads, a button's carried id, the names
// kept in engine arrays. `create` returns an autoreleased object (the caller retains it to
// keep it past the frame). Engine thread only.
#include <string>

#include "engine/Ref.h"

namespace engine {

// One boxed value of type T. Integer, Float, Double and Bool are distinct classes, so a
// receiver tells them apart with dynamic_cast.
template <class Derived, class T>
class ValueBox : public Ref {
public:
    static Derived* create(T value) {
        auto* box = new Derived(value);
        box->autorelease();
        return box;
    }
    T getValue() const { return value_; }
    void setValue(T value) { value_ = value; }

protected:
    explicit ValueBox(T value) : value_(value) {}

private:
    T value_;
};

class Integer final : public ValueBox<Integer, int> {
public:
    explicit Integer(int v) : ValueBox(v) {}
};
class Float final : public ValueBox<Float, float> {
public:
    explicit Float(float v) : ValueBox(v) {}
};
class Double final : public ValueBox<Double, double> {
public:
    explicit Double(double v) : ValueBox(v) {}
};
class Bool final : public ValueBox<Bool, bool> {
public:
    explicit Bool(bool v) : ValueBox(v) {}
};

// A UTF-8 text object. Two strings are equal when their bytes are equal (isEqual).
class String final : public Ref {
public:
    explicit String(std::string text = {}) : text_(std::move(text)) {}
    // Null `text` gives an empty string.
    static String* create(const char* text);
    static String* create(const std::string& text);

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    void setString(const std::string& text) { text_ = text; }
    std::size_t length() const { return text_.size(); }
    // strcmp-like comparison with `text` (null counts as empty).
    int compare(const char* text) const;
    // True when `other` is a String with the same bytes.
    bool isEqual(const Ref* other) const;
    // Leading integer or floating value of the text; 0 when there is none.
    int intValue() const;
    double doubleValue() const;

private:
    std::string text_;
};

}  // namespace engine
