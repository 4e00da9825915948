/*
 * Prepares the shared singletons that the item screens read and gives the tests short calls to
 * fill them. The data helpers write straight into the item tables, the user and the buildings, so
 * a test calls them before the screen builds its rows. Taps then lead to requests that the
 * transport records, and commands() and lastParams() search that record from its start. Answers
 * travel the other way as posted notifications, with refuse() making the failing one. Since the
 * singletons outlive a test, TearDown puts back or empties what SetUp and the helpers changed.
 */
#pragma once
// The item screens on the controllers' popup stage: the shipped layouts and
// texts, a main scene known to the screen manager, item tables made by the
// test, the player's bag, the shop's sale list and a transport that records
// what is sent. Purchases need no diamond confirmation unless a test asks.

#include <fstream>
#include "TableReset.h"
#include <string>
#include <vector>

#include "../../Controller/ControllerWindowStage.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/text.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/UIManager.h"
#include "base/Value.h"
#include "TransportStandIn.h"

namespace item_test {

// Tests fill this by position, so the order of the fields is part of its use: {7, 0, 0, 1, 0, 1,
// 0, 10, 3, 0, 1} means view type 3 and sale level 1. A field added anywhere but at the end would
// silently shift the values in those lists. Only the id has no default of its own.
struct Item {
    int id;
    int tab = 0;
    int bagOrder = 0;
    int use = 1;
    int useAll = 0;
    int type = 1;
    int para1 = 0;
    double price = 10;
    int viewType = 1;
    int para3 = 0;
    int saleLevel = 1;
};

class ItemStage : public ControllerWindowStage {
protected:
    void SetUp() override {
        ControllerWindowStage::SetUp();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        // A plain 32 by 32 texture is registered under the frame name, so a lookup by that name
        // succeeds without loading an image sheet.
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        GameUser::getInstance()->resetAllData();
        // The same id is written as the owner in hold(), so the two have to stay equal.
        GameUser::getInstance()->setId("me");
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        UIManager::getInstance()->setMainScene(scene);
        // The player's setting is read before it is overwritten, because TearDown writes this
        // value back for the tests that follow.
        alertSetting = LocalDataManager::getInstance()->getDiamondCostAlert();
        LocalDataManager::getInstance()->setDiamondCostAlert(0);
        setGems(1000);
    }
    void TearDown() override {
        LocalDataManager::getInstance()->setDiamondCostAlert(alertSetting);
        // The screen manager is a singleton and would otherwise keep pointing at this test's
        // scene.
        UIManager::getInstance()->setMainScene(nullptr);
        // The shipped texts stay with these tests only.
        LanguageConfig::getInstance()->clearStringMap();
        transportStandIn_.end();
        emptyTablesAtTheEngineReset();
        UserDataManager::getInstance()->addOnSaleItemIds({{"on_sale_ids", engine::ValueVector()}});
        emptyTablesAtTheEngineReset();
        BuildingDataManager::getInstance()->resetAllData();
        EffectDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        // The base stage is taken down last, in the reverse of SetUp, after the item data and the
        // transport have been dealt with.
        ControllerWindowStage::TearDown();
    }

    // Each item goes into both tables under one id. Its name is the key "name_" plus the id, so a
    // test can give item 2 a readable name with texts("name_2=Second"). para2 is not written here;
    // a test that needs it adds its own config row.
    static void items(const std::vector<Item>& list) {
        for (const Item& item : list) {
            ItemConfig::addItemConfig({{"id", item.id},
                                       {"type", item.type},
                                       {"para1", item.para1},
                                       {"para3", item.para3},
                                       {"price", item.price}});
            ItemDesc::addItemDesc({{"id", item.id},
                                   {"name", "name_" + std::to_string(item.id)},
                                   {"description", "desc_" + std::to_string(item.id)},
                                   {"icon", "icon_" + std::to_string(item.id)},
                                   {"tab", item.tab},
                                   {"order_bag", item.bagOrder},
                                   {"use", item.use},
                                   {"useall", item.useAll},
                                   {"view_type", item.viewType},
                                   {"lv_sale", item.saleLevel}});
        }
    }
    static void onSale(const std::vector<int>& ids) {
        engine::ValueVector list;
        for (int id : ids) list.push_back(engine::Value(id));
        UserDataManager::getInstance()->addOnSaleItemIds({{"on_sale_ids", list}});
    }
    // The record id equals the item id, so holding the same item again addresses the same record
    // and not a second stack.
    static void hold(int itemId, int count) {
        GameUser::getInstance()->addItem({{"id", itemId}, {"uid", "me"}, {"item_id", itemId}, {"item_nums", count}});
    }
    // Adds language entries ("key=text" lines) for the test.
    static void texts(const std::string& properties) {
        const std::string path = ::testing::TempDir() + "item_stage_texts.properties";
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before loadPath reads it. Each call overwrites the file of the call before.
        std::ofstream(path) << properties;
        LanguageConfig::getInstance()->loadPath(path);
    }
    // The language text with its arguments.
    static std::string textOf(const std::string& key, const std::vector<std::string>& args) {
        return game::ui::getText(key, args);
    }
    // The building id is fixed at 1, so a test has one stronghold at a time.
    static void stronghold(int level) {
        BuildingDataManager::getInstance()->addBuilding({{"id", 1}, {"itemid", 100000}, {"level", level}});
    }
    // Names come in the order of sending and repeats are kept, so the size is also the number of
    // requests.
    std::vector<std::string> commands() const {
        std::vector<std::string> names;
        for (const auto& request : transport.sent()) names.push_back(request.getCommand());
        return names;
    }
    // Later matches overwrite earlier ones. If the command was never sent the map is empty, and
    // at() on it throws.
    engine::ValueMap lastParams(const std::string& command) const {
        engine::ValueMap params;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() == command) params = request.getParams();
        }
        return params;
    }
    // An error notification that answers the request of that command.
    static void refuse(const std::string& command) {
        engine::ValueMap object{{"answer_cmd", "e" + command}, {"response_status", 400}};
        post("logic_error_message", &object);
    }

    // Types the name into the rename screen and taps its confirm button.
    void renameTo(ChangeNameLayer* screen, const std::string& name) {
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getEditBox(), nullptr);
        // The keyboard is opened first so that the typed text reaches this edit box, and a frame
        // passes before the confirm button is tapped.
        screen->getEditBox()->openKeyboard();
        view->typeText(name);
        step();
        tapOn(ui_get_child_widget(screen->getFormWidget(), "Button_7"));
        step();
    }

    RecordingPlatformClient transport;
    int alertSetting = 0;
    // Declared after the transport it points to, so it is destroyed first and does not outlive it.
    TransportStandIn transportStandIn_;
};

}  // namespace item_test
