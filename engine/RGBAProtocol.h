#pragma once
// The colour-and-opacity interface. Every Node implements it; a class may also name it as an
// extra base (`class Label : public Node, public RGBAProtocol`), which is the same interface
// (a virtual base), so `dynamic_cast<RGBAProtocol*>(node)` works either way.
#include <cstdint>

#include "engine/Types.h"

namespace engine {

class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;

    virtual void setColor(const Color3B& color) = 0;
    virtual const Color3B& getColor() const = 0;
    // The colour as drawn: own colour times the parent's displayed colour when the parent
    // cascades its colour.
    virtual const Color3B& getDisplayedColor() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual uint8_t getDisplayedOpacity() const = 0;
    // Whether opacity is premultiplied into the colour when drawn (stored only).
    virtual void setOpacityModifyRGB(bool value) = 0;
    virtual bool isOpacityModifyRGB() const = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual bool isCascadeColorEnabled() const = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    virtual bool isCascadeOpacityEnabled() const = 0;
};

}  // namespace engine
