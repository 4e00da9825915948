/*
 * Runs a screen for editing one alliance text, with the wording and the calls supplied by a Texts
 * record of keys and function pointers. init builds the form, fills the edit box from the player's
 * alliance and listens for the settings answer. A tap on save copies the box into sentText and
 * starts the wait; the answer then arrives in onTextUpdated, which stores that copy, closes the
 * editor and shows the alert.
 */
#include "View/NewAlliance/Manage/AllianceManageTextEditorLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Logic/Notices.h"
#include "Plugin/InputHelper.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {
constexpr float kFormBand = 600;
constexpr float kButtonBarY = 150;
}  // namespace

AllianceManageTextEditorLayer::~AllianceManageTextEditorLayer() {
    // The observer's lambda captures this, so it must be gone before the object is.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageTextEditorLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onTextUpdated(object); }, notice::kUiChangeAllianceSettingOk);
    save.setTurning(false);
    save.endOn({}, {notice::kUiChangeAllianceSettingError});
    addUIMenu(texts_.titleKey);
    alliance_picker_frame::addBackground(this, background, visibleSize);
    // The form's y is measured down from the top: with a visible height of 1280 and a menu bar of
    // 100 it lands at 1280 - 100 - 600 = 580.
    addPoolWidget(this, &pool, form, "new/league_main_09_administrate13_1",
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kFormBand));
    if (form != nullptr) {
        game::ui::setText(form, "Label_4", texts_.explanationKey);
        form->setEnabled(true);
        engine::TextField* field = ui_get_child_textfield(form, "TextField_6");
        if (field == nullptr) ENGINE_ASSERT_LOG();
        editBox = createEditBox(field, this, "ui_9patch_empty.png");
        if (editBox != nullptr) {
            editBox->setMaxLength(kMaxLength);
            editBox->setInputMode(engine::EditBox::InputMode::Any);
            editBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
            editBox->setReturnType(engine::EditBox::ReturnType::Default);
            if (field->getParent() != nullptr) field->getParent()->addChild(editBox);
            std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance();
            if (alliance != nullptr) editBox->setText(texts_.read(*alliance));
        }
    }
    // Runs after the box was filled, so the counter starts at the stored text's size.
    updateContent();
    addPoolWidget(this, &pool, buttonBar, "new/league_main_09_administrate06_1", engine::Vec2(0, kButtonBarY));
    game::ui::hide(buttonBar, "Button_3");
    saveButton = ui_get_child_button(buttonBar, "Button_4");
    cancelButton = ui_get_child_button(buttonBar, "Button_5");
    if (saveButton == nullptr || cancelButton == nullptr) ENGINE_ASSERT_LOG();
    if (saveButton != nullptr) game::ui::setButtonText(buttonBar, "Button_4", "L10022");
    if (cancelButton != nullptr) game::ui::setButtonText(buttonBar, "Button_5", "L10021");
    return true;
}

void AllianceManageTextEditorLayer::updateContent() {
    if (editBox == nullptr || form == nullptr) return;
    // size() counts bytes, not characters: a text of ten three-byte characters shows 30.
    ui_set_text_with_arg_2(form, "Label_3", "900300", std::to_string(editBox->getText().size()),
                           std::to_string(kMaxLength));
}

void AllianceManageTextEditorLayer::editBoxReturn(engine::EditBox* /*box*/) {}

void AllianceManageTextEditorLayer::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& /*text*/) {
    updateContent();
}

bool AllianceManageTextEditorLayer::onClick(engine::Touch* touch) {
    if (ui_button_is_clicked(cancelButton, touch)) {
        texts_.close();
        return true;
    }
    if (!ui_button_is_clicked(saveButton, touch)) return false;
    // The tap is still taken while a save waits, and sentText keeps the text that went out.
    if (save.isWaiting()) return true;
    const std::string text = editBox != nullptr ? editBox->getText() : std::string();
    // No request goes out for it, so there is no answer to wait for.
    if (texts_.skipsEmpty && text.empty()) return true;
    // Set before start, since the send lambda reads sentText and onTextUpdated stores it later.
    sentText = text;
    save.start(saveButton, [this] { texts_.send(sentText); });
    return true;
}

void AllianceManageTextEditorLayer::onTextUpdated(const engine::Notice& object) {
    // A notice that comes while no save of this editor waits, such as one after the timeout,
    // stores and closes nothing.
    if (!isVisible() || !save.isWaiting()) return;
    save.answered();
    // The wait is over by now, so a false flag leaves the editor open with its text, and save can
    // be tapped again.
    if (!alliance_manage::answerFlag(object)) return;
    if (std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance()) {
        // What the server took, not what the box holds now.
        texts_.store(*alliance, sentText);
    }
    texts_.close();
    const std::string message = texts_.confirmationKey;
    // The lambda holds its own copy of the message and not this, so it needs nothing of the closed
    // editor.
    alliance_manage::nextFrame([message] {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200034", message, nullptr, "B100033");
        }
    });
}

void AllianceManageTextEditorLayer::onExit() {
    InputHelper::closeInput({editBox});
    TouchChainMiddleLayer::onExit();
}
