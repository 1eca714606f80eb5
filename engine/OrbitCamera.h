#pragma once
// OrbitCamera: the action that turns a node's camera about its centre, by radius, a Z angle
// (about the view axis) and an X angle (tilt), each from a start value by a delta over the
// duration. The renderer draws in two dimensions only, so the node is drawn flat: the action
// keeps the camera's values at each step (getRadius, getAngleZ, getAngleX) and changes
// nothing that is drawn. Its reverse runs the deltas back. create() returns an autoreleased
// action. Engine thread only.
#include "engine/Action.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX)
        : ActionInterval(duration), radius_(radius), deltaRadius_(deltaRadius), angleZ_(angleZ), deltaAngleZ_(deltaAngleZ),
          angleX_(angleX), deltaAngleX_(deltaAngleX) {}
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                               float deltaAngleX) {
        return autoreleased(new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
    }
    void update(float t) override {
        currentRadius_ = radius_ + deltaRadius_ * t;
        currentAngleZ_ = angleZ_ + deltaAngleZ_ * t;
        currentAngleX_ = angleX_ + deltaAngleX_ * t;
    }
    ActionInterval* reverse() const override {
        return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                      angleX_ + deltaAngleX_, -deltaAngleX_);
    }
    float getRadius() const { return currentRadius_; }
    float getAngleZ() const { return currentAngleZ_; }
    float getAngleX() const { return currentAngleX_; }

private:
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
    float currentRadius_ = 0, currentAngleZ_ = 0, currentAngleX_ = 0;
};

}  // namespace engine
