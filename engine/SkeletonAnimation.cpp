/*
 * Loads skeleton data and atlas textures, then runs a clock per track and reports Complete and End
 * events to the listeners. update() passes scaled time to advanceTrack(), which counts loops and
 * hands over to queued entries. Listeners may change tracks while being called, so each started
 * entry gets a new generation number, and fire() reports whether the track still has the expected
 * one. Entries refer to animations by index into data_.
 */
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/SpriteResources.h"

namespace engine {
namespace {
// Start time of "nothing queued": track time never reaches it, so no handover happens.
constexpr double kNever = std::numeric_limits<double>::infinity();
// Tolerance of "a loop has ended", so sums of frame times land on the boundary.
constexpr double kTimeEpsilon = 1e-6;
// Completions fired in one frame at most (a tiny duration under a large step).
constexpr int kMaxCompletionsPerStep = 1000;

// Holds a reference for the time of a call that may run listeners.
class KeepAlive {
public:
    // The object must not be null. The reference keeps members usable after a listener gives up
    // the last outside reference.
    explicit KeepAlive(Ref* object) : object_(object) { object_->retain(); }
    ~KeepAlive() { object_->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* object_;
};
}  // namespace

SkeletonAnimation::~SkeletonAnimation() {
    for (Texture2D* t : textures_) t->release();
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale) {
    auto* node = new SkeletonAnimation();
    return autoreleaseIfInitialised(node, node->initWithFile(skeletonFile, atlasFile, scale));
}

bool SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    ResourceFile json, atlas;
    std::string error;
    if (!readResourceFile(skeletonFile, "SkeletonAnimation", &json) ||
        !readResourceFile(atlasFile, "SkeletonAnimation", &atlas))
        return false;
    if (!parseSkeletonJson(json.bytes.data(), json.bytes.size(), &data_, &error)) {
        log("SkeletonAnimation: skeleton [%s] refused: %s", skeletonFile.c_str(), error.c_str());
        return false;
    }
    for (const std::string& page : parseSkeletonAtlasPages(atlas.bytes)) {
        Texture2D* texture = loadTextureOrLog(atlas.folder + page, "SkeletonAnimation");
        if (!texture) continue;  // drawn without that page
        // Balanced by the release in the destructor, which also covers pages loaded before a later
        // failure to load.
        texture->retain();
        textures_.push_back(texture);
    }
    scale_ = scale;
    // Reached only after both files were read and the skeleton was parsed, so a refused node is
    // never scheduled here.
    scheduleUpdate();
    return true;
}

int SkeletonAnimation::findAnimation(const std::string& name) const {
    for (std::size_t i = 0; i < data_.animations.size(); ++i) {
        if (data_.animations[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const int index = findAnimation(name);
    // -1 marks an unknown name, which keeps it distinct from an animation of duration 0.
    return index < 0 ? -1 : data_.animations[static_cast<std::size_t>(index)].duration;
}

// Needs a valid index; setAnimation() and addAnimation() check it before they build an entry.
double SkeletonAnimation::durationOf(const Entry& entry) const {
    return data_.animations[static_cast<std::size_t>(entry.animation)].duration;
}

void SkeletonAnimation::setAnimationListener(Ref* target, SkeletonEventSelector selector) {
    selectorListener_ = Handler<SkeletonEventSelector>(target, selector);
}

bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const int index = findAnimation(name);
    if (index < 0) {
        log("SkeletonAnimation::setAnimation: no animation [%s]", name.c_str());
        return false;
    }
    return setAnimation(trackIndex, index, loop);
}

bool SkeletonAnimation::setAnimation(int trackIndex, int animationIndex, bool loop) {
    if (trackIndex < 0 || animationIndex < 0 || animationIndex >= static_cast<int>(data_.animations.size())) {
        log("SkeletonAnimation::setAnimation: track %d animation %d refused", trackIndex, animationIndex);
        return false;
    }
    KeepAlive keep(this);
    Entry entry;
    entry.animation = animationIndex;
    entry.loop = loop;
    return startEntry(trackIndex, entry);
}

bool SkeletonAnimation::startEntry(int trackIndex, const Entry& entry) {
    auto it = tracks_.find(trackIndex);
    // Read before the lines below, which create the track if absent and reset its ended flag.
    const bool interrupted = it != tracks_.end() && !it->second.ended;
    Track& track = tracks_[trackIndex];
    track.current = entry;
    track.time = 0;
    track.completions = 0;
    track.ended = false;
    track.queue.clear();
    // If a listener called from advanceTrack() got here, the new number tells that loop to stop
    // working on the track.
    track.generation = nextGeneration_++;
    scheduleNext(&track);
    // Sent last, for the replaced entry, so the listener already sees the new animation and may
    // replace it in turn. An entry that had ended sends no second End.
    if (interrupted) notify(trackIndex, SkeletonEventType::End, 0);
    return true;
}

bool SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const int index = findAnimation(name);
    if (trackIndex < 0 || index < 0) {
        log("SkeletonAnimation::addAnimation: track %d animation [%s] refused", trackIndex, name.c_str());
        return false;
    }
    auto it = tracks_.find(trackIndex);
    // With no track there is nothing to wait for: the animation starts at once and the delay is
    // not used.
    if (it == tracks_.end()) return setAnimation(trackIndex, index, loop);
    Entry entry;
    entry.animation = index;
    entry.loop = loop;
    entry.delay = delay;
    it->second.queue.push_back(entry);
    // Only the front entry determines nextStart. Later ones get their start time when they reach
    // the front.
    if (it->second.queue.size() == 1) scheduleNext(&it->second);
    return true;
}

void SkeletonAnimation::scheduleNext(Track* track) const {
    if (track->queue.empty()) {
        track->nextStart = kNever;
        return;
    }
    const float delay = track->queue.front().delay;
    // A positive delay counts from the start of the current entry; zero or less is relative to the
    // end of its first run. With duration 2, delay 3 starts at 3, delay 0 at 2, delay -0.5 at 1.5
    // and delay -5 at 0.
    track->nextStart = delay > 0 ? delay : std::max(0.0, durationOf(track->current) + delay);
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    KeepAlive keep(this);
    const bool ended = it->second.ended;
    // Erased before the notification, so a listener that starts an animation on this index gets a
    // fresh track that is not removed afterwards.
    tracks_.erase(it);
    if (!ended) notify(trackIndex, SkeletonEventType::End, 0);
}

void SkeletonAnimation::clearTracks() {
    std::vector<int> indexes;
    for (const auto& kv : tracks_) indexes.push_back(kv.first);
    for (int i : indexes) clearTrack(i);
}

// A finished animation still gives its name, because an ended track stays in the map until it is
// cleared.
std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? std::string() : data_.animations[static_cast<std::size_t>(it->second.current.animation)].name;
}

// The time is not wrapped at the loop length: a 2 second loop played for 5 seconds gives 5.
float SkeletonAnimation::getTrackTime(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? 0 : static_cast<float>(it->second.time);
}

void SkeletonAnimation::update(float dt) {
    KeepAlive keep(this);
    const double delta = static_cast<double>(dt > 0 ? dt : 0) * timeScale_;
    // Indexes are copied because listeners may add or clear tracks during the walk. advanceTrack()
    // ignores one that is gone, and a track added now waits for the next update.
    std::vector<int> indexes;
    for (const auto& kv : tracks_) indexes.push_back(kv.first);
    for (int i : indexes) advanceTrack(i, delta);
}

// Each pass plays the current entry up to the step's end or the queued entry's start, then returns
// or takes one entry off the queue. When fire() returns false the track may be gone or restarted,
// so it must not be touched again.
void SkeletonAnimation::advanceTrack(int trackIndex, double delta) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    unsigned generation = it->second.generation;
    double remaining = delta;
    while (true) {
        Track& track = it->second;
        const double duration = durationOf(track.current);
        const double to = track.time + remaining;
        // Stopping at nextStart keeps loops beyond the handover from being counted. With a 1
        // second loop, nextStart 1 and `to` 1.4, one completion fires and 0.4 goes to the next
        // entry.
        track.time = std::min(to, track.nextStart);
        // Stays 1 for an entry of zero duration that does not loop, which therefore completes on
        // its first step.
        int due = 1;
        if (duration > 0) {
            const double loops = std::floor((track.time + kTimeEpsilon) / duration);
            // The cap of 1e9 keeps the value within the range of int before the cast.
            due = track.current.loop ? static_cast<int>(std::min(loops, 1e9)) : (loops >= 1 ? 1 : 0);
        } else if (track.current.loop) {
            due = track.completions + 1;  // an empty loop completes once a frame
        }
        // Skips the oldest completions when too many are due: from 0 with 5000 due, the count
        // jumps to 4000 and events 4001 to 5000 fire.
        track.completions = std::max(track.completions, due - kMaxCompletionsPerStep);
        while (track.completions < due) {
            ++track.completions;
            if (!fire(trackIndex, SkeletonEventType::Complete, track.completions, generation)) return;
        }
        // With something queued, End is held back until the queued entry takes over.
        if (!track.current.loop && track.completions >= 1 && !track.ended && track.queue.empty()) {
            track.ended = true;
            if (!fire(trackIndex, SkeletonEventType::End, 0, generation)) return;
        }
        if (track.queue.empty() || to < track.nextStart) return;
        // The queued entry takes over; time beyond its start carries into it.
        remaining = to - track.nextStart;
        // False when End was already sent because the queue was empty then and an entry was added
        // later.
        const bool endPending = !track.ended;
        track.current = track.queue.front();
        track.queue.pop_front();
        track.time = 0;
        track.completions = 0;
        track.ended = false;
        // The local copy changes too, otherwise the fire() below would take this handover for a
        // listener's change.
        track.generation = generation = nextGeneration_++;
        scheduleNext(&track);
        if (endPending && !fire(trackIndex, SkeletonEventType::End, 0, generation)) return;
    }
}

bool SkeletonAnimation::fire(int trackIndex, SkeletonEventType type, int loopCount, unsigned generation) {
    notify(trackIndex, type, loopCount);
    auto it = tracks_.find(trackIndex);
    // A track cleared and started again under the same index has a new generation, so finding the
    // index alone is not enough.
    return it != tracks_.end() && it->second.generation == generation;
}

void SkeletonAnimation::notify(int trackIndex, SkeletonEventType type, int loopCount) {
    // Copies: a listener may replace the listeners.
    if (type == SkeletonEventType::End) {
        EndListener listener = endListener_;
        if (listener) listener(trackIndex);
    } else {
        CompleteListener listener = completeListener_;
        if (listener) listener(trackIndex, loopCount);
    }
    // Read after the function listener has run, so a selector listener set or removed there
    // already counts for this event.
    Handler<SkeletonEventSelector> handler = selectorListener_;
    handler(this, trackIndex, type, loopCount);
}

std::string SkeletonAnimation::describe() const {
    const std::string name = getCurrentAnimationName(0);
    return name.empty() ? std::string() : describeText("animation", name);
}

}  // namespace engine
