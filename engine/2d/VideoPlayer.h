#pragma once
// A video player record: the file it was given, full screen or not, and the
// playback state. Play, pause, resume and stop change the state at once and
// tell the listener; the end of the video comes when a test (or the host)
// says it completed.
//
// GL thread only. The listener may remove or release the player.

#include <functional>
#include <string>

#include "2d/Node.h"

namespace engine {

class VideoPlayer : public Node {
public:
    enum class EventType { Playing, Paused, Stopped, Completed };
    enum class State { Idle, Playing, Paused, Stopped, Completed };
    using EventCallback = std::function<void(VideoPlayer* player, EventType event)>;

    static VideoPlayer* create();

    static const char* eventName(EventType event);

    void setFileName(const std::string& file) { file_ = file; }
    const std::string& getFileName() const { return file_; }
    void setURL(const std::string& url) { setFileName(url); }
    void setFullScreenEnabled(bool on) { fullScreen_ = on; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setKeepAspectRatioEnabled(bool on) { keepAspect_ = on; }
    bool isKeepAspectRatioEnabled() const { return keepAspect_; }

    // Play without a file logs an error and does nothing. Pause only while
    // playing, resume only while paused, stop while playing or paused.
    void play();
    void pause();
    void resume();
    void stop();
    // The video reached its end (a test or the host says so): only while playing.
    void completePlayback();

    State getState() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    int getPlayCount() const { return plays_; }

    void addEventListener(EventCallback callback) { listener_ = std::move(callback); }

    void describe(NodeDescription& out) const override;

private:
    void change(State state, EventType event);

    std::string file_;
    bool fullScreen_ = false;
    bool keepAspect_ = false;
    State state_ = State::Idle;
    int plays_ = 0;
    EventCallback listener_;
};

}  // namespace engine
