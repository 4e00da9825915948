/*
 * Checks the file helpers that take names relative to the writable directory: joining paths,
 * saving, reading, deleting, making folders and loading value maps. The fixture folder is set as
 * search path, partly to show that these helpers do not look there. Saving does not create
 * folders, so a test calls createDirectory before it saves into one. The last test covers names
 * that are refused because they could leave the directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "platform/FileUtils.h"

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/files/";

class ZUBFileUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({kFixtures});
        // Kept so that tests can build absolute paths and check results without going through the
        // helper under test.
        writable_ = engine::FileUtils::getInstance().getWritablePath();
    }
    std::string writable_;
};

TEST_F(ZUBFileUtilTest, FullPathJoinsTheWritableDirectoryAndTheName) {
    EXPECT_EQ(ZUBFileUtil::fullPathForFilename("image/a.png"), writable_ + "/image/a.png");
    // Only the writable directory counts, never the search paths.
    EXPECT_FALSE(ZUBFileUtil::isFileExist("digest/abc.txt"));
    EXPECT_EQ(ZUBFileUtil::getFile("digest/abc.txt"), "");
}

TEST_F(ZUBFileUtilTest, SaveFileFormsWriteExactlyTheBytes) {
    const std::string withZero("a\0b", 3);
    // Includes zero, the highest byte value and the two line-end bytes, which a text-mode write
    // might change.
    const std::vector<unsigned char> bytes{0, 1, 255, 10, 13};
    const unsigned char raw[] = {'r', 'a', 'w', '!'};

    EXPECT_TRUE(ZUBFileUtil::saveFile("s.txt", withZero));
    EXPECT_EQ(ZUBFileUtil::getFile("s.txt"), withZero);
    EXPECT_TRUE(ZUBFileUtil::saveFile("v.bin", bytes));
    EXPECT_EQ(ThreadSafeFileUtils::getInstance()->getDataFromFile(ZUBFileUtil::fullPathForFilename("v.bin")), bytes);
    // The size decides what is written: 3 of the 4 bytes, so the "!" stays out. The array has no
    // terminator to rely on.
    EXPECT_TRUE(ZUBFileUtil::saveFile("p.bin", raw, 3));
    EXPECT_EQ(ZUBFileUtil::getFile("p.bin"), "raw");
    EXPECT_TRUE(ZUBFileUtil::isFileExist("p.bin"));

    // A shorter save replaces the whole old content.
    EXPECT_TRUE(ZUBFileUtil::saveFile("s.txt", std::string("z")));
    EXPECT_EQ(ZUBFileUtil::getFile("s.txt"), "z");
    EXPECT_TRUE(ZUBFileUtil::saveFile("s.txt", std::string()));
    // getFile gives the empty text for a missing file too, so existence is checked separately.
    EXPECT_TRUE(ZUBFileUtil::isFileExist("s.txt"));
    EXPECT_EQ(ZUBFileUtil::getFile("s.txt"), "");

    // No bytes to write: the file is made empty, nothing is read from the pointer.
    EXPECT_TRUE(ZUBFileUtil::saveFile("p.bin", nullptr, 8));
    EXPECT_EQ(ZUBFileUtil::getFile("p.bin"), "");
}

TEST_F(ZUBFileUtilTest, SaveFileNeedsAnExistingDirectory) {
    LogCapture log;
    EXPECT_FALSE(ZUBFileUtil::saveFile("image/a.png", std::string("png")));
    EXPECT_TRUE(log.contains("save file error."));
    // The failed save must not have created the folder as a side effect.
    EXPECT_FALSE(ThreadSafeFileUtils::getInstance()->isDirectoryExist(writable_ + "image"));

    // Drops the expected error line, so the count at the end covers just the steps that should
    // succeed.
    log.clear();
    // The leading slash makes no difference: the folder is the one "image/a.png" is saved into.
    ASSERT_TRUE(ZUBFileUtil::createDirectory("/image"));
    EXPECT_TRUE(ZUBFileUtil::saveFile("image/a.png", std::string("png")));
    EXPECT_EQ(ZUBFileUtil::getFile("image/a.png"), "png");
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(ZUBFileUtilTest, CreateDirectory) {
    EXPECT_TRUE(ZUBFileUtil::createDirectory("json/deep/er"));
    EXPECT_TRUE(ThreadSafeFileUtils::getInstance()->isDirectoryExist(writable_ + "json/deep/er"));
    // Already there.
    EXPECT_TRUE(ZUBFileUtil::createDirectory("json/deep/er"));
    // An empty name stands for the writable directory itself, which already exists.
    EXPECT_TRUE(ZUBFileUtil::createDirectory(""));
    // A file in the way.
    ASSERT_TRUE(ZUBFileUtil::saveFile("blocked", std::string("x")));
    EXPECT_FALSE(ZUBFileUtil::createDirectory("blocked"));
}

TEST_F(ZUBFileUtilTest, DeleteFile) {
    ASSERT_TRUE(ZUBFileUtil::saveFile("keep.txt", std::string("k")));
    // Nothing of that name: true, and nothing else is touched.
    EXPECT_TRUE(ZUBFileUtil::deleteFile("gone.txt"));
    EXPECT_TRUE(ZUBFileUtil::isFileExist("keep.txt"));

    EXPECT_TRUE(ZUBFileUtil::deleteFile("keep.txt"));
    EXPECT_FALSE(ZUBFileUtil::isFileExist("keep.txt"));
    // The result says that no such file is left, not that this call removed one, so a repeat also
    // returns true.
    EXPECT_TRUE(ZUBFileUtil::deleteFile("keep.txt"));
}

TEST_F(ZUBFileUtilTest, GetValueMapFromFile) {
    LogCapture log;
    EXPECT_TRUE(ZUBFileUtil::getValueMapFromFile("none.plist").empty());
    // A missing file is an ordinary case: an empty map and no error line.
    EXPECT_EQ(log.errorCount(), 0u);

    // Copies the fixture into the writable directory first, since the helper would not find it
    // through the search paths.
    ASSERT_TRUE(ZUBFileUtil::saveFile("saved.plist",
                                      ThreadSafeFileUtils::getInstance()->getStringFromFile("config/settings.plist")));
    engine::ValueMap map = ZUBFileUtil::getValueMapFromFile("saved.plist");
    ASSERT_EQ(map.count("port"), 1u);
    EXPECT_EQ(map.at("port").asString(), "8080");
}

}  // namespace

TEST(ZUBFileUtilNames, NamesThatClimbOutOfTheWritableDirectoryAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A ".." is refused when it is a whole path part, so "a..b/c" passes. A backslash separates
    // parts too, and "image/.." is refused although it would lead back to the directory itself. A
    // leading slash is accepted because the name is still joined below the directory.
    const Case cases[] = {
        {"image/a.png", true},      {"/json/tiles.yy", true},   {"a..b/c", true},
        {"..", false},              {"../outside.txt", false},  {"image/../../x", false},
        {"image/..", false},        {"a\\..\\b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZUBFileUtil::isSafeName(c.name), c.safe) << c.name;

    LogCapture log;
    // A refused name gives an empty path instead of a joined one.
    EXPECT_EQ(ZUBFileUtil::fullPathForFilename("../outside.txt"), "");
    EXPECT_FALSE(ZUBFileUtil::saveFile("../outside.txt", std::string("x")));
    EXPECT_FALSE(ZUBFileUtil::isFileExist("../outside.txt"));
    // Deleting a name that does not exist returns true, so false here shows the refusal and not a
    // missing file.
    EXPECT_FALSE(ZUBFileUtil::deleteFile("../outside.txt"));
    EXPECT_FALSE(ZUBFileUtil::createDirectory("../outside"));
    EXPECT_TRUE(log.contains("ZUBFileUtil refused name outside the writable directory"));
}
