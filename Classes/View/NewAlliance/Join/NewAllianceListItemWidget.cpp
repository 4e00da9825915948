/*
 * Shows one alliance as a row and remembers it by id, not by pointer. A fill with a record builds
 * the layout on first use, then writes the texts, the flag and the buttons; a refresh looks the
 * record up again in the store by the id kept on the layout. Until the first fill there is no
 * layout, and refreshes, taps and spinner calls do nothing. A search result uses the same layout,
 * with Button_4 opening the profile.
 */
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"

#include <new>

#include "2d/Sprite.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AllianceController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "View/RequestWait.h"
#include "ui/Text.h"
#include "base/RefCounted.h"

namespace {

// Looked up anew at each use, so a row shows what the store holds now; null for an empty id or an
// alliance it lacks.
std::shared_ptr<AllianceData> cachedAlliance(const std::string& id) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr && !id.empty() ? store->getAllianceData(id) : nullptr;
}

// Writes the raw string only when it differs from the one shown.
void setRaw(engine::Widget* layout, const char* name, const std::string& text) {
    game::ui::setRawText(layout, name, text);
}

}  // namespace

NewAllianceListItemWidget* NewAllianceListItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceListItemWidget());
}

NewAllianceListItemWidget::~NewAllianceListItemWidget() = default;

// Only sizes the row; the layout waits for initItem at the first fill.
bool NewAllianceListItemWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

// Can be called before every fill: once the layout exists, it is only made visible again.
void NewAllianceListItemWidget::initItem() {
    setContentSize(engine::Size(kWidth, kHeight));
    if (layout != nullptr) {
        layout->setVisible(true);
        return;
    }
    addWidget(this, layout, kLayoutName, engine::Vec2(0, 0));
    if (layout == nullptr) return;
    poolWidgets.push_back(layout);
    // A headline left from an earlier layout goes first, so the row never carries two.
    if (headline != nullptr) {
        headline->removeFromParent();
        headline = nullptr;
    }
    // Without the label the row stays usable and just has no slogan, as fillAlliance accepts a
    // null headline.
    engine::Text* label = ui_get_child_text(layout, "Label_23");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    headline = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false);
    if (headline != nullptr) addChild(headline);
}

// The id is kept twice: on the row itself, read here and by the list's tap and spinner handling,
// and on the layout, read by the refresh and by onClick. updateItem writes both, so they agree.
std::string NewAllianceListItemWidget::getAllianceId() const { return getTextDataId(); }

std::string NewAllianceListItemWidget::displayName(const AllianceData& alliance) {
    const std::string shortName = alliance.getShortName();
    return withShortName(shortName, alliance.getName());
}

// False, with nothing opened, when the alliance is not in the store or there is no main scene. A
// profile layer that already exists is given the alliance before it is shown.
bool NewAllianceListItemWidget::openProfile(const std::string& allianceId) {
    if (cachedAlliance(allianceId) == nullptr) return false;
    MainScene* scene = mainScene();
    if (scene == nullptr) return false;
    if (AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer()) {
        profile->updateAllianceProfile(allianceId);
    }
    scene->showAllianceManageProfileLayer();
    return true;
}

// A null record leaves the row as it was. initItem has to come first, since the steps after it use
// the layout and the headline it makes.
void NewAllianceListItemWidget::updateAlliance(const std::shared_ptr<AllianceData>& alliance) {
    if (alliance == nullptr) return;
    initItem();
    setVisible(true);
    updateItem(layout, alliance);
    updateButton(layout, alliance);
}

// Refreshes from the store and never builds a layout. If the store has dropped the alliance, the
// old texts stay. With waiting true a spinner on the button is left in place; with false it is
// removed.
void NewAllianceListItemWidget::updateAlliance(bool waiting) {
    if (layout == nullptr) return;
    const std::shared_ptr<AllianceData> alliance = cachedAlliance(layout->getTextDataId());
    if (alliance == nullptr) return;
    updateItem(layout, alliance);
    updateButton(layout, alliance);
    if (!waiting) removeRequestingSpriteFromButton();
}

// updateButton is left out on purpose of the caption: Button_4 takes the text Button_3 has in a
// list row, and onClick opens the profile on it. Nothing in this class shows Button_3 again, so a
// row filled this way stays a search row.
void NewAllianceListItemWidget::updateSearchedAlliance(const std::shared_ptr<AllianceData>& alliance) {
    if (alliance == nullptr) return;
    initItem();
    setVisible(true);
    updateItem(layout, alliance);
    game::ui::hide(layout, "Button_3");
    game::ui::setButtonText(layout, "Button_4", "B100090");
}

void NewAllianceListItemWidget::updateItem(engine::Widget* root, const std::shared_ptr<AllianceData>& alliance) {
    if (root == nullptr || alliance == nullptr) return;
    game::ui::setButtonText(root, "Button_3", "B100090");
    fillAlliance(root, headline, *alliance);
    setTextDataId(alliance->getId());
}

// Writes to the root and headline it is handed, not to the row's own fields, and leaves the
// alliance's id on the root. The member count is current over maximum, for example "12/50".
void NewAllianceListItemWidget::fillAlliance(engine::Widget* root, AllianceHeadlineWidget* headline,
                                             const AllianceData& alliance) {
    if (root == nullptr) return;
    setRaw(root, "Label_12", std::to_string(alliance.getMember()) + "/" + std::to_string(alliance.getMemberMax()));
    game::ui::setText(root, "Label_13", "135004", {std::to_string(alliance.getGiftLevel())});
    game::ui::setLanguageText(root, "Label_14", alliance.getLanguage());
    setRaw(root, "Label_15", toThousandSeparatorString(static_cast<long long>(alliance.getPower())));
    setRaw(root, "Label_16", toThousandSeparatorString(static_cast<long long>(alliance.getKills())));
    game::ui::setText(root, "Label_20", "135045", {alliance.getLeaderName()});
    setRaw(root, "Label_21", displayName(alliance));
    if (headline != nullptr) headline->setText(alliance.getSlogan());
    updateAllianceFlag(root, "Image_22", alliance.getFlagShape(), "Image_23", alliance.getFlagColor(), "Image_24",
                       alliance.getFlagIcon());
    root->setTextDataId(alliance.getId());
}

// The button's look is left to AllianceController; a layout without Button_4 is logged and
// skipped.
void NewAllianceListItemWidget::updateButton(engine::Widget* root, const std::shared_ptr<AllianceData>& alliance) {
    engine::Button* button = ui_get_child_button(root, "Button_4");
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    AllianceController::updateAllianceApplyButton(button, alliance);
}

// A child under kWaitingTag means the spinner is already there, so repeated calls do not stack a
// second one.
void NewAllianceListItemWidget::addRequestingSpriteToButton() {
    engine::Button* button = layout != nullptr ? ui_get_child_button(layout, "Button_4") : nullptr;
    if (button == nullptr || button->getChildByTag(kWaitingTag) != nullptr) return;
    RequestWait::addRowSpinner(button);
}

void NewAllianceListItemWidget::removeRequestingSpriteFromButton() {
    engine::Button* button = layout != nullptr ? ui_get_child_button(layout, "Button_4") : nullptr;
    // Most rows have no spinner to take away.
    if (button != nullptr && button->getChildByTag(kWaitingTag) != nullptr) button->removeChildByTag(kWaitingTag);
}

// Null until the layout exists; the list then leaves its spinner where it is.
engine::Node* NewAllianceListItemWidget::getJoinButton() const {
    return layout != nullptr ? ui_get_child_button(layout, "Button_4") : nullptr;
}

bool NewAllianceListItemWidget::hasRequestingSprite() const {
    engine::Button* button = layout != nullptr ? ui_get_child_button(layout, "Button_4") : nullptr;
    return button != nullptr && button->getChildByTag(kWaitingTag) != nullptr;
}

// A tap anywhere on the layout is used up, but only Button_4 opens the profile. The paged list
// tests the buttons in its own onClick, where Button_4 joins, applies or withdraws instead.
bool NewAllianceListItemWidget::onClick(engine::Touch* touch) {
    if (layout == nullptr || !ui_is_clicked(layout, touch)) return false;
    if (ui_child_button_is_clicked(layout, "Button_4", touch)) openProfile(layout->getTextDataId());
    return true;
}
