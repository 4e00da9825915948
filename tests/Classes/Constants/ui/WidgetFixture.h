#pragma once
// A stage for the widget helpers: a 640 x 1136 view, the test layouts of
// fixtures/ui searched first, language texts written for the test, and a
// running scene to hang layouts in.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "2d/Scene.h"
#include "Config/LanguageConfig.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GlView* view = engine::GlView::create("test", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        engine::Director::getInstance().step(0);
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/", true);
    }

    // Loads "key=text" lines as the language texts.
    static void texts(const std::string& lines) {
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + "widget_texts.properties";
        std::ofstream(path) << lines;
        LanguageConfig::getInstance()->loadPath(path);
    }

    // A test layout of fixtures/ui/new, hung in the scene.
    engine::Widget* layout(const std::string& name) {
        engine::Widget* root = engine::LayoutReader::load("ui/new/" + name + ".csb");
        if (root != nullptr) scene->addChild(root);
        return root;
    }

    engine::Scene* scene = nullptr;
};
