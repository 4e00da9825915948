#pragma once
// The stage of the player request and answer tests: the manager made, a
// recording transport in place of the server (connected and logged in), the
// player "p1", and a journal of what the screens are told, in order: each
// named notification ("name", with "+" when it carried an object) and, after
// the UI queue is drained, each queued event ("info name", "sound name").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "PostRecorder.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace player_stage {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

class PlayerStage : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        ASSERT_NE(UserManager::getInstance(), nullptr);
        GameUser::getInstance()->setId("p1");
        recordPosts(this, watched(), posts);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
    }

    // The notifications the tests follow.
    static Names watched() {
        return {"ui_error_message", "ui_info_event", "ui_sound_event",
                // chat
                "ui_message_updated", "ui_message_sent", "ui_message_sent_error", "ui_message_tips_updated",
                // queues and the main interface
                "ui_building_queues_updated", "ui_main_ui_updated",
                // research
                "ui_research_queues_updated", "ui_tech_updated", "ui_research_complete_ok",
                // items, effects, the exchange shop
                "ui_item_list_updated", "ui_push_item_list", "ui_buy_item_ok", "ui_buy_item_error", "ui_use_item_ok",
                "ui_use_item_error", "ui_effect_list_updated", "ui_city_buff_list_updated",
                "ui_queue_acceleration_by_diamond_ok", "ui_exchange_data_updated",
                // pushes
                "ui_resource_updated", "ui_lord_info_updated", "ui_system_notice_updated",
                // timed tasks
                "ui_tick_task_list_updated", "ui_tick_task_started", "ui_tick_task_completed",
                "ui_tick_task_vip_box_reward", "ui_tick_task_list_reward_claimed", "ui_tick_task_refreshed",
                // the base's error notices
                "user_data_error", "logic_error_message"};
    }

    // One server message through the registry, then the frame that applies it.
    static void answer(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
    }

    // What was told since the last call, the queued events delivered last.
    Names told() {
        MTNotificationQueue::getInstance()->doPostUINotifications();
        Names names;
        for (const auto& p : posts) {
            if (p.first == "ui_info_event" || p.first == "ui_sound_event") {
                names.push_back((p.first == "ui_info_event" ? "info " : "sound ") + p.second.at("name").asString());
            } else {
                names.push_back(p.first + (p.second.count("_none") ? "" : "+"));
            }
        }
        posts.clear();
        return names;
    }
    // The object of the last post of the name since the last told(); empty when none.
    ValueMap objectOf(const std::string& name) const {
        for (auto it = posts.rbegin(); it != posts.rend(); ++it) {
            if (it->first == name) return it->second;
        }
        return {};
    }

    // The requests sent since the last call: code and parameters.
    std::vector<std::pair<std::string, ValueMap>> sent() {
        std::vector<std::pair<std::string, ValueMap>> out;
        for (const auto& request : transport.sent()) {
            EXPECT_FALSE(request.getAsync()) << request.getCommand();
            out.emplace_back(request.getCommand(), request.getParams());
        }
        transport.clear();
        return out;
    }

    RecordingPlatformClient transport;
    RecordedPosts posts;
    TransportStandIn transportStandIn_;
};

}  // namespace player_stage
