/*
 * Loads a named skeleton's movements from JSON and plays them as timed events, drawing nothing
 * itself. The node looks its files up in the store, parses the animation file and passes each
 * frame's dt to its animator. The animator counts elapsed time against the current movement's
 * duration and reports to a single callback. Since that callback may play, stop or remove things,
 * a generation counter, changed by every start and stop, tells the running code whether its
 * movement is still the current one.
 */
#include "2d/SkeletonNode.h"

#include <cmath>
#include <utility>

#include <rapidjson/document.h>

#include "2d/SkeletonStore.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

constexpr float kTimeEpsilon = 1e-6f;

// Keeps the animator and its node alive while callbacks run, and until the
// frame's pool drain: the scheduler may still be inside the node's update.
class Hold {
public:
    Hold(SkeletonAnimator* animator, Node* node) : animator_(animator), node_(node) {
        animator_->retain();
        // The node is remembered here, so a detachNode() during a callback does not lose the
        // reference to give back. It is null for an animator that has outlived its node.
        if (node_) node_->retain();
    }
    ~Hold() {
        Node* node = node_;
        SkeletonAnimator* animator = animator_;
        if (node) node->autorelease();
        animator->autorelease();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    SkeletonAnimator* animator_;
    Node* node_;
};

}  // namespace

const char* movementEventName(MovementEventType type) {
    switch (type) {
        case MovementEventType::Start: return "start";
        case MovementEventType::Complete: return "complete";
        case MovementEventType::LoopComplete: return "loopComplete";
    }
    return "";
}

// The outputs are cleared once the text proves to be a JSON object, so a later false can leave
// them partly filled. A name of the wrong type is ignored, but a bad size, duration or loop
// rejects the whole document. An empty movements array is accepted, and of two movements with the
// same name findMovement returns the first.
bool SkeletonAnimator::parse(const std::string& json, std::string& name, Size& size,
                             std::vector<MovementData>& movements) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    name.clear();
    size = Size();
    movements.clear();
    if (doc.HasMember("name") && doc["name"].IsString()) name = doc["name"].GetString();
    if (doc.HasMember("size")) {
        const auto& s = doc["size"];
        if (!s.IsArray() || s.Size() != 2 || !s[0].IsNumber() || !s[1].IsNumber()) return false;
        const float w = s[0].GetFloat(), h = s[1].GetFloat();
        if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) return false;
        size = Size(w, h);
    }
    if (!doc.HasMember("movements") || !doc["movements"].IsArray()) return false;
    for (const auto& m : doc["movements"].GetArray()) {
        if (!m.IsObject() || !m.HasMember("name") || !m["name"].IsString()) return false;
        MovementData data;
        data.name = m["name"].GetString();
        if (m.HasMember("duration")) {
            if (!m["duration"].IsNumber()) return false;
            data.duration = m["duration"].GetFloat();
            if (!std::isfinite(data.duration) || data.duration < 0) return false;
        }
        if (m.HasMember("loop")) {
            if (!m["loop"].IsBool()) return false;
            data.loop = m["loop"].GetBool();
        }
        movements.push_back(std::move(data));
    }
    return true;
}

SkeletonAnimator::SkeletonAnimator(SkeletonNode* node, std::vector<MovementData> movements)
    : node_(node), movements_(std::move(movements)) {}

const MovementData* SkeletonAnimator::findMovement(const std::string& name) const {
    for (const MovementData& m : movements_) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

// Sends no event itself: the start is left owing in startPending_ and goes out with the next
// update or completeCurrentMovement, so a callback set just after play() still gets it.
void SkeletonAnimator::startMovement(const MovementData& movement, int loop) {
    current_ = movement.name;
    duration_ = movement.duration;
    elapsed_ = 0;
    looping_ = loop < 0 ? movement.loop : loop > 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
    // Tells an update or finishCurrent further up the call stack that its movement has been
    // replaced.
    ++generation_;
    history_.push_back(movement.name);
}

bool SkeletonAnimator::play(const std::string& movement, int durationTo, int loop) {
    const MovementData* data = findMovement(movement);
    if (!data) {
        Log::error("SkeletonAnimator: no movement '%s'", movement.c_str());
        return false;
    }
    queue_.clear();
    list_.clear();
    durationTo_ = durationTo;
    startMovement(*data, loop);
    return true;
}

bool SkeletonAnimator::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || static_cast<std::size_t>(index) >= movements_.size()) {
        Log::error("SkeletonAnimator: no movement at index %d", index);
        return false;
    }
    return play(movements_[static_cast<std::size_t>(index)].name, durationTo, loop);
}

// With {"a", "x", "b"} and no movement "x", "a" starts and queue_ holds "b"; with loop set, list_
// also keeps "a" and "b" for refilling the queue. When no name is known, the current playback goes
// on untouched.
bool SkeletonAnimator::playWithNames(const std::vector<std::string>& movements, int durationTo, bool loop) {
    std::vector<std::string> known;
    for (const std::string& name : movements) {
        if (findMovement(name)) {
            known.push_back(name);
        } else {
            Log::error("SkeletonAnimator: no movement '%s'", name.c_str());
        }
    }
    if (known.empty()) return false;
    durationTo_ = durationTo;
    list_ = loop ? known : std::vector<std::string>();
    queue_.assign(known.begin() + 1, known.end());
    // Loop 0 overrides the data's own setting: a looping movement would never complete and the
    // queue would not advance.
    startMovement(*findMovement(known.front()), 0);
    return true;
}

// The current movement's name and the complete flag are left as they were, so a stopped movement
// can still be named.
void SkeletonAnimator::stop() {
    playing_ = false;
    paused_ = false;
    startPending_ = false;
    queue_.clear();
    list_.clear();
    ++generation_;
}

void SkeletonAnimator::pause() {
    if (playing_) paused_ = true;
}

void SkeletonAnimator::resume() { paused_ = false; }

void SkeletonAnimator::send(MovementEventType type, const std::string& movementId) {
    if (!callback_) return;
    // A copy: the callback may replace itself.
    MovementEventCallback callback = callback_;
    callback(node_, type, movementId);
}

void SkeletonAnimator::finishCurrent() {
    // A copy, since the callback may start another movement and so overwrite current_.
    const std::string id = current_;
    // The state changes before the event, so a listener asking isPlaying() or isComplete() sees
    // the movement as ended.
    playing_ = false;
    complete_ = true;
    const uint64_t generation = generation_;
    send(MovementEventType::Complete, id);
    if (generation != generation_) return;  // the callback played or stopped
    // An exhausted queue is refilled from the looping list: after "a" and "b" it holds both again,
    // and "a" starts. Time left over from the ended movement is not carried on, as startMovement
    // sets elapsed_ to 0.
    if (queue_.empty() && !list_.empty()) queue_.assign(list_.begin(), list_.end());
    while (!queue_.empty()) {
        const std::string next = queue_.front();
        queue_.erase(queue_.begin());
        if (const MovementData* data = findMovement(next)) {
            startMovement(*data, 0);
            return;
        }
    }
}

bool SkeletonAnimator::sendPendingStart(uint64_t generation) {
    if (!startPending_) return true;
    // Cleared before sending, so a listener that calls completeCurrentMovement() does not cause a
    // second start event.
    startPending_ = false;
    send(MovementEventType::Start, current_);
    return generation == generation_ && playing_;
}

void SkeletonAnimator::update(float dt) {
    if (!playing_ || paused_) return;
    Hold hold(this, node_);
    const uint64_t generation = generation_;
    if (!sendPendingStart(generation)) return;
    // The start has gone out by now, even for a movement without duration. A dt that is not finite
    // is dropped here, as it would spoil elapsed_ for good.
    if (duration_ <= 0 || !std::isfinite(dt) || dt <= 0) return;
    elapsed_ += dt;
    int sent = 0;
    // A looping movement of 0.5 s given 1.2 s sends two loop completions (1.2 to 0.7 to 0.2) and
    // keeps 0.2 for the next update. The epsilon lets rounded sums of dt reach the end on time.
    while (elapsed_ + kTimeEpsilon >= duration_) {
        elapsed_ -= duration_;
        if (!looping_) {
            finishCurrent();
            return;
        }
        // After 64 events the remaining whole durations pass unsent: fmod keeps just the position
        // within the loop, so a huge dt cannot hold up the frame.
        if (sent++ == kMaxLoopEventsPerUpdate) {
            elapsed_ = std::fmod(elapsed_, duration_);
            return;
        }
        send(MovementEventType::LoopComplete, current_);
        if (generation != generation_ || !playing_) return;
    }
}

// Works on a paused movement too, since only playing_ is asked. A looping movement sends one loop
// completion and goes on from its beginning.
void SkeletonAnimator::completeCurrentMovement() {
    if (!playing_) return;
    Hold hold(this, node_);
    const uint64_t generation = generation_;
    if (!sendPendingStart(generation)) return;
    elapsed_ = 0;
    if (looping_) {
        send(MovementEventType::LoopComplete, current_);
    } else {
        finishCurrent();
    }
}

// ---- the node

SkeletonNode* SkeletonNode::create(const std::string& name) {
    auto* node = new SkeletonNode();
    if (!node->initWithName(name)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

SkeletonNode::~SkeletonNode() {
    if (animator_) {
        // Another reference may keep the animator alive after the node, so its pointer back is
        // cleared first.
        animator_->detachNode();
        animator_->release();
    }
}

// Fails for a name the store lacks or when the base init fails. A bad animation file is logged and
// init still succeeds, so users of getAnimator() must allow for null.
bool SkeletonNode::initWithName(const std::string& name) {
    SkeletonStore::Files files;
    if (!SkeletonStore::getInstance().getFiles(name, files)) {
        Log::error("SkeletonNode: no skeleton data named '%s'", name.c_str());
        return false;
    }
    if (!Node::init()) return false;
    skeletonName_ = name;
    image_ = files.image;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const std::string text = FileUtils::getInstance().getStringFromFile(files.animation);
    std::string docName;
    Size size;
    std::vector<MovementData> movements;
    if (!text.empty() && SkeletonAnimator::parse(text, docName, size, movements)) {
        setContentSize(size);
        animator_ = new SkeletonAnimator(this, std::move(movements));
    } else {
        Log::error("SkeletonNode: animation file '%s' of '%s' missing or malformed", files.animation.c_str(),
                   name.c_str());
    }
    scheduleUpdate();
    return true;
}

void SkeletonNode::update(float dt) {
    Node::update(dt);
    if (animator_) animator_->update(dt);
}

void SkeletonNode::describe(NodeDescription& out) const {
    Node::describe(out);
    out.images.push_back(skeletonName_);
    // The name stays after a movement has ended or been stopped, so this tells the last one
    // started, not that it is playing.
    if (animator_ && !animator_->getCurrentMovementId().empty()) {
        out.fields.emplace_back("movement", "\"" + animator_->getCurrentMovementId() + "\"");
    }
}

}  // namespace engine
