#pragma once
// A running scene on a 640 x 1136 view with the shipped layouts and English
// texts, a manual clock, the player "lord-7", a recording transport for the
// requests sent, the waiting frame, and a record of the alerts shown. The
// help list and help answers go through their handlers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../AllianceSceneStage.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "Touches.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/Handler/DoAllianceHelpHandler.h"
#include "Logic/Alliance/Handler/GetAllianceHelpListHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/SFSClient.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"

namespace help_test {

using alliance_stage::kPlayer;
using alliance_stage::kStartMs;
using alliance_stage::kViewHeight;
using alliance_stage::kViewWidth;


// One request as the server sends it.
struct Request {
    int id;
    std::string uid;
    int help = 0;
    int helpMax = 10;
    int queueType = 4;
    std::string content = "{\"1001\":100}";
    int privilege = 3;
};

// The contribution counters of an answer.
struct Counters {
    int contribution = 0;
    int maximum = 100;
    long long start = 0;
    long long end = 0;
};

class HelpStage : public alliance_stage::SceneStage {
protected:
    HelpStage() : SceneStage("help") {}
    void SetUp() override {
        SceneStage::SetUp();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        SceneStage::TearDown();
    }


    // The screen opened as the main scene opens it, before the sheet loads.
    NewAllianceHelpLayer* open() {
        NewAllianceHelpLayer* layer = NewAllianceHelpLayer::create();
        EXPECT_NE(layer, nullptr);
        scene_->addChild(layer, NewAllianceHelpLayer::kTag, NewAllianceHelpLayer::kTag);
        layer->updateHelp();
        return layer;
    }
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        director().step(0.0f);
    }
    // Opened, loaded and filled with the answer.
    NewAllianceHelpLayer* shown(const std::vector<Request>& requests, const Counters& counters = {}) {
        NewAllianceHelpLayer* layer = open();
        sheetLoaded();
        answerList(requests, counters);
        return layer;
    }

    static engine::ValueMap page(const std::vector<Request>& requests, const Counters& counters) {
        engine::ValueVector list;
        for (const Request& r : requests) {
            list.push_back(engine::ValueMap{{"id", r.id},
                                            {"uid", r.uid},
                                            {"nickname", "@" + r.uid},
                                            {"queue_type", r.queueType},
                                            {"queue_content", r.content},
                                            {"help", r.help},
                                            {"help_max", r.helpMax},
                                            {"privilege", r.privilege}});
        }
        return {{"page", 0},
                {"per_page_limit", 20},
                {"item_count", static_cast<int>(requests.size())},
                {"contribution", counters.contribution},
                {"contribution_max", counters.maximum},
                {"contribution_start", counters.start},
                {"contribution_count_down", counters.end},
                {"list", list}};
    }
    static void answerList(const std::vector<Request>& requests, const Counters& counters = {}) {
        GetAllianceHelpListHandler::getInstance()->handle(page(requests, counters));
        director().step(0.0f);
    }
    static void answerHelp(const std::vector<Request>& requests, const Counters& counters = {}) {
        DoAllianceHelpHandler::getInstance()->handle(page(requests, counters));
        director().step(0.0f);
    }
    static void refuseHelp() {
        DoAllianceHelpHandler::getInstance()->handle({{"response_status", 400}, {"response_c", 7}});
        director().step(0.0f);
    }

    // "help_id:mode" of every "dah" sent.
    std::vector<std::string> helpsSent() const {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() != "dah") continue;
            const engine::ValueMap& p = request.getParams();
            out.push_back(std::to_string(p.at("help_id").asInt()) + ":" + std::to_string(p.at("mode").asInt()));
        }
        return out;
    }

    // A tap at the middle of the node, handed to the click handler.
    bool tapOn(engine::Node* node, const std::function<bool(engine::Touch*)>& onClick) {
        return onClick(touches_.onNode(node));
    }

    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
};

}  // namespace help_test
