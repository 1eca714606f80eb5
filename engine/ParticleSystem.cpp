/*
 * Runs a headless particle emitter set up from a plist. initWithFile() reads the settings, derives
 * the emission rate from them and registers for the scheduler's update; update() then ages
 * particles, emits new ones and ends the run when the duration is over. Each live particle is just
 * its remaining life in particles_, so the system is finished once active_ is off and that queue
 * is empty. Removal takes two steps, update() scheduling a one-shot and the one-shot removing the
 * node, and removalScheduled_ links them so that resetSystem() can still call it off.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/SpriteResources.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {
// The number under `key` when it lies within [lo, hi], else `fallback`: a value the field's
// type cannot hold never reaches a conversion.
double numberOr(const PlistValue& dict, const char* key, double lo, double hi, double fallback) {
    // toNumber() leaves d alone when it fails, and the range test runs only after it has
    // succeeded.
    const PlistValue* v = dict.find(key);
    double d = fallback;
    return v && v->toNumber(&d) && d >= lo && d <= hi ? d : fallback;
}
}  // namespace

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    return autoreleaseIfInitialised(system, system->initWithFile(plistFile));
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    ResourceFile file;
    std::string error;
    PlistValue root;
    if (!readResourceFile(plistFile, "ParticleSystem", &file)) return false;
    double maxParticles = 0;
    const PlistValue* max = nullptr;
    if (!parsePlist(file.bytes.data(), file.bytes.size(), &root, &error) || !root.isDict() ||
        !(max = root.find("maxParticles")) || !max->toNumber(&maxParticles)) {
        log("ParticleSystem: [%s] refused: %s", plistFile.c_str(), error.empty() ? "no maxParticles" : error.c_str());
        return false;
    }
    // Clamped as a double before the cast, since converting a negative or too large double to
    // unsigned is undefined: 25000 gives 10000 and -5 gives 0.
    totalParticles_ = static_cast<unsigned>(std::min<double>(kMaxParticles, std::max(0.0, maxParticles)));
    const double floatMax = std::numeric_limits<float>::max();
    duration_ = static_cast<float>(numberOr(root, "duration", -floatMax, floatMax, kDurationInfinity));
    // All negative durations become the one value that update() compares with exactly, so -2.5
    // also means forever.
    if (duration_ < 0) duration_ = kDurationInfinity;
    life_ = static_cast<float>(std::max(0.0, numberOr(root, "particleLifespan", -floatMax, floatMax, 0)));
    lifeVariance_ = static_cast<float>(numberOr(root, "particleLifespanVariance", -floatMax, floatMax, 0));
    emitterType_ = static_cast<int>(numberOr(root, "emitterType", INT_MIN, INT_MAX, 0));
    // 100 particles with a lifespan of 2 seconds give 50 per second. A zero lifespan gives rate 0,
    // which makes update() skip emission and avoids the division.
    emissionRate_ = life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0;

    if (const PlistValue* name = root.find("textureFileName")) textureFileName_ = name->text();
    if (!textureFileName_.empty()) {
        // Beside the plist first, else over the search paths.
        const std::string beside = file.folder + textureFileName_;
        TextureCache* cache = TextureCache::getInstance();
        Texture2D* texture = FileUtils::getInstance()->isFileExist(beside) ? cache->addImage(beside) : nullptr;
        if (!texture) texture = cache->addImage(textureFileName_);
        if (!texture) log("ParticleSystem: [%s] texture [%s] does not load", plistFile.c_str(), textureFileName_.c_str());
        assignRetained(texture_, texture);
    }
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    // update() has dropped its own schedule by now, so cancelling the one-shot is not enough:
    // without scheduleUpdate() the restarted system would stand still.
    if (removalScheduled_) {  // finished but not yet removed: it runs again instead
        removalScheduled_ = false;
        unschedule(scheduleSelector(&ParticleSystem::removeWhenFinished));
        scheduleUpdate();
    }
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::update(float dt) {
    // Ageing comes before emission, so a particle born in this step keeps its whole life until the
    // next one.
    for (float& life : particles_) life -= dt;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](float life) { return life <= 0; }),
                     particles_.end());
    if (active_) {
        if (emissionRate_ > 0) {
            const float interval = 1.0f / emissionRate_;
            // The counter stands still while the system is full, so no backlog builds up to burst
            // out when particles die.
            if (particles_.size() < totalParticles_) emitCounter_ += dt;
            // Time left over carries to the next step: at 50 per second the interval is 0.02, so a
            // step of 0.05 emits two and keeps about 0.01.
            while (particles_.size() < totalParticles_ && emitCounter_ >= interval) {
                particles_.push_back(life_);
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && elapsed_ >= duration_) stopSystem();
    }
    // Tested outside the active_ block because the last particles usually die in steps after
    // emission has stopped. The flag keeps a second one-shot from being scheduled.
    if (isFinished() && autoRemoveOnFinish_ && !removalScheduled_) {
        removalScheduled_ = true;
        unscheduleUpdate();
        scheduleOnce(scheduleSelector(&ParticleSystem::removeWhenFinished), 0);
    }
}

void ParticleSystem::removeWhenFinished(float dt) {
    (void)dt;
    removeFromParentAndCleanup(true);
}

std::string ParticleSystem::describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "particles=%u active=%d", getParticleCount(), active_ ? 1 : 0);
    return buf;
}

}  // namespace engine
