#pragma once
// The troop player of TroopFixture on a running stage with the game's
// layouts, a recording transport, the spinner frame and hooks that record
// what the troop screens ask of the main scene. Answers go through the
// extension handler as the server sends them. Every text shows its key
// (unit names from troops/dismiss.properties).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../Logic/Battle/TroopFixture.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Data/Queue/IQueue.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Building/Barrack/TroopScreenHooks.h"
#include "View/RequestWait.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"

class TroopScreenStage : public TroopFixture {
protected:
    void SetUp() override {
        TroopFixture::SetUp();
        const std::string fixtures = std::string(KC_TEST_FIXTURES) + "/troops/";
        engine::FileUtils::getInstance().setSearchPaths(
            {fixtures, std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        stagefixture::Setup setup;
        setup.clockStart = kNow;
        stagefixture::open(setup, view, scene);
        LanguageConfig::getInstance()->loadPath(fixtures + "dismiss.properties");
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), RequestWait::kFrame);
        transport.connected = true;
        transport.user = true;
        SFSClient::getInstance()->setPlatformClient(&transport);
        troop_screen::Hooks hooks;
        hooks.confirm = [this](const std::string& title, const std::string& message, std::function<void()> action) {
            asked.push_back("confirm " + title + " | " + message);
            pending = std::move(action);
        };
        hooks.showBoost = [this](std::shared_ptr<IQueue> queue, int kind, const std::string& title) {
            asked.push_back("boost " + std::to_string(queue->getId()) + " " + std::to_string(kind) + " " + title);
        };
        hooks.confirmInstant = [this](const std::string& text, int gems, std::function<void()> action) {
            asked.push_back("instant " + std::to_string(gems));
            pending = std::move(action);
        };
        hooks.confirmSpeedup = [this](const std::string& title, const std::string& text, std::function<void()> action) {
            asked.push_back("speedup " + title + " | " + text);
            pending = std::move(action);
        };
        hooks.showResource = [this](int type) { asked.push_back("resource " + std::to_string(type)); };
        hooks.showResearch = [this](int id) { asked.push_back("research " + std::to_string(id)); };
        troop_screen::setHooks(hooks);
        manager();
    }
    void TearDown() override {
        troop_screen::setHooks({});
        touches.release();
        SFSClient::getInstance()->setPlatformClient(nullptr);
        TroopFixture::TearDown();
    }

    void answer(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        stagefixture::step(0.0f);
    }
    // The unit sprite sheet's load completes.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        stagefixture::step(0.0f);
    }
    // Runs the recorded confirmation's action.
    void accept() {
        ASSERT_TRUE(pending);
        std::function<void()> action = std::move(pending);
        pending = nullptr;
        action();
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> names;
        for (const auto& request : transport.sent()) names.push_back(request.getCommand());
        return names;
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        return label != nullptr ? label->getString() : "<none>";
    }
    static bool visible(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    // The count chooser's widgets of a unit panel.
    template <typename Kind>
    static Kind* childOf(engine::Widget* root, const char* name) {
        return dynamic_cast<Kind*>(ui_get_child_widget(root, name));
    }
    static bool bright(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isBright();
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    RecordingPlatformClient transport;
    stagefixture::Touches touches{1136};
    std::vector<std::string> asked;
    std::function<void()> pending;
};
