#pragma once
// A running main scene (640 x 1136, manual clock) with the shipped layouts
// and texts, a logged-in game-server transport that records requests, the
// player in alliance "a42" at a chosen rank with a chosen flag, and the
// helpers the alliance picker screens' tests share: opening a screen of the
// main scene, tapping a named widget through the view, and reading the scene.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <utility>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "AllianceRanks.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/UIManager.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/PictureWidget.h"
#include "ui/Widget.h"
#include "TransportStandIn.h"

class AllianceJoinStage : public ::testing::Test {
protected:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 1136;
    static constexpr int kChangeFlagFunction = 1613;

    void SetUp() override {
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/", true);
        LanguageConfig::getInstance()->clearStringMap();
        engine::Clock::useManualClock(1000000);
        view = engine::GlView::create("join", kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        addFlagFrames();
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        const std::vector<std::pair<int, int>> ranks = lowestRanks();
        if (!ranks.empty()) alliance_ranks::load(ranks);
    }
    // The rank table the stage reads, once a test as the table load reads
    // it: each function with the lowest rank that may use it; none read when
    // empty.
    virtual std::vector<std::pair<int, int>> lowestRanks() const { return {{kChangeFlagFunction, 4}}; }
    void TearDown() override {
        transportStandIn_.end();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // The flag pictures as sprite frames, so that each image shows its own name.
    static void addFlagFrames() {
        std::vector<std::string> names = {"UI_58"};
        for (int shape = 1; shape <= 6; ++shape) {
            names.push_back("flag_bg" + std::to_string(shape) + "_0");
            names.push_back("flag_bg" + std::to_string(shape) + "_1");
        }
        for (int icon = 1; icon <= 10; ++icon) names.push_back("flag_icon" + std::to_string(icon));
        for (const std::string& name : names) {
            engine::Texture* texture = engine::Texture::createWithSize(name, 64, 64);
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), name + ".png");
        }
    }
    // The picture the named image shows ("frame:<name>.png"), "<missing>" without the image.
    static std::string pictureOf(engine::Widget* root, const std::string& name) {
        auto* view = dynamic_cast<engine::PictureWidget*>(ui_get_child_widget(root, name));
        return view != nullptr ? view->getImage().describe() : std::string("<missing>");
    }
    static std::string frame(const std::string& name) { return "frame:" + name + ".png"; }

    // The player in alliance "a42" at the rank, its flag shape, colour, icon.
    static void joinAlliance(int rank, int shape, int colour, int icon) {
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->addMemberInfo({{"id", "lord-1"}, {"alliance_id", "a42"}, {"privilege", rank}});
        store->addAlianceData({{"id", "a42"}, {"name", "Iron"}, {"banner1", shape}, {"banner2", colour},
                               {"banner3", icon}});
    }
    static void setDiamonds(double diamonds) { GameUser::getInstance()->getVillage()->setDiamond(diamonds); }

    static void frames(int count = 2) { stagefixture::step(1.0f / 60, count); }
    // A tap through the view on the middle of the named widget below root.
    void tap(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        stagefixture::tapThroughView(view, kHeight, widget);
        frames();
    }
    void tapNode(engine::Node* node) {
        stagefixture::tapThroughView(view, kHeight, node);
        frames();
    }
    // The join screen opened by the main scene with its sheet loaded, on its
    // find tab; null (a failure) when it or its search screen is missing.
    NewJoinAllianceLayer* openJoinScreen(bool showJoinWindow) {
        scene->showNewJoinAllianceLayer(showJoinWindow);
        frames();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
        auto* join = dynamic_cast<NewJoinAllianceLayer*>(screenAt(screen_tag::kNewJoinAllianceLayer));
        EXPECT_NE(join, nullptr);
        if (join == nullptr) return nullptr;
        EXPECT_NE(join->getSearchLayer(), nullptr);
        return join->getSearchLayer() != nullptr ? join : nullptr;
    }
    // The main scene's screen under the tag; null when it is closed.
    engine::Node* screenAt(int tag) const { return scene->getChildByTag(tag); }

    // The requests sent since the last call: their codes and parameters.
    std::vector<std::pair<std::string, engine::ValueMap>> takeSent() {
        std::vector<std::pair<std::string, engine::ValueMap>> out;
        for (const SFSExtensionRequest& request : transport.sent()) {
            out.emplace_back(request.getCommand(), request.getParams());
        }
        transport.clear();
        return out;
    }
    // Counts each post of the name.
    void count(const std::string& name, int* counter) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [counter](const engine::Notice&) { ++*counter; }, name);
    }
    static std::string text(const std::string& key) { return game::ui::getText(key); }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};
