#pragma once
// A skeletal animation made by name from the skeleton store. Headless: the
// animation file is a JSON document of movements, each with a name, a
// duration in seconds and whether it loops:
//   {"name": "teleport", "movements": [{"name": "teleport", "duration": 0.5, "loop": false}]}
// The animator plays movements by name and sends movement events (start,
// complete, loop complete) with the movement's name. The clock drives them
// while the node is on the stage (a movement without a positive duration
// never ends by itself); a test may end the current movement at once.
//
// GL thread only. A callback may remove, release or replay the node.

#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/RefCounted.h"

namespace engine {

class SkeletonNode;

enum class MovementEventType { Start, Complete, LoopComplete };

const char* movementEventName(MovementEventType type);

using MovementEventCallback =
    std::function<void(SkeletonNode* node, MovementEventType type, const std::string& movementId)>;

struct MovementData {
    std::string name;
    float duration = 0;
    bool loop = false;
};

class SkeletonAnimator : public RefCounted {
public:
    // Movements of a parsed animation document; false for a malformed one.
    // The size ("size": [w, h]) is optional.
    static bool parse(const std::string& json, std::string& name, Size& size, std::vector<MovementData>& movements);

    SkeletonAnimator(SkeletonNode* node, std::vector<MovementData> movements);

    const std::vector<MovementData>& getMovements() const { return movements_; }
    const MovementData* findMovement(const std::string& name) const;
    std::size_t getMovementCount() const { return movements_.size(); }

    // At most this many loop completions are sent by one update.
    static constexpr int kMaxLoopEventsPerUpdate = 64;

    // Plays a movement: the transition time (frames; -1 the data's own) is
    // kept; loop -1 takes the data's setting, 0 plays once, above 0 loops.
    // False, and nothing changes, for a name the data lacks.
    bool play(const std::string& movement, int durationTo = -1, int loop = -1);
    bool playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Plays the movements in turn, once each (or the whole list for ever when
    // loop is set). Unknown names are skipped; false when none is known.
    bool playWithNames(const std::vector<std::string>& movements, int durationTo = -1, bool loop = false);
    void stop();
    void pause();
    void resume();

    const std::string& getCurrentMovementId() const { return current_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    bool isLooping() const { return looping_; }
    int getLastDurationTo() const { return durationTo_; }
    // Every movement started, in order.
    const std::vector<std::string>& getPlayHistory() const { return history_; }

    // Replaces the callback (null removes it).
    void setMovementEventCallback(MovementEventCallback callback) { callback_ = std::move(callback); }

    // Moves the current movement on by dt: sends the pending start, then a
    // loop completion per whole duration elapsed (a looping movement) or the
    // completion and the next movement of a list.
    void update(float dt);
    // Ends the current movement now, as if its time had run out.
    void completeCurrentMovement();

    // The node is going away: no event names it any more.
    void detachNode() { node_ = nullptr; }

private:
    void startMovement(const MovementData& movement, int loop);
    void send(MovementEventType type, const std::string& movementId);
    // Sends the start a new movement still owes; false when a listener then
    // started another movement or stopped playing.
    bool sendPendingStart(uint64_t generation);
    void finishCurrent();

    SkeletonNode* node_;
    std::vector<MovementData> movements_;
    MovementEventCallback callback_;
    std::string current_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool looping_ = false;
    bool startPending_ = false;
    int durationTo_ = -1;
    std::vector<std::string> queue_;  // the rest of a list
    std::vector<std::string> list_;   // a looping list, whole
    std::vector<std::string> history_;
    uint64_t generation_ = 0;         // bumps with every play or stop
};

class SkeletonNode : public Node {
public:
    // Null when the skeleton store has no data of the name. The animator is
    // null when the animation file is missing or malformed.
    static SkeletonNode* create(const std::string& name);

    SkeletonNode() = default;
    ~SkeletonNode() override;

    bool initWithName(const std::string& name);

    const std::string& getSkeletonName() const { return skeletonName_; }
    SkeletonAnimator* getAnimator() const { return animator_; }

    void update(float dt) override;
    void describe(NodeDescription& out) const override;

private:
    std::string skeletonName_;
    std::string image_;
    SkeletonAnimator* animator_ = nullptr;
};

}  // namespace engine
