#include "View/Account/AccountWindowParts.h"

#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "2d/Node.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace account_window {

namespace {

constexpr const char* kBoxBackground = "build_new_9patch_03.png";
const engine::Color3B kPlaceholderColor(119, 119, 119);
// The host's digit keyboard; the pin screens filter the text themselves.
constexpr int kDigitInputMode = 7;

// The box in the field's place under the parent: black text, "Done" key.
engine::EditBox* placeBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate) {
    engine::EditBox* box = createEditBox(field, delegate, kBoxBackground);
    if (box == nullptr) return nullptr;
    parent->addChild(box);
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setReturnType(engine::EditBox::ReturnType::Done);
    return box;
}

}  // namespace

bool placeRoot(engine::Node* window, engine::Widget*& root, const char* layout) {
    addWidget(window, root, layout, engine::Vec2(0, 0));
    window->setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return false;
    window->setContentSize(root->getContentSize());
    return true;
}

bool loadRoot(engine::Node* window, engine::Widget*& root, const char* layout) {
    if (!placeRoot(window, root, layout)) return false;
    leaveTapsToHost(root);
    return true;
}

void leaveTapsToHost(engine::Widget* root) {
    if (root == nullptr) return;
    root->setEnabled(true);
    root->setTouchEnabled(false);
    std::vector<engine::Node*> pending(root->getChildren().begin(), root->getChildren().end());
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (auto* button = dynamic_cast<engine::Button*>(node)) button->setTouchEnabled(false);
        pending.insert(pending.end(), node->getChildren().begin(), node->getChildren().end());
    }
}

engine::EditBox* addEditBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                            const char* placeholderKey) {
    engine::EditBox* box = placeBox(parent, field, delegate);
    if (box == nullptr) return nullptr;
    box->setPlaceholder(game::ui::getText(placeholderKey));
    box->setPlaceholderFontColor(kPlaceholderColor);
    return box;
}

engine::EditBox* addEmailBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate) {
    engine::EditBox* box = addEditBox(parent, field, delegate, "202622");
    if (box == nullptr) return nullptr;
    box->setEnabled(true);
    box->setTouchEnabled(true);
    box->setInputMode(engine::EditBox::InputMode::EmailAddress);
    box->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
    return box;
}

engine::EditBox* addPinBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                           const char* placeholder, int maxLength) {
    engine::EditBox* box = placeBox(parent, field, delegate);
    if (box == nullptr) return nullptr;
    box->setEnabled(true);
    box->setTouchEnabled(true);
    box->setPlaceholder(placeholder);
    box->setMaxLength(maxLength);
    box->setInputMode(static_cast<engine::EditBox::InputMode>(kDigitInputMode));
    box->setInputFlag(engine::EditBox::InputFlag::Password);
    return box;
}

engine::EditBox* addCredentialBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                                  int tag, bool email) {
    engine::EditBox* box = email ? addEmailBox(parent, field, delegate) : addEditBox(parent, field, delegate, "202623");
    if (box == nullptr) return nullptr;
    box->setTag(tag);
    if (!email) {
        box->setInputMode(engine::EditBox::InputMode::SingleLine);
        box->setInputFlag(engine::EditBox::InputFlag::Password);
    }
    return box;
}

}  // namespace account_window
