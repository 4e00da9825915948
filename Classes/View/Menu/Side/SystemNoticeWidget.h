#pragma once
// The system notice strip: one line of text that crosses a clipped strip from
// right to left at 75 points a second, as many times as the notice asks. Due
// notices are polled every tenth frame; one that arrives while another
// scrolls waits in a queue, unless its description overlays, when it replaces
// the scrolling one at once. Hidden while nothing plays. GL thread only.

#include <cstdint>
#include <queue>
#include <string>

#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"
#include "core/Notice.h"

namespace engine {
class Text;
}

struct SystemNoticeQueueItem {
    std::string notice;
    int times = 0;
};

class SystemNoticeWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/more_bbs_1";
    static constexpr const char* kPlayingEnded = "system_notice_playing_ended";
    static constexpr float kScrollSpeed = 75.0f;

    static SystemNoticeWidget* create();
    ~SystemNoticeWidget() override;
    bool init() override;
    void update(float delta) override;

    void doPlayNotice(const std::string& notice, int times);
    void onNoticePlayingEnded(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Text* getNoticeText() const { return noticeText_; }
    const engine::Vec2& getStartPosition() const { return startPosition_; }
    size_t getQueueSize() const { return queue_.size(); }
    bool isPlaying() const { return playing_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Text* noticeText_ = nullptr;
    engine::Vec2 startPosition_{0, 0};
    float scrollSpeed_ = kScrollSpeed;
    int32_t frameCounter_ = 0;
    std::queue<SystemNoticeQueueItem> queue_;
    bool playing_ = false;
};
