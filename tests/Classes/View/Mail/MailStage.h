#pragma once
// A running main scene (640 x 1136, manual clock) with the shipped layouts
// and English texts, a logged-in game-server transport that records the
// requests, the mail handlers in place, the alerts read from their windows,
// and the helpers the mail screens' tests share: a tap through the view on a
// named widget, answers through the extension handler, and the requests sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AlertWindows.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "../../Logic/Mail/MailWire.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "WidgetQueries.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

class MailStage : public ::testing::Test, public stagefixture::WidgetQueries {
protected:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 1136;

    void SetUp() override {
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/", true);
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../assets/language/en.properties");
        engine::Clock::useManualClock(1000000);
        view = engine::GlView::create("mail", kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("lord-7");
        AllianceDataManager::getInstance()->resetAllData();
        MailDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        // The alliance manager first, so the mail manager's "ewal" is the one in force.
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        ASSERT_NE(MailManager::getInstance(), nullptr);
        ExtensionHandler::getInstance()->addHandler("ewal", MailAllianceHandler::getInstance());
        ASSERT_NE(UserManager::getInstance(), nullptr);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        transportStandIn_.end();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        MailDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    static void frames(int count = 2) { stagefixture::step(1.0f / 60, count); }
    // A tap through the view on the middle of the named widget below root.
    void tap(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        stagefixture::tapThroughView(view, kHeight, widget);
        frames();
    }
    void tapNode(engine::Node* node) {
        stagefixture::tapThroughView(view, kHeight, node);
        frames();
    }
    engine::Node* screenAt(int tag) const { return scene->getChildByTag(tag); }
    // A tap in the middle of the node handed straight to a widget's onClick.
    static bool tapOn(engine::Node* node, const std::function<bool(engine::Touch*)>& onClick) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, at, engine::Vec2(at.x, kHeight - at.y));
        return onClick(&touch);
    }

    // An answer of the game server through the extension handler, then a frame.
    static void receive(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        frames(1);
    }
    // The sample account's boxes, as the sample scenario's login fills them.
    static void receiveSampleMail() {
        const engine::Value scenario = RapidJSONUtil::getValueFromJsonFile(std::string(KC_TEST_FIXTURES) +
                                                                           "/../../../assets/server/scenario.json");
        const engine::ValueVector& login = scenario.asValueMap().at("login").asValueMap().at("reply").asValueVector();
        for (const engine::Value& answer : login) {
            const engine::ValueMap& message = answer.asValueMap();
            if (message.at("cmd").asString() == "eglbnt") ExtensionHandler::getInstance()->handle(message);
        }
        frames(1);
    }
    // The requests sent since the last call, each "code params" in key order.
    std::vector<std::string> takeSent() {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport.sent()) {
            out.push_back(request.getCommand() + " " + mail_wire::text(request.getParams()));
        }
        transport.clear();
        return out;
    }
    CommonConfirmWindowWidget* confirmation() const {
        PopupLayer* popup = scene->getPopupLayer();
        if (popup == nullptr || popup->getWindows().empty()) return nullptr;
        return dynamic_cast<CommonConfirmWindowWidget*>(popup->getWindows().back());
    }
    // A shown text of the subtree that reads exactly so.
    static bool sceneShows(engine::Node* node, const std::string& string) {
        if (node == nullptr) return false;
        if (auto* label = dynamic_cast<engine::Text*>(node)) {
            if (label->getString() == string && label->isVisible()) return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (sceneShows(child, string)) return true;
        }
        return false;
    }
    // A mail of the inbox as the server sends it.
    static engine::ValueMap wireMail(int id, int replyId, const std::string& owner, const std::string& ownerName,
                                     const std::string& topic, const std::string& message, int dateTime = 1000) {
        return {{"id", id},          {"reply_id", replyId}, {"owner", owner},       {"ownername", ownerName},
                {"topic", topic},    {"message", message},  {"datatime", dateTime}, {"subtype", 0},
                {"type", 1},         {"viewed", 0}};
    }
    static void storeInbox(const std::vector<engine::ValueMap>& mails) {
        engine::ValueVector list;
        for (const engine::ValueMap& mail : mails) list.emplace_back(mail);
        MailDataManager::getInstance()->addMailListData(kMailTypeInbox, list, static_cast<int>(mails.size()));
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    RecordingPlatformClient transport;
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
    TransportStandIn transportStandIn_;
};
