/*
 * Builds a flag from three numbers and routes it by mode. The list layer owns the current shape,
 * colour and icon. Selecting one stores it, reports it through a callback, then redraws its row
 * and the preview. The editor answers each report by comparing the list's values with those it
 * opened with, which decides the button's look and whether a change can be sent. After create() an
 * opener has to call updateFlag or updateMyAllianceFlag, because until then the list's values are
 * -1 and no mode's opening flag is stored.
 */
#include <new>

#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

constexpr float kListBottomBorder = 245;
constexpr int kListZOrder = 400;
// Picture names are built from the number, so raising a count needs a matching "flag_bgN_0" and
// "flag_bgN_1" pair, or "flag_iconN".
constexpr int kShapeCount = 6;
constexpr int kIconCount = 10;

}  // namespace

namespace alliance_flag {

// Shape 3 gives "flag_bg3_0" and, for its colour layer, "flag_bg3_1". The colour layer therefore
// depends on the shape, and the colour itself comes only from the tint.
std::string shapeImage(int shape) { return "flag_bg" + std::to_string(shape) + "_0"; }
std::string colourImage(int shape) { return "flag_bg" + std::to_string(shape) + "_1"; }
std::string iconImage(int icon) { return "flag_icon" + std::to_string(icon); }

void tint(engine::Widget* root, const std::string& name, int colour) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    widget->setVisible(true);
    // Colours count from 1 and the lookup from 0, so colour 1 reads index 0.
    widget->setColor(ui_get_flag_color(colour - 1));
}

void draw(engine::Widget* root, const std::string& shapeName, const std::string& colourName,
          const std::string& iconName, int shape, int colour, int icon) {
    game::ui::setImage(root, shapeName, shapeImage(shape));
    // A missing colour child costs only that layer; the shape and the icon are still drawn.
    if (ui_get_child_widget(root, colourName) == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        game::ui::setImage(root, colourName, colourImage(shape));
        tint(root, colourName, colour);
    }
    game::ui::setImage(root, iconName, iconImage(icon));
}

}  // namespace alliance_flag

// ---- The design area.

// What differs between the three rows.
struct NewAllianceFlagListLayer::RowChoice {
    // One of these is built for each select call. The value and changed pointers refer to members
    // of the list itself, so it must not be kept beyond the list's life.
    engine::Widget* row;
    // The highest choice; valid values run from 1 to this number.
    int count;
    int* value;
    std::function<void(int)>* changed;
    // Shows choice m in the named child of the row.
    std::function<void(engine::Widget* row, const std::string& child, int m)> showChoice;
    // Updates the preview for n.
    std::function<void(int n)> preview;
};

NewAllianceFlagListLayer* NewAllianceFlagListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceFlagListLayer());
}

// Fills in 1 to 6 and 1 to 10. Only the sizes are read later, as the upper bounds for select.
NewAllianceFlagListLayer::NewAllianceFlagListLayer() {
    for (int shape = 1; shape <= kShapeCount; ++shape) shapeChoices.push_back(shape);
    for (int icon = 1; icon <= kIconCount; ++icon) iconChoices.push_back(icon);
}

NewAllianceFlagListLayer::~NewAllianceFlagListLayer() = default;

bool NewAllianceFlagListLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kListBottomBorder);
    // The y is the view height less the content height that actualHeight gets below. A view of
    // 1200 with borders of 100 and 245 gives 1200 - 100 - 245 - 740 = 115; a lower view gives a
    // negative y.
    addWidget(container, design, kDesignLayout, engine::Vec2(0, viewHeight - topBorder - bottomBorder - kDesignHeight));
    if (design != nullptr) {
        design->setLocalZOrder(500);
        design->setVisible(true);
        // The panel takes no widget touches of its own; onClick finds the arrows by hit tests.
        design->setEnabled(false);
        design->setTouchEnabled(false);
    }
    shapeRow = ui_get_child_widget(design, "Panel_element_1");
    colourRow = ui_get_child_widget(design, "Panel_element_2");
    iconRow = ui_get_child_widget(design, "Panel_element_3");
    if (shapeRow == nullptr || colourRow == nullptr || iconRow == nullptr) ENGINE_ASSERT_LOG();
    // Starting pictures only, until updateFlag selects real values.
    game::ui::setImage(shapeRow, "icon_1", alliance_flag::shapeImage(1));
    game::ui::setImage(shapeRow, "icon_2", alliance_flag::shapeImage(2));
    game::ui::setImage(shapeRow, "icon_3", alliance_flag::shapeImage(3));
    actualHeight = topBorder + bottomBorder + kDesignHeight;
    resize();
    return true;
}

// The shape goes first because the colour preview builds its picture name from flagShape. The
// shape step may still tint with the previous colour, which the colour step then corrects. Each
// value is checked alone, so one out of range keeps its old setting while the other two change.
void NewAllianceFlagListLayer::updateFlag(int shape, int colour, int icon) {
    showFlagShape(shape);
    showFlagColor(colour);
    showFlagIcon(icon);
}

// Puts choice n in the middle of the row with its neighbours on either side. There is no
// wrap-around: for shape 1 the left arrow and left picture are hidden and the row shows 1 and 2;
// for shape 6 it shows 5 and 6 and the right side is hidden.
void NewAllianceFlagListLayer::select(const RowChoice& choice, int n) {
    if (n < 1 || n > choice.count) return;
    *choice.value = n;
    // The value has to be stored before this call, since the editor's handler reads it back
    // through the getters. An emptied std::function would throw when called, hence the test.
    if (*choice.changed) (*choice.changed)(n);
    // Choice 0 does not exist, so at n = 1 the old picture stays in place and is hidden below.
    if (n > 1) choice.showChoice(choice.row, "icon_1", n - 1);
    choice.showChoice(choice.row, "icon_2", n);
    choice.preview(n);
    if (n < choice.count) choice.showChoice(choice.row, "icon_3", n + 1);
    const char* ends[][2] = {{"left", "element_1"}, {"right", "element_3"}};
    // An arrow and the frame on its side share one condition, so neither is left visible alone.
    const bool shown[] = {n > 1, n < choice.count};
    for (int side = 0; side < 2; ++side) {
        for (const char* name : ends[side]) {
            if (ui_get_child_widget(choice.row, name) == nullptr) ENGINE_ASSERT_LOG();
            game::ui::setVisible(choice.row, name, shown[side]);
        }
    }
}

void NewAllianceFlagListLayer::showFlagShape(int shape) {
    select({shapeRow, static_cast<int>(shapeChoices.size()), &flagShape, &onFlagShapeChanged,
            [](engine::Widget* row, const std::string& child, int m) {
                game::ui::setImage(row, child, alliance_flag::shapeImage(m));
            },
            [this](int n) {
                game::ui::setImage(design, "flag_shape", alliance_flag::shapeImage(n));
                if (ui_get_child_widget(design, "flag_color") == nullptr) {
                    ENGINE_ASSERT_LOG();
                    return;
                }
                // A new shape also needs its own colour layer picture, which is then tinted again
                // with the colour already chosen.
                game::ui::setImage(design, "flag_color", alliance_flag::colourImage(n));
                alliance_flag::tint(design, "flag_color", flagColor);
            }},
           shape);
}

void NewAllianceFlagListLayer::showFlagColor(int colour) {
    select({colourRow, ui_flag_colors_size(), &flagColor, &onFlagColorChanged,
            [](engine::Widget* row, const std::string& child, int m) {
                // The same picture serves for each colour; only the tint tells the choices apart.
                game::ui::setImage(row, child, "UI_58");
                alliance_flag::tint(row, child, m);
            },
            [this](int n) {
                if (ui_get_child_widget(design, "flag_color") == nullptr) {
                    ENGINE_ASSERT_LOG();
                    return;
                }
                game::ui::setImage(design, "flag_color", alliance_flag::colourImage(flagShape));
                alliance_flag::tint(design, "flag_color", n);
            }},
           colour);
}

void NewAllianceFlagListLayer::showFlagIcon(int icon) {
    select({iconRow, static_cast<int>(iconChoices.size()), &flagIcon, &onFlagIconChanged,
            [](engine::Widget* row, const std::string& child, int m) {
                game::ui::setImage(row, child, alliance_flag::iconImage(m));
            },
            [this](int n) { game::ui::setImage(design, "flag_pattern", alliance_flag::iconImage(n)); }},
           icon);
}

// Steps the value of the touched row by one. At an end the request becomes 0 or count + 1, which
// select drops, so no range check is needed here.
bool NewAllianceFlagListLayer::onClick(engine::Touch* touch) {
    struct Row {
        engine::Widget* row;
        int value;
        void (NewAllianceFlagListLayer::*show)(int);
    };
    const Row rows[] = {{shapeRow, flagShape, &NewAllianceFlagListLayer::showFlagShape},
                        {colourRow, flagColor, &NewAllianceFlagListLayer::showFlagColor},
                        {iconRow, flagIcon, &NewAllianceFlagListLayer::showFlagIcon}};
    for (const Row& row : rows) {
        if (row.row == nullptr || !ui_is_clicked(row.row, touch)) continue;
        if (ui_child_is_clicked(row.row, "left", touch)) {
            (this->*row.show)(row.value - 1);
        } else if (ui_child_is_clicked(row.row, "right", touch)) {
            (this->*row.show)(row.value + 1);
        }
        // A touch inside a row but beside its arrows changes nothing and still counts as handled.
        return true;
    }
    return false;
}

// ---- The editor.

NewAllianceFlagLayer* NewAllianceFlagLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceFlagLayer());
}

NewAllianceFlagLayer::~NewAllianceFlagLayer() = default;

bool NewAllianceFlagLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135030");
    alliance_picker_frame::addBackground(this, background, visibleSize);
    actionButton = alliance_picker_frame::addBottomBar(this, bottomPanel);
    changeButtonText("B100117");
    list = NewAllianceFlagListLayer::create();
    if (list != nullptr) {
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(engine::Vec2(0, 0));
        list->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
        list->setLocalZOrder(kListZOrder);
        list->setTouchChainPriority(kListZOrder);
        list->setVisible(true);
        list->setTouchChainEnabled(true);
        addChild(list, kListZOrder);
        addTouchChainNode(list);
        list->onShow();
        // Assigned before enter() selects the opening values, so the button's look is right from
        // the first selection on. The lambdas hold a plain pointer to the editor, the list's
        // parent.
        list->onFlagShapeChanged = [this](int shape) { onFlagShapeChanged(shape); };
        list->onFlagColorChanged = [this](int colour) { onFlagColorChanged(colour); };
        list->onFlagIconChanged = [this](int icon) { onFlagIconChanged(icon); };
    }
    return true;
}

void NewAllianceFlagLayer::changeButtonText(const std::string& key) {
    alliance_picker_frame::setTitle(dynamic_cast<engine::Button*>(actionButton), key);
}

// The opening values are stored before the list is updated because each of the three selections
// triggers a comparison with them. Opening a fresh editor with 2, 3, 5 compares (2, -1, -1), then
// (2, 3, -1), both different, and at last (2, 3, 5), which leaves the button dim.
void NewAllianceFlagLayer::enter(bool ownAlliance, int shape, int colour, int icon, const char* buttonKey) {
    ownAllianceMode = ownAlliance;
    openingShape = shape;
    openingColour = colour;
    openingIcon = icon;
    if (list != nullptr) list->updateFlag(shape, colour, icon);
    changeButtonText(buttonKey);
}

void NewAllianceFlagLayer::updateFlag(int shape, int colour, int icon) { enter(false, shape, colour, icon, "135038"); }

void NewAllianceFlagLayer::updateMyAllianceFlag() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    std::shared_ptr<AllianceData> alliance = store != nullptr ? store->getAllianceData() : nullptr;
    // Without a store or an alliance, a default-constructed one supplies the opening values, so
    // the mode is still entered.
    if (alliance == nullptr) alliance = std::make_shared<AllianceData>();
    enter(true, alliance->getFlagShape(), alliance->getFlagColor(), alliance->getFlagIcon(), "B100117");
}

int NewAllianceFlagLayer::getShape() const { return list != nullptr ? list->getFlagShape() : -1; }
int NewAllianceFlagLayer::getColour() const { return list != nullptr ? list->getFlagColor() : -1; }
int NewAllianceFlagLayer::getIcon() const { return list != nullptr ? list->getFlagIcon() : -1; }

// Compares with the opening flag, not with the last step: icon 4 moved to 5 and back to 4 counts
// as unchanged.
bool NewAllianceFlagLayer::isFlagChanged() const {
    return getShape() != openingShape || getColour() != openingColour || getIcon() != openingIcon;
}

void NewAllianceFlagLayer::refreshActionLook() {
    if (actionButton != nullptr) actionButton->setBright(isFlagChanged());
}

// The argument is not needed, as the list has already stored it and the comparison reads all three
// values.
void NewAllianceFlagLayer::onFlagShapeChanged(int) { refreshActionLook(); }
void NewAllianceFlagLayer::onFlagColorChanged(int) { refreshActionLook(); }
void NewAllianceFlagLayer::onFlagIconChanged(int) { refreshActionLook(); }

void NewAllianceFlagLayer::confirmChosenFlag() {
    // The flag is read and handed over before the close, which can end this editor's life; use no
    // member after it.
    setFlagCallback.call(getShape(), getColour(), getIcon());
    if (MainScene* scene = mainScene()) scene->closeNewAllianceFlagLayer();
}

bool NewAllianceFlagLayer::onClick(engine::Touch* touch) {
    if (actionButton == nullptr || !ui_is_clicked(actionButton, touch)) return false;
    // Creation mode checks neither privilege nor change, so the untouched opening flag can be
    // confirmed too.
    if (!ownAllianceMode) {
        confirmChosenFlag();
        return true;
    }
    UIManager* ui = UIManager::getInstance();
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // A missing store counts as not allowed, and the short circuit keeps it from being
    // dereferenced.
    const bool allowed = store != nullptr && store->getMemberInfo()->hasPrivilege(alliance_flag::kChangeFlagFunction);
    if (!allowed) {
        if (ui != nullptr) ui->showWarning("W30012");
    } else if (isFlagChanged()) {
        MainScene* scene = mainScene();
        if (NewAllianceFlagConfirmLayer* page = scene != nullptr ? scene->getNewAllianceFlagConfirmLayer() : nullptr) {
            // The page receives the flag before it is shown. This editor stays open beneath it.
            page->updateUI(getShape(), getColour(), getIcon());
            scene->showNewAllianceFlagConfirmLayer();
        }
    } else if (ui != nullptr) {
        ui->showWarning("Has Not Changed");
    }
    return true;
}
