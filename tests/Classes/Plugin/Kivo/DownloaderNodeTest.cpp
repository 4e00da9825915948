/*
 * The tests cover widgets that wait for a downloaded image or language pack. A request shows a
 * placeholder or fallback at once and hangs a tagged node in the widget tree; when the download
 * ends, the node fills the widget and disappears. Tests therefore use the node's absence as the
 * sign that a wait is over. Replies and delays are set on the fixture's transport before a request
 * is made, and frames are then run until the wait ends. The language tests add a small text file
 * and a pack to the same scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../Controller/DownloadTestFixture.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Controller/LanguageDownloadController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "core/GlView.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

// A panel with an image view and a text, in a running scene.
class DownloaderNodeTest : public DownloadTestFixture {
protected:
    void SetUp() override {
        // The base fixture goes first: the tests depend on what it prepares, such as the transport
        // they set replies on.
        DownloadTestFixture::SetUp();
        engine::GlView* view = engine::GlView::create("test", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        run(1);
        root = panel();
        // Registers the placeholder frame, so that the name "wait" in the requests resolves to
        // wait.png.
        engine::Texture* sheet = engine::Texture::createWithSize("sheet.png", 256, 256);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 32, 32)), "wait.png");
    }

    // Each panel uses the same child names, so a lookup must start from one panel and not from the
    // scene.
    engine::Layout* panel() {
        engine::Layout* layout = engine::Layout::create();
        engine::ImageView* image = engine::ImageView::create();
        image->setName("Image_icon");
        layout->addChild(image);
        engine::Text* text = engine::Text::create("", "", 20);
        text->setName("Label_text");
        layout->addChild(text);
        scene->addChild(layout);
        return layout;
    }

    engine::ImageView* image(engine::Widget* from) {
        return engine::seekWidgetByName<engine::ImageView>(from, "Image_icon");
    }
    std::string shownText() const {
        return engine::seekWidgetByName<engine::Text>(root, "Label_text")->getString();
    }
    // The waiting node is a child of the image view, not of the panel. Null means nothing is being
    // waited for; the panel must contain the image view, as its result is used unchecked.
    engine::Node* imageNode(engine::Widget* from) { return image(from)->getChildByTag(ImageDownloaderNode::kTag); }

    engine::Scene* scene = nullptr;
    // A plain pointer into the scene. A test that removes the panel has to assign a new one before
    // using root again.
    engine::Layout* root = nullptr;
};

TEST_F(DownloaderNodeTest, AnArrivedImageReplacesThePlaceholderInEveryWaitingWidget) {
    engine::Layout* second = panel();
    transport->setReply(url("image/hero_9.png"), ok("0123456789abcdef"));
    ImageDownloaderNode::downloadImage(root, "Image_icon", "hero_9", "wait");
    ImageDownloaderNode::downloadImage(second, "Image_icon", "hero_9", "wait");
    // The placeholder must show before any frame has run.
    EXPECT_EQ(image(root)->getImage().describe(), "frame:wait.png");
    ASSERT_NE(imageNode(root), nullptr);
    ASSERT_TRUE(runUntil([&] { return imageNode(root) == nullptr && imageNode(second) == nullptr; }));
    const std::string file = "file:" + ZUBFileUtil::fullPathForFilename("image/hero_9.png");
    EXPECT_EQ(image(root)->getImage().describe(), file);
    EXPECT_EQ(image(second)->getImage().describe(), file);
    // Two widgets waiting for the same file share one request, and both are filled by its single
    // reply.
    EXPECT_EQ(requestsTo("image/hero_9.png"), 1u);
    // Downloaded now: another panel shows it at once, with no node and no request.
    engine::Layout* third = panel();
    // Hidden first, so the visibility check below proves that showing a stored image also makes
    // the view visible.
    image(third)->setVisible(false);
    ImageDownloaderNode::downloadImage(third, "Image_icon", "hero_9", "wait");
    EXPECT_TRUE(image(third)->isVisible());
    EXPECT_EQ(image(third)->getImage().describe(), file);
    EXPECT_EQ(imageNode(third), nullptr);
    EXPECT_EQ(requestsTo("image/hero_9.png"), 1u);
}

TEST_F(DownloaderNodeTest, ANewRequestReplacesTheWaitingNode) {
    transport->setReply(url("image/a_1.png"), [] {
        engine::HttpTransportReply reply = ok("0123456789abcdef");
        // Makes a_1 arrive well after b_1, the order in which a stale reply could overwrite the
        // newer picture.
        reply.delay = 2.0;
        return reply;
    }());
    transport->setReply(url("image/b_1.png"), ok("0123456789abcdef"));
    ImageDownloaderNode::downloadImage(root, "Image_icon", "a_1", "wait");
    ImageDownloaderNode::downloadImage(root, "Image_icon", "b_1", "wait");
    // One child means the second request removed the first node and did not add another beside it.
    EXPECT_EQ(image(root)->getChildrenCount(), 1u);
    ASSERT_TRUE(runUntil([&] { return imageNode(root) == nullptr; }));
    run(90);  // the first file arrives too, and fills nothing
    EXPECT_EQ(image(root)->getImage().describe(), "file:" + ZUBFileUtil::fullPathForFilename("image/b_1.png"));
}

// The opposite of the test above: asking again for the same name must leave the current wait
// alone, not start it over.
TEST_F(DownloaderNodeTest, ARepeatedRequestForTheAwaitedImageKeepsTheWaitingNode) {
    transport->setReply(url("image/a_1.png"), [] {
        engine::HttpTransportReply reply = ok("0123456789abcdef");
        reply.delay = 1.0;
        return reply;
    }());
    ImageDownloaderNode::downloadImage(root, "Image_icon", "a_1", "wait");
    engine::Node* waiting = imageNode(root);
    ASSERT_NE(waiting, nullptr);
    // A row refilled with the same picture, as a reused row is.
    ImageDownloaderNode::downloadImage(root, "Image_icon", "a_1", "wait");
    // Compares the pointer, since a replaced node would also leave exactly one child.
    EXPECT_EQ(imageNode(root), waiting);
    EXPECT_EQ(image(root)->getChildrenCount(), 1u);
    ASSERT_TRUE(runUntil([&] { return imageNode(root) == nullptr; }));
    EXPECT_EQ(image(root)->getImage().describe(), "file:" + ZUBFileUtil::fullPathForFilename("image/a_1.png"));
    EXPECT_EQ(requestsTo("image/a_1.png"), 1u);
}

TEST_F(DownloaderNodeTest, AFailedOrStalledDownloadEndsTheWaitWithThePlaceholderShown) {
    // The frame length differs by case. The stalled reply gets 1-second frames, so 400 of them
    // pass 400 seconds, far short of its delay of 10,000. The wait can thus end only by its own
    // time limit, not by the reply arriving.
    struct Case {
        const char* what;
        engine::HttpTransportReply reply;
        float dt;
    };
    engine::HttpTransportReply stalled = ok("0123456789abcdef");
    stalled.delay = 10'000;
    const Case cases[] = {{"refused", refused(), 1.0f / 30}, {"stalled", stalled, 1.0f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case its own file, fail_0 and fail_1, so the second does not meet any state
        // kept for the first.
        const std::string name = "fail_" + std::to_string(n++);
        transport->setReply(url("image/" + name + ".png"), c.reply);
        ImageDownloaderNode::downloadImage(root, "Image_icon", name, "wait");
        ASSERT_NE(imageNode(root), nullptr);
        EXPECT_TRUE(runUntil([&] { return imageNode(root) == nullptr; }, 400, c.dt));
        EXPECT_EQ(image(root)->getImage().describe(), "frame:wait.png");
    }
}

TEST_F(DownloaderNodeTest, AWidgetGoneBeforeItsImageArrivesIsNotTouched) {
    engine::HttpTransportReply slow = ok("0123456789abcdef");
    slow.delay = 1.0;
    transport->setReply(url("image/late_1.png"), slow);
    // Observed before the request, so that the one expected post is counted.
    observe(ImageDownloaderNode::kDownloadedEvent);
    ImageDownloaderNode::downloadImage(root, "Image_icon", "late_1", "wait");
    root->removeFromParent();  // destroys the panel, its image and the node
    root = panel();
    // The download goes on without its widget and is still announced, because other widgets may be
    // waiting for the same file.
    ASSERT_TRUE(runUntil([&] { return postedCount(ImageDownloaderNode::kDownloadedEvent) == 1; }));
    run(30);  // the queued fill finds no node
    // The new panel has the same child names but asked for nothing, so an image here would mean
    // the late fill landed in the wrong widget.
    EXPECT_TRUE(image(root)->getImage().empty());
}

TEST_F(DownloaderNodeTest, ASpriteShowsAShippedFrameWithoutANode) {
    engine::Texture* sheet = engine::Texture::createWithSize("sheet.png", 256, 256);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(sheet, engine::Rect(32, 0, 32, 32)), "hero_1.png");
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    ImageDownloaderNode::downloadImage(sprite, "hero_1", "");  // no placeholder: nothing at all
    EXPECT_EQ(sprite->getSpriteFrameName(), "");
    ImageDownloaderNode::downloadImage(sprite, "hero_1", "wait");
    // The shipped frame wins over the placeholder, and with nothing to download no node is needed.
    EXPECT_EQ(sprite->getSpriteFrameName(), "hero_1.png");
    EXPECT_EQ(sprite->getChildByTag(ImageDownloaderNode::kTag), nullptr);
}

// ---- language pack

class LanguageNodeTest : public DownloaderNodeTest {
protected:
    void SetUp() override {
        DownloaderNodeTest::SetUp();
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + "node_texts.properties";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before loadPath reads it.
        std::ofstream(path) << "ln_shown=Shown\nln_fallback=Wait\nln_format={0} has {1}\n";
        LanguageConfig::getInstance()->loadPath(path);
        packFile = LanguageDownloadController::getLanguageFileName(LanguageDownloaderNode::kPackName);
    }
    // Unlike the image node, this one hangs directly under the root widget.
    engine::Node* textNode() { return root->getChildByTag(LanguageDownloaderNode::kTag); }
    std::string packFile;
};

TEST_F(LanguageNodeTest, APresentKeyIsSetAtOnceAndAMissingOneAfterThePackArrives) {
    LanguageDownloaderNode::setText(root, "Label_text", "ln_shown", "ln_fallback", false);
    EXPECT_EQ(shownText(), "Shown");
    EXPECT_EQ(textNode(), nullptr);

    // The pack holds a key that the loaded text file lacks, which is what makes the next call
    // wait.
    transport->setReply(url(packFile), ok("ln_packed_1=From the pack\n"));
    LanguageDownloaderNode::setText(root, "Label_text", "ln_packed_1", "", false);
    EXPECT_EQ(shownText(), "ln_packed_1");  // the key itself until the pack is there
    ASSERT_NE(textNode(), nullptr);
    ASSERT_TRUE(runUntil([&] { return textNode() == nullptr; }));
    EXPECT_EQ(shownText(), "From the pack");
}

TEST_F(LanguageNodeTest, AFormattedTextShowsItsArgumentsAsTheyAre) {
    transport->setReply(url(packFile), ok("ln_packed_2=Iron\n"));
    // The second argument is a player's text: inserted, never looked up.
    const LanguageDownloaderTextInfo info("ln_format", "ln_packed_2", {"ln_packed_2", "ln_shown|x"});
    LanguageDownloaderNode::setText(root, "Label_text", info, false);
    // The pack is still on its way, so the awaited key is shown as it stands and the format is not
    // applied yet.
    EXPECT_EQ(shownText(), "ln_packed_2");
    ASSERT_TRUE(runUntil([&] { return textNode() == nullptr; }));
    // Argument 0 is the awaited key and becomes "Iron"; argument 1 goes in as written. "{0} has
    // {1}" thus gives this text, even though the second argument begins like a known key.
    EXPECT_EQ(shownText(), "Iron has ln_shown|x");
}

TEST_F(LanguageNodeTest, AFailedPackEndsTheWaitAndKeepsTheFallback) {
    transport->setReply(url(packFile), refused());
    observe("ln_ready");
    LanguageDownloaderNode::setText(root, "Label_text", "ln_packed_3", "ln_fallback", false);
    // The fallback is itself a key and is looked up, giving "Wait" and not "ln_fallback".
    EXPECT_EQ(shownText(), "Wait");
    ASSERT_TRUE(runUntil([&] { return textNode() == nullptr; }));
    EXPECT_EQ(shownText(), "Wait");

    engine::Layout* holder = panel();
    // A new wait on the same failing pack. Its node must go away too, but without posting, since
    // listeners would take the event to mean the text is there.
    LanguageDownloaderNode::addEvent(holder, "ln_packed_3", "ln_ready");
    ASSERT_NE(holder->getChildByTag(LanguageDownloaderNode::kTag), nullptr);
    ASSERT_TRUE(runUntil([&] { return holder->getChildByTag(LanguageDownloaderNode::kTag) == nullptr; }));
    EXPECT_EQ(postedCount("ln_ready"), 0);
}

TEST_F(LanguageNodeTest, AnEventIsPostedOnceAfterThePackAndARootGoneEarlyIsNotTouched) {
    engine::HttpTransportReply slow = ok("ln_packed_4=Later\n");
    // Keeps the pack in flight while the first root is destroyed and a second wait starts on the
    // new one.
    slow.delay = 1.0;
    transport->setReply(url(packFile), slow);
    observe("ln_ready");
    LanguageDownloaderNode::setText(root, "Label_text", "ln_packed_4", "ln_fallback", false);
    root->removeFromParent();
    root = panel();
    LanguageDownloaderNode::addEvent(root, "ln_packed_4", "ln_ready");
    ASSERT_TRUE(runUntil([&] { return postedCount("ln_ready") == 1; }));
    run(30);
    // Still one after 30 more frames, so neither the destroyed wait nor a later frame posts it
    // again.
    EXPECT_EQ(postedCount("ln_ready"), 1);
    EXPECT_EQ(textNode(), nullptr);
    // The new panel's label stays blank: the text asked for by the old panel must not reach the
    // one that replaced it.
    EXPECT_EQ(shownText(), "");
    LanguageDownloaderNode::addEvent(root, "ln_packed_4", "ln_ready");  // present now: nothing
    EXPECT_EQ(textNode(), nullptr);
}

}  // namespace
