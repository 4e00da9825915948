#pragma once
// The popup stage for the feature controllers' windows and screens: the
// shipped layouts after the alert fixtures, the controllers' own texts, and
// helpers for the top window, the last screen opened on the scene, the
// popup host's dump and callbacks that record their runs.

#include <string>
#include <vector>

#include "../View/Window/HostedWindowStage.h"
#include "2d/Call.h"

class ControllerWindowStage : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/");
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/controllers/texts.properties");
    }

    // The top stacked window when it is of the type.
    template <typename W>
    W* top() {
        return stack().empty() ? nullptr : dynamic_cast<W*>(stack().back());
    }
    // The last screen of the type opened on the scene.
    template <typename Screen>
    Screen* opened() {
        Screen* found = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) found = screen;
        }
        return found;
    }
    std::string shown() { return popup->dump(); }
    void closeAll() {
        popup->closeAllWindows();
        step();
    }
    engine::Call* recorder(const std::string& name) {
        return engine::Call::create([this, name] { ran.push_back(name); });
    }

    std::vector<std::string> ran;
};
