#pragma once
// A running main scene (640 x 1136, manual clock at the server's now) with
// the shipped layouts and English texts, small rule tables, a recording
// game-server transport, and the player "me" in alliance "a1": the city at
// (100, 100) of kingdom 1 with an idle march queue 5 and a trade hall whose
// level picks its table row (capacity, tax). The trade march takes 15 s a
// tile, the march range is 20 tiles; the target "u2" lives at (103, 104).
// Alerts are recorded by "title/text".

#include <gtest/gtest.h>

#include "TableReset.h"

#include <cstdint>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../../../Config/TableDatabaseFile.h"
#include "../../../../Plugin/RecordingPlatformClient.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResourceType.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/User/Handler/GetLordInfoHandler.h"
#include "Logic/Alliance/Handler/ResourceHelpHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanListLayer.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "WidgetQueries.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Slider.h"
#include "TransportStandIn.h"

namespace caravan_test {

inline constexpr int64_t kNow = 1700000000000;
inline constexpr int kOwn = 1;
inline constexpr int kIdleQueue = 5;
inline constexpr float kHeight = 1136;
inline constexpr const char* kTarget = "u2";

// The trade hall's table rows, one per level.
struct HallLevel {
    int level;
    const char* para1;
    const char* para2;
};
inline constexpr HallLevel kHalls[] = {
    {1, "50000", "30"},  // the sample hall
    {2, "1000", "0"},    // no tax
    {3, "1000", "100"},  // everything would go in tax
    {4, "0", "10"},      // carries nothing
    {5, "-500", "-20"},  // a broken row
    {6, "1000", "50"},   // half in tax
};

// Weights per kind (the tables are read once a test): wood 1, iron 2, food 1,
// gold 4, and none for stone.
struct Weights {
    const char* wood = "1";
    const char* iron = "2";
    const char* food = "1";
    const char* gold = "4";
    const char* stone = "0";
};

inline std::string tables(const Weights& w) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<database>\n  <table name=\"building\">\n";
    xml += "    <row id=\"100000\" type=\"100000\" level=\"1\"/>\n";
    for (const HallLevel& hall : kHalls) {
        xml += "    <row id=\"" + std::to_string(101200 + hall.level - 1) + "\" type=\"101200\" level=\"" +
               std::to_string(hall.level) + "\" para1=\"" + hall.para1 + "\" para2=\"" + hall.para2 + "\"/>\n";
    }
    xml += "  </table>\n  <table name=\"data_config\">\n";
    xml += "    <row id=\"march_speed\" k1=\"2\" k2=\"4\" k3=\"5\"/>\n";
    xml += "    <row id=\"march_distance\" k1=\"1\" k2=\"60\" k3=\"10\" k4=\"4\"/>\n";
    xml += std::string("    <row id=\"resource_weight\" k1=\"") + w.wood + "\" k2=\"" + w.iron + "\" k3=\"" + w.food +
           "\" k4=\"" + w.gold + "\" k5=\"5\" k6=\"" + w.stone + "\"/>\n";
    xml += "  </table>\n</database>\n";
    return xml;
}

class Stage : public ::testing::Test, protected stagefixture::WidgetQueries {
protected:
    using N = NewAllianceCaravanLayer::Names;
    using RN = NewAllianceCaravanListLayer::Names;

    void SetUp() override {
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
        engine::FileUtils::getInstance().setSearchPaths({assets + "/"});
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        engine::Clock::useManualClock(kNow);
        view_ = engine::GlView::create("caravan", 640, kHeight);
        view_->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        engine::Director::getInstance().runWithScene(scene_);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
        loadTables();
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        GameUser* u = GameUser::getInstance();
        u->resetAllData();
        u->setId("me");
        u->setTimeDiff(kNow - client_timestamp());
        u->setWorldServerId(kOwn);
        setStock(100000, 100000, 100000, 100000, 100000);
        EffectDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        u->addMarchQueue({{"id", kIdleQueue}, {"uid", "me"}, {"status", 0}});
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        observe(AllianceManagerErrorName());
    }
    void TearDown() override {
        touches_.release();
        alerts.detach();
        transportStandIn_.end();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        AllianceDataManager::getInstance()->resetAllData();
        EffectDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        BuildingDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        engine::Clock::useSystemClock();
    }

    static const char* AllianceManagerErrorName() { return "ui_error_message"; }

    static void loadTables(const Weights& weights = {}) {
        emptyTablesAtTheEngineReset();
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(tables(weights)));
        ConfigManager::getInstance()->loadConfig();
    }
    // The city's trade hall at the level (0: none).
    static void tradeHall(int level) {
        engine::ValueVector buildings{engine::Value(engine::ValueMap{
            {"id", 1}, {"uid", "me"}, {"itemid", 100000}, {"level", 1}, {"status", 0}, {"pos", 1}})};
        if (level > 0) {
            buildings.push_back(engine::Value(engine::ValueMap{
                {"id", 13}, {"uid", "me"}, {"itemid", 101200}, {"level", level}, {"status", 0}, {"pos", 13}}));
        }
        BuildingDataManager::getInstance()->addBuildings(buildings);
    }
    static void setStock(double wood, double iron, double food, double gold, double stone) {
        GameUser::getInstance()->getVillage()->fromValueMap({{"id", 102}, {"x", 100}, {"y", 100}, {"wood", wood},
                                                             {"iron", iron}, {"food", food}, {"gold", gold},
                                                             {"stone", stone}});
    }
    // The target's profile as the "egu" answer brings it.
    static void answerProfile(int x = 103, int y = 104, int kingdom = kOwn, const std::string& id = kTarget) {
        GetLordInfoHandler::getInstance()->handle(engine::ValueMap{
            {"target_id", id}, {"nickname", "Nora {0}"}, {"x", x}, {"y", y}, {"world_server_id", kingdom}});
        frames();
    }

    // The caravan screen opened as the world controller opens it.
    NewAllianceCaravanLayer* open(int hallLevel = 1) {
        tradeHall(hallLevel);
        scene_->showNewAllianceCaravanLayer(kTarget);
        frames();
        return dynamic_cast<NewAllianceCaravanLayer*>(scene_->getChildByTag(NewAllianceCaravanLayer::kTag));
    }
    // Opened and ready: the target's profile arrived.
    NewAllianceCaravanLayer* ready(int hallLevel = 1) {
        NewAllianceCaravanLayer* screen = open(hallLevel);
        if (screen != nullptr) answerProfile();
        return screen;
    }
    static NewAllianceCaravanListLayer* list(NewAllianceCaravanLayer* screen) {
        return screen != nullptr ? screen->getListLayer() : nullptr;
    }
    static void frames(int count = 1) { stagefixture::step(1.0f / 60, count); }

    // A slider moved to the percent, applied on a frame 20 ms later.
    static void drag(NewAllianceCaravanListLayer* rows, ResourceType type, int percent) {
        engine::Slider* slider = rows->getSlider(type);
        ASSERT_NE(slider, nullptr) << type;
        slider->setPercent(percent);
        rows->onSliderPercentChanged(slider);
        engine::Clock::advance(20);
        frames();
    }
    // A number typed into the row's box and returned.
    static void type(NewAllianceCaravanListLayer* rows, ResourceType type, const std::string& text) {
        engine::EditBox* box = rows->getNumberBox(type);
        ASSERT_NE(box, nullptr) << type;
        box->setText(text);
        rows->editBoxReturn(box);
    }
    static std::string boxText(NewAllianceCaravanListLayer* rows, ResourceType type) {
        engine::EditBox* box = rows->getNumberBox(type);
        return box != nullptr ? box->getText() : "<missing>";
    }
    static int percent(NewAllianceCaravanListLayer* rows, ResourceType type) {
        engine::Slider* slider = rows->getSlider(type);
        return slider != nullptr ? slider->getPercent() : -1;
    }

    // The request codes sent since the last call, with their parameters.
    std::vector<SFSExtensionRequest> takeSent() {
        std::vector<SFSExtensionRequest> out = transport_.sent();
        transport_.clear();
        return out;
    }
    static std::vector<std::string> codes(const std::vector<SFSExtensionRequest>& sent) {
        std::vector<std::string> out;
        // The bookmarks the world asks for as the main scene is entered are not the caravan's.
        for (const SFSExtensionRequest& r : sent) {
            if (r.getCommand() != "gumf") out.push_back(r.getCommand());
        }
        return out;
    }
    // The confirmation window the popup layer shows; null when none.
    CommonConfirmEventWindow* confirmWindow() const {
        PopupLayer* popup = scene_->getPopupLayer();
        if (popup == nullptr) return nullptr;
        CommonConfirmEventWindow* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<CommonConfirmEventWindow*>(child); w != nullptr && w->isVisible()) found = w;
        }
        return found;
    }
    // A tap on the send button handed to the screen's click; whether it took it.
    bool tapSend(NewAllianceCaravanLayer* screen) { return screen->onClick(touches_.onNode(screen->getSendButton())); }
    void tapThroughView(engine::Node* node) {
        stagefixture::tapThroughView(view_, kHeight, node);
        frames(2);
    }
    void observe(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                std::string entry = name;
                if (!object.empty() && name == "ui_error_message") {
                    const auto* notice = object.map();
                    const auto text = notice->find("text");
                    if (text != notice->end()) entry += ":" + text->second.asString();
                }
                posts.push_back(entry);
            },
            name);
    }

    engine::GlView* view_ = nullptr;
    MainScene* scene_ = nullptr;
    stagefixture::Touches touches_{kHeight};
    RecordingPlatformClient transport_;
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    std::vector<std::string> posts;
    TransportStandIn transportStandIn_;
};

}  // namespace caravan_test
