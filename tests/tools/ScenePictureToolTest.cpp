/*
 * Draws one layout that exists and one that does not, then compares the returned result with the
 * file on disk. The fixture resets the engine on both sides of each test, so a test neither
 * inherits engine state nor leaves its own behind.
 */
#include "ScenePictureTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ToolFolderTest.h"
#include "core/Engine.h"

namespace {

class ScenePictureToolTest : public tooltest::ToolFolderTest {
protected:
    ScenePictureToolTest() : ToolFolderTest("scene_picture") {}
    void SetUp() override {
        ToolFolderTest::SetUp();
        engine::Engine::reset();
        options.searchPaths = {std::string(KC_SOURCE_ASSETS)};
    }
    // Undoes SetUp in reverse: the engine is reset before the base fixture tears down.
    void TearDown() override {
        engine::Engine::reset();
        ToolFolderTest::TearDown();
    }
    LayoutPictureOptions options;
};

TEST_F(ScenePictureToolTest, DrawsTheSampleLayoutWithEveryNodeOfItsDump) {
    const auto out = dir_ / "sample.png";
    const LayoutPictureResult result = drawLayoutPicture("ui/new/sample_screen.csb", out.string(), options);
    // Two separate errors can come back, one for the whole call and one for the picture. Both stop
    // the test here, since file_size below throws when there is no file.
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_TRUE(result.picture.written) << result.picture.error;
    EXPECT_EQ(result.picture.width, 640);
    EXPECT_EQ(result.picture.height, 960);
    EXPECT_GT(std::filesystem::file_size(out), 0u);
    // Every node of the sample is visible, so each dump line is a drawn node.
    EXPECT_EQ(result.picture.nodesDrawn, static_cast<std::size_t>(std::count(result.dump.begin(), result.dump.end(), '\n')));
    EXPECT_NE(result.dump.find("Layout name=\"Panel_list\""), std::string::npos) << result.dump;
}

// A failed load must show in the error and also leave no file, not even an empty one, at the
// output path.
TEST_F(ScenePictureToolTest, AMissingLayoutDrawsNothing) {
    const auto out = dir_ / "none.png";
    const LayoutPictureResult result = drawLayoutPicture("ui/new/no_such_layout.csb", out.string(), options);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(result.picture.written);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
