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

}  // namespace

bool loadRoot(engine::Node* window, engine::Widget*& root, const char* layout) {
    addWidget(window, root, layout, engine::Vec2(0, 0));
    window->setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return false;
    window->setContentSize(root->getContentSize());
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
    engine::EditBox* box = createEditBox(field, delegate, kBoxBackground);
    if (box == nullptr) return nullptr;
    parent->addChild(box);
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setPlaceholder(game::ui::getText(placeholderKey));
    box->setPlaceholderFontColor(kPlaceholderColor);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    return box;
}

engine::EditBox* addCredentialBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                                  int tag, bool email) {
    engine::EditBox* box = addEditBox(parent, field, delegate, email ? "202622" : "202623");
    if (box == nullptr) return nullptr;
    box->setTag(tag);
    if (email) {
        box->setInputMode(engine::EditBox::InputMode::EmailAddress);
        box->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
        box->setEnabled(true);
        box->setTouchEnabled(true);
    } else {
        box->setInputMode(engine::EditBox::InputMode::SingleLine);
        box->setInputFlag(engine::EditBox::InputFlag::Password);
    }
    return box;
}

}  // namespace account_window
