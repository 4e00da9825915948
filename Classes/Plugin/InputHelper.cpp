/*
 * Passes each edit box, keyboard and clipboard operation straight to AndroidInputHelper; only
 * closeInput has steps of its own.
 */
#include "Plugin/InputHelper.h"

#include "Plugin/AndroidInputHelper.h"
#include "ui/EditBox.h"

void InputHelper::showEditText() { AndroidInputHelper::showEditText(); }
void InputHelper::hideEditText() { AndroidInputHelper::hideEditText(); }
void InputHelper::openEditText() { AndroidInputHelper::openEditText(); }
void InputHelper::openEditText(const std::string& text, int32_t maxLength) {
    AndroidInputHelper::openEditText(text, maxLength);
}
void InputHelper::closeEditText() { AndroidInputHelper::closeEditText(); }
void InputHelper::openKeyboard() { AndroidInputHelper::openKeyboard(); }
void InputHelper::closeKeyboard() { AndroidInputHelper::closeKeyboard(); }
// With no boxes the loop does nothing and the two host calls at the end still run. The pointers
// are borrowed: boxes are hidden, not released, so each one that is not null must be alive during
// the call.
void InputHelper::closeInput(const std::vector<engine::EditBox*>& boxes) {
    for (engine::EditBox* box : boxes) {
        if (box == nullptr) continue;
        box->setVisible(false);
        box->closeKeyboard();
    }
    closeEditText();
    closeKeyboard();
}
void InputHelper::copyToClipboard(const std::string& text) { AndroidInputHelper::copyToClipboard(text); }
void InputHelper::setMaxLength(int32_t maxLength) { AndroidInputHelper::setMaxLength(maxLength); }
