/*
 * Shows the alliance's current flag beside a newly picked one and, once the cost is confirmed,
 * asks for the change. The pick arrives through updateUI, a tap on the change button opens the
 * confirmation, and its action calls sendChange. The answer returns as a notice to
 * onFlagSettingUpdated, which writes the picked flag into the stored alliance, announces it and
 * closes this page and the editor. The picked values must stay in place from the send to the
 * answer, since both read them.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

constexpr float kBottomBorder = 150;

// The own alliance's record; a fresh default when there is none.
std::shared_ptr<AllianceData> ownAlliance() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    std::shared_ptr<AllianceData> alliance = store != nullptr ? store->getAllianceData() : nullptr;
    // The default lets init read the flag without a null test. It is not put in the store, so
    // writes to it would be lost; onFlagSettingUpdated asks the store directly for that reason.
    return alliance != nullptr ? alliance : std::make_shared<AllianceData>();
}

}  // namespace

NewAllianceFlagConfirmLayer* NewAllianceFlagConfirmLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceFlagConfirmLayer());
}

// The registered callback captures this page, so it must be removed before the page is gone.
NewAllianceFlagConfirmLayer::~NewAllianceFlagConfirmLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, kFlagChangedName);
    }
}

// Gives -1 when the configuration or its record is missing. Callers take a negative cost as
// unknown: the label then shows 0, and a tap on the change button opens no confirmation.
double NewAllianceFlagConfirmLayer::changeCost() {
    ConfigManager* config = ConfigManager::getInstance();
    std::shared_ptr<DataConfig> record = config != nullptr ? config->getDataConfig("alliance_cost") : nullptr;
    return record != nullptr ? record->getValue(3) : -1;
}

bool NewAllianceFlagConfirmLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onFlagSettingUpdated(object); }, kFlagChangedName);
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    addUIMenu("135030");
    alliance_picker_frame::addBackground(this, background, engine::Size(viewWidth, viewHeight));
    // The page hangs from the top of the room between the borders: with a view of 1000, borders of
    // 100 and 150 and a page of 600, its y is 150.
    addPoolWidget(container, &pool, pagePanel, kPageLayout,
                  engine::Vec2(0, viewHeight - topBorder - bottomBorder - kPageHeight));
    actualHeight = topBorder + bottomBorder + kPageHeight;
    newFlagPanel = ui_get_child_widget(pagePanel, "Panel_1");
    currentFlagPanel = ui_get_child_widget(pagePanel, "Panel_2");
    if (newFlagPanel == nullptr || currentFlagPanel == nullptr) ENGINE_ASSERT_LOG();
    game::ui::setText(newFlagPanel, "Label_1", "136800");
    game::ui::setText(newFlagPanel, "Label_2", "136802");
    game::ui::setText(newFlagPanel, "Label_3", "B100135");
    // The cost the confirmation charges, not a fixed text.
    const double cost = changeCost();
    game::ui::setText(newFlagPanel, "Label_4", "136803", {toThousandSeparatorString(cost < 0 ? 0 : cost)});
    game::ui::setButtonText(newFlagPanel, "Button_2", "B100257");
    // Kept as a member because the waiting spinner is put on this button, and onClick asks the
    // same button whether a change is still out.
    changeButton = ui_get_child_widget(newFlagPanel, "Button_1");
    if (changeButton == nullptr) ENGINE_ASSERT_LOG();
    game::ui::setText(currentFlagPanel, "Label_5", "136801");
    game::ui::setButtonText(currentFlagPanel, "Button_3", "B100258");
    const std::shared_ptr<AllianceData> alliance = ownAlliance();
    currentShape = alliance->getFlagShape();
    currentColour = alliance->getFlagColor();
    currentIcon = alliance->getFlagIcon();
    updateFlag(currentFlagPanel, currentShape, currentColour, currentIcon);
    resize();
    return true;
}

// init draws only the current flag, so the new panel shows the pick only after this call. The
// stored values are also what sendChange sends.
void NewAllianceFlagConfirmLayer::updateUI(int shape, int colour, int icon) {
    newShape = shape;
    newColour = colour;
    newIcon = icon;
    updateFlag(newFlagPanel, shape, colour, icon);
}

void NewAllianceFlagConfirmLayer::updateFlag(engine::Widget* panel, int shape, int colour, int icon) {
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    alliance_flag::draw(panel, "Image_1", "Image_2", "Image_3", shape, colour, icon);
}

// Closing may destroy this page, so after the first close only the local scene and the parameter
// are used. Callers must likewise touch no member after this call.
void NewAllianceFlagConfirmLayer::closePages(bool editorToo) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeNewAllianceFlagConfirmLayer();
    if (editorToo) scene->closeNewAllianceFlagLayer();
}

void NewAllianceFlagConfirmLayer::sendChange() {
    // The spinner waits for the answer, the refusal or the time-out; any of
    // them brightens the button again.
    const int shape = newShape, colour = newColour, icon = newIcon;
    // The three values are copied into the send callback, so it does not depend on the page.
    RequestingSprite::addRequestingSprite(changeButton, notice::kUiChangeAllianceSettingOk, kFlagChangedName,
                                          notice::kUiChangeAllianceSettingError, "", "", nullptr,
                                          [shape, colour, icon] {
                                              if (AllianceManager* manager = AllianceManager::getInstance())
                                                  manager->doChangeBanner(shape, colour, icon);
                                          });
}

bool NewAllianceFlagConfirmLayer::onClick(engine::Touch* touch) {
    if (ui_child_button_is_clicked(newFlagPanel, "Button_1", touch)) {
        // While a change is waiting the tap is swallowed, so a second paid request cannot start
        // from this button.
        if (RequestingSprite::hasRequestingSprite(changeButton)) return true;
        const double cost = changeCost();
        if (cost < 0) return true;
        if (UIManager* ui = UIManager::getInstance()) {
            // The page may close before the window confirms: the action
            // finds it again through the main scene.
            ui->showConfirm("120088", cost,
                            [] {
                                MainScene* scene = mainScene();
                                auto* page = scene != nullptr ? dynamic_cast<NewAllianceFlagConfirmLayer*>(
                                                                    scene->getChildByTag(screen_tag::kNewAllianceFlagConfirmLayer))
                                                              : nullptr;
                                // If the page was closed in the meantime, confirming sends
                                // nothing.
                                if (page != nullptr) page->sendChange();
                            },
                            nullptr);
        }
        return true;
    }
    // This button closes only the confirmation and leaves the flag editor open for another pick;
    // "Button_3" below keeps the current flag and closes both.
    if (ui_child_button_is_clicked(newFlagPanel, "Button_2", touch)) {
        closePages(false);
        return true;
    }
    if (ui_child_button_is_clicked(currentFlagPanel, "Button_3", touch)) {
        closePages(true);
        return true;
    }
    return false;
}

void NewAllianceFlagConfirmLayer::onFlagSettingUpdated(const engine::Notice& object) {
    const auto* answer = object.map();
    // A notice without a map, without the "flag" key or with a false flag leaves the stored
    // alliance alone and the page open. The key is tested before at(), which needs it to be
    // present.
    if (answer == nullptr || !valuemap_contains_key(*answer, "flag")) return;
    if (!answer->at("flag").asBool()) return;
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        if (std::shared_ptr<AllianceData> alliance = store->getAllianceData()) {
            alliance->setFlagShape(newShape);
            alliance->setFlagColor(newColour);
            alliance->setFlagIcon(newIcon);
        }
    }
    // The order matters: the store is written first, so that listeners to this notice read the new
    // flag, and the pages close last because this page may not survive it.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiAllianceFlagChanged);
    closePages(true);
}
