/*
 * Carries a comment from typing to the server's answer. Each edit passes through updateContent,
 * which copies the box into the static draft and redraws the counter, while updateWrite puts the
 * draft back into the box on opening. onClick starts sendWait, and the two notices registered in
 * init end it: success closes the screen, an error may raise an alert. Both handlers ignore
 * notices that arrive while no send is waiting. The edit box is made in init, so that has to come
 * before updateWrite.
 */
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"

#include <cstdio>
#include <new>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/InputHelper.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace {
// The draft's life: kept for the process, its reset step empties the draft.
struct DraftLife {};

using N = NewAllianceCommentWriteLayer::Names;

// Ties one refusal code, compared with "response_c" of the error notice, to the text keys of its
// alert.
struct RefusalAlert {
    int code;
    const char* title;
    const char* message;
};
// The refusals the player is told about; every other one ends the wait silently.
constexpr RefusalAlert kRefusalAlerts[] = {
    {69, "W400012", "W400013"},
    {61, "W400014", "W400015"},
};

}  // namespace

// Static so that it survives the layer. updateContent is what fills it; a send and the process
// reset empty it.
std::string NewAllianceCommentWriteLayer::commentInput;

NewAllianceCommentWriteLayer* NewAllianceCommentWriteLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceCommentWriteLayer());
}

// The observers capture this, so they have to be gone before the object is.
NewAllianceCommentWriteLayer::~NewAllianceCommentWriteLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool NewAllianceCommentWriteLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    // The draft outlives the screen; an engine reset starts it again.
    engine::process_instance::once<DraftLife>([] { return new DraftLife(); },
                                              [](DraftLife&) { commentInput.clear(); });
    addUIMenu("136001");
    addScreenBackground(this, background, kBackgroundLayout, visibleSize);
    addPoolWidget(this, &pool, writePanel, kPanelLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kPanelOffset));
    if (writePanel != nullptr) {
        writePanel->setEnabled(true);
        writePanel->setTouchEnabled(true);
        writePanel->setSwallowTouches(false);
    }
    engine::TextField* field = ui_get_child_textfield(writePanel, N::kField);
    if (field == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        // The layout's text field is the model for the edit box, and this layer is passed along to
        // receive its edits in editBoxTextChanged.
        editBox = createEditBox(field, this, "ui_9patch_empty.png");
        if (editBox != nullptr) {
            editBox->setMaxLength(kMaxLength);
            editBox->setInputMode(engine::EditBox::InputMode::Any);
            editBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
            editBox->setReturnType(engine::EditBox::ReturnType::Default);
            // Sharing the field's parent puts the box in the same coordinates and lets it move
            // with the panel.
            if (field->getParent() != nullptr) field->getParent()->addChild(editBox);
        }
    }
    sendButton = ui_get_child_button(writePanel, N::kSend);
    if (sendButton == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        sendButton->setTitleText(game::ui::getText("B100190"));
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onWriteUpdated(object); }, notice::kUiWriteAllianceCommentOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onWriteError(object); }, notice::kUiWriteAllianceCommentError);
    return true;
}

// The draft must go into the box before updateContent runs. That method copies the box into the
// draft, so the other order would overwrite the draft with whatever the box held.
void NewAllianceCommentWriteLayer::updateWrite(std::string id) {
    allianceId = std::move(id);
    if (editBox != nullptr) editBox->setText(commentInput);
    updateContent();
}

void NewAllianceCommentWriteLayer::updateContent() {
    if (writePanel == nullptr || editBox == nullptr) return;
    commentInput = editBox->getText();
    char counter[32];
    // size() counts bytes, not characters: two characters of three UTF-8 bytes each show as
    // "6/150". Two ints of at most 11 characters, the slash and the end mark need 24 bytes, so the
    // buffer is large enough.
    std::snprintf(counter, sizeof counter, "%d/%d", static_cast<int>(commentInput.size()), kMaxLength);
    if (ui_get_child_text(writePanel, N::kCounter) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setText(writePanel, N::kCounter, counter);
}

void NewAllianceCommentWriteLayer::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& /*text*/) {
    updateContent();
}

void NewAllianceCommentWriteLayer::editBoxReturn(engine::EditBox* /*box*/) {}

// Once the send button is hit the tap is used up, even if the text is empty or an earlier send is
// still waiting and nothing goes out.
bool NewAllianceCommentWriteLayer::onClick(engine::Touch* touch) {
    if (sendButton == nullptr || !ui_button_is_clicked(sendButton, touch)) return false;
    if (editBox == nullptr) return true;
    const std::string text = editBox->getText();
    if (text.empty() || sendWait.isWaiting()) return true;
    // Empties the draft but not the box, so a refused comment can be sent again from the open
    // screen.
    commentInput.clear();
    // The lambda borrows the local text by reference, so it has to run before onClick returns.
    sendWait.start(sendButton, [this, &text] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doWriteAllianceComment(allianceId, text);
    });
    return true;
}

void NewAllianceCommentWriteLayer::onWriteUpdated(const engine::Notice& /*object*/) {
    if (!sendWait.isWaiting()) return;
    sendWait.answered();
    // Closing comes last; nothing of this layer is touched after it.
    if (MainScene* scene = mainScene()) scene->closeNewAllianceCommentWriteLayer();
}

void NewAllianceCommentWriteLayer::onWriteError(const engine::Notice& object) {
    if (!sendWait.isWaiting()) return;
    // Ends the wait before the answer is examined, so the button works again even when the notice
    // carries no map or no code.
    sendWait.refused();
    const auto* answer = object.map();
    if (answer == nullptr || answer->find("response_c") == answer->end()) return;
    const int code = try_get_int_value(*answer, "response_c", 0);
    // Code 69 matches the first entry and shows "W400012" with "W400013"; a code such as 5 matches
    // none and the loop ends without an alert.
    for (const RefusalAlert& alert : kRefusalAlerts) {
        if (alert.code != code) continue;
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow(alert.title, alert.message, nullptr, "B100033");
        }
        return;
    }
}

void NewAllianceCommentWriteLayer::onExit() {
    // Input is closed before the base class handles the exit.
    InputHelper::closeInput({editBox});
    TouchChainNodeLayer::onExit();
}
