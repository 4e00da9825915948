#pragma once
// The widget stage with this folder's layouts on the search path and a few
// language texts loaded from a properties text.

#include <string>

#include "../WidgetStage.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"

class InfoPanelStage : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({fixtures()});
    }

    static std::string fixtures() { return std::string(KC_TEST_FIXTURES) + "/winmore"; }
    // The layouts the game ships.
    static std::string shippedAssets() { return std::string(KC_TEST_FIXTURES) + "/../../../assets"; }

    // The string of a named text below the root, "<missing>" without one.
    static std::string text(engine::Widget* root, const char* name) {
        engine::Text* t = ui_get_child_text(root, name);
        return t == nullptr ? "<missing>" : t->getString();
    }
    // A named widget below the root that is there and visible.
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* w = ui_get_child_widget(root, name);
        return w != nullptr && w->isVisible();
    }

    static void loadTexts(const std::string& properties) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "winmore_texts.properties";
        ASSERT_TRUE(files.writeStringToFile(properties, path));
        LanguageConfig::getInstance()->loadPath(path);
    }
};
