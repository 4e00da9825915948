#pragma once
// The chat stage (a running main scene on 640 x 1136 with the shipped layouts
// and English texts, the player "me", a recording transport) with what the
// lord screens' tests share: profiles as the game server sends them, the
// league sheet's load, taps on named widgets and label texts.

#include <string>

#include "../Chat/ChatStage.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Touches.h"
#include "View/Main/PopupLayer.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace lord_test {

using namespace chat_test;

// A profile reply ("egu") of the player, with the given extra keys.
inline ValueMap lordRecord(const std::string& id, const std::string& nickname, ValueMap extra = {}) {
    ValueMap record{{"target_id", Value(id)}, {"nickname", Value(nickname)}, {"head", Value(3)}};
    for (auto& [key, value] : extra) record[key] = value;
    return record;
}

class LordStage : public ChatStage {
protected:
    // The league sheet's asynchronous load completes.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        step(1.0f / 60, 2);
    }
    void tap(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        stagefixture::tapThroughView(view, kViewHeight, widget);
        step(1.0f / 60, 2);
    }
    void tapNode(engine::Node* node) {
        stagefixture::tapThroughView(view, kViewHeight, node);
        step(1.0f / 60, 2);
    }
    static std::string textOf(engine::Widget* root, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        return label != nullptr ? label->getString() : std::string("<missing>");
    }
    static bool shown(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    static std::string text(const std::string& key) { return game::ui::getText(key); }
    std::string popupDump() const { return scene->getPopupLayer()->dump(); }
    // The requests sent since the last call, by command; the transport is emptied.
    std::vector<std::string> takeCommands() {
        std::vector<std::string> out;
        for (const auto& request : transport.sent()) out.push_back(request.getCommand());
        transport.clear();
        return out;
    }
};

}  // namespace lord_test
