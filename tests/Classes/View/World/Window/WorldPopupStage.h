#pragma once
// A running 640 x 960 scene for the world tile popups with the shipped
// layouts and English texts, the player (id "me", kingdom 3, city at 10, 20,
// a hero in the city), and helpers that put tiles into the tile store.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <filesystem>
#include <memory>
#include <string>

#include "2d/Scene.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/World/TileDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Data/Effect/EffectData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "StageFixture.h"
#include "Touches.h"
#include "Waiting.h"
#include "WidgetQueries.h"
#include "core/Director.h"
#include "platform/FileUtils.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

class WorldPopupStage : public ::testing::Test, protected stagefixture::WidgetQueries {
protected:
    static constexpr int kOwnKingdom = 3;
    static constexpr int kOtherKingdom = 9;

    static std::string assets() {
        return (std::filesystem::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path() / "assets")
            .string();
    }

    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({assets() + "/"});
        stagefixture::open(stagefixture::Setup{"world_popup", 640, 960, 0, 1000000}, view_, scene_);
        LanguageConfig::getInstance()->loadPath(assets() + "/language/en.properties");
        GameUser* user = GameUser::getInstance();
        user->setId("me");
        user->setWorldServerId(kOwnKingdom);
        user->setTimeDiff(0);
        user->getVillage()->setX(10);
        user->getVillage()->setY(20);
        setHero(0, 500, 1000, 0);
    }
    void TearDown() override {
        touches_.release();
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("");
        EffectDataManager::getInstance()->getEffectDatas().clear();
        emptyTablesAtTheEngineReset();
        GameUser::getInstance()->resetAllData();
        LanguageConfig::getInstance()->clearStringMap();
    }

    // The player's hero: status (0 in the city), energy stored now, its
    // maximum and energy regained per second.
    static void setHero(int status, int energy, int maximum, double speed) {
        auto hero = std::make_shared<General>();
        hero->setStatus(status);
        hero->setPhysical(energy);
        hero->setPhysicalMax(maximum);
        hero->setEnergySpeed(speed);
        hero->setPhysicalUpdateTime(client_timestamp());
        GameUser::getInstance()->setGeneral(hero);
    }
    static void setEffect(int effectId, double percent) {
        auto effect = std::make_shared<EffectData>();
        effect->setEffectId(effectId);
        effect->setEffectPercent(percent);
        EffectDataManager::getInstance()->getEffectDatas()[effectId] = effect;
    }
    // Stores the tile and gives the store's record.
    static std::shared_ptr<TileData> putTile(const engine::ValueMap& fields) {
        WorldDataManager* store = WorldDataManager::getInstance();
        store->addTileDatas({{"map_data", engine::Value(engine::ValueVector{engine::Value(fields)})}});
        const WorldPoint place{static_cast<float>(fields.at("x").asInt()), static_cast<float>(fields.at("y").asInt()),
                               static_cast<float>(fields.at("server_id").asInt())};
        return store->getTileData(place);
    }

    template <typename T>
    T* add() { return stagefixture::addCreated<T>(scene_); }
    engine::Touch* tapOn(engine::Widget* root, const std::string& name) { return touches_.on(root, name); }
    engine::Touch* tapNowhere() { return touches_.at(engine::Vec2(639, 959)); }
    static void frames(int count, float dt = 1.0f / 60) { stagefixture::step(dt, count); }
    // Pumps frames until the popup waits for no picture and the GL queue is
    // empty (a failed picture download posts to it from its own thread), so
    // that what a tap queues can be counted; false when the bound passes.
    static bool settle(engine::Node* popup) {
        return waitFor([popup] {
            frames(1);
            return !waitsForPicture(popup) && queued() == 0;
        });
    }
    static bool waitsForPicture(engine::Node* node) {
        if (node->getChildByTag(ImageDownloaderNode::kTag) != nullptr) return true;
        for (engine::Node* child : node->getChildren()) {
            if (waitsForPicture(child)) return true;
        }
        return false;
    }
    static std::size_t queued() { return engine::Director::getInstance().getScheduler().queuedFunctionCount(); }

    // The picture the named image view shows, and the file it waits for
    // while that is downloaded.
    static std::string imageOf(engine::Widget* root, const std::string& name) {
        engine::ImageView* view = ui_get_child_imageview(root, name);
        if (view == nullptr) return "<missing>";
        std::string shown = view->getImage().describe();
        if (auto* waiting = dynamic_cast<ImageDownloaderNode*>(view->getChildByTag(ImageDownloaderNode::kTag))) {
            shown += " waiting for " + waiting->getFileName();
        }
        return shown;
    }
    static float percentOf(engine::Widget* root, const std::string& name) {
        engine::LoadingBar* bar = ui_get_child_loadingbar(root, name);
        return bar != nullptr ? bar->getPercent() : -1.0f;
    }
    static std::string text(const std::string& key, const std::vector<std::string>& args = {}) {
        return game::ui::getText(key, args);
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
};
