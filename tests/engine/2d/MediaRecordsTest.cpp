/*
 * Drives a VideoPlayer and a WebView through their states by direct calls and records what their
 * callbacks report. The tests call completePlayback, finishLoading and failLoading themselves to
 * mark the end of a playback or a load. Each recorded list is compared as a whole at the end, so a
 * missing, extra or reordered callback fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/VideoPlayer.h"
#include "2d/WebView.h"
#include "LogCapture.h"
#include "SpriteStage.h"

using namespace engine;

namespace {
class MediaRecordsTest : public SpriteStage {};
}  // namespace

TEST_F(MediaRecordsTest, AVideoPlayerTellsItsListenerEachChange) {
    VideoPlayer* player = VideoPlayer::create();
    ASSERT_NE(player, nullptr);
    std::vector<std::string> events;
    player->addEventListener([&](VideoPlayer*, VideoPlayer::EventType e) { events.push_back(VideoPlayer::eventName(e)); });
    {
        LogCapture log;
        player->play();  // no file yet
        EXPECT_TRUE(log.contains("without a file"));
    }
    player->setFileName("video/intro.mp4");
    player->setFullScreenEnabled(true);
    player->completePlayback();  // not playing: nothing
    player->play();
    player->pause();
    // The second pause finds the player already paused and must add no event: the expected list
    // has a single "paused" before the next "playing".
    player->pause();
    player->resume();
    player->completePlayback();
    player->play();
    player->stop();
    // A resume reports "playing" just as a play does, so three "playing" entries stand beside a
    // play count of 2. Neither the resume nor the play without a file is counted.
    EXPECT_EQ(events, std::vector<std::string>({"playing", "paused", "playing", "completed", "playing", "stopped"}));
    EXPECT_EQ(player->getState(), VideoPlayer::State::Stopped);
    EXPECT_EQ(player->getPlayCount(), 2);
}

TEST_F(MediaRecordsTest, AListenerMayRemoveThePlayer) {
    VideoPlayer* player = VideoPlayer::create();
    player->setFileName("video/intro.mp4");
    scene->addChild(player);
    player->addEventListener([](VideoPlayer* p, VideoPlayer::EventType e) {
        if (e == VideoPlayer::EventType::Completed) p->removeFromParent();
    });
    step(0.1f);  // only the scene holds it now
    player->play();
    // The listener removes the player while completePlayback is still running, and with it the
    // last reference.
    player->completePlayback();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MediaRecordsTest, AWebViewAsksBeforeLoadingAndReportsTheEnd) {
    WebView* web = WebView::create();
    ASSERT_NE(web, nullptr);
    std::vector<std::string> events;
    web->setOnShouldStartLoading([&](WebView*, const std::string& url) {
        events.push_back("ask " + url);
        return url.find("blocked") == std::string::npos;
    });
    web->setOnDidFinishLoading([&](WebView*, const std::string& url) { events.push_back("finished " + url); });
    web->setOnDidFailLoading([&](WebView*, const std::string& url) { events.push_back("failed " + url); });

    EXPECT_TRUE(web->loadURL("http://help/a"));
    EXPECT_TRUE(web->isLoading());
    web->finishLoading();
    EXPECT_FALSE(web->loadURL("http://help/blocked"));
    // The refused load leaves the former URL in place.
    EXPECT_EQ(web->getURL(), "http://help/a");
    EXPECT_TRUE(web->loadURL("http://help/b"));
    web->failLoading();
    web->failLoading();  // no load left
    web->setVisible(false);
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(events, std::vector<std::string>({"ask http://help/a", "finished http://help/a", "ask http://help/blocked",
                                                "ask http://help/b", "failed http://help/b"}));
    // The history takes the loads that were let through, the failed one included.
    EXPECT_EQ(web->getLoadHistory(), std::vector<std::string>({"http://help/a", "http://help/b"}));
}
