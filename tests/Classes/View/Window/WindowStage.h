#pragma once
// A running 640 x 1136 scene with the manual clock, the window layouts of
// fixtures/alerts on the search path (or of a folder the test writes), the
// test texts loaded, and taps made at the world centre of a widget.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Config/LanguageConfig.h"
#include "StageFixture.h"
#include "Touches.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

class WindowStage : public StageTest {
protected:
    static std::string fixtures() { return std::string(KC_TEST_FIXTURES) + "/alerts"; }

    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({fixtures()});
        StageTest::SetUp();
        LanguageConfig::getInstance()->loadPath(fixtures() + "/texts.properties");
    }
    void TearDown() override {
        touches_.release();
        if (!variantDir_.empty()) std::filesystem::remove_all(variantDir_);
    }

    // A touch at a world point (design points, y up).
    engine::Touch* touchAt(const engine::Vec2& at) { return touches_.at(at); }
    // A touch at the world centre of the widget.
    engine::Touch* touchOn(engine::Node* node) { return touches_.onNode(node); }

    // A copy of the shared window layout with the named widget renamed away,
    // put first on the search path.
    void useLayoutWithout(const std::string& layout, const std::string& name) {
        std::ifstream in(fixtures() + "/ui/" + layout + ".csb");
        std::stringstream text;
        text << in.rdbuf();
        std::string document = text.str();
        const std::string field = "\"name\": \"" + name + "\"";
        const std::size_t at = document.find(field);
        ASSERT_NE(at, std::string::npos) << name;
        document.replace(at, field.size(), "\"name\": \"gone_" + name + "\"");
        variantDir_ = ::testing::TempDir() + "window_layout." + std::to_string(getpid());
        const std::string file = variantDir_ + "/ui/" + layout + ".csb";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << document;
        engine::FileUtils::getInstance().setSearchPaths({variantDir_, fixtures()});
    }

    stagefixture::Touches touches_{1136};
    std::string variantDir_;
};
