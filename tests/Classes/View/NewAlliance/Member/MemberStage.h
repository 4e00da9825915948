#pragma once
// The alliance stage with the member screens' helpers: members of alliance
// "a42" (or another) stored as the server sends them, the rank table of the
// member functions, the answers of "gaml", "mamp", "akm" and "atl" through
// their handlers, the sprite frames of the rows, and the requests sent.

#include <string>
#include <utility>
#include <vector>

#include "AlertWindows.h"
#include "../Join/AllianceJoinStage.h"
#include "Controller/WindowController.h"
#include "Logic/Alliance/Handler/AllianceKickMemberHandler.h"
#include "Logic/Alliance/Handler/AllianceTransferLeadershipHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMemberListHandler.h"
#include "Logic/Alliance/Handler/ModifyAllianceMemberPrivilegeHandler.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace member_test {

inline constexpr const char* kAlliance = "a42";
inline constexpr const char* kPlayer = "lord-1";

// One member as the server lists it.
struct Member {
    Member(std::string memberId, std::string name, int memberRank = 1, int memberPower = 0, int isOnline = 1,
           int reinforced = 0, int reinforcedMax = 0, int portrait = 1, long long killed = 0,
           std::string headline = std::string())
        : id(std::move(memberId)),
          nickname(std::move(name)),
          rank(memberRank),
          power(memberPower),
          online(isOnline),
          reinforce(reinforced),
          reinforceMax(reinforcedMax),
          head(portrait),
          kills(killed),
          headlines(std::move(headline)) {}

    std::string id;
    std::string nickname;
    int rank = 1;
    int power = 0;
    int online = 1;
    int reinforce = 0;
    int reinforceMax = 0;
    int head = 1;
    long long kills = 0;
    std::string headlines;
};

class MemberStage : public AllianceJoinStage {
protected:
    void SetUp() override {
        AllianceJoinStage::SetUp();
        GameUser::getInstance()->setId(kPlayer);
        for (const char* name : {"league_9patch_21.png", "league_9patch_22.png", "league_9patch_23.png"}) {
            engine::Texture* texture = engine::Texture::createWithSize(name, 32, 32);
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), name);
        }
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        AllianceJoinStage::TearDown();
    }

    // No rank table at the start: a test reads its own with memberFunctions.
    std::vector<std::pair<int, int>> lowestRanks() const override { return {}; }
    // The promote, demote and expel functions open from these ranks up (once a test).
    static void memberFunctions(int promote, int demote, int expel) {
        alliance_ranks::load({{1602, promote}, {1603, demote}, {1604, expel}});
    }
    static engine::ValueVector list(const std::vector<Member>& members) {
        engine::ValueVector out;
        for (const Member& m : members) {
            out.push_back(engine::ValueMap{{"id", m.id},
                                           {"nickname", m.nickname},
                                           {"privilege", m.rank},
                                           {"power", m.power},
                                           {"online", m.online},
                                           {"offline_time", 0},
                                           {"reinforce", m.reinforce},
                                           {"reinforce_max", m.reinforceMax},
                                           {"head", m.head},
                                           {"kills", m.kills},
                                           {"headlines", m.headlines}});
        }
        return out;
    }
    // The player at the rank in "a42" with these members stored.
    static void withMembers(int rank, const std::vector<Member>& members) {
        joinAlliance(rank, 1, 0, 1);
        AllianceDataManager::getInstance()->addMembers(kAlliance, list(members));
    }
    // The server's member list of an alliance, through its handler.
    static void answerList(const std::string& alliance, const std::vector<Member>& members) {
        GetAllianceMemberListHandler::getInstance()->handle(
            {{"alliance_id", alliance}, {"alliance_member_list", list(members)}});
        frames(1);
    }
    static void refuse(ResponseHandler& handler) {
        handler.handle({{"response_status", 400}, {"response_c", 7}});
        frames(1);
    }
    static void answerRank(const std::string& target, int rank) {
        ModifyAllianceMemberPrivilegeHandler::getInstance()->handle({{"target_id", target}, {"privilege", rank}});
        frames(1);
    }
    static void answerKick(const std::string& target, bool flag) {
        AllianceKickMemberHandler::getInstance()->handle({{"target_id", target}, {"flag", flag}});
        frames(1);
    }
    // 30 s pass without an answer.
    static void timeOut() {
        engine::Clock::advance(29 * 1000);
        frames(1);
        engine::Clock::advance(1000);
        frames(1);
    }

    // The codes of the requests sent since the last call.
    std::vector<std::string> takeCodes() {
        std::vector<std::string> out;
        for (const auto& [code, params] : takeSent()) out.push_back(code);
        return out;
    }

    static std::string buttonTitle(engine::Widget* root, const std::string& name) {
        auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
        return button != nullptr ? button->getTitleText() : std::string("<missing>");
    }
    static bool bright(engine::Widget* root, const std::string& name) {
        auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
        return button != nullptr && button->isBright();
    }
    static std::string textOf(engine::Widget* root, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        return label != nullptr ? label->getString() : std::string("<missing>");
    }
    static bool shown(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }

    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
};

}  // namespace member_test
