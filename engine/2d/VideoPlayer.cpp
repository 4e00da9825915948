/*
 * Keeps the playback state of a video and reports its changes. Each playback method checks the
 * current state and, if the move is allowed, goes through change, which stores the state and then
 * calls the listener. A call that does not fit the state is dropped in silence.
 */
#include "2d/VideoPlayer.h"

#include "base/Log.h"

namespace engine {

VideoPlayer* VideoPlayer::create() { return createAutoreleased<VideoPlayer>(); }

const char* VideoPlayer::eventName(EventType event) {
    switch (event) {
        case EventType::Playing: return "playing";
        case EventType::Paused: return "paused";
        case EventType::Stopped: return "stopped";
        case EventType::Completed: return "completed";
    }
    return "";
}

void VideoPlayer::change(State state, EventType event) {
    state_ = state;
    if (!listener_) return;
    // A copy is called, since the listener may replace listener_ through addEventListener while it
    // runs.
    EventCallback listener = listener_;
    retain();  // the listener may drop the last reference
    listener(this, event);
    release();
}

void VideoPlayer::play() {
    if (file_.empty()) {
        Log::error("VideoPlayer: play without a file");
        return;
    }
    if (state_ == State::Playing) return;
    // Play from Paused counts as a new play; resume leaves the count alone.
    ++plays_;
    change(State::Playing, EventType::Playing);
}

void VideoPlayer::pause() {
    if (state_ == State::Playing) change(State::Paused, EventType::Paused);
}

void VideoPlayer::resume() {
    if (state_ == State::Paused) change(State::Playing, EventType::Playing);
}

void VideoPlayer::stop() {
    if (state_ == State::Playing || state_ == State::Paused) change(State::Stopped, EventType::Stopped);
}

void VideoPlayer::completePlayback() {
    if (state_ == State::Playing) change(State::Completed, EventType::Completed);
}

void VideoPlayer::describe(NodeDescription& out) const {
    Node::describe(out);
    if (!file_.empty()) out.images.push_back(file_);
    // Indexed by the value of State, so the order must match the enum.
    static const char* const kStates[] = {"idle", "playing", "paused", "stopped", "completed"};
    out.fields.emplace_back("state", kStates[static_cast<int>(state_)]);
    if (fullScreen_) out.fields.emplace_back("fullScreen", "true");
}

}  // namespace engine
