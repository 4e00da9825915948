// The settings, shop and server-map requests on the whole road, as their
// screens send them: the blacklist ("gb") from the settings entry and a
// release ("db") from its row, the first-purchase claim ("fpr") from its
// window, the kingdom list ("gsl") of the server map, and the player and
// alliance searches ("subn", "gal") from the search screen's buttons. Each
// travels to the scripted game server once, and its wait ends on the answer,
// on a refusal or after 30 s without one; an answer fills what the screen
// draws. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AlertWindows.h"
#include "Constants/CommonUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/User/BlacklistData.h"
#include "Data/User/UserDataManager.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/ErrorAnswer.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "View/Recharge/FirstPurchaseWindowWidget.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Setting/Search/SettingSearchTableViewLayer.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingBlacklistTableViewLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingListLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// The requests of the table, each with the answer the server gives when it
// takes it.
enum class Request { Blacklist, Release, FirstPurchase, KingdomList, PlayerSearch, AllianceSearch };

// The code names the request, the placeholder marks where its answer goes in session.json, and
// accepted holds only the answer's parameters; answerOf() wraps them into a whole reply.
struct RequestCase {
    Request request;
    const char* code;
    const char* placeholder;
    const char* accepted;  // the answer's parameters
};

// Kim stands second, at row 1, and has an alliance tag, so the blacklist case can check the tag in
// front of the name. The release case lets this same record go.
constexpr const char* kBlacklist = R"({"response_status": 200, "blacklist": [
 {"id": 3, "black_uid": "lord-3", "nickname": "Ann", "a_shortname": "", "head": 1, "power": 12},
 {"id": 9, "black_uid": "lord-9", "nickname": "Kim", "a_shortname": "AB", "head": 1, "power": 1234567}]})";

// The table serves twice: gtest takes each entry as a test parameter, and SetUp walks over all of
// them to fill the scenario. A new entry therefore needs its placeholder in session.json as well
// as a case in the test's switch.
const RequestCase kCases[] = {
    {Request::Blacklist, "gb", "@GB@", kBlacklist},
    {Request::Release, "db", "@DB@", R"({"response_status": 200, "blacklist": [
 {"id": 3, "black_uid": "lord-3", "nickname": "Ann", "a_shortname": "", "head": 1, "power": 12}]})"},
    {Request::FirstPurchase, "fpr", "@FPR@", R"({"response_status": 200, "first_purchase_status": 0})"},
    {Request::KingdomList, "gsl", "@GSL@", R"({"response_status": 200, "list": [
 {"id": 1, "activate_status": 1, "kingdom_status": 0, "kingdom_nickname": "Rex", "population": 900, "activate_time": 0},
 {"id": 3, "activate_status": 1, "kingdom_status": 1, "kingdom_nickname": "Ivo", "population": 500, "activate_time": 0}]})"},
    {Request::PlayerSearch, "subn", "@SUBN@", R"({"response_status": 200, "list": [
 {"user_id": "lord-3", "nickname": "Kimber"}, {"user_id": "lord-5", "nickname": "Kimberly"}]})"},
    {Request::AllianceSearch, "gal", "@GAL@", R"({"response_status": 200, "keywords": "${param.keywords}",
 "per_page_limit": 10, "item_count": 1, "page": 0, "alliance_list": [{"id": "a7", "name": "Wolves", "short_name": "WLF"}]})"},
};

// The answer's command is the request's code with an "e" before it. For "gb" an accepted answer
// reads {"reply": [{"cmd": "egb", "params": ...}]}, a refused one has status 400 in its parameters
// instead.
std::string answerOf(Answer answer, const std::string& code, const std::string& params) {
    switch (answer) {
        case Answer::Accepted:
            return R"({"reply": [{"cmd": "e)" + code + R"(", "params": )" + params + "}]}";
        case Answer::Refused:
            return R"({"reply": [{"cmd": "e)" + code + R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        // An object without "reply" sends nothing back, so only the passing of time can end the
        // wait.
        case Answer::Unanswered: return "{}";
    }
    return "{}";
}

using Param = std::tuple<RequestCase, Answer>;

// The fixture brings the game to the main scene with every answer already scripted. GetParam() is
// read in SetUp, so the choice of answer is fixed before the log-in, and a test body only has to
// open a screen and tap.
class ShopSettingsRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Param> {
protected:
    void SetUp() override {
        startAccount("road-shop-settings-1");
        openView("shop-settings-road");
        // These stores are singletons that outlive a test. What an earlier case left, such as a
        // blacklist or a gift, would otherwise count in this one.
        UserDataManager::getInstance()->resetAllData();
        MailDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/../../../Classes/fixtures/alerts");
        // The case's own request is answered as the test chooses; the others are taken.
        const auto& [own, answer] = GetParam();
        std::string scenario = road::fixture("shop_settings/session.json");
        for (const RequestCase& c : kCases) {
            // With "db" refused, "@DB@" gets the refusal while "@GB@" still gets its two records.
            // The release case depends on that, for it needs a row to tap.
            const Answer given = c.request == own.request ? answer : Answer::Accepted;
            // The quotes are replaced together with the placeholder, so a JSON object takes the
            // place of a JSON string.
            scenario = road::replaced(scenario, std::string("\"") + c.placeholder + "\"",
                                      answerOf(given, c.code, c.accepted));
        }
        // A fatal failure inside a helper leaves only the helper. The wrapper here ends SetUp too,
        // so that no scene is opened without a session.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(scenario)));
        // The difference makes client time plus difference equal kServerNow, the moment from which
        // the test's own expiry times are reckoned.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        useShippedLayouts();
        // The manual clock starts at the present client time, not at zero. A slow test run then
        // cannot use up a wait's 30 s; timeOut() moves the clock on when a case wants that.
        engine::Clock::useManualClock(client_timestamp());
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        alerts.detach();
        // The manual clock is shared by the whole process and must not reach the next test.
        engine::Clock::useSystemClock();
        UserDataManager::getInstance()->resetAllData();
        MailDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // Posts the notice that the screens take as the end of their image loading, then runs one
    // frame of 0.02 s. Screens whose widgets are looked up by the test get this call first.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        engine::Director::getInstance().step(0.02f);
    }
    // 31000 ms is just past the 30 s after which an unanswered wait gives up.
    static void timeOut() { engine::Clock::advance(31000); }

    // The settings entry of the kind, tapped through the view.
    void tapSettingsEntry(SettingListLayer::ButtonType type) {
        scene->showSettingLayer();
        // One frame runs between asking for the settings and reading their layer and buttons.
        engine::Director::getInstance().step(0.02f);
        SettingLayer* settings = scene->getSettingLayer();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->getListLayer(), nullptr);
        engine::Widget* panel = settings->getListLayer()->getButtons().at(type).panel;
        ASSERT_NE(panel, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(panel, "Button_icon"));
    }
    // A fatal failure in the tap does not end this method, so the pointer it returns may be null
    // and the callers assert on it before use.
    SettingBlacklistLayer* openBlacklist() {
        tapSettingsEntry(SettingListLayer::ButtonType::Blacklist);
        return scene->getSettingBlacklistLayer();
    }
    // The index counts from 0. The row's widget is the cell's child with tag 100; the result is
    // null when the table has no cell there or the child is no widget, so callers check it.
    static engine::Widget* blacklistRow(SettingBlacklistTableViewLayer* table, ssize_t index) {
        engine::TableCell* cell = table->getTableView()->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<engine::Widget*>(cell->getChildByTag(100)) : nullptr;
    }
    // Finds the screen by its tag in the scene. When the tap opened nothing the result is null and
    // no image notice is sent.
    SettingSearchLayer* openSearch() {
        tapSettingsEntry(SettingListLayer::ButtonType::Search);
        auto* search = dynamic_cast<SettingSearchLayer*>(scene->getChildByTag(screen_tag::kSettingSearchLayer));
        if (search != nullptr) sheetLoaded();
        return search;
    }

    AlertTexts alerts{AlertWindows::Form::Title};
};

// Each case of the switch opens its screen, sends the request as a player would and leaves two
// closures: waiting tells whether the screen still waits, answered checks what an accepted answer
// filled. The part after the switch is the same for the six requests.
TEST_P(ShopSettingsRoadTest, TheRequestTravelsOnceAndItsWaitEnds) {
    const auto& [c, answer] = GetParam();
    std::function<bool()> waiting;
    std::function<void()> answered;
    // Another part of the game sends the same request too.
    bool othersAsk = false;

    switch (c.request) {
        case Request::Blacklist: {
            // Opening the screen is what sends "gb"; no further tap is needed.
            SettingBlacklistLayer* blacklist = openBlacklist();
            ASSERT_NE(blacklist, nullptr);
            // The closures run after the case's block has ended, so they take their pointers by
            // value.
            waiting = [blacklist] { return blacklist->isLoading(); };
            answered = [blacklist] {
                SettingBlacklistTableViewLayer* table = blacklist->getTableView();
                // An assertion inside the closure leaves only the closure; the wrapped call at the
                // end of the test carries the failure on.
                ASSERT_EQ(table->getItems().size(), 2u);
                engine::Widget* row = blacklistRow(table, 1);
                ASSERT_NE(row, nullptr);
                engine::Text* name = ui_get_child_text(row, "Label_name");
                ASSERT_NE(name, nullptr);
                // A record with an alliance shows its short name in brackets before the nickname:
                // "AB" and "Kim" give "(AB)Kim".
                EXPECT_EQ(name->getString(), "(AB)Kim");
            };
            break;
        }
        case Request::Release: {
            SettingBlacklistLayer* blacklist = openBlacklist();
            ASSERT_NE(blacklist, nullptr);
            // The rows exist only after the "gb" answer, so its wait must end before the tap on a
            // row.
            ASSERT_TRUE(pumpUntil([&] { return !blacklist->isLoading(); })) << HostControl::posted();
            SettingBlacklistTableViewLayer* table = blacklist->getTableView();
            ASSERT_EQ(table->getItems().size(), 2u);
            // Row 1 is the record with id 9, which the request has to carry; the end of the test
            // compares it.
            engine::Widget* row = blacklistRow(table, 1);
            ASSERT_NE(row, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapOnly(row, "Button_c"));
            // Read before anything is pumped: once the answer is handled, the wait would be over
            // again.
            EXPECT_TRUE(table->isReleasing()) << "the wait is on at the tap";
            waiting = [table] { return table->isReleasing(); };
            answered = [table] {
                // The accepted answer carries the list that remains, so only the record with id 3
                // is left.
                ASSERT_EQ(table->getItems().size(), 1u);
                ASSERT_NE(table->getItems()[0].data, nullptr);
                EXPECT_EQ(table->getItems()[0].data->getId(), 3);
            };
            break;
        }
        case Request::FirstPurchase: {
            // Status 2 and an expiry of 3600000 ms, one hour, after kServerNow give the window a
            // gift to claim. The accepted answer sends status 0, after which the gift must not be
            // claimable.
            UserDataManager::getInstance()->addFirstPurchaseGiftData(
                {{"first_purchase_status", 2},
                 {"first_purchase_diamond", 300},
                 {"first_purchase_diamond_max", 300},
                 {"first_purchase_expired_time", static_cast<double>(kServerNow + 3600000)}});
            FirstPurchaseWindowWidget* window = FirstPurchaseWindowWidget::create();
            ASSERT_NE(window, nullptr);
            WindowController::getInstance()->showWindowInMiddle(window);
            sheetLoaded();
            ASSERT_NE(window->getRootWidget(), nullptr);
            engine::Widget* button = ui_get_child_widget(window->getRootWidget(), "Button_buy");
            ASSERT_NE(button, nullptr);
            // This count is given back by the deleter of held, when the waiting closure that
            // shares it is destroyed.
            button->retain();
            ASSERT_NO_FATAL_FAILURE(tapOnly(button));
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button)) << "the wait is on at the tap";
            // Looks in the data store, not in the window, which may be gone by then.
            answered = [] {
                auto gift = UserDataManager::getInstance()->getFirstPurchaseGiftData();
                ASSERT_NE(gift, nullptr);
                EXPECT_FALSE(gift->isClaimable());
            };
            // The window may close on the answer; the button outlives it here.
            std::shared_ptr<engine::Widget> held(button, [](engine::Widget* w) { w->release(); });
            waiting = [held] { return RequestingSprite::hasRequestingSprite(held.get()); };
            break;
        }
        case Request::KingdomList: {
            // The map's sheet is put into the caches before the map is shown, so its frames can be
            // found by name without a wait for loading.
            engine::Texture* texture = engine::TextureCache::getInstance().addImage(ServerMapLayer::kSheetImage);
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(ServerMapLayer::kSheetList, texture);
            // The world refreshes the kingdom list on its own, 2 s after the
            // log-in and after each switch of the map: only the map's own
            // request is counted here.
            // The world's refresh is the same "gsl": its answer or refusal may
            // end the map's wait in the frames that show the map.
            struct Heard {
                // Counts the "gsl" results, answers and refusals alike, that arrive while the map
                // is being shown.
                int count = 0;
            } heard;
            auto& centre = engine::NotificationCenter::getInstance();
            centre.addObserver(
                &heard, [&heard](const engine::Notice&) { ++heard.count; }, UI_GET_SERVER_LIST_OK);
            // Both notices also report other requests' errors, so only those that answers()
            // matches to "gsl" are counted.
            for (const char* error : {"logic_error_message", "user_data_error"}) {
                centre.addObserver(
                    &heard,
                    [&heard](const engine::Notice& o) { heard.count += error_answer::answers(o, "gsl") ? 1 : 0; },
                    error);
            }
            // Taken before the map opens, because the world may have sent its own "gsl" already.
            const size_t before = received("gsl").size();
            scene->switchToServerMapMode();
            ServerMapLayer* map = scene->getServerMapLayer();
            ASSERT_NE(map, nullptr);
            sheetLoaded();
            // The observers hold a reference to heard, a local of this block, so they must go
            // before the block ends.
            centre.removeAllObservers(&heard);
            // Either the map still waits, or a "gsl" result heard in between explains why it no
            // longer does.
            EXPECT_TRUE(map->isWaitingForList() || heard.count > 0) << "the wait is on at the showing";
            ASSERT_TRUE(pumpUntil([&] { return received("gsl").size() > before; })) << HostControl::posted();
            EXPECT_EQ(received("gsl").size(), before + 1);
            // The total of "gsl" is not fixed, so the count of one at the end of the test is left
            // out for this case.
            othersAsk = true;
            waiting = [map] { return map->isWaitingForList(); };
            // The first kingdom always stands first, then the listed ones by id.
            answered = [map] { EXPECT_EQ(map->getKingdoms(), (std::vector<int>{1, 1, 3})); };
            break;
        }
        case Request::PlayerSearch:
        case Request::AllianceSearch: {
            const bool players = c.request == Request::PlayerSearch;
            SettingSearchLayer* search = openSearch();
            ASSERT_NE(search, nullptr);
            // The alliance field and button belong to another tab, which has to be chosen first;
            // the player search needs no tap on a tab.
            if (!players) { ASSERT_NO_FATAL_FAILURE(tapOn(search->getTabWidget(), "Panel_5")); }
            engine::TextField* field = players ? search->getUserSearchTextField() : search->getAllianceSearchTextField();
            ASSERT_NE(field, nullptr);
            field->setString(players ? "Kimber" : "Wolves");
            engine::Button* button = players ? search->getUserSearchButton() : search->getAllianceSearchButton();
            ASSERT_NO_FATAL_FAILURE(tapOnly(button));
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button)) << "the wait is on at the tap";
            waiting = [button] { return RequestingSprite::hasRequestingSprite(button); };
            // The scripted "subn" answer lists two players and the "gal" answer one alliance,
            // which gives the row counts below.
            answered = [search, players] {
                if (players) {
                    EXPECT_EQ(search->getUserList()->getRowCount(), 2);
                } else {
                    EXPECT_EQ(search->getAllianceList()->getRowCount(), 1);
                }
            };
            break;
        }
    }
    // Calling an empty std::function throws, so a case that set no closure fails here with a plain
    // assertion.
    ASSERT_TRUE(waiting);
    // The predicate is true once the screen has stopped waiting. timeOut is handed over for the
    // case in which no answer comes.
    ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !waiting(); }, timeOut));
    // Neither a refusal nor a wait that ran out may send the request again.
    if (!othersAsk) { ASSERT_EQ(received(c.code).size(), 1u) << c.code; }
    // What was sent is compared for all three answers, since the server records a request even
    // when it does not reply.
    if (c.request == Request::PlayerSearch) { EXPECT_EQ(received("subn")[0].at("nickname").asString(), "Kimber"); }
    if (c.request == Request::AllianceSearch) { EXPECT_EQ(received("gal")[0].at("keywords").asString(), "Wolves"); }
    // The request carries a list of record ids: 9 for Kim, not the player's "lord-9".
    if (c.request == Request::Release) { EXPECT_EQ(received("db")[0].at("ids").asValueVector().at(0).asInt(), 9); }
    if (answer == Answer::Accepted) { ASSERT_NO_FATAL_FAILURE(answered()); }
}

// Six requests with three answers each make 18 tests.
INSTANTIATE_TEST_SUITE_P(Requests, ShopSettingsRoadTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             // Gives names such as "gb_" followed by the answer's name. gtest
                             // needs them unique and made of letters, digits and underscores.
                             return std::string(std::get<0>(info.param).code) + "_" +
                                    road::answerName(std::get<1>(info.param));
                         });

}  // namespace
