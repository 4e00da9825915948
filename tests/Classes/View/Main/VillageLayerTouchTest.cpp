// Taps on the sample city through the GL view, drags and pinches held at the
// city's edges and zoom limits, and the building move modes end to end with
// the exchange request answered by the scripted game server.
#include <gtest/gtest.h>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "../NewAlliance/Popup/AlliancePopupProbe.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/ui.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/RapidJSONUtil.h"
#include "Scenario.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/CityHitMask.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "VillageStage.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/ZoomScrollView.h"

namespace {

using village_test::VillageStage;

class VillageLayerTouchTest : public VillageStage {
protected:
    // The first standing building of the type, and its sprite.
    static std::shared_ptr<Building> buildingOf(int type) {
        for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
            if (entry.second->getItemId() == type && entry.second->getStatus() != -1) return entry.second;
        }
        return nullptr;
    }
    BuildingSprite* spriteOf(int type) const {
        const std::shared_ptr<Building> building = buildingOf(type);
        if (building == nullptr) return nullptr;
        const auto found = city->getBuildingSprites().find(building->getId());
        return found != city->getBuildingSprites().end() ? found->second : nullptr;
    }
    // Whether the map point, centred on screen, hits only the sprite (and
    // the lot under it): the sample's lots lie close.
    bool alone(engine::Sprite* sprite, const engine::Vec2& point, int ownLot) {
        look(point);
        engine::Touch touch;
        const engine::Vec2 at = onScreen(point);
        touch.setTouchInfo(0, at, engine::Vec2(at.x, village_test::kHeight - at.y));
        int others = 0;
        for (const auto& entry : city->getBuildingSprites()) {
            if (entry.second != sprite && entry.second->isClicked(&touch)) ++others;
        }
        for (const auto& entry : city->getLotSprites()) {
            if (entry.second != sprite && entry.first != ownLot && entry.second->isClicked(&touch)) ++others;
        }
        for (const auto& entry : city->getShapeSprites()) {
            if (entry.second->onGuideClick(&touch)) ++others;
        }
        auto* building = dynamic_cast<BuildingSprite*>(sprite);
        auto* lot = dynamic_cast<BuildingPositionSprite*>(sprite);
        const bool self = building != nullptr ? building->isClicked(&touch) : lot != nullptr && lot->isClicked(&touch);
        return self && others == 0;
    }
    // A building of the type whose body no other sprite covers.
    BuildingSprite* soleOf(int type) {
        std::vector<int> ids;
        for (const auto& entry : city->getBuildingSprites()) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        for (int id : ids) {
            BuildingSprite* sprite = city->getBuildingSprites().at(id);
            if (sprite->getBuildingType() != type) continue;
            const int lot = BuildingDataManager::getInstance()->getBuilding(id)->getPos();
            if (alone(sprite, bodyOf(sprite), lot)) return sprite;
        }
        return nullptr;
    }
    // A point on the body of a building's picture (the lower third, centred).
    static engine::Vec2 bodyOf(const engine::Sprite* sprite) {
        return engine::Vec2(sprite->getPositionX(), sprite->getPositionY() + sprite->getContentSize().height * 0.3f);
    }
    // Just below the middle of a lot's picture, clear of the edge of a
    // building standing above it.
    static engine::Vec2 middleOf(const engine::Sprite* lot) {
        return engine::Vec2(lot->getPositionX(), lot->getPositionY() + lot->getContentSize().height * 0.4f);
    }
    // An empty lot of the side (-1: either), open or closed, that no other
    // sprite covers; with buildable, one where something can be built.
    BuildingPositionSprite* emptyLot(int outside, bool open, bool buildable = false) const {
        std::vector<int> ids;
        for (const auto& entry : city->getLotSprites()) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        for (int id : ids) {
            BuildingPositionSprite* lot = city->getLotSprites().at(id);
            const auto row = BuildingConfigManager::getInstance()->getBuildingPosition(id);
            if (!lot->isEmpty() || (outside >= 0 && row->getOutside() != outside) || (row->getLock() != 0) != open) continue;
            if (buildable && !BuildingPositionSprite::canBuildBuildingOnPosition(row)) continue;
            if (const_cast<VillageLayerTouchTest*>(this)->alone(lot, middleOf(lot), 0)) return lot;
        }
        return nullptr;
    }
    // Centre a map point and tap it, then let the flash's call run.
    void tapAt(const engine::Vec2& mapPoint) {
        look(mapPoint);
        tapMap(mapPoint);
    }
    PopupLayer* popup() const { return scene->getPopupLayer(); }
    // The move item's use confirmation of the alliance popups, answered yes.
    void confirm() {
        engine::Button* button = alliance_popup_probe::useItemButton();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(alliance_popup_probe::tap(button));
        step(1.0f / 60, 3);
    }
    // The scripted server's answer to the last request, from a scenario of
    // its own form: the whole building list, the moved building on the lot
    // the request names.
    void answerExchangeAtTheScriptedServer(int movedId) {
        const std::vector<SFSExtensionRequest> requests = sent();
        ASSERT_FALSE(requests.empty());
        const SFSExtensionRequest& request = requests.back();
        ASSERT_EQ(request.getCommand(), "bep");
        std::string buildings;
        for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
            const Building& b = *entry.second;
            if (!buildings.empty()) buildings += ",";
            const std::string pos = b.getId() == movedId ? "\"${param.to_pos}\"" : std::to_string(b.getPos());
            buildings += "{\"id\":" + std::to_string(b.getId()) + ",\"pos\":" + pos + ",\"itemid\":" +
                         std::to_string(b.getItemId()) + ",\"level\":" + std::to_string(b.getLevel()) +
                         ",\"status\":" + std::to_string(b.getStatus()) + "}";
        }
        const std::string text = "{\"commands\":{\"bep\":{\"reply\":[{\"cmd\":\"ebep\",\"params\":{\"response_status\":200,"
                                 "\"update_buildings\":[" + buildings + "]}}]}}}";
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(text, error)) << error;
        const host::Scenario::Command* command = scenario.command("bep");
        ASSERT_NE(command, nullptr);
        rapidjson::Document params;
        params.SetObject();
        for (const auto& entry : request.getParams()) {
            params.AddMember(rapidjson::Value(entry.first.c_str(), params.GetAllocator()),
                             rapidjson::Value(entry.second.asInt()), params.GetAllocator());
        }
        host::LineTemplate::Context context;
        context.params = &params;
        const engine::Value line = RapidJSONUtil::getValueFromJsonString(command->reply.at(0).render(context));
        const engine::ValueMap& message = line.asValueMap().at("message").asValueMap();
        ExtensionHandler::getInstance()->handle(message);
        step(1.0f / 60, 3);
    }
};

TEST_F(VillageLayerTouchTest, ATapOnABuildingFlashesItAndOpensItsBuildingScreenAfterTheFlash) {
    BuildingSprite* academy = soleOf(101300);
    ASSERT_NE(academy, nullptr);
    const int id = academy->getBuildingID();
    look(bodyOf(academy));
    tap(onScreen(bodyOf(academy)));
    step(0.1f);
    // The flash is on and no screen yet: the call comes 0.3 s after the tap.
    EXPECT_NE(academy->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    EXPECT_FALSE(scene->hasUILayers());
    step(0.1f, 3);
    ASSERT_TRUE(scene->hasUILayers());
    NewBuildingLayer* screen = scene->getNewBuildingLayer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBuildingId(), id);
    EXPECT_EQ(screen->getBuildingType(), 101300);
    EXPECT_TRUE(screen->isVisible());
    // The city was hidden by the opener.
    EXPECT_FALSE(city->isVisible());
    step(0.1f, 4);
    EXPECT_EQ(city->getBuildingSprites().at(id)->getChildByTag(VillageLayer::kHighlightTag), nullptr);
}

TEST_F(VillageLayerTouchTest, TwoQuickTapsOpenOneScreenAndATransparentCornerIsNoHit) {
    BuildingSprite* academy = soleOf(101300);
    BuildingSprite* barracks = soleOf(101500);
    ASSERT_NE(academy, nullptr);
    ASSERT_NE(barracks, nullptr);
    look(bodyOf(academy));
    tap(onScreen(bodyOf(academy)));
    step(0.1f);
    tap(onScreen(bodyOf(barracks)));
    step(0.1f, 6);
    EXPECT_EQ(scene->getNewBuildingLayer()->getBuildingId(), academy->getBuildingID());
    EXPECT_EQ(barracks->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    scene->closeUILayers();
    step();
    // The top-left corner of the picture, above the body, is transparent.
    engine::Vec2 corner(academy->getPositionX() - academy->getContentSize().width / 2 + 2,
                        academy->getPositionY() + academy->getContentSize().height - 2);
    look(corner);
    tap(onScreen(corner));
    step(0.1f, 5);
    EXPECT_EQ(academy->getChildByTag(VillageLayer::kHighlightTag), nullptr);
}

TEST_F(VillageLayerTouchTest, ThePictureOfATappedBuildingIsDecodedOnceForAllLaterTaps) {
    BuildingSprite* academy = soleOf(101300);
    ASSERT_NE(academy, nullptr);
    CityHitMask::getInstance().clear();
    look(bodyOf(academy));
    CityHitMask& masks = CityHitMask::getInstance();
    std::shared_ptr<const CityHitMask::Mask> decoded;
    std::size_t kept = 0;
    for (int i = 0; i < 3; ++i) {
        tap(onScreen(bodyOf(academy)));
        step(0.1f, 8);
        scene->closeUILayers();
        step();
        if (i == 0) {
            // The first tap decoded what it tested; later taps use the same masks.
            kept = masks.size();
            ASSERT_GT(kept, 0u);
            decoded = masks.mask("image/war_hall.epng");
            ASSERT_EQ(masks.size(), kept) << "the first tap decoded the building's picture";
        } else {
            EXPECT_EQ(masks.size(), kept);
            EXPECT_EQ(masks.mask("image/war_hall.epng"), decoded);
        }
    }
    EXPECT_EQ(decoded->width, 170);
}

TEST_F(VillageLayerTouchTest, AnEmptyLotOpensTheConstructionListAndAClosedLotItsMessage) {
    BuildingPositionSprite* lot = emptyLot(-1, true, true);
    ASSERT_NE(lot, nullptr);
    tapAt(middleOf(lot));
    EXPECT_TRUE(alerts.empty()) << alerts.front() << " on lot " << lot->getBuildingPositoinID();
    ASSERT_TRUE(scene->hasUILayers());
    BuildingConstructionListLayer* list = scene->getBuildingConstructionListLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    scene->closeUILayers();
    step();

    BuildingPositionSprite* closed = emptyLot(1, false);
    ASSERT_NE(closed, nullptr);
    tapAt(middleOf(closed));
    EXPECT_EQ(alerts, std::vector<std::string>{"A200036/W100002/B100033"});
    EXPECT_FALSE(scene->hasUILayers());
}

TEST_F(VillageLayerTouchTest, TapsUnderTheBarsAreTakenAndDoNothing) {
    for (float y : {150.0f, 40.0f, 1136.0f - 108.0f, 1130.0f}) {
        SCOPED_TRACE(y);
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(320, y), engine::Vec2(320, 1136 - y));
        EXPECT_TRUE(city->onClick(&touch));
    }
    step(0.1f, 5);
    EXPECT_FALSE(scene->hasUILayers());
}

TEST_F(VillageLayerTouchTest, DragsAndPinchesStopAtTheCityEdgesAndZoomLimits) {
    engine::ZoomScrollView* map = city->getScrollView();
    step(1.0f / 60, 2);  // the per-frame update lets the map take touches
    ASSERT_TRUE(map->isTouchEnabled());
    // Far to the right and up: the map's left and bottom edges hold.
    view->drag(engine::ViewPoint{100, 700}, engine::ViewPoint{600, 1000}, 30, 1.0f / 60);
    view->drag(engine::ViewPoint{100, 700}, engine::ViewPoint{600, 1000}, 30, 1.0f / 60);
    step(1.0f / 60, 120);
    EXPECT_LE(map->getContentOffset().x, 0.0f);
    EXPECT_LE(map->getContentOffset().y, 0.0f);
    EXPECT_NEAR(map->getContentOffset().x, 0.0f, 0.5f);
    // Far to the left and down: the right and top edges hold.
    for (int i = 0; i < 6; ++i) view->drag(engine::ViewPoint{600, 300}, engine::ViewPoint{40, 900}, 30, 1.0f / 60);
    step(1.0f / 60, 120);
    const engine::Vec2 lo = map->minContainerOffset();
    EXPECT_GE(map->getContentOffset().x, lo.x - 0.5f);
    EXPECT_GE(map->getContentOffset().y, lo.y - 0.5f);
    // Pinches past the limits spring back to them.
    view->pinch(engine::ViewPoint{320, 568}, 100, 600, 20, 1.0f / 60);
    step(1.0f / 60, 60);
    EXPECT_NEAR(map->getZoomScale(), 1.0f, 1e-3);
    view->pinch(engine::ViewPoint{320, 568}, 600, 60, 20, 1.0f / 60);
    step(1.0f / 60, 60);
    EXPECT_NEAR(map->getZoomScale(), city->getMinScale(), 1e-3);
    EXPECT_GE(map->getContentOffset().x, map->minContainerOffset().x - 0.5f);
    EXPECT_LE(map->getContentOffset().x, 0.5f);
}

TEST_F(VillageLayerTouchTest, WhileAWindowOrAForcedStepShowsTheMapCannotBeDragged) {
    step(1.0f / 60, 2);
    ASSERT_TRUE(city->getScrollView()->isTouchEnabled());
    scene->getPopupLayer()->showConfirm("W100", 0, nullptr, nullptr);
    step();
    EXPECT_FALSE(city->getScrollView()->isTouchEnabled());
    step(1.0f / 60, 2);
    tap(engine::Vec2(10, 700));  // outside the window: it closes
    step(1.0f / 60, 3);
    EXPECT_TRUE(city->getScrollView()->isTouchEnabled());
    // A forced tutorial step holds the map still too, until it ends.
    // The sample's forced step that waits for the quest list.
    TutorialUIManager::getInstance()->forceUpdateTutorial(1004);
    ASSERT_TRUE(TutorialUIManager::getInstance()->isCurrentGuideForce());
    step();
    EXPECT_FALSE(city->getScrollView()->isTouchEnabled());
    tutorial_steps::finishChain();
    ASSERT_EQ(tutorial_steps::playing(), 0);
    step();
    EXPECT_TRUE(city->getScrollView()->isTouchEnabled());
}

TEST_F(VillageLayerTouchTest, TheMoveModesPickSwapAndExchangeThroughTheScriptedServer) {
    // One move item in the bag.
    GameUser::getInstance()->addItem({{"id", engine::Value(77)}, {"uid", engine::Value("1000042")},
                                      {"item_id", engine::Value(VillageLayer::kMoveItemId)},
                                      {"item_nums", engine::Value(1)}});
    // Its table records, which the use confirmation shows.
    ItemConfig::addItemConfig({{"id", VillageLayer::kMoveItemId}, {"price", 50}});
    ItemDesc::addItemDesc({{"id", VillageLayer::kMoveItemId}, {"name", "Move"}, {"icon", "item_move"}});
    int exits = 0;
    count("ui_did_exit_building_edit_mode", &exits);
    engine::NotificationCenter::getInstance().postNotification("ui_enter_building_edit_mode");
    step();
    ASSERT_EQ(city->getMode(), VillageLayer::Pick);
    BuildingSprite* academy = soleOf(101300);
    BuildingSprite* stronghold = soleOf(Building::TYPE_STRONGHOLD);
    ASSERT_NE(academy, nullptr);
    ASSERT_NE(stronghold, nullptr);
    // Movable buildings pulse; the stronghold may not move.
    EXPECT_NE(academy->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    EXPECT_EQ(stronghold->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    tapAt(bodyOf(stronghold));
    EXPECT_EQ(alerts, std::vector<std::string>{"W10000/W20000/B100033"});
    EXPECT_EQ(city->getMode(), VillageLayer::Pick);
    // The building a builder works on may not move either.
    const std::shared_ptr<BuildingQueue> busy = BuildingDataManager::getInstance()->getBuildingQueue(11);
    ASSERT_TRUE(busy != nullptr && busy->isBusy());
    BuildingSprite* worked = city->getBuildingSprites().at(busy->getBuildingId());
    alerts.clear();
    tapAt(bodyOf(worked));
    EXPECT_EQ(alerts, std::vector<std::string>{"W10000/W20001/B100033"});
    ASSERT_TRUE(alerts.pressTop());

    // Pick the academy: the swap mode colours the targets.
    tapAt(bodyOf(academy));
    ASSERT_EQ(city->getMode(), VillageLayer::Swap);
    EXPECT_EQ(city->getSelectedBuildingId(), academy->getBuildingID());
    BuildingPositionSprite* inner = emptyLot(0, true);
    BuildingPositionSprite* outer = emptyLot(1, true);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(inner->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(outer->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(spriteOf(101800)->getColor(), engine::Color3B(255, 0, 0));  // a farm, outside the wall
    // Across the wall: refused.
    alerts.clear();
    tapAt(middleOf(outer));
    EXPECT_EQ(alerts, std::vector<std::string>{"W10000/W20002/B100033"});
    ASSERT_TRUE(alerts.pressTop());

    // A rebuild in the middle of the swap: the pick is found again by id.
    const int academyId = academy->getBuildingID();
    engine::NotificationCenter::getInstance().postNotification(BUILDING_UPDATED);
    step();
    EXPECT_EQ(city->getMode(), VillageLayer::Swap);
    BuildingSprite* again = city->getSelectedBuildingSprite();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getBuildingID(), academyId);
    EXPECT_NE(again->getChildByTag(VillageLayer::kHighlightTag), nullptr);
    EXPECT_EQ(inner->getColor(), engine::Color3B(0, 255, 0));

    // The empty inner lot: confirm, "bep" goes out, the server's answer moves
    // the academy and the city returns to picking.
    const int target = inner->getBuildingPositoinID();
    tapAt(middleOf(inner));
    confirm();
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().getCommand(), "bep");
    EXPECT_EQ(sent().back().getParams().at("building_id").asInt(), academyId);
    EXPECT_EQ(sent().back().getParams().at("to_pos").asInt(), target);
    EXPECT_EQ(city->getMode(), VillageLayer::Swap);
    // The answer's one building notice makes the sprites again.
    int notices = 0;
    auto& centre = engine::NotificationCenter::getInstance();
    for (const char* name : {BUILDING_UPDATED, UI_BUILDING_QUEUES_UPDATED}) {
        centre.addObserver(&notices, [&notices](const engine::Notice&) { ++notices; }, name);
    }
    BuildingSprite* before = city->getBuildingSprites().at(academyId);
    before->retain();
    answerExchangeAtTheScriptedServer(academyId);
    centre.removeAllObservers(&notices);
    EXPECT_EQ(notices, 1);
    EXPECT_NE(city->getBuildingSprites().at(academyId), before);
    EXPECT_EQ(before->getParent(), nullptr);
    before->release();
    EXPECT_EQ(city->getMode(), VillageLayer::Pick);
    EXPECT_EQ(BuildingDataManager::getInstance()->getBuilding(academyId)->getPos(), target);
    const BuildingSprite* moved = city->getBuildingSprites().at(academyId);
    EXPECT_EQ(moved->getPosition(), inner->getPosition());
    EXPECT_EQ(exits, 0);

    // Leaving the move mode posts its end once; a second leave posts nothing.
    engine::NotificationCenter::getInstance().postNotification("ui_exit_building_edit_mode");
    engine::NotificationCenter::getInstance().postNotification("ui_exit_building_edit_mode");
    step();
    EXPECT_EQ(city->getMode(), VillageLayer::Normal);
    EXPECT_EQ(exits, 1);
    for (const auto& entry : city->getBuildingSprites()) {
        EXPECT_EQ(entry.second->getChildByTag(VillageLayer::kHighlightTag), nullptr);
        EXPECT_EQ(entry.second->getColor(), engine::Color3B(255, 255, 255));
    }
}

TEST_F(VillageLayerTouchTest, TappingThePickedBuildingAgainGoesBackToPicking) {
    engine::NotificationCenter::getInstance().postNotification("ui_enter_building_edit_mode");
    step();
    BuildingSprite* academy = soleOf(101300);
    ASSERT_NE(academy, nullptr);
    tapAt(bodyOf(academy));
    ASSERT_EQ(city->getMode(), VillageLayer::Swap);
    tapAt(bodyOf(city->getSelectedBuildingSprite()));
    EXPECT_EQ(city->getMode(), VillageLayer::Pick);
    EXPECT_EQ(city->getSelectedBuildingSprite(), nullptr);
    for (const auto& entry : city->getBuildingSprites()) {
        if (entry.second->getEditable() != BuildingSprite::EditableYes) continue;
        EXPECT_NE(entry.second->getChildByTag(VillageLayer::kHighlightTag), nullptr) << entry.first;
    }
    // Going to the background returns to the normal city.
    engine::NotificationCenter::getInstance().postNotification("app_did_enter_foreground");
    EXPECT_EQ(city->getMode(), VillageLayer::Normal);
}

}  // namespace
