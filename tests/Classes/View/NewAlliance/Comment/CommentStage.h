/*
 * Gives the comment tests a full path from a server answer to a drawn row without a server. A test
 * calls answer(), which hands a built page to the list handler and runs one frame; the stored
 * records are then read back through comment(), and the notices posted on the way are in posted.
 * Requests going out end up in transport_, where sent() turns them into comparable text. SetUp has
 * to wake the comment manager before the first page arrives, and TearDown drops the observers
 * before anything else, since they point into the fixture.
 */
#pragma once
// A running scene on a 640 x 1136 view with the shipped layouts and English
// texts, a manual clock, the player "lord-7" in alliance "a42", a recording
// transport for the requests sent, and a record of the comment notifications.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "2d/Scene.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/Handler/GetAllianceCommentListHandler.h"
#include "Plugin/SFSClient.h"
#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace comment_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;
inline constexpr const char* kPlayer = "lord-7";

// One comment as the server sends it.
struct Line {
    // Tests fill these by position and may stop after content: {1, "u1", "Hello"} leaves the
    // translation and the alliance empty and the time 0. A new field belongs at the end, or the
    // existing lists shift.
    int id;
    std::string uid;
    std::string content;
    std::string translated = "";
    std::string allianceId = "";
    int createTime = 0;
};

class CommentStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(5000000);
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
        engine::FileUtils::getInstance().setSearchPaths({assets});
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        view_ = engine::GlView::create("comment", kViewWidth, kViewHeight);
        view_->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::ExactFit);
        director().setGlView(view_);
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId(kPlayer);
        AllianceDataManager::getInstance()->resetAllData();
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        // Called for its effect, the result is dropped: the manager has to exist before a page
        // arrives, because it measures the texts on "ui_get_alliance_comment_list_ok" and then
        // posts "ui_update_alliance_comment_list_ok".
        NewAllianceCommentUIManager::getInstance();
        for (const char* name : {"ui_get_alliance_comment_list_ok", "ui_update_alliance_comment_list_ok",
                                 "ui_alliance_comment_refresh"}) {
            // The fixture itself is the observer key, so one call in TearDown removes all three.
            // The name is captured as a pointer, which is fine for these literals; posted keeps
            // one entry per notice, in order of arrival.
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, name](const engine::Notice&) { posted.push_back(name); }, name);
        }
    }
    void TearDown() override {
        // First, because the callbacks write to posted: a notice sent during the resets below, or
        // after this fixture is gone, must not reach them.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) director().step(1.0f / 60);
    }
    static AllianceDataManager* data() { return AllianceDataManager::getInstance(); }

    // The board's answer through its handler, then the frame that applies it.
    static void answer(int page, const std::vector<Line>& lines) {
        engine::ValueVector list;
        for (const Line& line : lines) {
            // Language and nickname are not taken from the Line: each comment is in "de", and the
            // writer "u1" gets the nickname "@u1". The widget test's "Translated from de" rests on
            // this.
            list.push_back(engine::ValueMap{{"id", line.id},
                                            {"uid", line.uid},
                                            {"content", line.content},
                                            {"translated_message", line.translated},
                                            {"alliance_id", line.allianceId},
                                            {"language", "de"},
                                            {"nickname", "@" + line.uid},
                                            {"createtime", line.createTime}});
        }
        // The handler is called directly, so no request needs to be out. The limit and the item
        // count are fixed whatever the lines hold: 30 items at 10 a page stand for pages 0 to 2.
        GetAllianceCommentListHandler::getInstance()->handle(
            {{"page", page}, {"per_page_limit", 10}, {"item_count", 30}, {"list", list}});
        // A step of zero seconds runs the frame's work without moving timed things on.
        director().step(0.0f);
    }
    // Hands out the stored record itself, so a change made through it, such as
    // setTranslateShowing(), is seen by the rows and the board.
    static std::shared_ptr<AllianceComment> comment(int id) {
        return data()->getCommentPageData().getAllianceComment(id);
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(posted.begin(), posted.end(), name));
    }
    // The parameters of each request of the command sent, as "key=value " pairs in key order.
    std::vector<std::string> sent(const std::string& command) {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() != command) continue;
            std::vector<std::string> pairs;
            // Sorting the finished pairs makes the text independent of the order in which the map
            // is walked: page 0 of "a42" reads "alliance_id=a42 page=0 ". A request without
            // parameters still adds an empty string, so the size of the result is the number of
            // requests.
            for (const auto& [key, value] : request.getParams()) pairs.push_back(key + "=" + value.asString() + " ");
            std::sort(pairs.begin(), pairs.end());
            std::string line;
            for (const std::string& pair : pairs) line += pair;
            out.push_back(line);
        }
        return out;
    }
    // A tap at the middle of the node, in world points.
    static bool tapOn(engine::Node* node, const std::function<bool(engine::Touch*)>& onClick) {
        const engine::Size size = node->getContentSize();
        // The middle is taken in the node's own space and then converted, so the position of the
        // node and its parents counts.
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        // The second point is the same spot with y measured from the top: world y 1000 becomes
        // 1136 - 1000 = 136.
        touch.setTouchInfo(0, at, engine::Vec2(at.x, kViewHeight - at.y));
        // The handler is called directly and no touch is dispatched, so the result is the
        // handler's own answer on whether it took the tap.
        return onClick(&touch);
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    RecordingPlatformClient transport_;
    std::vector<std::string> posted;
    // Declared after transport_ and so destroyed before it, as members go in reverse order.
    TransportStandIn transportStandIn_;
};

}  // namespace comment_test
