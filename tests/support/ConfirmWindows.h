#pragma once
// The common two-button questions stacked on the window controller's popup
// host, read by their title and content texts as shown, and answered by a tap
// on one of their buttons routed through the host, as a player's tap is.

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Touches.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace confirm_windows {

inline PopupLayer* host() {
    WindowController* windows = WindowController::getInstance();
    return windows != nullptr ? windows->getPopupLayer() : nullptr;
}

// The stacked questions, bottom first.
inline std::vector<CommonConfirmWindowWidget*> stacked() {
    std::vector<CommonConfirmWindowWidget*> out;
    if (PopupLayer* layer = host()) {
        for (AbstractWindowWidget* window : layer->getWindows()) {
            if (auto* question = dynamic_cast<CommonConfirmWindowWidget*>(window)) out.push_back(question);
        }
    }
    return out;
}

// The top window of the host when it is a question, or null.
inline CommonConfirmWindowWidget* top() {
    PopupLayer* layer = host();
    if (layer == nullptr || layer->getWindows().empty()) return nullptr;
    return dynamic_cast<CommonConfirmWindowWidget*>(layer->getWindows().back());
}

// "title | content" as the window shows them.
inline std::string text(const CommonConfirmWindowWidget* window) {
    if (window == nullptr) return "<none>";
    auto shown = [window](const char* name) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(window->getRootWidget(), name));
        return label != nullptr ? label->getString() : std::string("<none>");
    };
    return shown("Label_Title") + " | " + shown("Label_text");
}

// Every stacked question's text, bottom first.
inline std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (CommonConfirmWindowWidget* window : stacked()) out.push_back(text(window));
    return out;
}

// A tap on the button routed through the host; false when the button's
// window is not the top one.
inline bool press(CommonConfirmWindowWidget* window, engine::Button* button) {
    PopupLayer* layer = host();
    if (window == nullptr || button == nullptr || layer == nullptr || top() != window) return false;
    stagefixture::Touches touches(engine::Director::getInstance().getVisibleSize().height);
    return layer->onClick(touches.onNode(button));
}
// The accepting (right) button of the top question.
inline bool accept() {
    CommonConfirmWindowWidget* window = top();
    return window != nullptr && press(window, window->getRightButton());
}

}  // namespace confirm_windows
