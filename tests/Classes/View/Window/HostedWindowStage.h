#pragma once
// The popup stage (a main scene with its popup layer) with the window
// layouts and texts of fixtures/alerts found first, for windows shown
// through the host and answered by taps through the scene's touch chain.

#include <string>
#include <vector>

#include "../Main/PopupStage.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "View/Window/BaseAdaptiveWindowWidget.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

class HostedWindowStage : public popup_test::PopupStage {
protected:
    static std::string alertFixtures() { return std::string(KC_TEST_FIXTURES) + "/alerts"; }

    void SetUp() override {
        popup_test::PopupStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({alertFixtures(), fixtures()});
        LanguageConfig::getInstance()->loadPath(alertFixtures() + "/texts.properties");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        popup_test::PopupStage::TearDown();
    }

    // The stacked windows, bottom first.
    const std::vector<AbstractWindowWidget*>& stack() const { return popup->getWindows(); }
    void tapChild(BaseAdaptiveWindowWidget* window, const char* name) {
        tapOn(ui_get_child_widget(window->getRootWidget(), name));
    }
    // Records each post of the name (with "+object" when it carries one).
    void observe(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) { posted.push_back(name + (!object.empty() ? "+object" : "")); },
            name);
    }

    std::vector<std::string> posted;
};
