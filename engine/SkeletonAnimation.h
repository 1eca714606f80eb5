#pragma once
// SkeletonAnimation: a skeleton-animation node made from a skeleton JSON file and an atlas
// file (see SkeletonAnimationData.h for what is read). No bones are posed, so the renderer
// draws nothing of it; the node keeps its animations (name, duration), its tracks and the
// atlas page textures, and fires its listeners as game time passes.
//
// Tracks: setAnimation(track, name or index, loop) replaces what the track plays (and its
// queue); addAnimation queues an animation after the current one, starting `delay` seconds
// after the current one started, or, for a delay of 0 or below, when the current one has
// played once (its duration plus the delay); on an empty track it starts at once. Time runs
// at dt times the time scale, through the scheduler's update while the node is on the stage.
//
// Listeners (std::function and/or a selector), called on the engine thread:
//   complete(track, loopCount): each time the animation passes the end of a loop (a looping
//     one every loop, loopCount 1, 2, ...; a non-looping one once);
//   end(track): when an entry stops: a non-looping one after its completion when nothing is
//     queued, an entry replaced by setAnimation or by its queued successor, or cleared.
// A listener may change the tracks or remove the node; the node stays alive for the call and
// the track it changed is not advanced further in that frame.
// createWithFile returns an autoreleased node, null (logged) when either file is missing or
// the JSON is refused. Engine thread only.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SkeletonAnimationData.h"

namespace engine {

class SkeletonAnimation;
class Texture2D;

enum class SkeletonEventType { End, Complete };

using SkeletonEventSelector = void (Ref::*)(SkeletonAnimation* node, int trackIndex, SkeletonEventType type,
                                            int loopCount);
template <class T>
inline SkeletonEventSelector skeletonEventSelector(void (T::*method)(SkeletonAnimation*, int, SkeletonEventType, int)) {
    return static_cast<SkeletonEventSelector>(method);
}

class SkeletonAnimation : public Node {
public:
    using EndListener = std::function<void(int trackIndex)>;
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;

    ~SkeletonAnimation() override;
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale = 1);
    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    const std::vector<SkeletonAnimationInfo>& getAnimations() const { return data_.animations; }
    // Index of the animation, -1 when there is none of that name.
    int findAnimation(const std::string& name) const;
    // Seconds; -1 when there is none of that name.
    float getAnimationDuration(const std::string& name) const;
    float getScale() const { return scale_; }
    const std::vector<Texture2D*>& getTextures() const { return textures_; }

    // False (logged, the track unchanged) for an unknown animation or a negative track.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    bool setAnimation(int trackIndex, int animationIndex, bool loop);
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    // The animation the track plays (also a finished non-looping one); empty for none.
    std::string getCurrentAnimationName(int trackIndex = 0) const;
    // Seconds the track's current entry has played.
    float getTrackTime(int trackIndex = 0) const;

    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float getTimeScale() const { return timeScale_; }

    void setEndListener(EndListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    // The target is not retained.
    void setAnimationListener(Ref* target, SkeletonEventSelector selector);

    void update(float dt) override;

    // animation="name" of track 0 when it plays one.
    std::string describe() const override;

private:
    struct Entry {
        int animation = 0;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry current;
        double time = 0;
        double nextStart = 0;  // when the queued entry starts, in the current entry's time
        int completions = 0;
        bool ended = false;
        std::deque<Entry> queue;
        unsigned generation = 0;  // changes whenever the current entry is replaced
    };

    bool startEntry(int trackIndex, const Entry& entry);
    double durationOf(const Entry& entry) const;
    void scheduleNext(Track* track) const;
    void advanceTrack(int trackIndex, double delta);
    // Fires an event; false when the track was changed by the listener.
    bool fire(int trackIndex, SkeletonEventType type, int loopCount, unsigned generation);
    void notify(int trackIndex, SkeletonEventType type, int loopCount);

    SkeletonData data_;
    std::vector<Texture2D*> textures_;  // one reference each
    float scale_ = 1;
    float timeScale_ = 1;
    std::map<int, Track> tracks_;
    unsigned nextGeneration_ = 1;
    EndListener endListener_;
    CompleteListener completeListener_;
    Handler<SkeletonEventSelector> selectorListener_;
};

}  // namespace engine
