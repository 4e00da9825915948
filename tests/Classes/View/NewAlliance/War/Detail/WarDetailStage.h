#pragma once
// The alliance stage with the war detail screen's helpers: wars of alliance
// "a42" as the server sends them (an attack led by the player's alliance or a
// defence of one of its members), member marches answered through "egawd",
// the unlock item 1000060 with its price, the player's stack of it, and the
// screen opened the way its callers open it (with the atlas loaded).

#include <string>
#include "TableReset.h"
#include <utility>
#include <vector>

#include "../../Member/MemberStage.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Data/Village.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Logic/Alliance/Handler/ExpandAllianceTroopMemberLimitHandler.h"
#include "Logic/Alliance/Handler/GetAllianceWarDetailHandler.h"
#include "Logic/Alliance/Handler/PushAllianceWarHandler.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/War/AllianceWarDetailTableViewLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/Widget/Alliance/AllianceWarSlotWidget.h"

namespace war_detail_test {

inline constexpr int kWar = 7;
inline constexpr int kItem = 1000060;
inline constexpr int kDetailTag = 880;
inline constexpr int kWarListTag = 540;
inline constexpr int kHomeTag = 1130;

// A place as the server lists it: -1 locked, 0 open, 1 taken by uid.
struct Place {
    int status = -1;
    std::string uid;
    std::string nickname;
};

inline Place locked() { return {-1, "", ""}; }
inline Place open() { return {0, "", ""}; }
inline Place taken(std::string uid, std::string nickname) { return {1, std::move(uid), std::move(nickname)}; }

class WarDetailStage : public member_test::MemberStage {
protected:
    void SetUp() override {
        MemberStage::SetUp();
        joinAlliance(2, 1, 0, 1);
        emptyTablesAtTheEngineReset();
        ItemDesc::addItemDesc({{"id", kItem}, {"name", "key_item"}, {"description", "key_desc"}, {"icon", "key_icon"}});
        ItemConfig::addItemConfig({{"id", kItem}, {"price", 250}});
        // The gems of the purchases the tests make: the purchase check counts them.
        GameUser::getInstance()->getVillage()->setDiamond(100000);
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        MemberStage::TearDown();
    }

    static int64_t now() { return client_timestamp() + GameUser::getInstance()->getTimeDiff(); }

    // The war map the server sends: type 2 (a gathering rally), "a42" the
    // attacker for an attack, another alliance for a defence.
    static engine::ValueMap warMap(int id, bool attack, const std::vector<Place>& places, int type = 2,
                                   int64_t endsIn = 600 * 1000) {
        engine::ValueVector slots;
        for (const Place& place : places) {
            slots.push_back(engine::Value(
                engine::ValueMap{{"status", place.status}, {"uid", place.uid}, {"nickname", place.nickname}}));
        }
        return {{"id", id},
                {"type", type},
                {"att_alliance_id", attack ? "a42" : "a99"},
                {"att_uid", attack ? "lord-2" : "enemy-1"},
                {"att_nickname", "Leader"},
                {"def_alliance_id", attack ? "a99" : "a42"},
                {"def_uid", attack ? "enemy-1" : "lord-3"},
                {"def_nickname", "Target"},
                {"start_x", 11},
                {"start_y", 12},
                {"start_server_id", 3},
                {"x", 21},
                {"y", 22},
                {"server_id", 4},
                {"starttime", static_cast<double>(now())},
                {"endtime", static_cast<double>(now() + endsIn)},
                {"slots", slots}};
    }
    static void storeWar(const engine::ValueMap& war) { AllianceDataManager::getInstance()->addAllianceWarData(war); }

    // One member march of the war: id, its holder, queue id.
    static engine::Value march(int id, const std::string& uid, int queueId = 0, int type = 15) {
        return engine::Value(engine::ValueMap{{"id", id},
                                              {"uid", uid},
                                              {"nickname", "m" + std::to_string(id)},
                                              {"warid", kWar},
                                              {"queueid", queueId},
                                              {"march_type", type},
                                              {"starttime", static_cast<double>(now())},
                                              {"endtime", static_cast<double>(now() + 60000)},
                                              {"march_content", engine::ValueMap{{"1", 10}}}});
    }
    // The server's page 0 of member marches, through its handler.
    static void answerMarches(const engine::ValueVector& marches) {
        GetAllianceWarDetailHandler::getInstance()->handle({{"warid", kWar}, {"page", 0}, {"queue_list", marches}});
        frames(1);
    }
    static void refuseMarches() { refuse(*GetAllianceWarDetailHandler::getInstance()); }

    // The player's stack of the unlock item.
    static engine::ValueMap stack(int count) {
        return {{"id", 1}, {"uid", member_test::kPlayer}, {"item_id", kItem}, {"item_nums", count}};
    }
    static void own(int count) { GameUser::getInstance()->addItem(stack(count)); }

    // The screen as its callers open it, the atlas loaded.
    NewAllianceWarDetailLayer* openDetail(int warId = kWar) {
        NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer();
        if (detail == nullptr) return nullptr;
        detail->updateWarDetail(warId);
        scene->showNewAllianceWarDetailLayer();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
        return detail;
    }
    NewAllianceWarDetailLayer* detailOnScreen() const {
        return dynamic_cast<NewAllianceWarDetailLayer*>(screenAt(kDetailTag));
    }

    // The requests of a code sent since the last takeSent.
    std::vector<engine::ValueMap> sentOf(const std::string& code) {
        std::vector<engine::ValueMap> out;
        for (auto& [command, params] : takeSent()) {
            if (command == code) out.push_back(params);
        }
        return out;
    }
};

}  // namespace war_detail_test
