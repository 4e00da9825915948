/*
 * Gives a test a running scene and turns what a window does into lists it can compare. A test adds
 * a window, passes a touch from on() or nowhere() to its onClicked, and calls step() where work
 * waits for a frame; observers then have filled posts and objects. The local data, the game user,
 * the clock and the notification center are shared by the whole process, so SetUp and TearDown put
 * them back around each test.
 */
#pragma once
// The loading scene's side of the start-up windows: a running scene on a
// 640 x 1136 view with the account layouts, a window added at the origin and
// handed taps as the loading scene hands them (onClicked), the posts the
// windows make recorded in order, and the support platform recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../Plugin/RecordingSupportPlatform.h"
#include "2d/Scene.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Plugin/HelpshiftPlatformSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "StageFixture.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "PlatformStandIn.h"

namespace login_test {

using SupportPlatform = RecordingSupportPlatform;

class Stage : public ::testing::Test, public stagefixture::WidgetQueries {
protected:
    // Used for the view and for the touches, so that both measure from the same height.
    static constexpr float kHeight = 1136;

    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/acc2/"});
        view = engine::GlView::create("login", 640, kHeight);
        // The design size equals the view size, so the scale is 1 and layout coordinates can serve
        // as touch points.
        view->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        // With no strings loaded the labels show their keys, which is what the tests compare with.
        LanguageConfig::getInstance()->clearStringMap();
        LocalDataManager::getInstance()->clearUserAllBindInfo();
        // A post under a name not listed here is not recorded, so an empty posts vector speaks for
        // these six names only.
        for (const char* name : {"ui_show_jux_login_window", "ui_show_login_window", "ui_show_login_error",
                                 "ui_show_forget_password_window", "ui_notify_close_all", "ui_account_do_login"}) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    posts.push_back(name);
                    // A post without a map still adds an empty one, which keeps objects[i] the
                    // payload of posts[i].
                    objects.push_back(object.map() != nullptr ? *object.map() : engine::ValueMap());
                },
                name);
        }
        support = std::make_shared<SupportPlatform>();
        supportStandIn_.put(support.get());
        step();
    }
    void TearDown() override {
        // The observers captured this fixture; one left behind would write into a destroyed object
        // at the next post.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        supportStandIn_.end();
        touches.release();
        LocalDataManager::getInstance()->clearUserAllBindInfo();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    template <typename W>
    W* add() { return stagefixture::addCreated<W>(scene); }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().step(1.0f / 60);
    }
    engine::Touch* touchAt(const engine::Vec2& p) { return touches.at(p); }
    // A touch on the middle of the named widget, or on the screen's far corner.
    engine::Touch* on(engine::Widget* root, const std::string& name) { return touches.on(root, name); }
    engine::Touch* nowhere() { return touches.nowhere(); }

    // Text goes in through the view, so the box must be editing first, and it is closed again
    // before another box is typed into. A failed ASSERT leaves just this helper, not the calling
    // test.
    void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        ASSERT_TRUE(box->isEditing());
        ASSERT_TRUE(view->typeText(text));
        box->closeKeyboard();
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<std::string> posts;
    std::vector<engine::ValueMap> objects;
    std::shared_ptr<SupportPlatform> support;
    PlatformStandIn<HelpshiftPlatformSDK> supportStandIn_;
    stagefixture::Touches touches{kHeight};
};

}  // namespace login_test
