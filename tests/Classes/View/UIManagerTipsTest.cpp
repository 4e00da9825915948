/*
 * Checks how named events turn into tips, each an icon and a text recorded by the popup host as
 * "info icon text". Most tests post "ui_info_event" with a name and data and read the popup calls
 * straight afterwards; message tips instead pass through the UI notification queue and appear once
 * it is drained. An event with missing, unknown or malformed data shows nothing. The city fixture
 * adds building and troop tables for the tips that need them, and also covers the upgrade shop,
 * which is opened on the scene.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/User/UserDataManager.h"
#include "UIStage.h"

namespace {
using engine::Value;
using engine::ValueMap;

class TipScene : public RecordingScene {
public:
    // The scene is not autoreleased, so the caller owns the reference from new and has to release
    // it; TearDown does so.
    static TipScene* make() {
        auto* scene = new (std::nothrow) TipScene();
        scene->init();
        return scene;
    }
    // Records the item count in the same list as the other scene calls, so a test sees the result
    // window as "use all 3".
    void showUseAllSuccessWindow(const ValueMap& data) override {
        calls.push_back("use all " + data.at("item_nums").asString());
    }
};

class UIManagerTipsTest : public UIStage {
protected:
    void SetUp() override {
        UIStage::SetUp();
        tipScene = TipScene::make();
        // The new scene shares the base fixture's popup recorder, so tips still end up in
        // popup.calls.
        tipScene->setPopupLayer(&popup);
    }
    void TearDown() override {
        tipScene->release();
        // The base fixture's own scene is the main scene again before its TearDown runs.
        ui()->setMainScene(scene);
        UIStage::TearDown();
    }
    // The tips one event shows, through the notification the handlers post.
    std::vector<std::string> tipsOf(const std::string& name, const Value& data) {
        // Clearing first limits the result to this one event. The list holds every popup call, so
        // a warning or a confirmation would fail the comparison as well.
        popup.calls.clear();
        ValueMap event{{"name", Value(name)}, {"data", data}};
        post("ui_info_event", &event);
        return popup.calls;
    }
    using Tips = std::vector<std::string>;
    TipScene* tipScene = nullptr;
};

TEST_F(UIManagerTipsTest, EventsChooseTheirIconAndText) {
    // Registers one described item, equipment, material and gem. Id 883999 is left out on purpose:
    // the cases below use it for things without a description.
    ItemDesc::addItemDesc({{"id", 883001}, {"name", "item_gift"}, {"icon", "rose_icon"}});
    EquipmentConfig::addEquipmentConfig({{"id", 883002}, {"name", "item_sword"}});
    // Colours and qualities count from 0 and are shown from 1, so colour 2 reads "grade 3", and
    // the gem's colour 0 reads "grade 1".
    MaterialDesc::addMaterialDesc({{"id", 883003}, {"name", "item_sword"}, {"icon", "ore_icon"}, {"color", 2}});
    GemConfig::addGemConfig({{"id", 883004}, {"name", "item_gift"}, {"icon", "ruby_icon"}, {"color", 0}});
    struct Case {
        const char* name;
        Value data;
        // An empty list means that the event must stay silent.
        Tips tips;
    };
    // Rewards are listed in the manager's order, not the order written here: food 200 and wood
    // 1500 give "1,500 Wood, 200 Food". Zero and negative amounts and undescribed items drop out,
    // and if nothing is left there is no tip. Reward amounts are grouped, while composed amounts
    // are not: 1200 stays "1200". Items in a reward map are keyed by their id as a string, and a
    // gem's id works there too. For claimed task lists the type picks the icon: 3 gives
    // quest_city_icon and 1 gives quest_alliance_icon.
    const Case cases[] = {
        {"ui_recover_complete_ok", Value(ValueMap{{"soldier_total", 1500}}), {"info heal_icon 1,500 soldiers healed"}},
        {"ui_equipment_forge_complete", Value(ValueMap{{"equipment_id", 883002}, {"equipment_quality", 0}}),
         {"info crafting_icon Grade 1 Sword forged"}},
        {"ui_equipment_forge_complete", Value(ValueMap{{"equipment_id", 883999}, {"equipment_quality", 0}}), {}},
        {"ui_march_queues_updated", Value(ValueMap{{"complete_marchtype", 7}}), {"info recall_icon T300000"}},
        {"ui_march_queues_updated", Value(ValueMap{{"complete_marchtype", 43}}), {"info scout_icon T300001"}},
        {"ui_march_queues_updated", Value(ValueMap{{"complete_marchtype", 31}}), {"info attack_icon T300002"}},
        {"ui_march_queues_updated", Value(ValueMap{{"complete_marchtype", 9}}), {}},
        {"ui_march_queues_updated", Value(ValueMap{{"complete_marchtype", 5}}), {}},
        {"ui_march_queues_updated", Value(ValueMap{}), {}},
        {"ui_new_mail_pushed", Value(ValueMap{{"subtype", 2}}), {}},
        {"ui_new_mail_pushed", Value(ValueMap{{"subtype", 23}}), {"info push_icon T400001"}},
        {"ui_alliance_helped_by_others", Value(ValueMap{{"nickname", "Ada"}}), {"info clock_icon Ada helped you"}},
        {"ui_alliance_helped_by_others", Value(), {}},
        {"ui_be_scouted", Value(), {"info scout_icon T300003"}},
        {"ui_send_gift_message_updated", Value(ValueMap{{"nickname", "Bo"}, {"item_id", 883001}}),
         {"info rose_icon Bo sent you Rose"}},
        // A bar in a nickname stays in the name and does not push the item out.
        {"ui_send_gift_message_updated", Value(ValueMap{{"nickname", "B|o"}, {"item_id", 883001}}),
         {"info rose_icon B|o sent you Rose"}},
        {"ui_get_online_prize_reward_ok", Value(ValueMap{{"item", Value(ValueMap{{"883001", 2500}})}}),
         {"info rose_icon You got 2,500 Rose"}},
        {"ui_get_online_prize_reward_ok", Value(ValueMap{{"item", Value(ValueMap{{"883004", 3}})}}),
         {"info ruby_icon You got 3 Rose"}},  // a gem
        {"ui_quest_claim_reward_ok", Value(ValueMap{{"reward_content", Value(ValueMap{{"food", 200}, {"wood", 1500}})}}),
         {"info quest_city_icon Received: 1,500 Wood, 200 Food"}},
        {"ui_quest_claim_reward_ok", Value(ValueMap{{"reward_content", Value(ValueMap{{"wood", 0}, {"gold", -3}})}}), {}},
        {"ui_mail_attachment_reward_update",
         Value(ValueMap{{"attachment", Value(ValueMap{{"stone", 5}, {"item", Value(ValueMap{{"883001", 1}, {"883999", 4}})}})}}),
         {"info icon_reward_stone Received: 5 Stone, 1 Rose"}},
        // The task list's own icon, as the task screens draw it.
        {"ui_tick_task_list_reward_claimed", Value(ValueMap{{"type", 3}, {"reward", Value(ValueMap{{"point", 40}, {"itemid", 883001}})}}),
         {"info quest_city_icon Received: 40 VIP points, 1 Rose"}},
        {"ui_tick_task_list_reward_claimed", Value(ValueMap{{"type", 1}, {"reward", Value(ValueMap{{"point", 5}})}}),
         {"info quest_alliance_icon Received: 5 VIP points"}},
        {"ui_alliance_gift_reward_ok",
         Value(ValueMap{{"gift_item", Value(ValueMap{{"reward_content", Value(ValueMap{{"alliance_point", 30}})}})}}),
         {"info glory_icon Received: 30 Alliance points"}},
        {"ui_material_compose_animation_ok", Value(ValueMap{{"material_id", 883003}, {"compose_nums", 1200}}),
         {"info ore_icon Received: 1200 grade 3 Sword"}},
        {"ui_gem_compose_animation_ok", Value(ValueMap{{"gem_id", 883004}, {"compose_nums", 2}}),
         {"info ruby_icon Received: 2 grade 1 Rose"}},
        {"ui_gem_compose_animation_ok", Value(ValueMap{{"gem_id", Value(ValueMap{})}, {"compose_nums", 2}}), {}},
        {"ui_alliance_purchase_ok", Value(ValueMap{{"item_icon", "box"}, {"item_name", "item_gift"}, {"item_nums", 3}}),
         {"info box Received: 3 Rose"}},
        {"ui_alliance_purchase_ok", Value(ValueMap{{"item_icon", "box"}, {"item_name", "item_gift"}}), {}},
        {"ui_alliance_call_help_success", Value(), {"info alliance_help_icon T200000"}},
        {"ui_mail_write", Value(), {"info send_icon T400000"}},
        {"ui_vip_task_complete", Value(), {"info quest_vip_icon T400005"}},
        {"ui_remove_gift_favorite_updated", Value(), {"info star_icon T400010"}},
        {"ui_no_such_event", Value(ValueMap{{"id", 1}}), {}},
        {"ui_training_complete_ok", Value(7), {}},  // data of the wrong kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tipsOf(c.name, c.data), c.tips);
    }
}

TEST_F(UIManagerTipsTest, UsingSeveralItemsOpensTheResultWindowInsteadOfATip) {
    ItemDesc::addItemDesc({{"id", 884001}, {"name", "item_sword"}, {"icon", "i1"}, {"tips", "tips_named"}});
    ItemConfig::addItemConfig({{"id", 884001}});
    // Three items go to the scene's result window, so the popup list stays empty. The same event
    // without "item_nums" gives the plain tip, with the item's own icon and name.
    EXPECT_EQ(tipsOf("ui_use_item_ok", Value(ValueMap{{"item_id", 884001}, {"item_nums", 3}})), Tips{});
    EXPECT_EQ(tipScene->calls, std::vector<std::string>{"use all 3"});
    EXPECT_EQ(tipsOf("ui_use_item_ok", Value(ValueMap{{"item_id", 884001}})), Tips{"info i1 You used Sword"});
}

TEST_F(UIManagerTipsTest, TheFirstPurchaseTipSumsUpTheGiftsReward) {
    ItemDesc::addItemDesc({{"id", 885001}, {"name", "item_gift"}, {"icon", "rose_icon"}});
    UserDataManager* users = UserDataManager::getInstance();
    // The offer is held by a singleton. It is reset here and again at the end, so that no offer
    // leaks into or out of this test.
    users->resetAllData();
    EXPECT_EQ(tipsOf("ui_first_purchase_reward_claimed", Value()), Tips{});  // no offer held
    users->addFirstPurchaseGiftData({{"first_purchase_status", 2}});
    EXPECT_EQ(tipsOf("ui_first_purchase_reward_claimed", Value()), Tips{});  // an offer without a reward
    // Only the described items, then the contribution; the gift's resources are not listed.
    engine::ValueVector items{Value(ValueMap{{"id", 885001}, {"nums", 2}}), Value(ValueMap{{"id", 885999}, {"nums", 1}})};
    // Item 885001 gives "2 Rose" and the icon; 885999 has no description and is skipped, and the
    // 100 wood is not mentioned. The contribution of 5 closes the text.
    users->addFirstPurchaseGiftData(
        {{"first_purchase_status", 2},
         {"first_purchase_reward",
          Value(ValueMap{{"wood", 100}, {"item_array", Value(items)}, {"alliance_contribution", 5}})}});
    EXPECT_EQ(tipsOf("ui_first_purchase_reward_claimed", Value()),
              Tips{"info rose_icon Received: 2 Rose, 5 Contribution"});
    // Adding data again replaces the reward held before: the rose and the contribution are gone,
    // and wood alone gives no tip.
    users->addFirstPurchaseGiftData({{"first_purchase_status", 2}, {"first_purchase_reward", Value(ValueMap{{"wood", 100}})}});
    EXPECT_EQ(tipsOf("ui_first_purchase_reward_claimed", Value()), Tips{});  // nothing the tip lists
    users->resetAllData();
}

TEST_F(UIManagerTipsTest, AnEventWithoutDataShowsNothing) {
    // The key "data" is absent here. That differs from the table above, where the same event with
    // a null value under "data" does show its tip.
    ValueMap event{{"name", Value("ui_be_scouted")}};
    post("ui_info_event", &event);
    // No payload at all has to be accepted as well.
    post("ui_info_event");
    EXPECT_TRUE(popup.calls.empty());
}

TEST_F(UIManagerTipsTest, MessageTipsBecomeEventsOnTheUiQueue) {
    struct Case {
        ValueMap payload;
        Tips tips;
    };
    // The type selects the event: 1 gives the helped-by-others tip with the nickname from
    // "params", and 5 the same tip as "ui_be_scouted". Type 8 and a payload without a type give
    // none.
    const Case cases[] = {
        {{{"type", 1}}, {}},  // no params: null data, the nickname is missing
        {{{"type", 1}, {"params", Value(ValueMap{{"nickname", "Cy"}})}}, {"info clock_icon Cy helped you"}},
        {{{"type", 2}}, {"info star_icon T200002"}},
        {{{"type", 5}}, {"info scout_icon T300003"}},
        {{{"type", 8}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        popup.calls.clear();
        // The case is const and post is handed a pointer, so each round passes its own copy.
        ValueMap payload = c.payload;
        post("ui_message_tips_updated", &payload);
        EXPECT_TRUE(popup.calls.empty());  // not before the queue is drained
        // Draining the queue is the step that delivers the event. Without it the list would stay
        // empty for every case.
        MTNotificationQueue::getInstance()->doPostUINotifications();
        EXPECT_EQ(popup.calls, c.tips);
    }
    // Posts without a payload. No expectation follows; getting past this call is the check.
    post("ui_message_tips_updated");
}

}  // namespace

#include "../Data/Building/CityTables.h"
#include "Config/Building/BuildingConfig.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"

namespace {

// Extends the tip fixture with a table database and four buildings that differ in status and type.
// It builds on the scene and popup set up by the parent, so tipsOf works here unchanged.
class UIManagerCityTest : public UIManagerTipsTest {
protected:
    void SetUp() override {
        UIManagerTipsTest::SetUp();
        // The city tables with two troop descriptions.
        std::string xml = city_tables::kDatabase;
        // Inserts the troop table just before the last closing tag, which keeps the document well
        // formed. Only troops 1001 and 5001 get a name.
        xml.insert(xml.rfind("</database>"), R"(<table name="arms_des">
    <row id="1001" name="item_sword"/>
    <row id="5001" name="item_gift"/>
  </table>
)");
        emptyTablesAtTheEngineReset();
        // The file must be written before loadConfig reads the tables. If writing fails, the
        // assertion leaves SetUp and the steps below do not run.
        ASSERT_TRUE(tables_.write(xml));
        ConfigManager::getInstance()->loadConfig();
        // Starts from a user without items; the upgrade shop test relies on item 200001 being
        // absent at first.
        GameUser::getInstance()->resetAllData();
        engine::ValueVector buildings;
        // Each tuple is id, type, level and status. Buildings 1, 2 and 3 have status 0, 1 and -1;
        // building 4 has status 0 like building 1, but a type without a description.
        for (auto [id, type, level, status] : {std::tuple{1, 100000, 2, 0}, std::tuple{2, 100400, 1, 1},
                                                std::tuple{3, 101800, 1, -1}, std::tuple{4, 109999, 1, 0}})
            buildings.push_back(Value(ValueMap{{"id", id}, {"uid", "u"}, {"itemid", type}, {"level", level},
                                               {"status", status}, {"pos", id}}));
        BuildingDataManager::getInstance()->addBuildings(buildings);
    }
    // A member rather than a local in SetUp, so it lasts through the test body.
    TableDatabaseFile tables_;
};

TEST_F(UIManagerCityTest, BuildingTipsNeedTheirStatusAndADescription) {
    const Value one(ValueMap{{"id", 1}}), busy(ValueMap{{"id", 2}}), removed(ValueMap{{"id", 3}}),
        unknown(ValueMap{{"id", 4}});
    // The upgrade tip needs status 0 and a description, so only building 1 gets one. The two
    // spaces after "info" come from an empty icon name.
    EXPECT_EQ(tipsOf("building_ui_upgrade_ok", one), Tips{"info  n0 reached level 2"});
    EXPECT_EQ(tipsOf("building_ui_upgrade_ok", busy), Tips{});
    EXPECT_EQ(tipsOf("building_ui_upgrade_ok", removed), Tips{});
    EXPECT_EQ(tipsOf("building_ui_upgrade_ok", unknown), Tips{});
    EXPECT_EQ(tipsOf("building_ui_remove_complete_ok", one), Tips{});
    // The removal tip works the other way round: it needs status -1, which building 3 has and
    // building 1 has not.
    EXPECT_EQ(tipsOf("building_ui_remove_complete_ok", removed), Tips{"info  n4 level 1 removed"});
    EXPECT_EQ(tipsOf("building_ui_burn_up_ok", removed), Tips{"info  n4 level 1 burnt down"});
}

TEST_F(UIManagerCityTest, TroopCountsAreUngroupedAndHealedCountsGrouped) {
    // The icon name is built from the troop id: 1001 gives icon_army_1001. Traps take the same
    // path with their own keys, "trap_id" and "trap_nums".
    EXPECT_EQ(tipsOf("ui_training_complete_ok", Value(ValueMap{{"soldier_id", 1001}, {"soldier_nums", 1500}})),
              Tips{"info icon_army_1001 1500 Sword trained"});
    EXPECT_EQ(tipsOf("ui_trap_immediate_ok", Value(ValueMap{{"trap_id", 5001}, {"trap_nums", 1500}})),
              Tips{"info icon_army_5001 1500 Rose built"});
    EXPECT_EQ(tipsOf("ui_recover_immediate_ok", Value(ValueMap{{"soldier_total", 1500}})),
              Tips{"info heal_icon 1,500 soldiers healed"});
    // Troop 1999 has no row in the inserted table, and without a name there is no tip.
    EXPECT_EQ(tipsOf("ui_training_complete_ok", Value(ValueMap{{"soldier_id", 1999}, {"soldier_nums", 5}})), Tips{});
}

TEST_F(UIManagerCityTest, TheUpgradeShopOpensForTheFirstLackingItem) {
    auto farm2 = BuildingConfig::getBuildingConfig(101800, 2);
    ASSERT_NE(farm2, nullptr);
    // Without an item condition the shop would have no reason to open, and the test would prove
    // nothing.
    ASSERT_FALSE(farm2->getPreItemConditions().empty());
    ui()->showUpgradeBuildingShopLayer(farm2.get());
    // The scene receives the item id and the amount the upgrade asks for: two of item 200001.
    EXPECT_EQ(tipScene->calls, std::vector<std::string>{"upgrade 200001 2"});
    // Holding exactly two meets the condition, so the same call now opens nothing. A null
    // configuration is ignored too.
    GameUser::getInstance()->addItem({{"id", 1}, {"uid", "u"}, {"item_id", 200001}, {"item_nums", 2}});
    tipScene->calls.clear();
    ui()->showUpgradeBuildingShopLayer(farm2.get());
    ui()->showUpgradeBuildingShopLayer(static_cast<const BuildingConfig*>(nullptr));
    EXPECT_EQ(tipScene->calls, std::vector<std::string>{});
}

}  // namespace
