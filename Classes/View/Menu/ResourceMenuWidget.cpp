/*
 * Keeps the resource and gem texts in step with the player's city and turns a tap on a counter
 * into the item screen for that resource. init copies the owner's list into a map by type plus an
 * order list, refreshes once, then observes and schedules. From then on both the notice and the
 * frame count lead to updateResource, which does the reading and drawing.
 */
#include "View/Menu/ResourceMenuWidget.h"

#include <cmath>
#include <memory>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/Delay.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/TintTo.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace {

constexpr engine::Color3B kWhite(255, 255, 255);
constexpr engine::Color3B kRed(255, 0, 0);
constexpr float kBlinkSeconds = 1.0f;
constexpr int32_t kFrameWrap = 10000;

// A refresh that finds the same amount leaves the text node untouched.
void showText(engine::Text* text, const std::string& shown) {
    if (text != nullptr && text->getString() != shown) text->setString(shown);
}

}  // namespace

ResourceMenuWidget* ResourceMenuWidget::create(const std::vector<Counter>& counters, engine::Widget* gemPanel,
                                               engine::Text* gemText) {
    return engine::initAutoreleased(new (std::nothrow) ResourceMenuWidget(), counters, gemPanel, gemText);
}

bool ResourceMenuWidget::init(const std::vector<Counter>& list, engine::Widget* panel, engine::Text* text) {
    if (!UIWidget::init()) return false;
    if (list.empty()) return true;
    for (const Counter& counter : list) {
        const int key = static_cast<int>(counter.type);
        // The first triple of a type stays.
        if (counters.count(key) != 0) continue;
        ResourceWidgetWrapper wrapper;
        wrapper.type = counter.type;
        wrapper.widget = counter.panel;
        wrapper.text = counter.text;
        counters.emplace(key, wrapper);
        order.push_back(key);
    }
    gemPanel = panel;
    gemText = text;
    updateResource();
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { updateResource(); }, UI_RESOURCE_UPDATED);
    // Set only once the observer is added, so a widget that returned early for an empty list does
    // not try to remove one in its destructor.
    observing = true;
    scheduleUpdate();
    return true;
}

ResourceMenuWidget::~ResourceMenuWidget() {
    // The observer's lambda holds this, so it must be removed before the widget goes. At shutdown
    // the centre may be gone first, and then it must not be asked for again.
    if (observing && !engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, UI_RESOURCE_UPDATED);
    }
}

void ResourceMenuWidget::update(float) {
    // Runs from 1 to 10000 and then starts at 1 again (10000 % 10000 + 1), so the counter cannot
    // overflow; refreshes fall on 15, 30, 45 and so on.
    frameCounter = frameCounter % kFrameWrap + 1;
    if (frameCounter % kRefreshFrames == 0) updateResource();
}

void ResourceMenuWidget::updateResource() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (!city) return;
    city->updateResource();
    for (int key : order) {
        ResourceWidgetWrapper& counter = counters[key];
        if (counter.text == nullptr) continue;
        // Rounded down so that the player is not shown more than the city holds: 1234.9 counts as
        // 1234.
        counter.amount = std::floor(city->getResource(counter.type));
        showText(counter.text, num_to_text(num_to_int(counter.amount)));
        if (counter.type == FOOD) showFood(counter.text, city->isFoodDecreasing());
    }
    if (gemText != nullptr) {
        shownGems = std::floor(city->getDiamond());
        showText(gemText, toThousandSeparatorString(shownGems));
    }
}

void ResourceMenuWidget::showFood(engine::Text* text, bool decreasing) {
    if (!decreasing) {
        text->setColor(kWhite);
        text->stopAllActions();
        return;
    }
    // This is reached on every refresh while food falls; without the check each one would stack
    // another endless blink. Any running action on the text counts here, and the white branch
    // above stops them all, so another action on this text would hold off the blink and be cut
    // short with it.
    if (text->getNumberOfRunningActions() != 0) return;
    engine::Action* blink = engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(0, kRed), engine::Delay::create(kBlinkSeconds),
                                 engine::TintTo::create(0, kWhite), engine::Delay::create(kBlinkSeconds)));
    blink->setTag(kFoodBlinkTag);
    text->runAction(blink);
}

bool ResourceMenuWidget::onClick(engine::Touch* touch) {
    if (!isVisible()) return false;
    for (int key : order) {
        const ResourceWidgetWrapper& counter = counters[key];
        if (counter.widget == nullptr || counter.text == nullptr) continue;
        if (!ui_is_clicked(counter.widget, touch) && !ui_is_clicked(counter.text, touch)) continue;
        MainScene* scene = mainScene();
        ItemResourceLayer* screen = scene != nullptr ? scene->getItemResourceLayer() : nullptr;
        if (screen != nullptr) {
            // The tab is chosen before the screen is shown.
            screen->updateResource(counter.type);
            scene->showItemResourceLayer();
        }
        return true;
    }
    return false;
}

// The pointer leads into the map and stays good as long as the widget does: entries are added in
// init alone, and an unordered_map does not move its elements.
const ResourceWidgetWrapper* ResourceMenuWidget::getCounter(ResourceType type) const {
    auto it = counters.find(static_cast<int>(type));
    return it != counters.end() ? &it->second : nullptr;
}
