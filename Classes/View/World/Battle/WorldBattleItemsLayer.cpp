/*
 * Fills the scrolling troop list, picks starting counts within the march capacity and keeps each
 * row's number field, slider and label of soldiers left in step. Setting a tile, war or member
 * leads to updateSoldiers, which rebuilds the rows from the player's barrack records. The chosen
 * counts live in the text of the number fields, and getTotalCount reads them back from there.
 * Slider moves wait in pendingSlider for update, while field events are handled at once; once a
 * count is applied, the parent WorldBattleLayer is told. Rows are found again by soldier id,
 * through their tag and data index.
 */
#include "View/World/Battle/WorldBattleItemsLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AllianceController.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Battle/BarrackData.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldPoint.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

using N = WorldBattleItemsLayer::Names;

ArmConfig* armConfig(int id) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmConfig(id) : nullptr;
}
ArmDesc* armDesc(int id) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmDesc(id) : nullptr;
}

// Rows, sliders and fields carry their soldier id as data index, set in updateSoldiers, so a
// listener can tell from the sender which kind is meant. A null node gives 0.
int soldierId(const engine::Node* node) { return node != nullptr ? static_cast<int>(node->getDataIndex()) : 0; }

int fieldCount(engine::Widget* row) { return WorldBattleItemsLayer::countOf(row); }

// A row without the number field has nowhere to keep a count: the write is dropped, and countOf
// reads 0 for it.
void setCount(engine::Widget* row, int count) {
    if (engine::TextField* field = ui_get_child_textfield(row, N::kCount)) {
        field->setString(toThousandSeparatorString(count));
    }
}

void showLeft(engine::Widget* row, int soldiers, int count) {
    game::ui::setRawText(row, N::kLeft, toThousandSeparatorString(static_cast<long long>(soldiers) - count));
}

// The hero cannot march: the toggle gives way to the notice.
void blockHero(engine::Widget* heroRow, const char* reasonKey) {
    game::ui::hide(heroRow, N::kToggle);
    game::ui::hide(heroRow, N::kCheck);
    game::ui::show(heroRow, N::kNoHeroPanel);
    // A null key keeps whatever text the label already has.
    if (reasonKey != nullptr) game::ui::setText(heroRow, N::kNoHeroText, reasonKey);
}

}  // namespace

WorldBattleItemsLayer* WorldBattleItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldBattleItemsLayer());
}

WorldBattleItemsLayer::~WorldBattleItemsLayer() = default;

int WorldBattleItemsLayer::countOf(engine::Widget* row) {
    engine::TextField* field = ui_get_child_textfield(row, N::kCount);
    return field != nullptr ? fromThousandSeparatorString(field->getString()) : 0;
}

int WorldBattleItemsLayer::percentOf(int count, int soldiers) {
    if (soldiers <= 0 || count <= 0) return 0;
    // Rounded down, so 100 appears only when the whole stock goes: 999 of 1000 gives 99, and 1 of
    // 1000 gives 0 although one soldier is sent. The product is taken in double because count *
    // 100 could overflow an int.
    const double percent = std::floor(static_cast<double>(count) * 100.0 / soldiers);
    return percent >= 100.0 ? 100 : static_cast<int>(percent);
}

bool WorldBattleItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    const auto view = engine::Director::getInstance().getVisibleSize();
    const engine::Size screen(view.width, view.height);
    layOutBetweenBorders(kTopBorder, kBottomBorder);
    actualHeight = viewHeight;
    resize();
    // The hero row uses the same layout as the troop rows, and its y is the anchor from which
    // updateSoldiers places them.
    addPoolWidget(container, &pool, heroRow, N::kRowLayout, engine::Vec2(0, screen.height - 724));
    game::ui::hide(heroRow, N::kCheck);
    GameUser* user = GameUser::getInstance();
    if (const std::shared_ptr<General> hero = user != nullptr ? user->getGeneral() : nullptr) {
        game::ui::setHeroHead(heroRow, N::kHeroHead, hero->getHead());
        game::ui::setRawText(heroRow, N::kHeroName, hero->getName());
    }
    // The tip hangs on the layer itself, while the rows hang in the container. It stays hidden
    // until a fill finds nothing to send.
    addEmptyTipWidget(this, &pool, emptyTip, "301107");
    if (emptyTip != nullptr) {
        emptyTip->setVisible(false);
        emptyTip->setPositionY(0.35f * viewHeight);
    }
    // The frame update is what applies a waiting slider move; without it sliders would move but no
    // count would follow.
    scheduleUpdate();
    return true;
}

void WorldBattleItemsLayer::updateTileData(const std::shared_ptr<TileData>& tile, const WorldPoint& position) {
    tileId = tile ? tile->getId() : TileData::generateId(position);
    // The target must be in place before the fill, because the hero checks in updateSoldiers read
    // it.
    target = WorldBattleLayer::Target{position.x, position.y, position.z};
    updateSoldiers();
}

void WorldBattleItemsLayer::updateAllianceWarData(const std::shared_ptr<AllianceWarData>& war) {
    if (!war) return;
    // Stored before the refill because capacity() passes it on. The target and tile id stay as
    // they were. A null war returns above without a rebuild and leaves an earlier war in force.
    allianceWar = war;
    updateSoldiers();
}

void WorldBattleItemsLayer::updateAllianceMember(const AllianceMember& member) {
    const WorldPoint position{static_cast<float>(member.getX()), static_cast<float>(member.getY()),
                              static_cast<float>(member.getWorldServerId())};
    target = WorldBattleLayer::Target{position.x, position.y, position.z};
    tileId = TileData::generateId(position);
    updateSoldiers();
}

// Asked anew on each call, not kept from the last fill. Until a war has been set, the argument is
// a null pointer.
int WorldBattleItemsLayer::capacity() const { return AllianceController::getMarchingMax(allianceWar); }

engine::Widget* WorldBattleItemsLayer::getRow(int id) const {
    // The tag is the id plus kRowTagBase, as set in updateSoldiers: id 7 is looked up as 527.
    return container != nullptr ? dynamic_cast<engine::Widget*>(container->getChildByTag(id + kRowTagBase)) : nullptr;
}

void WorldBattleItemsLayer::updateSoldiers() {
    // The hero row is not in items, so it survives each rebuild.
    for (engine::Widget* row : items) row->removeFromParentAndCleanup(true);
    items.clear();
    const int cap = capacity();
    preselection.clear();

    std::vector<std::shared_ptr<BarrackData>> records;
    if (GameUser* user = GameUser::getInstance()) {
        for (const auto& entry : user->getBarrackDatas()) {
            // Null records are dropped here, since the sort and the loops below dereference each
            // one without a check.
            if (entry.second) records.push_back(entry.second);
        }
    }
    // Higher levels first, then lower ids. Kinds without rules go after all
    // the others in their own order: equal to everything would not be an
    // ordering, and they must not take capacity before a kind that shows.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        ArmConfig* ca = armConfig(a->getSoldierId());
        ArmConfig* cb = armConfig(b->getSoldierId());
        if (ca == nullptr || cb == nullptr) return ca != nullptr && cb == nullptr;
        // For example, level 3 id 12, level 5 id 20 and level 3 id 11 come out as 20, 11, 12.
        if (ca->getLevel() != cb->getLevel()) return ca->getLevel() > cb->getLevel();
        return ca->getId() < cb->getId();
    });

    std::vector<std::shared_ptr<BarrackData>> shown;
    long long sum = 0;
    long long available = 0;
    for (const auto& record : records) {
        const int soldiers = record->getSoldierNums();
        if (soldiers <= 0) continue;
        shown.push_back(record);
        // Capacity is handed out greedily in sorted order. With a cap of 1000 and kinds of 600,
        // 300 and 500 soldiers the picks are 600, 300 and 100; a fourth kind stays in the list
        // without a pick. available adds the full stock of the kinds that got one, 1400 here, so
        // it stays 0 when nobody is at home or the cap is not above 0.
        if (sum < cap) {
            const int pick = static_cast<int>(std::min<long long>(soldiers, cap - sum));
            preselection[record->getSoldierId()] = pick;
            sum += pick;
            available += soldiers;
        }
    }

    const bool tutorial = NewTutorialConfig::isInNewUserTutorial();
    const float heroY = heroRow != nullptr ? heroRow->getPositionY() : 0;
    for (const auto& record : shown) {
        const int id = record->getSoldierId();
        ArmDesc* desc = armDesc(id);
        ArmConfig* config = armConfig(id);
        // A kind without description or rules gets no row. It leaves no gap, as positions follow
        // items.size() and not the loop.
        if (desc == nullptr || config == nullptr) continue;
        engine::Widget* row = nullptr;
        addPoolWidget(container, &pool, row, N::kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        items.push_back(row);
        game::ui::hide(row, N::kHeroPanel);
        game::ui::show(row, N::kTroopPanel);
        // The row is already in items, so the first one lies one kRowHeight under the hero row:
        // with heroY at 900 the rows sit at 750, 600 and so on.
        row->setPosition(engine::Vec2(0, heroY - kRowHeight * static_cast<float>(items.size())));
        row->setTag(id + kRowTagBase);
        row->setVisible(true);
        row->setEnabled(!tutorial);
        row->setTouchEnabled(!tutorial);
        row->setSwallowTouches(false);
        row->setDataIndex(id);
        game::ui::setImage(row, N::kIcon, desc->getIcon());
        game::ui::setText(row, N::kName, desc->getName());
        game::ui::setText(row, N::kType, config->getTypeName());
        if (engine::TextField* field = ui_get_child_textfield(row, N::kCount)) {
            field->setEnabled(!tutorial);
            field->setTouchEnabled(!tutorial);
            field->setSwallowTouches(false);
            field->setMaxLengthEnabled(true);
            field->setMaxLength(20);
            field->setPlaceHolder("0");
            field->setPasswordEnabled(false);
            field->setDataIndex(id);
            field->addEventListener(
                [this](engine::Widget* sender, engine::TextField::EventType) { onTextFieldEvent(sender); });
        }
        if (engine::Slider* slider = ui_get_child_slider(row, N::kSlider)) {
            slider->setVisible(true);
            slider->setEnabled(!tutorial);
            slider->setTouchEnabled(!tutorial);
            // Outside the tutorial the slider keeps its touches, unlike the row and the field, so
            // a drag on it is not handed on as well.
            slider->setSwallowTouches(!tutorial);
            slider->setDataIndex(id);
            slider->addEventListener(
                [this](engine::Slider* sender, engine::Slider::EventType) { onSliderPercentChanged(sender); });
        }
        int count = 0;
        // preselection is filled either way; the flag only keeps it from the rows, which then
        // start at 0. On later fills the picks replace counts the player had set.
        if (!skipPreselection) {
            const auto found = preselection.find(id);
            if (found != preselection.end()) count = found->second;
        }
        const int soldiers = record->getSoldierNums();
        setCount(row, count);
        if (engine::Slider* slider = ui_get_child_slider(row, N::kSlider)) slider->setPercent(percentOf(count, soldiers));
        showLeft(row, soldiers, count);
    }

    if (heroRow != nullptr) {
        // This sets the starting state of the hero row. The checks further down can only block the
        // hero, never free him again.
        if (available < 1) {
            blockHero(heroRow, nullptr);
            game::ui::hide(heroRow, N::kNoHeroText);
            if (emptyTip != nullptr) emptyTip->setVisible(true);
        } else {
            game::ui::show(heroRow, N::kToggle);
            game::ui::hide(heroRow, N::kNoHeroPanel);
            game::ui::hide(heroRow, N::kNoHeroText);
            if (emptyTip != nullptr) emptyTip->setVisible(false);
        }
        const int x = static_cast<int>(target.x);
        const int y = static_cast<int>(target.y);
        const int server = static_cast<int>(target.serverId);
        bool decided = false;
        // Inside this zone the first matching rule fixes the reason, and decided keeps the mode
        // and status checks from replacing it. If neither rule matches, those checks still run.
        if (WorldController::isInKingdomCitySpriteZone(x, y)) {
            if (WorldController::isFriendOfKing(server)) {
                blockHero(heroRow, "301110");
                decided = true;
            } else if (WorldController::isKing(server) && WorldController::hasAnyHeroInKingdomCity(server)) {
                blockHero(heroRow, "301111");
                decided = true;
            }
        }
        if (!decided) {
            GameUser* user = GameUser::getInstance();
            const std::shared_ptr<General> hero = user != nullptr ? user->getGeneral() : nullptr;
            // The mode comes before the hero's status, so its reason wins when both would block
            // him.
            if (!canReinforceWithHero()) {
                blockHero(heroRow, "301108");
            } else if (hero) {
                switch (hero->getStatus()) {
                    case 2: blockHero(heroRow, "301105"); break;
                    case 3: blockHero(heroRow, "301106"); break;
                    case 1:
                    case 5: blockHero(heroRow, "301103"); break;
                    // Any other status leaves the toggle as it was set above, and so does a player
                    // without a hero.
                    default: break;
                }
            }
        }
    }

    skipPreselection = false;
    // The extra one is the hero row: 3 troop rows give 4 * 150 + 424 + 150 = 1174.
    actualHeight = static_cast<float>(items.size() + 1) * kRowHeight + kTopBorder + kBottomBorder;
    resize();
}

int WorldBattleItemsLayer::getTotalCount() const {
    long long total = 0;
    // Summed in long long and clamped at the end, so large field values cannot wrap into a
    // negative total.
    for (engine::Widget* row : items) total += fieldCount(row);
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

void WorldBattleItemsLayer::changeGeneralJoinedStatus(bool joined) {
    if (heroRow == nullptr) return;
    // The check mark doubles as the record of whether the hero joins: onClick reads its visibility
    // to decide which way to toggle.
    game::ui::setVisible(heroRow, N::kCheck, joined);
}

bool WorldBattleItemsLayer::canReinforceWithHero() const {
    // updateSoldiers asks this during a fill, so the battle mode has to be set before the fill to
    // affect the hero row.
    switch (battleMode) {
        case WorldBattleLayer::ALLIANCE_WAR: return false;
        case WorldBattleLayer::REINFORCE:
            return WorldController::isKing(static_cast<int>(target.serverId)) &&
                   WorldController::isInKingdomCitySpriteZone(static_cast<int>(target.x), static_cast<int>(target.y));
        default: return true;
    }
}

// Null without a parent or with one of another type, so callers test the result.
WorldBattleLayer* WorldBattleItemsLayer::getBattleLayer() const { return dynamic_cast<WorldBattleLayer*>(getParent()); }

void WorldBattleItemsLayer::onSliderPercentChanged(engine::Slider* slider) {
    if (NewTutorialConfig::isInNewUserTutorial()) return;
    // Only the slider is remembered, not its percent. updateSlider reads that when it runs, so
    // several moves of one slider within the interval become one recount at its latest position.
    sliderPending = true;
    pendingSlider = slider;
}

void WorldBattleItemsLayer::update(float /*elapsed*/) {
    if (!sliderPending || pendingSlider == nullptr) return;
    const int64_t now = engine::Clock::nowMillis();
    // The absolute value matters when the clock is set back: a plain difference would be negative
    // and hold slider moves until the clock caught up. A move that comes too early stays pending
    // for a later frame.
    if (std::llabs(now - lastSliderUpdate) < kSliderIntervalMs) return;
    // Cleared before the call, so that a move reported while updateSlider runs would stay pending
    // instead of being wiped.
    sliderPending = false;
    lastSliderUpdate = now;
    engine::Slider* slider = pendingSlider;
    pendingSlider = nullptr;
    updateSlider(slider);
}

void WorldBattleItemsLayer::updateSlider(engine::Slider* slider) {
    if (slider == nullptr) return;
    const int id = soldierId(slider);
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<BarrackData> record = user != nullptr ? user->getBarrackData(id) : nullptr;
    engine::Widget* row = getRow(id);
    if (!record || row == nullptr || ui_get_child_textfield(row, N::kCount) == nullptr) return;
    const int soldiers = std::max(record->getSoldierNums(), 0);
    // With 800 soldiers at home and the slider at 50, 400 are wanted. If the capacity is 1000 and
    // the other rows hold 700, the room is 300, so the count becomes 300 and the slider goes back
    // to 37.
    const int wanted = std::clamp(
        static_cast<int>(static_cast<double>(soldiers) * slider->getPercent() / 100.0), 0, soldiers);
    // The other rows keep their counts; this one takes what it asks for up to
    // the room they leave (a drag up at full capacity stays where it was).
    const long long others = static_cast<long long>(getTotalCount()) - fieldCount(row);
    // If the other rows already exceed the capacity, the room is 0 and not negative, and this row
    // drops to 0.
    const long long room = std::max<long long>(static_cast<long long>(capacity()) - others, 0);
    const int count = static_cast<int>(std::min<long long>(wanted, room));
    setCount(row, count);
    slider->setPercent(percentOf(count, soldiers));
    showLeft(row, record->getSoldierNums(), count);
    // The parent is told last, once the row holds its final count, so a total read from the fields
    // includes it.
    if (WorldBattleLayer* screen = getBattleLayer()) screen->updateSoldiers();
}

void WorldBattleItemsLayer::onTextFieldEvent(engine::Widget* field) {
    if (NewTutorialConfig::isInNewUserTutorial()) return;
    updateTextField(field);
}

void WorldBattleItemsLayer::updateTextField(engine::Widget* field) {
    if (field == nullptr) return;
    const int id = soldierId(field);
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<BarrackData> record = user != nullptr ? user->getBarrackData(id) : nullptr;
    engine::Widget* row = getRow(id);
    engine::Slider* slider = ui_get_child_slider(row, N::kSlider);
    engine::TextField* text = ui_get_child_textfield(row, N::kCount);
    if (!record || row == nullptr || slider == nullptr || text == nullptr) return;
    // Bounded as the slider is: the soldiers at home and the room the other
    // rows leave, so the fields never hold more than a march takes.
    const int soldiers = std::max(record->getSoldierNums(), 0);
    // The total already contains the number just typed, so this row's own share is taken out
    // before the room is measured.
    const long long others = static_cast<long long>(getTotalCount()) - fieldCount(row);
    const long long room = std::max<long long>(static_cast<long long>(capacity()) - others, 0);
    const int typed = std::max(fromThousandSeparatorString(text->getString()), 0);
    // With 500 typed, 300 at home and room for 100, the row ends at 100 and the field is rewritten
    // to show it. A negative entry has already become 0.
    const int count = static_cast<int>(std::min<long long>(std::min(typed, soldiers), room));
    text->setString(toThousandSeparatorString(count));
    slider->setPercent(percentOf(count, record->getSoldierNums()));
    showLeft(row, record->getSoldierNums(), count);
    if (WorldBattleLayer* screen = getBattleLayer()) screen->updateSoldiers();
}

bool WorldBattleItemsLayer::onClick(engine::Touch* touch) {
    if (heroRow == nullptr || ui_is_visible(heroRow, N::kNoHeroPanel)) return false;
    if (!ui_child_is_clicked(heroRow, N::kToggle, touch)) return false;
    const bool joining = !ui_is_visible(heroRow, N::kCheck);
    // Only joining needs the hero in town; taking him out of the march is passed on wherever he
    // is.
    if (joining && !HeroController::isGeneralInTown()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200036", "300607", nullptr, "B100033");
        }
    } else if (WorldBattleLayer* screen = getBattleLayer()) {
        // The mark is not touched here: the parent gets the request, and this layer's own
        // changeGeneralJoinedStatus shows or hides the mark.
        screen->changeGeneralJoinedStatus(joining);
    }
    return true;
}
