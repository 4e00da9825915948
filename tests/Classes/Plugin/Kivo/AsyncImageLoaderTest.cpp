/*
 * The tests step asynchronous sheet loads by hand to check when loaders call back and when a sheet
 * is unloaded. Finishing a load puts the texture in the cache, and the next director step
 * announces it; waiting loaders then add their frames and run their callbacks. Loaders of the same
 * image share a holder count, and the sheet goes when that count falls to zero. Groups build on
 * single loaders and report once for all of them.
 */
#include "Plugin/Kivo/AsyncImageLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "LogCapture.h"
#include "Plugin/Kivo/AsyncImageHolder.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace {

const std::string kSheets = std::string(KC_TEST_FIXTURES) + "/sheets";

class AsyncImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A manual clock starting at 0 keeps real time out of the tests.
        engine::Clock::useManualClock(0);
        engine::FileUtils::getInstance().setSearchPaths({kSheets});
        // Loads finish when the test says so.
        textures().setAsyncAutoComplete(false);
    }

    static engine::TextureCache& textures() { return engine::TextureCache::getInstance(); }
    static engine::SpriteFrameCache& frames() { return engine::SpriteFrameCache::getInstance(); }
    static void step() { engine::Director::getInstance().step(1.0f / 60); }
    static bool hasTexture(const std::string& name) { return textures().getTextureForKey(name) != nullptr; }
    // One frame stands for the whole sheet, so each fixture plist needs a frame named after its
    // sheet with "_1.png" at the end.
    static bool hasFrames(const std::string& sheet) { return frames().getSpriteFrameByName(sheet + "_1.png") != nullptr; }

    // A loader of "<name>.pvr.ccz" with "<name>.plist" that records its calls.
    std::shared_ptr<AsyncImageLoader> loader(const std::string& name) {
        // The callback captures the fixture to fill calls, so a loader must not outlive its test.
        // The tests keep loaders in local variables, which go before the fixture does.
        return std::make_shared<AsyncImageLoader>(name + ".pvr.ccz", name + ".plist",
                                                  [this, name](engine::Texture* texture) {
                                                      calls.push_back(name);
                                                      // The callback is handed no texture; screens are
                                                      // expected to find their frames in the cache by
                                                      // name.
                                                      EXPECT_EQ(texture, nullptr);
                                                      // The sheet is in when the screen is told.
                                                      EXPECT_TRUE(hasFrames(name)) << name;
                                                  });
    }

    std::vector<std::string> calls;
};

}  // namespace

TEST_F(AsyncImageLoaderTest, TheSheetIsAddedAndTheCallbackRunsOnceOnTheFrameAfterTheLoad) {
    auto arm = loader("arm");
    EXPECT_TRUE(arm->isWaiting());
    EXPECT_EQ(textures().getPendingAsyncFiles(), std::vector<std::string>{"arm.pvr.ccz"});
    // A step with the load still pending must announce nothing.
    step();
    EXPECT_TRUE(calls.empty());

    // The result is the number of waiting requests that were finished: 1 here, 2 where two loaders
    // share an image, 0 where the load was dropped.
    EXPECT_EQ(textures().completeAsync("arm.pvr.ccz"), 1u);
    EXPECT_TRUE(calls.empty());  // announced on the GL thread's next pass
    step();
    EXPECT_EQ(calls, std::vector<std::string>{"arm"});
    EXPECT_FALSE(arm->isWaiting());
    EXPECT_TRUE(hasTexture("arm.pvr.ccz"));

    // A loader that has called back must ignore later announcements, since the event is shared by
    // all loaders and will reach it again.
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AsyncImageLoaderTest, WaitingLoadersCompleteInTheOrderTheyWereMade) {
    auto hero = loader("hero");
    auto arm = loader("arm");
    // Any load's announcement completes every waiting loader; the one whose
    // texture is not in yet loads it there and then.
    textures().completeAsync("arm.pvr.ccz");
    // The list is already empty before the step, so hero is no longer pending either, though only
    // arm was named.
    EXPECT_EQ(textures().getPendingAsyncFiles(), std::vector<std::string>{});  // hero came first
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"hero", "arm"}));

    // A loader made after an announcement waits for its own.
    auto city = loader("city");
    // Would expose a leftover announcement: if one reached city now, its callback would run before
    // its own load had finished.
    step();
    EXPECT_EQ(calls.size(), 2u);
    textures().completeAsync("city.pvr.ccz");
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"hero", "arm", "city"}));
}

TEST_F(AsyncImageLoaderTest, ALoaderGoneBeforeItsTextureArrivesIsNeverCalled) {
    auto arm = loader("arm");
    // Drops the test's only reference, which destroys the loader while its load is still pending.
    arm.reset();
    // Its load was dropped and nothing of the sheet is kept.
    EXPECT_EQ(textures().completeAsync("arm.pvr.ccz"), 0u);
    step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hasTexture("arm.pvr.ccz"));
    EXPECT_EQ(AsyncImageHolder::getHolderCount("arm.pvr.ccz"), 0);

    // Gone between the load and its announcement: not called either.
    auto hero = loader("hero");
    // The texture is in but not yet announced, so the loader's end must both cancel the callback
    // and unload the texture.
    textures().completeAsync("hero.pvr.ccz");
    hero.reset();
    step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hasTexture("hero.pvr.ccz"));
}

// Follows the holder count of one image: two loaders make 2, losing the first leaves 1, the third
// brings it back to 2, and the last two resets take it to 0. The sheet may go at that last step
// and not before.
TEST_F(AsyncImageLoaderTest, TheLastLoaderOfAnImageUnloadsItsSheet) {
    auto first = loader("arm");
    auto second = loader("arm");
    EXPECT_EQ(AsyncImageHolder::getHolderCount("arm.pvr.ccz"), 2);
    // The first going early leaves the second's load in place.
    first.reset();
    // Both requests are still there although the first loader is gone, because the image still has
    // a holder. With no holder left the result would be 0, as in the test above.
    EXPECT_EQ(textures().completeAsync("arm.pvr.ccz"), 2u);
    step();
    // One entry, not two: the destroyed loader's request finished but its callback did not run.
    EXPECT_EQ(calls, std::vector<std::string>{"arm"});

    // Joins while the sheet is already in memory. The test checks just that its callback has run
    // once by the end of both steps, not in which of them.
    auto third = loader("arm");
    step();
    textures().completeAsync("arm.pvr.ccz");
    step();
    EXPECT_EQ(calls.size(), 2u);
    second.reset();
    // The second loader finished long ago, yet it counted as a holder until now. The third still
    // holds the image, so texture and frames must stay.
    EXPECT_TRUE(hasTexture("arm.pvr.ccz"));
    EXPECT_TRUE(hasFrames("arm"));
    third.reset();
    EXPECT_FALSE(hasTexture("arm.pvr.ccz"));
    EXPECT_FALSE(hasFrames("arm"));
    EXPECT_EQ(AsyncImageHolder::getHolderCount("arm.pvr.ccz"), 0);
}

TEST_F(AsyncImageLoaderTest, ACallbackThatAnnouncesAgainStillRunsOnce) {
    int runs = 0;
    auto arm = std::make_shared<AsyncImageLoader>("arm.pvr.ccz", "arm.plist", [&runs](engine::Texture*) {
        ++runs;
        // Posts the loader's own event from inside its callback. The loader has to stop waiting
        // before it calls out; otherwise this nested post would enter the callback again and runs
        // would pass 1.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    });
    textures().completeAsync("arm.pvr.ccz");
    step();
    EXPECT_EQ(runs, 1);
}

TEST_F(AsyncImageLoaderTest, AGroupCallsBackOnceWhenEveryMemberHas) {
    int groupCalls = 0;
    AsyncImagesLoader group({"arm.pvr.ccz", "hero.pvr.ccz", "city.pvr.ccz"}, {"arm.plist", "hero.plist", "city.plist"},
                            [&] {
                                ++groupCalls;
                                // Checked inside the callback, because the promise is that all
                                // three sheets are usable at the moment the group reports.
                                for (const char* sheet : {"arm", "hero", "city"}) EXPECT_TRUE(hasFrames(sheet));
                            });
    EXPECT_EQ(group.getLoaderCount(), 3u);
    step();
    EXPECT_EQ(groupCalls, 0);
    // Finishing one member is enough: its announcement completes every waiting loader, including
    // those of arm and hero.
    textures().completeAsync("city.pvr.ccz");
    step();
    EXPECT_EQ(groupCalls, 1);
    EXPECT_FALSE(group.isWaiting());
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    EXPECT_EQ(groupCalls, 1);
}

TEST_F(AsyncImageLoaderTest, GroupsWithoutPairsOrGoneEarlyNeverCallBack) {
    int groupCalls = 0;
    // With no pairs there is no member to report, so the group never calls back and, as checked
    // below, still says it is waiting.
    AsyncImagesLoader empty({}, {}, [&] { ++groupCalls; });
    EXPECT_EQ(empty.getLoaderCount(), 0u);

    // Held by pointer so that the group can be destroyed before its load ends; its members must go
    // with it and release the image.
    auto gone = std::make_unique<AsyncImagesLoader>(std::vector<std::string>{"arm.pvr.ccz"},
                                                    std::vector<std::string>{"arm.plist"}, [&] { ++groupCalls; });
    gone.reset();
    textures().completeAsync("arm.pvr.ccz");
    step();
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    EXPECT_EQ(groupCalls, 0);
    EXPECT_TRUE(empty.isWaiting());
    EXPECT_EQ(AsyncImageHolder::getHolderCount("arm.pvr.ccz"), 0);
}

TEST_F(AsyncImageLoaderTest, AGroupWithListsOfUnequalLengthLoadsThePairsItHas) {
    // Must exist before the group is built, because the mismatch is logged in the constructor.
    LogCapture log;
    int groupCalls = 0;
    AsyncImagesLoader group({"arm.pvr.ccz", "hero.pvr.ccz"}, {"arm.plist"}, [&] { ++groupCalls; });
    EXPECT_TRUE(log.contains("AsyncImagesLoader.cpp function:AsyncImagesLoader"));
    // Two images and one plist make one pair. The hero image has no plist, so it is not even
    // requested.
    EXPECT_EQ(group.getLoaderCount(), 1u);
    EXPECT_EQ(textures().getPendingAsyncFiles(), std::vector<std::string>{"arm.pvr.ccz"});
    textures().completeAsync("arm.pvr.ccz");
    step();
    EXPECT_EQ(groupCalls, 1);
}
