#pragma once
// The alliance home stage with what the management screens' tests share:
// the full rank table of the management functions, answers handled as the
// game server's, the common confirm windows found and pressed, the alerts
// recorded, and the client clock moved past a wait's time-out.

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Home/AllianceHomeStage.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Plugin/ExtensionHandler.h"
#include "View/MainSceneRegistry.h"
#include "View/Main/PopupLayer.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "core/Clock.h"
#include "ui/Button.h"

// The ends of a setting's wait other than its acceptance, for tables of cases.
namespace ManageStageEnds {
inline void answerFlag(bool flag) {
    ExtensionHandler::getInstance()->handle(
        {{"cmd", engine::Value("eas")}, {"params", engine::Value(engine::ValueMap{{"flag", flag}})}});
    stagefixture::step(1.0f / 60, 2);
}
inline void refuseSetting() {
    ExtensionHandler::getInstance()->handle(
        {{"cmd", engine::Value("eas")},
         {"params", engine::Value(engine::ValueMap{{"response_status", 400}, {"error_code", 1}})}});
    stagefixture::step(1.0f / 60, 2);
}
inline void timeOut() {
    engine::Clock::advance(RequestWait::kTimeoutMs + 1000);
    stagefixture::step(1.0f / 60, 2);
}
}  // namespace ManageStageEnds

class ManageStage : public AllianceHomeStage {
protected:
    void SetUp() override {
        AllianceHomeStage::SetUp();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        GameUser::getInstance()->setId("lord-1");
    }
    void TearDown() override {
        alerts.detach();
        AllianceHomeStage::TearDown();
    }
    // Every management function with the lowest rank that may use it; the
    // flag (1613) has no record and is open to every rank.
    std::vector<std::pair<int, int>> lowestRanks() const override {
        return {{1601, 4}, {1612, 4}, {1605, 5}, {1607, 4}, {1608, 4}, {1610, 5}, {1611, 3}, {1614, 5}, {1616, 3}};
    }

    // The member in "a42" at the rank, the alliance with the name and short name.
    static void member(int rank, const std::string& name = "Iron", const std::string& shortName = "IRN") {
        joinAlliance(rank, 1, 1, 1);
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->getAllianceData()->setName(name);
        store->getAllianceData()->setShortName(shortName);
    }

    // An answer as the game server sends it, handled on the next frames.
    static void answer(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        frames();
    }
    // A refusal of the request: status 400.
    static void refuse(const std::string& code) {
        answer(code, {{"response_status", 400}, {"error_code", 1}});
    }
    // The client clock past a wait's time-out, then a frame.
    static void pastTimeOut() {
        engine::Clock::advance(RequestWait::kTimeoutMs + 1000);
        frames();
    }

    // The visible common confirm window on top of the popup layer, or null.
    CommonConfirmWindowWidget* confirmWindow() const {
        CommonConfirmWindowWidget* found = nullptr;
        for (engine::Node* child : scene->getPopupLayer()->getChildren()) {
            if (auto* window = dynamic_cast<CommonConfirmWindowWidget*>(child)) {
                if (window->isVisible()) found = window;
            }
        }
        return found;
    }
    // Presses its confirm button and lets the next step open.
    void confirm() {
        CommonConfirmWindowWidget* window = confirmWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getRightButton(), nullptr);
        tapNode(window->getRightButton());
        frames();
    }
    std::vector<std::pair<std::string, engine::ValueMap>> sentOf(const std::string& code) {
        std::vector<std::pair<std::string, engine::ValueMap>> found;
        for (auto& request : takeSent()) {
            if (request.first == code) found.push_back(request);
        }
        return found;
    }

    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
};
