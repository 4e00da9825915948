/*
 * Gives the shop tests one running stage and short helpers to fill and read it. SetUp loads assets
 * and texts, opens the scene, empties the shared stores and puts a recording transport in place;
 * TearDown undoes this for the next test. A test then stores packs, items and scores through the
 * makers, lets widgets read them from the singletons, steps frames and looks at labels,
 * visibility, taps and sent commands. Since those singletons outlive a test, the resets at both
 * ends are what keeps tests independent of their order.
 */
#pragma once
// The shop on a running 640 x 1136 scene with the shipped layouts and
// English texts, a manual clock, a recording transport, the spinner's frame,
// and packs, scores and contents tables made by the test.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

namespace recharge_test {

inline constexpr float kViewWidth = 640;
// Shared by the stage, the touches and the expected height of the rich window, so the three must
// change together.
inline constexpr float kViewHeight = 1136;
// The manual clock's start, in milliseconds.
inline constexpr int64_t kNow = 1700000000000;

class ShopStage : public ::testing::Test {
protected:
    // Paths and texts come before the stage, and the stores are emptied before a test can fill
    // them. A derived fixture must call this first, because scene_ is null until it has run.
    void SetUp() override {
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
        engine::FileUtils::getInstance().setSearchPaths({assets});
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        // Fills view_ and scene_ and starts the manual clock at kNow, the moment from which the
        // records count their times.
        stagefixture::open(stagefixture::Setup{"shop", kViewWidth, kViewHeight, kViewHeight, kNow}, view_, scene_);
        GameUser::getInstance()->resetAllData();
        RechargeDataManager::getInstance()->init();
        // The transport has to look connected and logged in, so that the shop's requests get as
        // far as being recorded.
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        frame("33567.png");
        clearTables();
    }
    // Touches and observers go first, while the objects they refer to are still there; the stores
    // are emptied last.
    void TearDown() override {
        touches_.release();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        RechargeDataManager::getInstance()->init();
        GameUser::getInstance()->resetAllData();
        clearTables();
    }
    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }
    // A sprite frame of the name, so an image of it is found.
    static void frame(const std::string& name) {
        // The texture is a plain 32 x 32 area; the tests compare the frame's name and not its
        // look.
        engine::Texture* texture = engine::Texture::createWithSize(name, 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), name);
    }
    // Steps of a sixtieth of a second. Timed behaviour is driven by moving engine::Clock and then
    // calling this, as the shop acts on the new time in a frame.
    static void frames(int count) { stagefixture::step(1.0f / 60, count); }
    static RechargeDataManager* shop() { return RechargeDataManager::getInstance(); }
    // The packs as the shop list sends them, replacing the stored ones.
    static void packs(const std::vector<engine::ValueMap>& records) {
        engine::ValueVector list;
        for (const engine::ValueMap& record : records) list.push_back(engine::Value(record));
        shop()->addGiftBagDatas(list);
    }
    // A pack of the type with a name, price, gems and a day left.
    static engine::ValueMap pack(int id, int type, engine::ValueMap extra = {}) {
        engine::ValueMap record{{"id", id},
                                {"type", type},
                                {"group", 1},
                                {"product_id", "gems_" + std::to_string(id)},
                                {"dollar", 4.99},
                                {"diamond", 1200},
                                {"name", "N33000"},
                                {"des_bonus", "202302"},
                                {"num_bonus", 1500},
                                {"endtime", static_cast<double>(kNow + 86400000LL + 3600000LL)}};
        // An extra field replaces the default of the same key or is added: pack(5, 1, {{"group",
        // 2}}) has group 2 and keeps the price of 4.99.
        for (auto& [key, value] : extra) record[key] = value;
        return record;
    }
    // A reward of items, as the packs carry it.
    static engine::ValueMap items(const std::vector<std::pair<int, int>>& list, engine::ValueMap resources = {}) {
        engine::ValueVector array;
        // The pairs are id and count. Other resources passed in stay beside the array, so a reward
        // can mix both.
        for (const auto& [id, nums] : list) array.push_back(engine::Value(engine::ValueMap{{"id", id}, {"nums", nums}}));
        resources["item_array"] = array;
        return resources;
    }
    // Fills the description and the configuration under one id, because name and icon are kept
    // apart from the parameters.
    static void item(int id, const std::string& name, int para1 = 0, int para2 = 0) {
        ItemDesc::addItemDesc({{"id", id}, {"name", name}, {"icon", "icon_" + std::to_string(id)}});
        ItemConfig::addItemConfig({{"id", id}, {"para1", para1}, {"para2", para2}});
    }
    static void score(engine::ValueMap record) { shop()->addPurchaseScore(record); }

    // Accepts a null root, so a part that was never built gives "<missing>" and a failed
    // comparison instead of a crash.
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = root != nullptr ? ui_get_child_text(root, name) : nullptr;
        return text != nullptr ? text->getString() : "<missing>";
    }
    // A missing child counts as not shown. A false result therefore does not prove that the child
    // exists, while a true one does.
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* child = root != nullptr ? ui_get_child_widget(root, name) : nullptr;
        return child != nullptr && child->isVisible();
    }
    static std::string text(const char* key) { return LanguageConfig::getInstance()->getString(key); }
    // Counts every request of the command since the test began; gtest builds a new fixture, and
    // with it a new transport, for each test. The comparison adds 1 or 0.
    std::size_t sentCount(const std::string& command) const {
        std::size_t count = 0;
        for (const SFSExtensionRequest& request : transport_.sent()) count += request.getCommand() == command;
        return count;
    }
    engine::Touch* tapOn(engine::Widget* root, const std::string& name) { return touches_.on(root, name); }
    engine::Touch* tapNowhere() { return touches_.nowhere(); }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    RecordingPlatformClient transport_;
    stagefixture::Touches touches_{kViewHeight};
    TransportStandIn transportStandIn_;
};

}  // namespace recharge_test
