/*
 * Lays out one incoming march as rows from the top down, where the section methods check the watch
 * level themselves and add nothing below their threshold. updateInfo drives it: it stores march
 * and level, resets cursor and height, then calls the sections in display order, since each row
 * goes directly under the previous one through the shared cursor. Rows are either panels of the
 * detail layout used in place or clones of its templates, hidden by init until placed. A
 * one-second timer refreshes the countdown and asks the main scene to close the layer once less
 * than a second is left.
 */
#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Logs a missing part but still returns null, so callers have to check the result.
engine::Widget* child(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

// The cast gives null both for a missing widget and for one that is not a loading bar, and either
// is then left alone.
void setBar(engine::Widget* root, const char* name, float percent) {
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(child(root, name))) {
        bar->setVisible(true);
        bar->setPercent(percent);
    }
}

std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }
std::string text(const std::string& key, const std::vector<std::string>& args) { return game::ui::getText(key, args); }

}  // namespace

NewBuildingTowerInfoLayer* NewBuildingTowerInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingTowerInfoLayer());
}

NewBuildingTowerInfoLayer::~NewBuildingTowerInfoLayer() {
    troops.clear();
    sciences.clear();
    march.reset();
}

bool NewBuildingTowerInfoLayer::init() {
    if (!ScrollLayer::init()) return false;
    addUIMenu("N100300");
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) {
        rootWidget->setAnchorPoint(engine::Vec2(0, 0));
        rootWidget->setContentSize(engine::Size(viewWidth, viewHeight));
        rootWidget->setLocalZOrder(1);
        rootWidget->setVisible(true);
        rootWidget->setEnabled(false);
        rootWidget->setTouchEnabled(false);
    }
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    const engine::Size area(viewWidth, viewHeight - topBorder - bottomBorder);
    if (container != nullptr) {
        addPoolWidget(container, &pool, detailWidget, kDetailLayout, engine::Vec2(0, 0));
        if (detailWidget != nullptr) detailWidget->setContentSize(area);
    }
    // Panel_3 and Panel_7 serve purely as templates to clone. Panel_10 is both: it is the first
    // technology row itself and the source of the further ones. The other panels appear at most
    // once and are placed directly.
    textTemplate = child(detailWidget, "Panel_3");
    marchTypePanel = child(detailWidget, "Panel_4");
    countdownPanel = child(detailWidget, "Panel_5");
    heroPanel = child(detailWidget, "Panel_6");
    troopTemplate = child(detailWidget, "Panel_7");
    techTitlePanel = child(detailWidget, "Panel_9");
    techRowPanel = child(detailWidget, "Panel_10");
    reboundPanel = child(detailWidget, "Panel_8");
    reboundButton = child(detailWidget, "Button_80");
    for (engine::Widget* hidden : {techTitlePanel, techRowPanel}) {
        if (hidden != nullptr) hidden->setVisible(false);
    }
    // The cells start hidden and are shown one by one as technologies fill them, so a last row
    // with one or two technologies shows no empty cells.
    for (const char* cell : {"Panel_11", "Panel_12", "Panel_13"}) {
        if (engine::Widget* widget = child(techRowPanel, cell)) widget->setVisible(false);
    }
    for (engine::Widget* hidden :
         {textTemplate, marchTypePanel, countdownPanel, heroPanel, troopTemplate, reboundPanel}) {
        if (hidden != nullptr) hidden->setVisible(false);
    }
    resize();
    // The timer runs from init on, but its steps do nothing while there is no march, so ticks
    // before the first updateInfo are harmless.
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, "tower_info_second");
    return true;
}

// The copy becomes a child of the detail widget, which keeps it alive. It still has no position of
// its own in the list until place is called for it.
engine::Widget* NewBuildingTowerInfoLayer::getCopyWidget(engine::Widget* source) {
    if (source == nullptr || detailWidget == nullptr) return nullptr;
    engine::Widget* copy = widget_clone(source);
    if (copy != nullptr) detailWidget->addChild(copy);
    return copy;
}

// A null row still uses up its height, leaving a gap, but is not recorded in shownRows. The cursor
// is lowered first because it marks the bottom edge of the row being placed.
void NewBuildingTowerInfoLayer::place(engine::Widget* row, float height) {
    cursor -= height;
    actualHeight += height;
    if (row == nullptr) return;
    row->setPositionY(cursor);
    row->setVisible(true);
    shownRows.push_back(row);
}

engine::Widget* NewBuildingTowerInfoLayer::textRow(const std::string& line) {
    engine::Widget* row = getCopyWidget(textTemplate);
    place(row, itemHeight);
    if (row == nullptr) return nullptr;
    game::ui::setRawText(row, "Label_31", line);
    // The template has two labels and a plain line uses just the first, so the second is hidden.
    if (engine::Widget* second = child(row, "Label_32")) second->setVisible(false);
    return row;
}

// num_to_approximate takes an int, so the count is capped first: 3000000000 goes in as 2147483647
// instead of being narrowed to some other number.
int64_t NewBuildingTowerInfoLayer::approximate(int64_t count, float seed) {
    return num_to_approximate(static_cast<int>(std::min<int64_t>(count, 2147483647)), seed);
}

void NewBuildingTowerInfoLayer::updateInfo(int level, std::shared_ptr<MarchQueue> incoming) {
    // A null march leaves the display and the stored march as they were.
    if (incoming == nullptr) return;
    march = std::move(incoming);
    marchId = march->getId();
    watchLevel = level;
    // Cursor and height start with the title counted. With a view of 1000 and borders of 100 and
    // 150 the title sits at 700 and the height is 300; a 40-point row then gives 660 and 340.
    // Their sum stays equal to the view height while rows are placed.
    cursor = viewHeight - topBorder - bottomBorder - titleHeight;
    actualHeight = topBorder + bottomBorder + titleHeight;
    if (engine::Widget* title = child(detailWidget, "Panel_2")) {
        // Target types 4 to 9 share one title. A type without its own title, such as 10, gets the
        // line with the sender's nickname.
        const int type = march->getTargetMapType();
        std::string line;
        if (type == 2) {
            line = text("143021");
        } else if (type == 3) {
            line = text("143023");
        } else if (type >= 4 && type <= 9) {
            line = text("143022");
        } else if (type == 11) {
            line = text("143024");
        } else {
            line = text("143000", {march->getNickname()});
        }
        game::ui::setRawText(title, "Label_2", line);
        title->setPositionY(cursor);
    }
    // The order of these calls is the order on screen. Moving one moves its rows.
    updateNickname();
    updateAllianceInfo();
    updateCoordinate();
    updateMarchType();
    updateArrivingTime();
    updateHeroInfo();
    updateTroopsInfo();
    updateTroopsDetailInfo();
    updateTechInfo();
    updateRebound();
    // A short list is raised to the full view height, so the background below still fills the area
    // between the borders.
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    if (engine::Widget* background = ui_get_child_widget(child(detailWidget, "Panel_1"), "Image_bg")) {
        // Anchored at its top edge, the background hangs from the top of the list and grows
        // downward with the rows.
        background->setAnchorPoint(engine::Vec2(0.5f, 1));
        background->setPositionY(viewHeight - topBorder - bottomBorder);
        background->setContentSize(engine::Size(viewWidth, actualHeight - topBorder - bottomBorder));
    }
    // Fills the countdown now instead of up to a second later. It can also ask for the layer to be
    // closed at once, when the march has already arrived.
    updatePerSecond(0);
}

// Levels 3 and 4 show the bare nickname; from level 5 the alliance's short name goes with it.
void NewBuildingTowerInfoLayer::updateNickname() {
    if (watchLevel < 3) return;
    std::string name = march->getNickname();
    if (watchLevel >= 5) name = withShortName(march->getAllianceShortName(), name);
    textRow(text("143008", {name}));
}

void NewBuildingTowerInfoLayer::updateAllianceInfo() {
    if (watchLevel < 5) return;
    const std::string alliance = march->getAllianceName();
    textRow(alliance.empty() ? text("143012") : text("143011", {alliance}));
}

// These are the coordinates the march is heading for, not where it started.
void NewBuildingTowerInfoLayer::updateCoordinate() {
    if (watchLevel < 3) return;
    textRow(text("143009", {std::to_string(march->getEndServerId()), std::to_string(march->getEndX()),
                            std::to_string(march->getEndY())}));
}

void NewBuildingTowerInfoLayer::updateMarchType() {
    if (watchLevel < 2 || marchTypePanel == nullptr) return;
    place(marchTypePanel, itemHeight);
    game::ui::setRawText(marchTypePanel, "Label_41", text("143001"));
    game::ui::setRawText(marchTypePanel, "Label_42", text(WorldController::getMarchTypeDesc(march)));
    game::ui::setImage(marchTypePanel, "Image_5", WorldController::getMarchTypeIcon(march));
}

// Placing the countdown panel makes it visible, and that visibility is what lets the timer methods
// write to it. The bar starts at 0 until updateInfo ends with its first tick.
void NewBuildingTowerInfoLayer::updateArrivingTime() {
    if (watchLevel < 4) return;
    textRow(text("143010"));
    if (countdownPanel == nullptr) return;
    place(countdownPanel, itemHeight);
    setBar(countdownPanel, "ProgressBar_50", 0);
}

void NewBuildingTowerInfoLayer::updateHeroInfo() {
    if (watchLevel < 8 || heroPanel == nullptr) return;
    place(heroPanel, itemHeight);
    const std::string hero = march->getHeroName();
    if (hero.empty()) {
        game::ui::setRawText(heroPanel, "Label_60", text("143015"));
        return;
    }
    game::ui::setRawText(heroPanel, "Label_60", text(hero));
    // Level 8 gives a fixed text in place of the level; from level 9 the march's level is shown.
    game::ui::setRawText(heroPanel, "Label_61",
             watchLevel == 8 ? text("143019") : text("143016", {std::to_string(march->getLevel())}));
}

// The total appears from level 6, rounded through level 8 and exact from level 9. Rounding here
// and in the per-kind rows uses the march's own seed.
void NewBuildingTowerInfoLayer::updateTroopsInfo() {
    if (watchLevel < 6 || march->getTroopsCount() <= 0) return;
    engine::Widget* row = getCopyWidget(troopTemplate);
    place(row, itemHeight);
    if (row == nullptr) return;
    const int64_t total = march->getTroopsCount();
    game::ui::setRawText(row, "Label_70", text(march->isAttacking() ? "143013" : "143018"));
    game::ui::setRawText(row, "Label_71",
             watchLevel <= 8
                 ? text("143014", {toThousandSeparatorString(static_cast<long>(approximate(total, march->getApproximateSeed())))})
                 : toThousandSeparatorString(static_cast<long>(total)));
}

void NewBuildingTowerInfoLayer::initTroopsInfo() {
    if (!troops.empty() || march == nullptr) return;
    ConfigManager* configs = ConfigManager::getInstance();
    for (const auto& [key, value] : march->getMarchContent()) {
        TroopInfo troop;
        // The keys are troop ids written as text. They are turned into numbers for the lookup and
        // for the sort below, which puts 9 before 10 where text order would not.
        troop.id = std::atoi(key.c_str());
        ArmDesc* desc = configs != nullptr ? configs->getArmDesc(troop.id) : nullptr;
        // A troop kind without a description shows its id.
        troop.name = desc != nullptr ? desc->getName() : std::string(key);
        troop.count = value.asInt64();
        troops.push_back(troop);
    }
    std::sort(troops.begin(), troops.end(), [](const TroopInfo& a, const TroopInfo& b) { return a.id < b.id; });
}

// Level 7 reveals the kinds without their counts, level 8 adds rounded counts, and level 9 and
// above show exact ones.
void NewBuildingTowerInfoLayer::updateTroopsDetailInfo() {
    if (watchLevel < 7 || march->getTroopsCount() <= 0) return;
    initTroopsInfo();
    for (const TroopInfo& troop : troops) {
        engine::Widget* row = getCopyWidget(troopTemplate);
        place(row, itemHeight);
        if (row == nullptr) continue;
        game::ui::setRawText(row, "Label_70", text(troop.name));
        engine::Widget* count = child(row, "Label_71");
        if (count == nullptr) continue;
        if (watchLevel == 7) {
            count->setVisible(false);
        } else if (watchLevel == 8) {
            game::ui::setRawText(row, "Label_71",
                     text("143014", {toThousandSeparatorString(
                                        static_cast<long>(approximate(troop.count, march->getApproximateSeed())))}));
        } else {
            game::ui::setRawText(row, "Label_71", toThousandSeparatorString(static_cast<long>(troop.count)));
        }
    }
}

void NewBuildingTowerInfoLayer::initSciencesInfo() {
    if (!sciences.empty() || march == nullptr) return;
    ConfigManager* configs = ConfigManager::getInstance();
    if (configs == nullptr) return;
    for (const auto& [id, level] : march->getAttackScience()) {
        ScienceDesc* desc = configs->getScienceDesc(id);
        ScienceConfig* config = configs->getScienceConfig(id);
        // A technology lacking either its description or its configuration is dropped here, so it
        // takes no cell and the rest close up.
        if (desc == nullptr || config == nullptr) continue;
        sciences.push_back(ScienceInfo{id, desc->getName(), desc->getIcon(), level, config->getMaxLevel()});
    }
    std::sort(sciences.begin(), sciences.end(), [](const ScienceInfo& a, const ScienceInfo& b) { return a.id < b.id; });
}

void NewBuildingTowerInfoLayer::updateTechInfo() {
    if (watchLevel < 10 || techTitlePanel == nullptr || techRowPanel == nullptr) return;
    initSciencesInfo();
    place(techTitlePanel, itemHeight);
    game::ui::setRawText(techTitlePanel, "Label_9", text("143017"));
    techRowPanel->setVisible(true);
    // Rounds up to whole rows of three: 3 technologies need 1 row, 4 need 2.
    const std::size_t rows = (sciences.size() + 2) / 3;
    for (std::size_t row = 0; row < rows; ++row) {
        engine::Widget* container = row == 0 ? techRowPanel : getCopyWidget(techRowPanel);
        if (container == nullptr) continue;
        // The tag is how the second loop finds the row again. Technology index 4 belongs to row 1,
        // tag 300289, and its remainder 1 selects Panel_12.
        container->setTag(kScienceRowTag + static_cast<int>(row));
        if (row > 0) {
            for (const char* cell : {"Panel_11", "Panel_12", "Panel_13"}) game::ui::setVisible(container, cell, false);
        }
        place(container, kScienceRowHeight);
    }
    static const char* const kCells[] = {"Panel_11", "Panel_12", "Panel_13"};
    for (std::size_t i = 0; i < sciences.size(); ++i) {
        engine::Widget* container = dynamic_cast<engine::Widget*>(detailWidget->getChildByTag(kScienceRowTag + static_cast<int>(i / 3)));
        engine::Widget* cell = container != nullptr ? ui_get_child_widget(container, kCells[i % 3]) : nullptr;
        if (cell == nullptr) continue;
        const ScienceInfo& science = sciences[i];
        cell->setVisible(true);
        game::ui::setImage(cell, "Image_12", science.icon);
        game::ui::setRawText(cell, "Label_11", text(science.name));
        setBar(cell, "ProgressBar_11",
               science.maxLevel != 0 ? static_cast<float>(science.level) * 100.0f / static_cast<float>(science.maxLevel) : 0.0f);
        game::ui::setRawText(cell, "Label_12", text("900300", {std::to_string(science.level), std::to_string(science.maxLevel)}));
    }
}

void NewBuildingTowerInfoLayer::updateRebound() {
    // Offered from level 11, and never against a friend's march. The panel takes 140 points, the
    // usual row plus 100.
    if (watchLevel < 11 || march->isFriend() || reboundPanel == nullptr) return;
    place(reboundPanel, itemHeight + 100);
    auto* button = dynamic_cast<engine::Button*>(reboundButton);
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(true);
    button->setTitleText(text("B100016"));
}

// Closing comes last because the main scene owns this layer, and nothing here may use it once the
// scene has let it go.
void NewBuildingTowerInfoLayer::updatePerSecond(float) {
    updateCountdownText();
    updateProgress();
    closeSelf4CountdownEnd();
}

void NewBuildingTowerInfoLayer::updateCountdownText() {
    if (watchLevel < 4 || march == nullptr || countdownPanel == nullptr || !countdownPanel->isVisible()) return;
    game::ui::setRawText(countdownPanel, "Label_50", getTimestampDeviationString(march->getEndTime(), true));
}

void NewBuildingTowerInfoLayer::updateProgress() {
    if (watchLevel < 4 || march == nullptr || countdownPanel == nullptr || !countdownPanel->isVisible()) return;
    const int64_t now = GameUser::correctedNow();
    const int64_t total = engine::saturatingSub(march->getEndTime(), march->getStartTime());
    const int64_t left = std::max<int64_t>(engine::saturatingSub(march->getEndTime(), now), 0);
    // The bar shows the part of the journey done. With 100000 in total and 25000 left it stands at
    // 75 percent. Time left is held at 0 or more, so a late tick stays at 100, and a march without
    // a positive duration counts as complete.
    setBar(countdownPanel, "ProgressBar_50",
           total > 0 ? static_cast<float>((1.0 - static_cast<double>(left) / static_cast<double>(total)) * 100.0) : 100.0f);
}

void NewBuildingTowerInfoLayer::closeSelf4CountdownEnd() {
    if (march == nullptr) return;
    const int64_t left = engine::saturatingSub(march->getEndTime(), GameUser::correctedNow());
    // Times are in milliseconds and the division drops the remainder, so 1000 left keeps the layer
    // open while 999 closes it. If there is no main scene yet, the next tick tries again.
    const int64_t seconds = left >= 1 ? left / 1000 : 0;
    if (seconds != 0) return;
    if (MainScene* scene = mainScene()) scene->closeNewBuildingTowerInfoLayer();
}

// Only a tap on the counter-attack button is handled. It passes on the march's starting point, the
// place to strike back at, and reports the tap as used even when there is no march.
bool NewBuildingTowerInfoLayer::onClick(engine::Touch* touch) {
    if (reboundButton == nullptr || !ui_button_is_clicked(reboundButton, touch)) return false;
    if (march != nullptr) {
        if (WorldController* world = WorldController::getInstance()) world->showOccupyAndCheckShield(march->getStartVec3());
    }
    return true;
}
