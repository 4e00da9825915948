/*
 * Builds the page as one scrolling column and fills its cards only after the stronghold request
 * has been answered. init() places each block from the position of the one above it, so the
 * function text, the city card and the summary cards must be made in that order.
 * updateDetail(building) stores the id and starts the request; the notice then runs updateDetail()
 * without arguments, which sets shown, and from then on update() repeats that fill. The shown flag
 * stops further requests, while wait holds back both a second request and a redraw as long as an
 * answer is due.
 */
#include "View/Building/Headquarters/BuildingHeadquartersDetailLayer.h"

#include <cmath>
#include <new>

#include "2d/Delay.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TintTo.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/ResourceType.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BattleController.h"
#include "Controller/BuildingController.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
// The world sheet that holds the city pictures.
constexpr const char* kCitySheet = "plist/world-data-0";

constexpr const char* kCityLayout = "new/build_new_09_1";
constexpr const char* kTallCardLayout = "new/build_new_21_1";
constexpr const char* kCardLayout = "new/build_new_20_1";
constexpr float kBottomBorder = 150;
// BuildingHeadquartersLayer.cpp places the tab bar with its own constant of the same value, so the
// two have to change together or the page and the bar will overlap or leave a gap.
constexpr float kTabBarHeight = 65;
constexpr float kCityCardHeight = 95;

// Rounds down before the cast, so a stock of 1234.9 shows as 1234 and a rate of -0.5 as -1, where
// the cast alone would give 0.
std::string floored(double value) { return toThousandSeparatorString(static_cast<long long>(std::floor(value))); }

void openStatistics() {
    if (MainScene* scene = mainScene()) scene->showBuildingHeadquartersBuffLayer();
}

// The returned closure keeps its own copy of the type and looks the scene up at the tap, not when
// the card is built, so no scene pointer is stored in the card list.
std::function<void()> openResource(ResourceType type) {
    return [type] {
        if (MainScene* scene = mainScene()) scene->showBuildingHeadquartersBuffLayer(type);
    };
}

}  // namespace

BuildingHeadquartersDetailLayer* BuildingHeadquartersDetailLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingHeadquartersDetailLayer());
}

// The observer registered in init() captures a raw this, so its registration must not outlive the
// page.
BuildingHeadquartersDetailLayer::~BuildingHeadquartersDetailLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool BuildingHeadquartersDetailLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder() + kTabBarHeight, kBottomBorder);
    const float u = viewHeight - topBorder - bottomBorder;
    WidgetPoolList pool;
    addBuildingFunctionDescWidget(container, &pool, tip, engine::Vec2(0, u - 45), 100000);
    // The text's height is known only once it is built, so it is first put at a provisional place
    // and then moved until its top edge meets the top of the visible area: with u = 700 and a
    // height of 60 it lands at 640.
    if (tip != nullptr) tip->setPositionY(u - tip->getContentSize().height);
    initHeadquartersWidget();
    initBuffWidgets();
    // The last two numbers are the summary cards: two tall ones of 145 make 290 and four of 120
    // make 480. They repeat the heights listed in initBuffWidgets(), so a card added or resized
    // there needs the same change here, or the scroll range no longer fits the column.
    actualHeight = topBorder + bottomBorder + (tip != nullptr ? tip->getContentSize().height : 0) + kCityCardHeight +
                   290 + 480;
    resize();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onStrongholdInfoUpdated(object); },
        notice::kUiGetStrongholdInfoOk);
    // Only the refusal of this page's own request ends its wait.
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    scheduleUpdate();
    return true;
}

// Hangs the city card directly under the function text, or at the top of the area when there is no
// text. The card stays hidden until updateDetail() has filled it, so the layout's placeholder
// contents don't show during the wait. A second call returns at once.
void BuildingHeadquartersDetailLayer::initHeadquartersWidget() {
    if (cityCard != nullptr) return;
    const float tipY = tip != nullptr ? tip->getPositionY() : viewHeight - topBorder - bottomBorder;
    addWidget(container, cityCard, kCityLayout, engine::Vec2(0, tipY - kCityCardHeight));
    if (cityCard == nullptr) return;
    cityCard->setVisible(false);
    renameButton = ui_get_child_button(cityCard, "Button_8");
    if (renameButton == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setButtonText(renameButton, "B100049");
}

void BuildingHeadquartersDetailLayer::initBuffWidgets() {
    // Each entry holds the address of a widget member rather than the widget, because the members
    // are still null here and are set by the loop below. The addresses stay valid as long as the
    // page lives. The order of the entries is the order on screen.
    cards = {
        Card{&armyCard, kTallCardLayout, 145, openStatistics},
        Card{&foodCard, kTallCardLayout, 145, openResource(FOOD)},
        Card{&goldCard, kCardLayout, 120, openResource(GOLD)},
        Card{&woodCard, kCardLayout, 120, openResource(WOOD)},
        Card{&stoneCard, kCardLayout, 120, openResource(STONE)},
        Card{&ironCard, kCardLayout, 120, openResource(IRON)},
    };
    float y = cityCard != nullptr ? cityCard->getPositionY() : 0;
    for (Card& card : cards) {
        // The step down comes before the check for an existing widget, so a repeated call keeps
        // every position. Measured from the city card's y, the cards land at -145, -290, -410,
        // -530, -650 and -770.
        y -= card.height;
        if (*card.widget != nullptr) continue;
        addWidget(container, *card.widget, card.layout, engine::Vec2(0, y));
        if (*card.widget != nullptr) (*card.widget)->setVisible(false);
    }
}

// The id is stored before the request starts because the answer handler has no building at hand
// and finds it again through buildingId. Calls made while a request is running, or after the page
// has been filled, change nothing, not even the id.
void BuildingHeadquartersDetailLayer::updateDetail(std::shared_ptr<Building> building) {
    if (shown || wait.isWaiting() || building == nullptr) return;
    buildingId = building->getId();
    wait.start(this, [] { BuildingManager::getInstance()->doGetStrongholdInfo(); });
}

// The wait has to end before the fill, so that the redraws in update() are no longer held back. If
// the fill finds something missing, shown stays false and the next updateDetail(building) sends a
// new request.
void BuildingHeadquartersDetailLayer::onStrongholdInfoUpdated(const engine::Notice& /*object*/) {
    wait.answered();
    updateDetail();
}

// Needs an existing user and village: it follows both pointers unchecked and relies on the test at
// the top of updateDetail(). The food card has one label more than the others, the upkeep in
// Label_font3, which moves its stock to Label_font4 and its capacity to Label_font5.
void BuildingHeadquartersDetailLayer::fillResourceCard(engine::Widget* card, int type, const char* titleKey, bool food) {
    if (card == nullptr) return;
    Village* city = GameUser::getInstance()->getVillage().get();
    const ResourceType resource = static_cast<ResourceType>(type);
    game::ui::setImage(card, "Image_3", ResourceController::getResourceBuffIcon(type));
    game::ui::setText(card, "Label_font1", titleKey);
    const ResourceProductivity* production = city->getResourceProductivity(resource);
    // A resource without a production record is shown as producing 0.
    const std::string produced = floored(production != nullptr ? production->totalValue : 0);
    const std::string stock = floored(city->getResource(resource));
    const std::string capacity = floored(city->getResourceUpperLimit(resource));
    ui_set_text_with_arg_1(card, "Label_font2", "140530", produced);
    if (!food) {
        ui_set_text_with_arg_1(card, "Label_font3", "140532", stock);
        ui_set_text_with_arg_1(card, "Label_font4", "140533", capacity);
        return;
    }
    auto* upkeep = ui_get_child_text(card, "Label_font3");
    if (upkeep == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        ui_set_text_with_arg_1(card, "Label_font3", "140531",
                               toThousandSeparatorString(BattleController::getInstance()->getAllUpkeepWithEffects()));
        upkeep->setVisible(true);
        upkeep->setTextColor(engine::Color4B(255, 0, 0, 255));
    }
    ui_set_text_with_arg_1(card, "Label_font4", "140532", stock);
    ui_set_text_with_arg_1(card, "Label_font5", "140533", capacity);
    engine::Widget* stockText = ui_get_child_widget(card, "Label_font4");
    if (stockText == nullptr) return;
    if (city->isFoodDecreasing()) {
        // A falling food stock blinks: red for one second, then white for one second, with tints
        // of zero length that switch at once. The fill runs again every tenth frame, so without
        // this check it would keep adding new blink sequences to the label.
        if (stockText->getNumberOfRunningActions() == 0) {
            stockText->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::TintTo::create(0, 255, 0, 0), engine::Delay::create(1), engine::TintTo::create(0, 255, 255, 255),
                engine::Delay::create(1))));
        }
    } else {
        stockText->stopAllActions();
    }
}

// All checks come before the first change, so a missing building, description, user or village
// leaves the page as it was and shown untouched. The building is looked up by id on each call,
// which lets a level gained since the last redraw change the city picture.
void BuildingHeadquartersDetailLayer::updateDetail() {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    GameUser* user = GameUser::getInstance();
    if (building == nullptr || building->getBuildingDesc() == nullptr || user == nullptr || user->getVillage() == nullptr) {
        return;
    }
    shown = true;
    const std::shared_ptr<Village> city = user->getVillage();
    if (cityCard != nullptr) {
        // The city pictures are frames of the world's sheet, which the city has not loaded.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kCitySheet + std::string(".plist"),
                                                                        kCitySheet + std::string(".pvr.ccz"));
        game::ui::setImage(cityCard, "Image_3", BuildingController::getStrongholdImage(building->getLevel()));
        ui_set_text_with_arg_1(cityCard, "Label_font1", "140502", user->getUserName());
        ui_set_text_with_arg_1(cityCard, "Label_font2", "140503", std::to_string(user->getWorldServerId()));
        ui_set_text_with_arg_3(cityCard, "Label_font3", "140504", std::to_string(user->getWorldServerId()),
                               std::to_string(city->getX()), std::to_string(city->getY()));
    }
    if (armyCard != nullptr) {
        BattleController* battle = BattleController::getInstance();
        game::ui::setImage(armyCard, "Image_3", "attack_icon");
        game::ui::setText(armyCard, "Label_font1", "140505");
        ui_set_text_with_arg_1(armyCard, "Label_font2", "140506", toThousandSeparatorString(battle->getAllCount()));
        ui_set_text_with_arg_1(armyCard, "Label_font3", "140507", std::to_string(battle->getMarchingQueueCount()));
        ui_set_text_with_arg_1(armyCard, "Label_font4", "140508", toThousandSeparatorString(battle->getMarchingMax()));
        ui_set_text_with_arg_1(armyCard, "Label_font5", "140509", toThousandSeparatorString(battle->getAllLoad()));
    }
    fillResourceCard(foodCard, FOOD, "140525", true);
    fillResourceCard(goldCard, GOLD, "140526", false);
    fillResourceCard(woodCard, WOOD, "140527", false);
    fillResourceCard(stoneCard, STONE, "140528", false);
    fillResourceCard(ironCard, IRON, "140529", false);
    // The cards become visible only after all of them have been filled. On later redraws this has
    // no further effect.
    if (cityCard != nullptr) cityCard->setVisible(true);
    for (const Card& card : cards) {
        if (*card.widget != nullptr) (*card.widget)->setVisible(true);
    }
}

void BuildingHeadquartersDetailLayer::update(float /*delta*/) {
    // The counter runs from 0 to 9 and the redraw happens when it wraps to 0. Before the first
    // successful fill shown is false, so the frames alone never bring up the cards.
    frameCount = (frameCount + 1) % 10;
    if (frameCount == 0 && shown && !wait.isWaiting()) updateDetail();
}

void BuildingHeadquartersDetailLayer::confirmRename() {
    ItemController* items = ItemController::getInstance();
    // A player who already owns the item skips the price check. Otherwise the price from the
    // item's config must be covered by the player's coins, and the flow ends here when it isn't.
    if (items == nullptr || !items->hasItem(kRenameItemId)) {
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kRenameItemId);
        const int price = config != nullptr ? static_cast<int>(config->getPrice()) : 0;
        if (!hasEnoughCoins(price)) return;
    }
    // The task captures nothing and fetches the scene again when it runs, since the scene may have
    // changed by then. The mode is set before the layer is shown, so that it opens for the lord's
    // name.
    engine::Director::getInstance().getScheduler().runOnGlThread([] {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        if (ChangeNameLayer* rename = scene->getChangeNameLayer()) rename->setMode(ChangeNameLayer::LORD);
        scene->showChangeNameLayer();
    });
}

// The city card is not in the cards list, so on it only the rename button reacts; a tap elsewhere
// on it gives false. Widgets that could not be created are skipped.
bool BuildingHeadquartersDetailLayer::onClick(engine::Touch* touch) {
    if (renameButton != nullptr && ui_button_is_clicked(renameButton, touch)) {
        // The page may be gone when the player confirms; the flow needs nothing of it.
        NewAlliancePopupLayer::showUseItemConfirm(kRenameItemId, std::function<void()>(&confirmRename));
        return true;
    }
    for (const Card& card : cards) {
        if (*card.widget != nullptr && ui_is_clicked(*card.widget, touch)) {
            card.onTap();
            return true;
        }
    }
    return false;
}
