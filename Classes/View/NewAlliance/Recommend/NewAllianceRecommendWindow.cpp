/*
 * Fills a window for one alliance and turns a tap on one of its buttons into a request or a change
 * of screen. init stores the alliance and sets either the join or the apply button, depending on
 * whether the alliance is open; onClickAndClose later tells the cases apart by which pointer is
 * set. A null alliance still gives a window, but one that reacts only to its close button.
 */
#include "View/NewAlliance/Recommend/NewAllianceRecommendWindow.h"

#include <new>
#include <string>

#include "Config/LanguageConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "base/RefCounted.h"

namespace {

// The cast gives null both for a missing child and for one that isn't a button; either is logged,
// and callers must check the result.
engine::Button* buttonOf(engine::Widget* root, const char* name) {
    auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
    if (button == nullptr) ENGINE_ASSERT_LOG();
    return button;
}

// Shown with the text as the language table gives it (a plain text passes).
void showLooked(engine::Widget* root, const char* name, const std::string& text) {
    if (ui_get_child_widget(root, name) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::show(root, name);
    game::ui::setRawText(root, name, LanguageConfig::getInstance()->getString(text));
}

void log(const char* operation) {
    if (LogController* logs = LogController::getInstance()) logs->logOperation(operation, "", "");
}

}  // namespace

NewAllianceRecommendWindow* NewAllianceRecommendWindow::create(const std::shared_ptr<AllianceData>& alliance) {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceRecommendWindow(), alliance);
}

bool NewAllianceRecommendWindow::init(const std::shared_ptr<AllianceData>& alliance) {
    if (!AbstractWindowWidget::init()) return false;
    alliance_ = alliance;
    layout_ = addWindowLayout(kLayout, true);
    // Without its layout the window could never be closed.
    if (layout_ == nullptr) return false;
    // The window is still valid here: the texts and buttons stay as the layout has them, and the
    // button pointers stay null.
    if (!alliance_) return true;
    game::ui::setImage(layout_, "Image_face", LordInfo::getLordIcon(alliance_->getLeaderLordIcon()));
    showLooked(layout_, "Label_left", alliance_->getLeaderName());
    const std::string shortName = alliance_->getShortName();
    showLooked(layout_, "Label_right",
               withShortName(shortName, alliance_->getName()));
    game::ui::show(layout_, "Label_text");
    game::ui::setText(layout_, "Label_text", "203200");
    moreButton_ = buttonOf(layout_, "Button_left");
    if (moreButton_ != nullptr) {
        moreButton_->setVisible(true);
        game::ui::setButtonText(layout_, "Button_left", "B100068");
    }
    engine::Button* right = buttonOf(layout_, "Button_right");
    if (right != nullptr) {
        const bool open = alliance_->getIsOpen() != 0;
        (open ? joinButton_ : applyButton_) = right;
        right->setVisible(true);
        game::ui::setButtonText(layout_, "Button_right", open ? "B100061" : "B100062");
    }
    return true;
}

bool NewAllianceRecommendWindow::onClickAndClose(engine::Touch* touch) {
    // Tested before the alliance and the scene, so the window can be closed even when either is
    // missing.
    if (ui_child_button_is_clicked(layout_, "Button_close", touch)) return true;
    MainScene* scene = mainScene();
    if (!alliance_ || scene == nullptr) return false;
    if (moreButton_ != nullptr && ui_button_is_clicked(moreButton_, touch)) {
        scene->showAllianceLayerFromBottom(true);
        return true;
    }
    if (joinButton_ != nullptr && ui_button_is_clicked(joinButton_, touch)) {
        // The log entry and the closing don't depend on the manager: without one no request goes
        // out, yet the window still goes.
        if (AllianceManager* alliances = AllianceManager::getInstance()) alliances->doJoinAlliance(alliance_->getId(), 0);
        log("join_alliance");
        return true;
    }
    if (applyButton_ != nullptr && ui_button_is_clicked(applyButton_, touch)) {
        if (AllianceManager* alliances = AllianceManager::getInstance()) alliances->doApplyJoinAlliance(alliance_->getId());
        log("apply_alliance");
        return true;
    }
    return false;
}

// Covers the whole layout, so a tap between the buttons also counts as the window's own.
bool NewAllianceRecommendWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(layout_, touch); }
