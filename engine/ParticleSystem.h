#pragma once
// ParticleSystem: an emitter described by a particle plist (read with engine::parsePlist).
//
// Read from the plist (outside data): "duration" (seconds; -1 = forever; a missing one
// counts as forever), "maxParticles" (required, clamped to kMaxParticles), "particleLifespan"
// and "particleLifespanVariance" (seconds), "textureFileName" (loaded beside the plist, else
// over the search paths; a picture that does not load is logged and the system has no
// texture; embedded picture data is not read) and "emitterType" (0 gravity, 1 radius).
// A number its field cannot hold (beyond a float, or an int for the emitter type) counts as
// missing.
// The emission rate is maxParticles / lifespan particles per second.
//
// Particles have no positions, so the renderer draws nothing of the system.
// Headless simulation, deterministic: while active the system emits at its rate up to
// maxParticles live particles; each particle lives the lifespan (the variance is kept but not
// applied). Once the duration has passed it stops emitting; it is finished when its last
// particle has died. With auto-remove on, a finished system removes itself from its parent
// (with cleanup) on the next frame, from a one-shot selector, never inside its own update.
// The system steps with the scheduler's update while it is on the stage. create() returns an
// autoreleased system, null (logged) when the file is missing, is not a plist dict or lacks
// maxParticles. Engine thread only.
#include <deque>
#include <string>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    static constexpr unsigned kMaxParticles = 10000;

    ~ParticleSystem() override;
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    // Starts again from nothing: active, no particles, no time passed.
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    // Not active and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }

    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setDuration(float duration) { duration_ = duration; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    unsigned getTotalParticles() const { return totalParticles_; }
    float getEmissionRate() const { return emissionRate_; }
    float getLife() const { return life_; }
    float getLifeVariance() const { return lifeVariance_; }
    int getEmitterType() const { return emitterType_; }
    unsigned getParticleCount() const { return static_cast<unsigned>(particles_.size()); }
    Texture2D* getTexture() const { return texture_; }
    const std::string& getTextureFileName() const { return textureFileName_; }

    void update(float dt) override;

    // particles=N active=0|1
    std::string describe() const override;

private:
    void removeWhenFinished(float dt);

    float duration_ = kDurationInfinity;
    float elapsed_ = 0;
    unsigned totalParticles_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    float life_ = 0, lifeVariance_ = 0;
    int emitterType_ = 0;
    std::string textureFileName_;
    Texture2D* texture_ = nullptr;  // one reference held
    std::deque<float> particles_;   // remaining life of each live particle
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    bool removalScheduled_ = false;
};

}  // namespace engine
