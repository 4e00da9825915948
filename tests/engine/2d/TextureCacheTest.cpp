/*
 * Tests the shared texture cache: loading by short name or full path, dropping references on
 * removal, and asynchronous loads. An asynchronous request waits in a queue, and its callback runs
 * during a later director step, in the order of the requests. The tests therefore queue requests,
 * call step() and compare what the callbacks recorded. Automatic completion can be switched off,
 * and then completeAsync() decides when a file has arrived.
 */
#include "2d/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "2d/Texture.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

using engine::Director;
using engine::Size;
using engine::Texture;
using engine::TextureCache;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/2d";

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(0);
        engine::FileUtils::getInstance().setSearchPaths({kFixtures});
    }
    // Runs one frame, which is when pending loads complete and the autorelease pool is drained.
    static void step() { Director::getInstance().step(1.0f / 60); }

    // The reference stays usable across Engine::reset(), which empties the cache but keeps the
    // object.
    TextureCache& cache = TextureCache::getInstance();
    // What the callbacks saw: the file name and the texture's width (-1 for null).
    std::vector<std::pair<std::string, int>> seen;

    // Makes a callback that notes its call in seen. The name is copied, but the fixture is
    // captured by pointer, so the callback must run while the test object is alive. The width -1
    // sets a failed load apart from a texture of size 0.
    engine::TextureCallback recorder(const std::string& name) {
        return [this, name](Texture* t) { seen.emplace_back(name, t ? t->getPixelsWide() : -1); };
    }
};

}  // namespace

TEST_F(TextureCacheTest, AddImageLoadsOnceUnderTheFullPathAndIsNullWhenMissing) {
    Texture* t = cache.addImage("sheet.pvr.ccz");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(256, 128));
    EXPECT_EQ(t->getPath(), kFixtures + "/sheet.pvr.ccz");
    // The short name and the full path lead to the same entry, so the file is neither loaded nor
    // listed twice.
    EXPECT_EQ(cache.addImage("sheet.pvr.ccz"), t);
    EXPECT_EQ(cache.addImage(kFixtures + "/sheet.pvr.ccz"), t);
    EXPECT_EQ(cache.getTextureKeys(), std::vector<std::string>{kFixtures + "/sheet.pvr.ccz"});
    EXPECT_EQ(cache.getTextureForKey("sheet.pvr.ccz"), t);
    EXPECT_EQ(cache.getTextureForKey(kFixtures + "/sheet.pvr.ccz"), t);

    EXPECT_EQ(cache.addImage("absent.png"), nullptr);
    EXPECT_EQ(cache.addImage(""), nullptr);
    EXPECT_EQ(cache.addImage(kFixtures), nullptr);  // a folder is no image
    EXPECT_EQ(cache.getTextureForKey("absent.png"), nullptr);
    // Failed loads leave no entry behind; the one texture is the sheet.
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, RemovingDropsTheCachesReference) {
    Texture* sheet = cache.addImage("sheet.pvr.ccz");
    Texture* png = cache.addImage("other.png");
    ASSERT_TRUE(sheet && png);
    // The test's own reference keeps the sheet readable after the cache lets go of it.
    sheet->retain();
    Director::getInstance().step(0);  // drains the pool: the cache and this test hold them
    EXPECT_EQ(sheet->getReferenceCount(), 2u);

    cache.removeTextureForKey("sheet.pvr.ccz");
    EXPECT_EQ(cache.getTextureForKey("sheet.pvr.ccz"), nullptr);
    EXPECT_EQ(sheet->getReferenceCount(), 1u);
    // Loading again makes a new texture.
    Texture* again = cache.addImage("sheet.pvr.ccz");
    EXPECT_NE(again, nullptr);
    sheet->release();

    // Removing the second image leaves only the sheet loaded again, hence a count of 1. Null and
    // an unknown name are accepted and change nothing.
    cache.removeTexture(png);
    cache.removeTexture(nullptr);
    cache.removeTextureForKey("absent.png");
    EXPECT_EQ(cache.getTextureCount(), 1u);
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheNextFrameInRequestOrder) {
    cache.addImageAsync("other.png", recorder("other"));
    cache.addImageAsync("absent.png", recorder("absent"));
    cache.addImageAsync("sheet.pvr.ccz", recorder("sheet"));
    // Pending files are listed under the names they were asked for, not their full paths.
    EXPECT_EQ(cache.getPendingAsyncFiles(),
              (std::vector<std::string>{"other.png", "absent.png", "sheet.pvr.ccz"}));
    EXPECT_TRUE(seen.empty());

    step();
    // A missing file still gets its callback, with null and in its turn, so a caller that counts
    // arrivals is not left waiting.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"other", 4}, {"absent", -1}, {"sheet", 256}}));
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
    EXPECT_NE(cache.getTextureForKey("other.png"), nullptr);
    // The texture stays cached; a sync load finds it.
    EXPECT_EQ(cache.addImage("sheet.pvr.ccz")->getPixelsWide(), 256);
}

TEST_F(TextureCacheTest, ARequestMadeByACompletionWaitsForALaterFrame) {
    // The chain the loading stage builds: each arrival asks for the next file.
    cache.addImageAsync("other.png", [this](Texture* t) {
        seen.emplace_back("other", t ? t->getPixelsWide() : -1);
        cache.addImageAsync("sheet.pvr.ccz", recorder("sheet"));
    });
    step();
    // The request made inside the callback is queued but not served in the same step. Otherwise a
    // chain of loads would run to its end within one frame.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(cache.getPendingAsyncCount(), 1u);
    step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, "sheet");
}

TEST_F(TextureCacheTest, WithAutomaticCompletionOffTheTestSaysWhenAFileHasLoaded) {
    cache.setAsyncAutoComplete(false);
    cache.addImageAsync("other.png", recorder("first"));
    cache.addImageAsync("sheet.pvr.ccz", recorder("sheet"));
    cache.addImageAsync("other.png", recorder("again"));
    cache.addImageAsync("absent.png", recorder("absent"));
    step();
    step();
    EXPECT_TRUE(seen.empty());

    // The result is the number of loads completed, and a name that is not pending completes none.
    EXPECT_EQ(cache.completeAsync("nothing-pending.png"), 0u);
    // Up to the last pending load of the file; earlier ones complete first.
    EXPECT_EQ(cache.completeAsync("other.png"), 3u);
    // The last request for other.png is third in the queue, so the first three complete, the sheet
    // among them. The absent file stands behind them and stays pending.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"first", 4}, {"sheet", 256}, {"again", 4}}));
    EXPECT_EQ(cache.getPendingAsyncFiles(), std::vector<std::string>{"absent.png"});

    // Back on: what is pending completes on the next frame.
    cache.setAsyncAutoComplete(true);
    step();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3], (std::pair<std::string, int>{"absent", -1}));
}

TEST_F(TextureCacheTest, CancelledLoadsNeverCallBack) {
    cache.addImageAsync("other.png", recorder("other"));
    cache.addImageAsync("sheet.pvr.ccz", recorder("sheet"));
    cache.addImageAsync("other.png", recorder("other2"));
    // Cancelling by name drops both requests for that file and leaves the sheet between them
    // alone. A name never asked for is ignored.
    cache.cancelImageAsync("other.png");
    cache.cancelImageAsync("never-asked.png");
    step();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"sheet", 256}}));

    cache.addImageAsync("other.png", recorder("late"));
    cache.cancelAllImageAsync();
    step();
    EXPECT_EQ(seen.size(), 1u);
    // Cancelled requests have left the queue, so completing by hand finds nothing either.
    EXPECT_EQ(cache.completeAsync("other.png"), 0u);
}

TEST_F(TextureCacheTest, ACallbackMayRemoveTheTextureItIsHanded) {
    int width = 0;
    cache.addImageAsync("other.png", [&](Texture* t) {
        // This takes away the cache's reference while the callback is still using the texture, so
        // another reference has to last until the call returns.
        cache.removeTexture(t);
        width = t->getPixelsWide();  // still alive for the call
    });
    cache.addImageAsync("other.png", nullptr);  // no callback: the texture is cached all the same
    step();
    EXPECT_EQ(width, 4);
    // The second request for the same file puts a texture back in the cache after the first
    // callback removed it.
    EXPECT_NE(cache.getTextureForKey("other.png"), nullptr);
}

TEST_F(TextureCacheTest, RequestsFromAWorkerThreadCompleteOnTheGlThread) {
    std::thread::id callbackThread;
    std::thread worker([&] {
        cache.addImageAsync("other.png", [&](Texture*) { callbackThread = std::this_thread::get_id(); });
    });
    // Joining first makes sure the request is in the queue before the frame runs.
    worker.join();
    step();
    // A default thread id equals that of no running thread, so this also fails if the callback was
    // never called.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST_F(TextureCacheTest, ResetEmptiesTheCacheAndDropsPendingLoads) {
    // Taken before anything is loaded, so an equal count after the reset shows that neither the
    // cache nor a pending request still holds an object.
    const std::size_t live = engine::RefCounted::liveObjectCount();
    cache.addImage("sheet.pvr.ccz");
    cache.setAsyncAutoComplete(false);
    cache.addImageAsync("other.png", recorder("other"));

    engine::Engine::reset();
    // The clock and search path are set as in SetUp() again, because the steps below load a file
    // by its short name.
    engine::Clock::useManualClock(0);
    engine::FileUtils::getInstance().setSearchPaths({kFixtures});
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), live);
    EXPECT_EQ(cache.getTextureCount(), 0u);
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
    // The reset also turns automatic completion on again, which the last request of this test
    // relies on.
    EXPECT_TRUE(cache.isAsyncAutoComplete());
    step();
    EXPECT_TRUE(seen.empty());

    // A new request after the reset still completes on the next frame.
    cache.addImageAsync("other.png", recorder("fresh"));
    step();
    EXPECT_EQ(seen.size(), 1u);
}
