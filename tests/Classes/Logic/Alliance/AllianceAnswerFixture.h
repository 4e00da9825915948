#pragma once
// The alliance answers' handlers on a fresh engine: a player "lord-7", the
// answer handed to a handler's entry and the GL frame that applies it, and a
// record of the alliance notifications in order with their objects (an
// object-less post is marked "_none"), the base's error notices and the
// queued info and sound events among them.

#include <gtest/gtest.h>

#include "PostRecorder.h"

#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

class AllianceAnswerFixture : public ::testing::Test {
public:
    using Names = std::vector<std::string>;
    static constexpr const char* kPlayer = "lord-7";

protected:
    void SetUp() override {
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId(kPlayer);
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        recordPosts(this, watched(), posts);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        GameUser::getInstance()->resetAllData();
    }

    static AllianceDataManager* data() { return AllianceDataManager::getInstance(); }

    // The answer through the handler's entry, then the GL frame that applies it.
    void answer(ResponseHandler& handler, const engine::ValueMap& params) {
        handler.handle(params);
        engine::Director::getInstance().step(0.0f);
    }

    // The direct posts: the name, with "+" when an object came along.
    Names direct() const {
        Names names;
        for (const auto& p : posts) {
            if (p.first == "ui_info_event" || p.first == "ui_sound_event") continue;
            names.push_back(p.first + (p.second.count("_none") ? "" : "+"));
        }
        return names;
    }
    // The object of the last direct post of the name; empty when none came.
    engine::ValueMap objectOf(const std::string& name) const {
        for (auto it = posts.rbegin(); it != posts.rend(); ++it) {
            if (it->first == name) return it->second;
        }
        return {};
    }
    // Drains the UI queue: each info or sound event as "info <name>" or
    // "sound <name>", its "data" into eventData.
    Names deliveredEvents() {
        posts.clear();
        MTNotificationQueue::getInstance()->doPostUINotifications();
        Names events;
        eventData.clear();
        for (const auto& p : posts) {
            if (p.first != "ui_info_event" && p.first != "ui_sound_event") continue;
            EXPECT_EQ(p.second.size(), 2u);
            events.push_back((p.first == "ui_info_event" ? "info " : "sound ") + p.second.at("name").asString());
            eventData.push_back(p.second.at("data"));
        }
        return events;
    }

    RecordedPosts posts;
    std::vector<engine::Value> eventData;

private:
    static const Names& watched() {
        static const Names names{
            "user_data_error", "logic_error_message", "ui_info_event", "ui_sound_event",
            // membership
            "ui_join_alliance_ok", "ui_join_alliance_error", "ui_apply_join_alliance_ok",
            "ui_apply_join_alliance_error", "ui_cancel_apply_join_alliance_ok", "ui_cancel_apply_join_alliance_error",
            "ui_quit_alliance_ok", "ui_quit_alliance_error", "ui_alliance_create_succeeded", "ui_alliance_create_error",
            "ui_dismiss_alliance_ok", "ui_dismiss_alliance_error", "ui_check_alliance_name_ok",
            "ui_check_alliance_name_error", "ui_check_alliance_short_name_ok", "ui_check_alliance_short_name_error",
            "ui_change_alliance_setting_ok", "ui_change_alliance_setting_error", "ui_alliance_transfer_leadership_ok",
            "ui_alliance_transfer_leadership_error", "ui_alliance_kick_member_ok", "ui_alliance_kick_member_error",
            "ui_modify_alliance_member_privilege_ok", "ui_modify_alliance_member_privilege_error",
            "ui_alliance_info_updated", "ui_alliance_member_info_updated",
            // lists and invitations
            "ui_get_alliance_search_list_ok", "ui_first_get_alliance_list_ok", "ui_get_alliance_list_ok",
            "ui_get_alliance_list_error", "ui_get_alliance_info_ok", "ui_get_alliance_info_error",
            "ui_get_recommend_alliance", "ui_get_recommend_alliance_error", "ui_get_recommend_alliance_list",
            "ui_get_recommend_alliance_list_error", "ui_get_alliance_member_list_ok",
            "ui_get_alliance_member_list_error", "ui_get_alliance_applicant_list_ok",
            "ui_get_alliance_applicant_list_error", "ui_manage_alliance_applicant_list_ok",
            "ui_manage_alliance_applicant_list_error", "ui_get_alliance_invited_list_ok",
            "ui_get_alliance_invited_list_error", "ui_invite_alliance_member_ok", "ui_invite_alliance_member_error",
            "ui_delete_alliance_invite_ok", "ui_delete_alliance_invite_error", "ui_get_alliance_invitation",
            "ui_refuse_alliance_invite", "ui_refuse_alliance_invite_error", "ui_get_alliance_applicannt_by_self",
            "ui_get_alliance_applicannt_by_self_error", "ui_get_alliance_applicant_by_be_invitation",
            "ui_get_alliance_applicant_by_be_invitation_error", "ui_possible_invite_players_list_updated",
            "ui_possible_invite_players_list_error",
            // blacklists
            "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR",
            "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_OK", "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR",
            "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR",
            "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_OK", "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_ERROR",
            "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR",
            "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_OK", "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_ERROR",
            // comments, messages, guides, news
            "ui_get_alliance_comment_list_ok", "ui_get_alliance_comment_list_error", "ui_write_alliance_comment_ok",
            "ui_write_alliance_comment_error", "ui_first_get_alliance_message_list_ok",
            "ui_get_alliance_message_list_ok", "ui_get_alliance_message_list_error", "ui_write_alliance_letter_ok",
            "ui_write_alliance_letter_error", "ui_get_alliance_guide_list_ok", "ui_get_alliance_guide_list_error",
            "ui_manage_alliance_guide_ok", "ui_manage_alliance_guide_error", "ui_write_alliance_guide_ok",
            "ui_write_alliance_guide_error", "ui_get_alliance_news", "ui_get_alliance_news_error"};
        return names;
    }
};
