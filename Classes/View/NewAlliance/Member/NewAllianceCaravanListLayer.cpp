/*
 * Lets the player split the trade hall's capacity among five resources. The map loads is the
 * single source: sliders and number boxes write to it, and showRow writes back from it to both.
 * Either input sets one load and calls updateResources, which trims the other loads when the sum
 * is too high and reports the total to the parent screen. Loads are measured in weight before tax;
 * getResources turns them into amounts for the request. CaravanTerms::read derives the limits from
 * the hall's table row, for this list and for the screen.
 */
#include "View/NewAlliance/Member/NewAllianceCaravanListLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

#include "Config/Building/BuildingConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Plugin/InputHelper.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "ui/Slider.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

using N = NewAllianceCaravanListLayer::Names;

// A table value as a float; 0 for text that does not start with a number.
float parseFloat(const std::string& text) {
    // strtof stops at the first foreign character, so "12abc" gives 12, while a number too large
    // for a float becomes infinity and then 0.
    const float value = std::strtof(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0f;
}

// A product or quotient truncated toward zero into [0, INT_MAX]; not a
// number gives 0.
int wholeNonNegative(double value) {
    // Written this way round so that NaN, for which every comparison is false, also ends here.
    if (!(value > 0)) return 0;
    // Tested before the cast, because converting a double beyond the int range is undefined.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

// 0 stands for an unknown or unusable weight. Such a resource converts to load 0 and amount 0, and
// convertLoadToResource never divides by it.
double weightOf(ResourceType type) {
    WorldController* world = WorldController::getInstance();
    const double weight = world != nullptr ? world->getResourceWeight(type) : 0;
    return std::isfinite(weight) && weight > 0 ? weight : 0;
}

// The leading integer of a typed text: blanks, an optional sign, digits.
long long leadingNumber(const std::string& text) {
    // For example "  -12a" gives -12, and "abc" or an empty text gives 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capped at each digit, so a very long run of digits cannot overflow. One above INT_MAX is
        // enough for the caller's clamp to see the excess.
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    return negative ? -value : value;
}

}  // namespace

CaravanTerms CaravanTerms::read() {
    CaravanTerms terms;
    BuildingDataManager* buildings = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> hall =
        buildings != nullptr ? buildings->getBuildingByType(kTradeHallType) : nullptr;
    if (!hall) return terms;
    terms.hasTradeHall = true;
    const std::shared_ptr<BuildingConfig> row = BuildingConfig::getBuildingConfig(kTradeHallType, hall->getLevel());
    // A hall without a table row for its level still counts as a hall, but the capacities and the
    // rate keep their defaults.
    if (!row) return terms;
    const float para1 = parseFloat(row->getPara1());
    terms.netCapacity = wholeNonNegative(para1);
    // The table gives a percentage: 25 becomes 0.25, and values outside 0 to 100 are pulled to the
    // nearest end.
    terms.taxRate = std::clamp(parseFloat(row->getPara2()) / 100.0f, 0.0f, 1.0f);
    // All of a load would go in tax: nothing can be carried.
    const float keep = 1.0f - terms.taxRate;
    // The load that leaves the net capacity once tax is taken: 750 at 0.25 gives 750 / 0.75 =
    // 1000.
    terms.grossCapacity = keep > 0 ? wholeNonNegative(para1 / keep) : 0;
    return terms;
}

const std::vector<ResourceConfig>& NewAllianceCaravanListLayer::getResourceConfigs() {
    // The order here is the order of the rows from top to bottom.
    static const std::vector<ResourceConfig> table{
        {STONE, "900400", "stone_icon"}, {WOOD, "900401", "wood_icon"},     {IRON, "900402", "iron_icon"},
        {FOOD, "900403", "food_icon"},   {GOLD, "900404", "silver_icon"},
    };
    return table;
}

NewAllianceCaravanListLayer* NewAllianceCaravanListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceCaravanListLayer());
}

NewAllianceCaravanListLayer::~NewAllianceCaravanListLayer() {
    // The boxes were given this list as their delegate; clearing it keeps a box that outlives the
    // list from calling a destroyed object.
    for (const auto& entry : numberBoxes) {
        if (entry.second != nullptr) entry.second->setDelegate(nullptr);
    }
}

bool NewAllianceCaravanListLayer::init() {
    if (!ScrollLayer::init()) return false;
    const CaravanTerms terms = CaravanTerms::read();
    taxRate = terms.taxRate;
    grossCapacity = terms.grossCapacity;

    layOutBetweenBorders(getUIResourceMenuHeight() + kTopBandBelowMenu, kBottomBorder);
    const float areaHeight = viewHeight - topBorder - bottomBorder;
    const std::vector<ResourceConfig>& table = getResourceConfigs();
    float y = areaHeight;
    for (const ResourceConfig& config : table) {
        // Lowered before use because y is the row's lower edge; a row that cannot be made still
        // uses up its place.
        y -= kRowHeight;
        // Set before the row is built, so each type has a load even without widgets. The input
        // handlers also use the presence of this key to tell a known type.
        loads[config.type] = 0;
        engine::Widget* row = nullptr;
        if (container != nullptr) addWidget(container, row, N::kRowLayout, engine::Vec2(0, y));
        if (row == nullptr) continue;
        rows[config.type] = row;
        row->setEnabled(true);
        row->setTouchEnabled(true);
        // The row passes touches on while its slider swallows its own, so dragging a slider does
        // not scroll the list as well.
        row->setSwallowTouches(false);
        row->setTag(config.type + kRowTagBase);
        game::ui::setText(row, N::kName, config.nameKey);
        game::ui::setImage(row, N::kIcon, config.icon);

        if (engine::TextField* field = ui_get_child_textfield(row, N::kField)) {
            if (engine::EditBox* box = createEditBox(field, this, kBoxBackground)) {
                row->addChild(box);
                // The tag is the base plus the type, and editBoxReturn subtracts the base to learn
                // which resource was typed. The slider's tag works the same way with its own base.
                box->setTag(config.type + kBoxTagBase);
                box->setText("0");
                box->setFontColor(engine::Color3B(0, 0, 0));
                box->setReturnType(engine::EditBox::ReturnType::Done);
                box->setInputMode(engine::EditBox::InputMode::SingleLine);
                numberBoxes[config.type] = box;
                editBoxes.push_back(box);
            }
        } else {
            ENGINE_ASSERT_LOG();
        }
        if (engine::Slider* slider = ui_get_child_slider(row, N::kSlider)) {
            slider->setEnabled(true);
            slider->setTouchEnabled(true);
            slider->setSwallowTouches(true);
            slider->setPercent(0);
            slider->setTag(config.type + kSliderTagBase);
            // The listener only notes the slider; the load changes later, in update.
            slider->addEventListener(
                [this](engine::Slider* sender, engine::Slider::EventType) { onSliderPercentChanged(sender); });
            sliders[config.type] = slider;
        } else {
            ENGINE_ASSERT_LOG();
        }
        if (engine::Widget* area = ui_get_child_widget(row, N::kTapArea)) {
            tapAreas[config.type] = area;
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    actualHeight = kRowHeight * static_cast<float>(table.size()) + topBorder + bottomBorder;
    resize();
    for (auto& entry : loads) entry.second = 0;
    scheduleUpdate();
    return true;
}

void NewAllianceCaravanListLayer::onExit() {
    // Typing must end before the list leaves the scene, while the boxes are still there to be
    // closed.
    InputHelper::closeInput(editBoxes);
    ScrollLayer::onExit();
}

std::map<ResourceType, int> NewAllianceCaravanListLayer::getResources() const {
    std::map<ResourceType, int> amounts;
    for (const ResourceConfig& config : getResourceConfigs()) {
        // A type with no load is listed with amount 0 and not left out.
        amounts[config.type] = convertLoadToResource(config.type, getLoad(config.type));
    }
    return amounts;
}

int NewAllianceCaravanListLayer::getTotalCurrentLoad() const {
    // Summed in 64 bits, since five int loads together can exceed an int.
    long long total = 0;
    for (const auto& entry : loads) total += entry.second;
    return static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
}

int NewAllianceCaravanListLayer::getLoad(ResourceType type) const {
    const auto found = loads.find(type);
    return found != loads.end() ? found->second : 0;
}

int NewAllianceCaravanListLayer::getCap(ResourceType type) const {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    const int stock = city != nullptr ? wholeNonNegative(city->getResource(type)) : 0;
    // The smaller of what the caravan holds and what the city has. With a gross capacity of 1000
    // and weight 2, a stock of 300 gives a cap of 600, and a stock of 800 weighs 1600 and gives
    // 1000.
    return std::max(0, std::min(grossCapacity, convertResourceToLoad(type, stock)));
}

int NewAllianceCaravanListLayer::convertLoadToResource(ResourceType type, int load) {
    const double weight = weightOf(type);
    // Truncation means the amount never weighs more than the load: 7 at weight 2 gives 3.
    return weight > 0 ? wholeNonNegative(static_cast<double>(load) / weight) : 0;
}

int NewAllianceCaravanListLayer::convertResourceToLoad(ResourceType type, int amount) {
    return wholeNonNegative(static_cast<double>(amount) * weightOf(type));
}

int NewAllianceCaravanListLayer::convertLoadToPercent(int load, ResourceType type) const {
    const int cap = getCap(type);
    // Also covers an empty stock, where the division below would have a zero divisor.
    if (cap <= 0 || load <= 0) return 0;
    // Truncated to a whole percent, so 599 of 600 shows 99 and 100 is kept for a full load.
    const float percent = static_cast<float>(load) / static_cast<float>(cap) * 100.0f;
    return std::min(100, static_cast<int>(percent));
}

void NewAllianceCaravanListLayer::showRow(ResourceType type) {
    const int load = getLoad(type);
    const auto slider = sliders.find(type);
    if (slider != sliders.end() && slider->second != nullptr) {
        slider->second->setPercent(convertLoadToPercent(load, type));
    }
    const auto box = numberBoxes.find(type);
    if (box != numberBoxes.end() && box->second != nullptr) {
        // The box shows the amount worked back from the load, so a typed number that was cut to
        // the cap is replaced by what will really go.
        box->second->setText(num_to_int_string(convertLoadToResource(type, load)));
    }
}

void NewAllianceCaravanListLayer::updateResources(ResourceType type) {
    showRow(type);
    // The row just changed keeps its value and the others give way. They are redrawn only in this
    // case, as otherwise their loads are the same as before.
    if (getTotalCurrentLoad() > grossCapacity) {
        adjustResourceLoads(type);
        for (const auto& entry : sliders) {
            if (entry.second != nullptr && loads.count(entry.first) != 0) showRow(entry.first);
        }
    }
    if (NewAllianceCaravanLayer* screen = getAllianceCaravanLayer()) {
        // Must come before updateLoadInfo, which computes tax and net load from this total.
        screen->setCurrentLoad(getTotalCurrentLoad());
        screen->updateLoadInfo();
    }
}

void NewAllianceCaravanListLayer::adjustResourceLoads(ResourceType type) { rebalance(loads, type, grossCapacity); }

// Takes the excess from the other loads in equal shares, smallest first. With capacity 1000, the
// changed load 600 and others of 100, 300 and 400, the excess is 400 and the share 133. The 100 is
// below that and drops to 0, the share becomes 300 / 2 = 150, 300 falls to 150, and the last pays
// the remaining 150 and keeps 250.
void NewAllianceCaravanListLayer::rebalance(std::map<ResourceType, int>& loads, ResourceType changed, int capacity) {
    const auto total = [&loads] {
        long long sum = 0;
        for (const auto& entry : loads) sum += entry.second;
        return sum;
    };
    // One pass may fall short through rounding. Loads of 5, 5 and 5 with 14 to remove have a share
    // of 4, which leaves 6 for the last; it holds 5, so a second pass removes the missing 1.
    while (total() > capacity) {
        // The map keeps ascending type order; the stable sort keeps it among equal loads.
        std::vector<std::pair<ResourceType, int*>> others;
        for (auto& entry : loads) {
            if (entry.first != changed && entry.second > 0) others.emplace_back(entry.first, &entry.second);
        }
        // Nothing is left to take from, and without this return the loop would not end. The
        // changed load itself is never reduced here.
        if (others.empty()) return;
        std::stable_sort(others.begin(), others.end(),
                         [](const auto& a, const auto& b) { return *a.second < *b.second; });
        long long excess = total() - capacity;
        const long long n = static_cast<long long>(others.size());
        long long share = excess / n;
        long long i = 0;
        for (std::size_t k = 0; k + 1 < others.size(); ++k) {
            int& load = *others[k].second;
            ++i;
            if (load < share) {
                excess -= load;
                load = 0;
                // What the small load could not pay is spread over the loads not yet visited.
                share = excess / (n - i);
            } else {
                load -= static_cast<int>(share);
                excess -= share;
            }
        }
        // The largest load comes last and also pays the remainder of the integer division.
        int& last = *others.back().second;
        last = last < excess ? 0 : last - static_cast<int>(excess);
    }
}

void NewAllianceCaravanListLayer::onSliderPercentChanged(engine::Slider* slider) { updateSlider(slider); }

void NewAllianceCaravanListLayer::updateSlider(engine::Slider* slider) {
    // A new event replaces the one before it, so a fast drag leaves just the latest slider to
    // handle.
    sliderPending = true;
    pendingSlider = slider;
}

void NewAllianceCaravanListLayer::update(float /*elapsed*/) {
    if (!sliderPending || pendingSlider == nullptr) return;
    const int64_t now = engine::Clock::nowMillis();
    // A move inside the interval stays pending and is applied in a later frame, so the final
    // position is not lost. The absolute value keeps a clock set far back from blocking the
    // slider.
    if (std::llabs(now - lastApplied) < kSliderIntervalMs) return;
    sliderPending = false;
    lastApplied = now;
    engine::Slider* slider = pendingSlider;
    // Cleared before the change is applied, so an event raised meanwhile is not wiped out.
    pendingSlider = nullptr;
    applySlider(slider);
}

void NewAllianceCaravanListLayer::applySlider(engine::Slider* slider) {
    if (slider == nullptr) return;
    const auto type = static_cast<ResourceType>(slider->getTag() - kSliderTagBase);
    if (loads.count(type) == 0) return;
    const float percent = static_cast<float>(std::clamp(slider->getPercent(), 0, 100));
    // A slider at 50 with a cap of 600 sets a load of 300. The cap follows the stock at this
    // moment, not the stock when the list was built.
    loads[type] = std::max(0, static_cast<int>(percent / 100.0f * static_cast<float>(getCap(type))));
    updateResources(type);
}

void NewAllianceCaravanListLayer::editBoxReturn(engine::EditBox* box) {
    if (box == nullptr) return;
    const auto type = static_cast<ResourceType>(box->getTag() - kBoxTagBase);
    if (loads.count(type) == 0) return;
    const long long typed = leadingNumber(box->getText());
    // A negative amount carries nothing.
    const int amount = static_cast<int>(std::clamp<long long>(typed, 0, INT_MAX));
    // A typed 500 at weight 2 is a load of 1000; with a cap of 600 it becomes 600, and the box
    // then shows 300.
    loads[type] = std::min(convertResourceToLoad(type, amount), getCap(type));
    updateResources(type);
}

bool NewAllianceCaravanListLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : tapAreas) {
        // Claims the tap without doing anything, so it goes no further than the row's input area.
        if (entry.second != nullptr && ui_is_clicked(entry.second, touch)) return true;
    }
    return false;
}

NewAllianceCaravanLayer* NewAllianceCaravanListLayer::getAllianceCaravanLayer() const {
    // Works only while the list is a direct child of the screen; otherwise null comes back and
    // updateResources skips the report.
    auto* screen = dynamic_cast<NewAllianceCaravanLayer*>(getParent());
    if (screen == nullptr) ENGINE_ASSERT_LOG();
    return screen;
}

engine::Widget* NewAllianceCaravanListLayer::getRow(ResourceType type) const {
    // find is used because operator[] would add a null entry for a type that has no row.
    const auto found = rows.find(type);
    return found != rows.end() ? found->second : nullptr;
}

engine::Slider* NewAllianceCaravanListLayer::getSlider(ResourceType type) const {
    const auto found = sliders.find(type);
    return found != sliders.end() ? found->second : nullptr;
}

engine::EditBox* NewAllianceCaravanListLayer::getNumberBox(ResourceType type) const {
    const auto found = numberBoxes.find(type);
    return found != numberBoxes.end() ? found->second : nullptr;
}
