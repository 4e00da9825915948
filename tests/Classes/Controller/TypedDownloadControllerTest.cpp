// The typed downloaders: images, armatures, language packs and gift-bag resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SkeletonStore.h"
#include "2d/TextureCache.h"
#include "Config/LanguageConfig.h"
#include "Constants/DownloadConstants.h"
#include "Controller/ArmatureDownloadController.h"
#include "Controller/DownloadTask.h"
#include "Controller/DownloadTaskGroup.h"
#include "Controller/ImageDownloadController.h"
#include "Controller/LanguageDownloadController.h"
#include "Controller/ResourceDownloadController.h"
#include "Data/Recharge/GiftBagData.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"
#include "DownloadTestFixture.h"
#include "ServerFileList.h"

namespace {

// Checks how the typed downloaders turn a short name into file paths, decide from the local files
// what is missing, and start a task or group for just that part. Tests plant local files with
// store, script the server's replies on the transport, and run the loop until the event named in
// the download call is posted. A download call gives back null when nothing has to be fetched. The
// gift-bag downloader joins the image and language rules in one group.
const std::string kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><string>x</string>"
    "</dict></plist>";

// Each test starts with the language set to en and an empty server list already received. Both
// matter: the language is part of a pack's file name, and the list decides whether a missing file
// counts as current. If the list fails to arrive, the fatal assertion in SetUp keeps the test body
// from running.
class TypedDownloadControllerTest : public DownloadTestFixture {
protected:
    void SetUp() override {
        DownloadTestFixture::SetUp();
        // No aliases: the current language becomes the default, en.
        LanguageConfig::getInstance()->loadFile("none");
        // A server list has arrived: unrecorded files are not current.
        ASSERT_TRUE(server_file_list::arrive(*transport, kBase, {}));
    }
};

TEST_F(TypedDownloadControllerTest, FileNames) {
    EXPECT_EQ(ImageDownloadController::getImageFileName("hero_1"), "image/hero_1.png");
    // One armature name stands for three files, and the image and frame list carry a 0 after the
    // name.
    EXPECT_EQ(ArmatureDownloadController::getArmatureFileNames("dragon"),
              (std::vector<std::string>{"csb/dragon.csb", "csb/dragon0.png", "csb/dragon0.plist"}));
    EXPECT_EQ(LanguageDownloadController::getLanguageFileName("pack"), "lang/pack-en.properties");
}

TEST_F(TypedDownloadControllerTest, PresentImageIsNotFetched) {
    observe("ev");
    store("image/hero_1.png", "0123456789");
    EXPECT_TRUE(ImageDownloadController::isImageDownloaded("hero_1"));
    // The result converts to false because no task was made, so a caller waiting for "ev" would
    // wait in vain.
    EXPECT_FALSE(ImageDownloadController::downloadImage("hero_1", "ev"));
    // A few rounds give a wrongly started request time to show up before the counts are read.
    run(3);
    // The load that brought the list reports its steps; the image is not asked for.
    EXPECT_EQ(requestsTo("image/hero_1.png"), 0u);
    EXPECT_TRUE(posted.empty());
}

TEST_F(TypedDownloadControllerTest, AMissingImageIsFetchedAndShownInItsImageView) {
    observe("ev");
    ZUBFileUtil::deleteFile("image");  // the folder is made by the download call
    transport->setReply(url("image/hero_2.png"), ok("0123456789abc"));
    ASSERT_TRUE(ImageDownloadController::downloadImage("hero_2", "ev"));
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    // The payload names the file by its relative path, not by the short name "hero_2" given to the
    // call.
    EXPECT_EQ(posted[0].payload.at(DOWNLOAD_KEY_ID).asString(), "image/hero_2.png");
    EXPECT_TRUE(ImageDownloadController::isImageDownloaded("hero_2"));

    // The named image view shows it; a null root or an empty name changes nothing.
    engine::Widget* root = engine::Widget::create();
    engine::ImageView* view = engine::ImageView::create();
    view->setName("Image_hero");
    // Hidden at first, so that visibility tells whether a setImage call took effect.
    view->setVisible(false);
    root->addChild(view);
    for (const auto& names : std::vector<std::pair<std::string, std::string>>{{"", "hero_2"}, {"Image_hero", ""}}) {
        ImageDownloadController::setImage(root, names.first, names.second);
        EXPECT_FALSE(view->isVisible()) << names.first << "/" << names.second;
    }
    ImageDownloadController::setImage(nullptr, "Image_hero", "hero_2");
    // The cast picks the overload that takes the view itself; it is given null as well.
    ImageDownloadController::setImage(static_cast<engine::ImageView*>(nullptr), "hero_2");
    ImageDownloadController::setImage(root, "Image_hero", "hero_2");
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isImageFound());
    EXPECT_EQ(view->getImage().describe(), "file:" + ZUBFileUtil::fullPathForFilename("image/hero_2.png"));
    // The texture is cached under the full path, so a lookup by the relative name would not be the
    // same key.
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey(
                  ZUBFileUtil::fullPathForFilename("image/hero_2.png")),
              nullptr);
}

TEST_F(TypedDownloadControllerTest, ImageGroupHoldsOnlyTheMissingNames) {
    store("image/here.png", "0123456789");
    // An empty list has nothing missing and counts as downloaded. Empty names inside a list are
    // passed over in the same way.
    EXPECT_TRUE(ImageDownloadController::isImagesDownloaded({}));
    EXPECT_TRUE(ImageDownloadController::isImagesDownloaded({"", "here"}));
    EXPECT_FALSE(ImageDownloadController::isImagesDownloaded({"", "here", "gone"}));

    auto group = ImageDownloadController::downloadImages({"", "here", "gone"}, "ev");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getFileNames(), std::vector<std::string>{"image/gone.png"});
    // An image group takes its id from its files: the one missing path followed by an underscore.
    // Armature and gift-bag groups use the armature name and the bag's id instead.
    EXPECT_EQ(group->getId(), "image/gone.png_");
    EXPECT_FALSE(ImageDownloadController::downloadImages({"", "here"}, "ev"));
}

TEST_F(TypedDownloadControllerTest, ArmatureWithEmptyListIsNotDownloadedAndListIsNotFetchedAgain) {
    store("csb/dragon0.png", "0123456789");
    store("csb/dragon0.plist", "");
    store("csb/dragon.csb", "0123456789");
    // The two calls ask different questions. This one also wants a usable frame list, so the empty
    // plist makes it false, while the download call looks at whether each file is current and
    // finds nothing to do.
    EXPECT_FALSE(ArmatureDownloadController::isArmatureDownloaded("dragon"));
    // Every file is current, so nothing is fetched although the list is unreadable.
    EXPECT_FALSE(ArmatureDownloadController::downloadArmature("dragon", "ev"));

    // With one file gone, the group holds that file alone but keeps the armature's name as its id.
    ZUBFileUtil::deleteFile("csb/dragon.csb");
    auto group = ArmatureDownloadController::downloadArmature("dragon", "ev");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getId(), "dragon");
    EXPECT_EQ(group->getFileNames(), std::vector<std::string>{"csb/dragon.csb"});
    // The first group is still under way, so a second request for the same armature joins it, even
    // under another event name.
    EXPECT_EQ(ArmatureDownloadController::downloadArmature("dragon", "other"), group);
}

TEST_F(TypedDownloadControllerTest, ArmatureDownloadedThenRegisteredOnce) {
    observe("ev");
    transport->setReply(url("csb/wolf.csb"), ok("{\"movements\":[]}"));
    transport->setReply(url("csb/wolf0.png"), ok("png-bytes-0123"));
    // A filled property list, because an empty one would leave the armature counted as not
    // downloaded.
    transport->setReply(url("csb/wolf0.plist"), ok(kPlist));
    auto group = ArmatureDownloadController::downloadArmature("wolf", "ev");
    ASSERT_TRUE(group);
    // Nothing has arrived yet, so this call must register nothing; a registration made now would
    // point at files that do not exist.
    ArmatureDownloadController::addArmature("wolf");
    EXPECT_FALSE(engine::SkeletonStore::getInstance().hasData("wolf"));

    // Three files finish but one event is posted, for the group as a whole and with the group's
    // id.
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    EXPECT_EQ(posted[0].payload.at(DOWNLOAD_KEY_ID).asString(), "wolf");
    EXPECT_TRUE(ArmatureDownloadController::isArmatureDownloaded("wolf"));
    ArmatureDownloadController::addArmature("wolf");
    engine::SkeletonStore::Files files;
    ASSERT_TRUE(engine::SkeletonStore::getInstance().getFiles("wolf", files));
    EXPECT_EQ(files.image, ZUBFileUtil::fullPathForFilename("csb/wolf0.png"));
    EXPECT_EQ(files.frameList, ZUBFileUtil::fullPathForFilename("csb/wolf0.plist"));
    EXPECT_EQ(files.animation, ZUBFileUtil::fullPathForFilename("csb/wolf.csb"));

    // Already registered: a second call leaves the registration alone.
    engine::SkeletonStore::getInstance().addFiles("wolf", "i", "l", "a");
    ArmatureDownloadController::addArmature("wolf");
    ASSERT_TRUE(engine::SkeletonStore::getInstance().getFiles("wolf", files));
    EXPECT_EQ(files.image, "i");
    EXPECT_FALSE(ArmatureDownloadController::downloadArmature("wolf", "ev"));
}

TEST_F(TypedDownloadControllerTest, LanguagePackPresence) {
    // An empty pack name or an empty key means there is nothing to look for, which counts as
    // downloaded.
    EXPECT_TRUE(LanguageDownloadController::isLanguageDownloaded("", "KEY"));
    EXPECT_TRUE(LanguageDownloadController::isLanguageDownloaded("pack", ""));
    EXPECT_FALSE(LanguageDownloadController::isLanguageDownloaded("pack", "KEY"));
    // The stored pack lacks KEY and still counts: once the file is there, fetching it again would
    // not bring the key.
    store("lang/pack-en.properties", "OTHER=x\n");
    EXPECT_TRUE(LanguageDownloadController::isLanguageDownloaded("pack", "KEY"));
}

TEST_F(TypedDownloadControllerTest, GiftBagResources) {
    observe("gift_ev");
    // A null bag needs no resources, so it is complete and starts no download.
    EXPECT_TRUE(ResourceDownloadController::isResourcesDownloaded(nullptr));
    EXPECT_FALSE(ResourceDownloadController::downloadResources(nullptr, "gift_ev"));

    GiftBagData bag;
    bag.setId(42);
    bag.setName("GIFT_NAME_42");
    bag.setImage1("banner");
    // This image is stored locally below and the first icon is empty, so neither may appear in the
    // group.
    bag.setImage2("here");
    bag.setIcon("");
    bag.setIcon1("icon_a");
    bag.setIcon2("icon_b");
    store("image/here.png", "0123456789");
    EXPECT_FALSE(ResourceDownloadController::isResourcesDownloaded(&bag));

    for (const char* name : {"image/banner.png", "image/icon_a.png", "image/icon_b.png"}) {
        transport->setReply(url(name), ok("image-bytes-0123"));
    }
    // The bag's name is not a known text yet, which is why the language pack joins the group.
    transport->setReply(url("lang/pack-en.properties"), ok("GIFT_NAME_42=Harvest chest\n"));
    auto group = ResourceDownloadController::downloadResources(&bag, "gift_ev");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getId(), "42");
    // The missing images come first in the order image, icons, and the language pack is last.
    EXPECT_EQ(group->getFileNames(), (std::vector<std::string>{"image/banner.png", "image/icon_a.png",
                                                               "image/icon_b.png", "lang/pack-en.properties"}));
    ASSERT_TRUE(runUntil([&] { return postedCount("gift_ev") == 1; }));
    // The test does not load the pack itself: by the time the event is posted, the finished group
    // has made its texts available.
    EXPECT_EQ(LanguageConfig::getInstance()->getString("GIFT_NAME_42"), "Harvest chest");
    EXPECT_TRUE(ResourceDownloadController::isResourcesDownloaded(&bag));
    EXPECT_FALSE(ResourceDownloadController::downloadResources(&bag, "gift_ev"));
}

TEST_F(TypedDownloadControllerTest, GiftBagWhoseNameIsKnownNeverFetchesThePack) {
    // The name comes from a different pack. What counts is whether the text can be found, not
    // which file brought it, so the group below holds the banner alone.
    store("lang/other-en.properties", "KNOWN_NAME=Known\n");
    LanguageConfig::getInstance()->loadPath(ZUBFileUtil::fullPathForFilename("lang/other-en.properties"));
    GiftBagData bag;
    bag.setId(7);
    bag.setName("KNOWN_NAME");
    bag.setImage1("banner7");
    auto group = ResourceDownloadController::downloadResources(&bag, "ev");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getFileNames(), std::vector<std::string>{"image/banner7.png"});
}

}  // namespace
