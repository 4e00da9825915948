/*
 * Feeds JoinZoneHandler whole login answers, taken from a JSON fixture or built by hand, and reads
 * the result back from the player, city, effect, alliance and local stores. Most tests call
 * onSuccess directly through fill(); those about reloads and time stamps go through
 * ExtensionHandler and then step the Director, because that path delays the fill. An accepted
 * answer fills the stores, marks the account as loaded and then posts the OK notice, so
 * LoginOkObserver can inspect the stores from inside the notice. A refused answer posts the error
 * notice instead and leaves the stores as they were.
 */
#include "Logic/Account/Handler/JoinZoneHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/TechData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/LocalDataManager.h"
#include "Data/User/Item.h"
#include "Data/User/VipData.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "LogCapture.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/UserStore.h"

namespace {

constexpr const char* kLoginOk = "loading_user_login_ok";
constexpr const char* kLoginRefused = "loading_user_login_error";
// Used for the user's id, the general's target_id and the uid of queues and effects, which is what
// makes those records the player's own. The raw JSON further down repeats the number as text and
// has to change with it.
constexpr const char* kOwnId = "1000017";

// Reads the file again on each call and returns a map of its own, so a test can edit its answer
// without affecting another.
engine::ValueMap sampleAnswer() {
    const engine::Value answer =
        RapidJSONUtil::getValueFromJsonFile(std::string(KC_TEST_FIXTURES) + "/json/account/join_zone_answer.json");
    return answer.asValueMap();
}

// The four parts every answer has, with nothing queued.
engine::ValueMap minimalAnswer() {
    // Level 4 and the position 256, 500 are read back by the tests below, so changing them here
    // breaks those checks. Callers get their own copy and may add or erase keys.
    return {{"user", engine::ValueMap{{"id", kOwnId}, {"sid", 1}}},
            {"general", engine::ValueMap{{"target_id", kOwnId}, {"level", 4}}},
            {"village", engine::ValueMap{{"id", 88001}, {"x", 256}, {"y", 500}}},
            {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}};
}

GameUser* user() { return GameUser::getInstance(); }
LocalDataManager* local() { return LocalDataManager::getInstance(); }
EffectDataManager* effects() { return EffectDataManager::getInstance(); }

// Counts the posts of "loading_user_login_ok" (or another name) and runs a check inside each.
class LoginOkObserver {
public:
    // Subscribes for as long as the object lives. The check is optional: an empty function is
    // skipped and the posts are only counted.
    explicit LoginOkObserver(std::function<void()> check = {}, const char* name = kLoginOk)
        : check_(std::move(check)), name_(name) {
        // The callback keeps the address of this object, so an observer has to stay where it was
        // created.
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice&) {
                ++posts;
                if (check_) check_();
            },
            name_);
    }
    // Needs the same target and name as the registration. A callback left behind would write to a
    // destroyed object at the next post.
    ~LoginOkObserver() { engine::NotificationCenter::getInstance().removeObserver(this, name_); }

    int posts = 0;

private:
    std::function<void()> check_;
    // Holds the pointer and not a copy of the text, so the name must outlive the observer, as the
    // string constants above do.
    const char* name_;
};

// Common ground for the join tests: a cleared loaded flag, a direct way to deliver an answer, and
// a set of optional state that can be seeded and checked as a pair.
class JoinZoneHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(user(), nullptr);
        ASSERT_NE(local(), nullptr);
        ASSERT_NE(AccountManager::getInstance(), nullptr);
        // Lowered before each test, so a flag found raised afterwards was raised by the answer
        // under test.
        AccountManager::getInstance()->setAccountLoaded(false);
    }

    // Fills before it returns, with no Director step, so checks can follow on the next line.
    void fill(const engine::ValueMap& answer) { JoinZoneHandler::getInstance()->onSuccess(answer); }

    // State that a minimal answer must leave alone.
    void seedOptionalState() {
        // A list in an answer replaces the troops, so this entry disappears as soon as any
        // "barracks" list is read. That makes it a good sign of whether the handler touched the
        // store.
        user()->addBarrackDatas({engine::ValueMap{{"soldier_id", 3001}, {"soldier_nums", 9}}});
        user()->addTrapDatas({engine::ValueMap{{"trap_id", 5101}, {"trap_nums", 4}}});
        effects()->addEffectDatas({engine::ValueMap{{"id", 1}, {"uid", kOwnId}, {"effect_id", 1003}, {"effect_percent", 2.0}}});
        effects()->addCityBuffDatas({engine::ValueMap{{"id", 5}, {"buff_type", 7}}});
        local()->setUserBindedEmail("kept@mail.example.org");
    }

    // Looks for exactly the ids and the address that seedOptionalState() puts in; the two have to
    // be changed together.
    void expectOptionalStateKept() {
        EXPECT_NE(user()->getBarrackData(3001), nullptr);
        EXPECT_NE(user()->getTrapData(5101), nullptr);
        EXPECT_NE(effects()->getEffectData(1003), nullptr);
        EXPECT_NE(effects()->getCityBuffData(5), nullptr);
        EXPECT_EQ(local()->getUserBindedEmail(), "kept@mail.example.org");
    }
};

// The tests below register the handler under "ejzh" and "ereload"; both registrations have to
// reach the same object.
TEST_F(JoinZoneHandlerTest, OneInstanceServesBothCodes) {
    EXPECT_EQ(JoinZoneHandler::getInstance(), JoinZoneHandler::getInstance());
    EXPECT_NE(JoinZoneHandler::getInstance(), nullptr);
}

TEST_F(JoinZoneHandlerTest, TheSampleAnswerFillsEveryStoreBeforeTheLoginIsAnnounced) {
    const engine::ValueMap answer = sampleAnswer();
    // Stops here if the fixture could not be read, since the remaining checks would then fail
    // without naming the cause.
    ASSERT_FALSE(answer.empty());

    // What an observer of the notice sees is the whole state.
    bool checked = false;
    // Runs while the notice is being posted. An ASSERT in here leaves just the lambda and not the
    // test, so the flag is set first to show that the lambda was entered.
    LoginOkObserver observer([&] {
        checked = true;
        // The flag has to be up before the notice goes out, as an observer may ask for it straight
        // away.
        EXPECT_TRUE(AccountManager::getInstance()->isAccountLoaded());

        EXPECT_EQ(user()->getId(), kOwnId);
        EXPECT_EQ(user()->getServerId(), 1);
        EXPECT_EQ(user()->getWorldServerId(), 1);
        EXPECT_EQ(user()->getPinCode(), GameUser::kNoPinCode);
        ASSERT_NE(user()->getVipData(), nullptr);
        EXPECT_EQ(user()->getVipData()->getLevel(), 2);
        EXPECT_EQ(user()->getABTest().count(5), 1u);

        ASSERT_NE(user()->getGeneral(), nullptr);
        EXPECT_EQ(user()->getGeneral()->getName(), "Aldric");
        EXPECT_EQ(user()->getGeneral()->getLevel(), 3);

        const std::shared_ptr<Village> village = user()->getVillage();
        ASSERT_NE(village, nullptr);
        EXPECT_EQ(village->getId(), 88001);
        EXPECT_EQ(village->getX(), 256);
        EXPECT_EQ(village->getY(), 500);
        EXPECT_DOUBLE_EQ(village->getServerWood(), 12500);
        EXPECT_DOUBLE_EQ(village->getServerStone(), 1500);
        EXPECT_DOUBLE_EQ(village->getDiamond(), 250);

        BuildingDataManager* city = BuildingDataManager::getInstance();
        EXPECT_EQ(city->getBuildings().size(), 3u);
        ASSERT_NE(city->getBuilding(3), nullptr);
        EXPECT_EQ(city->getBuilding(3)->getItemId(), 102000);
        EXPECT_EQ(Building::getStrongholdLevel(), 2);
        EXPECT_NE(city->getBuildingQueue(301), nullptr);
        EXPECT_NE(city->getResearchQueue(601), nullptr);

        // The player record came first, so only the player's own march is kept.
        ASSERT_NE(user()->getMarchQueue(401), nullptr);
        EXPECT_EQ(user()->getMarchQueue(402), nullptr);
        EXPECT_NE(user()->getTrainingQueue(501), nullptr);
        ASSERT_NE(user()->getHospitalQueue(), nullptr);
        EXPECT_EQ(user()->getHospitalQueue()->getId(), 801);
        EXPECT_NE(user()->getTrapQueue(901), nullptr);

        ASSERT_NE(user()->getBarrackData(1001), nullptr);
        EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 240);
        EXPECT_NE(user()->getBarrackData(2001), nullptr);
        ASSERT_NE(user()->getTrapData(5001), nullptr);
        EXPECT_EQ(user()->getTrapData(5001)->getTrapNums(), 30);

        ASSERT_NE(user()->getTechData(5000), nullptr);
        EXPECT_EQ(user()->getTechData(5000)->getLevel(), 2);
        EXPECT_NE(user()->getTechData(5100), nullptr);
        // The size rules out further entries besides 5000 and 5100.
        EXPECT_EQ(user()->getTechDatas().size(), 2u);

        EXPECT_NE(effects()->getCityBuffData(11), nullptr);
        EXPECT_NE(effects()->getEffectData(1000), nullptr);
        EXPECT_NE(effects()->getEffectData(1002), nullptr);

        EXPECT_EQ(user()->getTranslateLanguageStatus("en"), 1);
        EXPECT_EQ(user()->getTranslateLanguageStatus("de"), 0);
        EXPECT_TRUE(user()->isBlockWord());

        EXPECT_EQ(local()->getUserBindedEmail(), "aldric@mail.example.org");
        EXPECT_EQ(local()->getUserBindedFacebook(), "fb-10203040");
    });

    // The checks above run inside this call.
    fill(answer);

    // Without this line a notice that was never posted would leave all the checks in the lambda
    // unrun and the test would pass that much more easily.
    EXPECT_TRUE(checked);
    EXPECT_EQ(observer.posts, 1);
    // Items are not part of the join: the answer's "items" stays unread.
    EXPECT_TRUE(user()->getItems().empty());
}

// The counterpart of the sample: the four required parts are enough for a login, and an optional
// part that is missing means "unchanged", not "empty".
TEST_F(JoinZoneHandlerTest, AMinimalAnswerFillsTheRootAndLeavesTheRestAlone) {
    // Seeded before the fill, so that emptying a store for a missing key would show.
    seedOptionalState();
    LoginOkObserver observer;

    fill(minimalAnswer());

    EXPECT_EQ(user()->getId(), kOwnId);
    ASSERT_NE(user()->getGeneral(), nullptr);
    EXPECT_EQ(user()->getGeneral()->getLevel(), 4);
    EXPECT_EQ(user()->getVillage()->getX(), 256);
    EXPECT_EQ(user()->getVillage()->getY(), 500);
    // The march list is present but empty, while the training and trap lists are missing; both
    // ways no queue may appear.
    EXPECT_TRUE(user()->getMarchQueues().empty());
    EXPECT_TRUE(user()->getTrainingQueues().empty());
    EXPECT_TRUE(user()->getTrapQueues().empty());
    expectOptionalStateKept();
    EXPECT_TRUE(AccountManager::getInstance()->isAccountLoaded());
    EXPECT_EQ(observer.posts, 1);
}

TEST_F(JoinZoneHandlerTest, TheLoginNamesTheOwnLordBeforeAnyProfileAnswer) {
    // Drops any lord record from before, so the one found below was made by the login.
    user()->resetAllData();
    engine::ValueMap answer = minimalAnswer();
    // asValueMap() gives access to the map inside the answer, so these lines change the answer
    // itself.
    answer["user"].asValueMap()["nickname"] = "Aldric";
    answer["user"].asValueMap()["world_server_id"] = 7;
    answer["user"].asValueMap()["vip"] = 3;

    fill(answer);

    // Without an argument the player's own record is returned, and the next checks show it is the
    // same object as the one found by id.
    const std::shared_ptr<LordInfo> own = user()->getLordInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, user()->getLordInfo(kOwnId));
    EXPECT_EQ(own->getTargetId(), kOwnId);
    EXPECT_EQ(user()->getUserName(), "Aldric");
    EXPECT_EQ(own->getServerId(), 1);
    EXPECT_EQ(own->getWorldServerId(), 7);
    EXPECT_EQ(own->getVIP(), 3);

    // A reload without the name keeps it; the profile answer refills the same record.
    fill(minimalAnswer());
    EXPECT_EQ(user()->getUserName(), "Aldric");
    user()->addLordInfo({{"target_id", kOwnId}, {"nickname", "Aldric II"}, {"power", 900}});
    // The same object is refilled and not replaced, so code that kept the pointer sees the new
    // name and power.
    EXPECT_EQ(user()->getLordInfo(), own);
    EXPECT_EQ(user()->getUserName(), "Aldric II");
    EXPECT_EQ(own->getPower(), 900);
}

// Sends a login and then a reload through the message path. What the reload carries is updated,
// and what it does not carry, such as the item, stays.
TEST_F(JoinZoneHandlerTest, AReloadFillsTheSameWayWithoutEmptyingFirst) {
    // One handler under both codes, so login and reload take the same way through the fill.
    ExtensionHandler::getInstance()->addHandler("ejzh", JoinZoneHandler::getInstance());
    ExtensionHandler::getInstance()->addHandler("ereload", JoinZoneHandler::getInstance());
    LoginOkObserver observer;
    engine::Director& director = engine::Director::getInstance();

    ExtensionHandler::getInstance()->handle({{"cmd", "ejzh"}, {"params", sampleAnswer()}});
    EXPECT_EQ(observer.posts, 0);  // the fill waits for the GL thread
    // One step runs the waiting fill, and with it the notice.
    director.step(0.016f);
    ASSERT_EQ(observer.posts, 1);
    EXPECT_DOUBLE_EQ(user()->getVillage()->getServerWood(), 12500);

    // Something the reload does not carry stays.
    user()->addItem({{"id", 1}, {"uid", kOwnId}, {"item_id", 200001}, {"item_nums", 2}});
    // Lowered again, so that the reload has to raise it by itself.
    AccountManager::getInstance()->setAccountLoaded(false);

    engine::ValueMap reload = sampleAnswer();
    // The values differ from the first answer, 13000 against 12500 wood and 250 against 240
    // soldiers, so a reload that was ignored cannot pass.
    reload["village"].asValueMap()["wood"] = 13000;
    reload["barracks"] = engine::ValueVector{engine::ValueMap{{"soldier_id", 1001}, {"soldier_nums", 250}}};
    ExtensionHandler::getInstance()->handle({{"cmd", "ereload"}, {"params", reload}});
    director.step(0.016f);

    EXPECT_EQ(observer.posts, 2);
    EXPECT_TRUE(AccountManager::getInstance()->isAccountLoaded());
    EXPECT_DOUBLE_EQ(user()->getVillage()->getServerWood(), 13000);
    ASSERT_NE(user()->getBarrackData(1001), nullptr);
    EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 250);
    EXPECT_EQ(user()->getBarrackData(2001), nullptr);  // a list replaces the troops
    EXPECT_NE(user()->getItem(200001), nullptr);
    EXPECT_NE(user()->getMarchQueue(401), nullptr);
}

// The login's answer comes after a reset of the player state: its stamp is
// taken at once, a day off the device's time of day as it may be. Any later
// answer of the whole state stamped far from it is held as any other: a
// reload's, a refused one's, a login's after a reconnect (which resets
// nothing). The city is set at the steady reading of each arrival.
TEST_F(JoinZoneHandlerTest, TheLoginsStampADayOffTheDevicesTimeOfDayIsTakenAtOnce) {
    // Both constants are in milliseconds; a day is 86400000.
    constexpr int64_t kDevice = 1700000000000;
    constexpr int64_t kDay = 24 * 3600 * 1000LL;
    // Fixes the device time, so the differences below can be compared exactly.
    engine::Clock::useManualClock(kDevice);
    ExtensionHandler::getInstance()->addHandler("ejzh", JoinZoneHandler::getInstance());
    ExtensionHandler::getInstance()->addHandler("ereload", JoinZoneHandler::getInstance());
    engine::Director& director = engine::Director::getInstance();
    // The rows build on each other, as nothing is reset between them. The first stamp sets the
    // estimate a day behind the device, and the others must leave it there. Row two is stamped two
    // days ahead of that estimate, row three four days and row four two days again.
    const struct {
        const char* code;
        int status;  // 0: none
        int64_t stamp;
        int64_t estimate;
    } answers[] = {{"ejzh", 0, kDevice - kDay, kDevice - kDay},
                   {"ereload", 200, kDevice + kDay, kDevice - kDay},
                   {"ereload", 500, kDevice + 3 * kDay, kDevice - kDay},
                   {"ejzh", 0, kDevice + kDay, kDevice - kDay}};
    // Done once, before the loop. This is what lets the first row's stamp be taken at once; the
    // second "ejzh" comes without a reset and is held back.
    user()->resetAllData();
    for (const auto& a : answers) {
        SCOPED_TRACE(std::string(a.code) + " " + std::to_string(a.status));
        engine::ValueMap answer = minimalAnswer();
        answer["timestamp"] = std::to_string(a.stamp);
        // A status of 0 in the table leaves the key out of the answer altogether.
        if (a.status != 0) answer["response_status"] = a.status;
        ExtensionHandler::getInstance()->handle({{"cmd", a.code}, {"params", answer}});
        // A step of no length is still enough to run the waiting fill.
        director.step(0.0f);
        // The difference is estimate minus device time, so it is -86400000 in each row, and
        // correctedNow() is the device time with that difference added.
        EXPECT_EQ(user()->getTimeDiff(), a.estimate - kDevice);
        EXPECT_EQ(GameUser::correctedNow(), a.estimate);
        EXPECT_EQ(user()->getVillage()->getUserWoodTime(), engine::Clock::steadyMillis());
    }
    // Gives the real clock back to the tests that follow. The checks in the loop do not end the
    // test when they fail, so this line is still reached.
    engine::Clock::useSystemClock();
}

TEST_F(JoinZoneHandlerTest, NegativeCountsAndAmountsFromTheServerReadAsZero) {
    // Negative amounts come as a whole number, a fraction, a text and an exponent, so each way of
    // reading a number is covered. The food of 7 shows that a positive amount still gets through.
    const engine::Value answer = RapidJSONUtil::getValueFromJsonString(R"({
        "user": {"id": "1000017", "sid": 1},
        "general": {"target_id": "1000017", "level": 4},
        "village": {"id": 88001, "x": 256, "y": 500, "wood": -5, "iron": -0.5, "food": 7,
                    "gold": "-3", "stone": -1e9, "diamond": -2},
        "queue": {
            "training_queue": [{"id": 511, "uid": "1000017", "soldier_id": 1001, "soldier_nums": -10,
                                "process": 0, "status": 1, "starttime": "0", "endtime": "0"}],
            "trap_queue": [{"id": 911, "uid": "1000017", "trap_id": 5001, "trap_nums": -2,
                            "process": 0, "status": 1, "starttime": "0", "endtime": "0"}],
            "hospital_queue": [{"queue_id": 811, "uid": "1000017", "process": 0, "status": 1,
                                "starttime": "0", "endtime": "0", "content": {"1001": -7, "1002": 3}}]
        },
        "barracks": [{"soldier_id": 1001, "soldier_nums": -250, "military_nums": -3},
                     {"soldier_id": 1002, "soldier_nums": 4294967296}],
        "traps": [{"trap_id": 5101, "trap_nums": -4}]
    })");
    // Text that does not parse would not give a map, and the fill below needs one.
    ASSERT_TRUE(answer.getType() == engine::Value::Type::MAP);

    fill(answer.asValueMap());

    const std::shared_ptr<Village> village = user()->getVillage();
    EXPECT_EQ(village->getServerWood(), 0);
    EXPECT_EQ(village->getUserWood(), 0);
    EXPECT_EQ(village->getServerIron(), 0);
    EXPECT_EQ(village->getServerFood(), 7);
    EXPECT_EQ(village->getServerGold(), 0);
    EXPECT_EQ(village->getServerStone(), 0);
    EXPECT_EQ(village->getDiamond(), 0);

    ASSERT_NE(user()->getBarrackData(1001), nullptr);
    EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 0);
    EXPECT_EQ(user()->getBarrackData(1001)->getMilitaryNums(), 0);
    // Far above any count: the largest count, not a wrapped one.
    ASSERT_NE(user()->getBarrackData(1002), nullptr);
    // The answer holds 4294967296, which is 2 to the power of 32. Cut down to 32 bits it would
    // read as 0; limited to the range it reads as 2147483647.
    EXPECT_EQ(user()->getBarrackData(1002)->getSoldierNums(), 2147483647);
    ASSERT_NE(user()->getTrapData(5101), nullptr);
    EXPECT_EQ(user()->getTrapData(5101)->getTrapNums(), 0);
    ASSERT_NE(user()->getTrainingQueue(511), nullptr);
    EXPECT_EQ(user()->getTrainingQueue(511)->getSoldierNums(), 0);
    ASSERT_NE(user()->getTrapQueue(911), nullptr);
    EXPECT_EQ(user()->getTrapQueue(911)->getTrapNums(), 0);
    ASSERT_NE(user()->getHospitalQueue(), nullptr);
    // The negative entry counts as 0 before the sum, so 0 + 3 gives 3. Adding the raw numbers
    // would give -4.
    EXPECT_EQ(user()->getHospitalQueue()->getHealingTotal(), 3);
}

// The complete sample is passed along with each error, so the stores stay empty because of the
// error path and not for lack of data.
TEST_F(JoinZoneHandlerTest, AFailedJoinFillsNothing) {
    LoginOkObserver observer;
    LoginOkObserver refusals({}, kLoginRefused);
    JoinZoneHandler::getInstance()->onError(500, sampleAnswer());
    JoinZoneHandler::getInstance()->onError(0, sampleAnswer());
    EXPECT_EQ(user()->getId(), "");
    EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());
    EXPECT_EQ(observer.posts, 0);
    // One refusal for 500 and one for 0.
    EXPECT_EQ(refusals.posts, 2);
    // A user-data error is answered by a reload, whose answer decides.
    JoinZoneHandler::getInstance()->onError(300, sampleAnswer());
    // The count stays at 2, because 300 does not end the login. Posting a refusal here would
    // announce a failure while the reload is still on its way.
    EXPECT_EQ(refusals.posts, 2);
}

// Each case starts from "old@mail" and "fb-old", so an expected old value means that the entry
// stored nothing. The type may be a number or a text: "2" counts as 2.
TEST_F(JoinZoneHandlerTest, BoundAccountsAreStoredByTypeAndFlushed) {
    struct Case {
        const char* name;
        engine::Value platforms;
        std::string email;
        std::string facebook;
    };
    const engine::ValueMap email{{"type", 2}, {"platform_id", "a@mail.example.org"}};
    const engine::ValueMap facebook{{"type", 4}, {"platform_id", "fb-77"}};
    const engine::ValueMap guest{{"type", 1}, {"platform_id", "device-1"}};
    const std::vector<Case> cases = {
        {"both types", engine::ValueVector{email, facebook}, "a@mail.example.org", "fb-77"},
        {"a guest entry is skipped", engine::ValueVector{guest}, "old@mail", "fb-old"},
        {"entries that are not maps are skipped", engine::ValueVector{engine::Value(2), engine::Value("x"), facebook},
         "old@mail", "fb-77"},
        {"a type given as text", engine::ValueVector{engine::ValueMap{{"type", "2"}, {"platform_id", "t@mail"}}},
         "t@mail", "fb-old"},
        // Half an entry names no account.
        {"entries without both fields are skipped",
         engine::ValueVector{engine::ValueMap{{"type", 2}}, engine::ValueMap{{"platform_id", "lost"}}}, "old@mail",
         "fb-old"},
        {"a map is not a list", engine::Value(email), "old@mail", "fb-old"},
        {"a number is not a list", engine::Value(4), "old@mail", "fb-old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored anew for each case, since the case before may have replaced one or both.
        local()->setUserBindedEmail("old@mail");
        local()->setUserBindedFacebook("fb-old");
        engine::ValueMap answer = minimalAnswer();
        answer["user_platform"] = c.platforms;

        fill(answer);
        // Drops what the store holds in memory, so the checks below read what was written out. An
        // account that was set but not flushed would show up here as missing.
        engine::UserStore::getInstance().resetForTests();  // what the next run reads

        EXPECT_EQ(local()->getUserBindedEmail(), c.email);
        EXPECT_EQ(local()->getUserBindedFacebook(), c.facebook);
    }
}

// Any plain number other than 0 turns the switch on, also as text: "3" reads as on.
TEST_F(JoinZoneHandlerTest, TheBlockWordSwitchTakesOnlyAPlainValue) {
    struct Case {
        const char* name;
        engine::Value blockWord;
        // For the two ignored values before and after are equal, once on and once off. A handler
        // that took containers for off would fail the map row, and one that took them for on would
        // fail the list row.
        bool before;
        bool after;
    };
    const std::vector<Case> cases = {
        {"0 turns it off", engine::Value(0), true, false},
        {"1 turns it on", engine::Value(1), false, true},
        {"a number as text", engine::Value("3"), false, true},
        {"a map is ignored", engine::Value(engine::ValueMap{{"a", 1}}), true, true},
        {"a list is ignored", engine::Value(engine::ValueVector{engine::Value(1)}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user()->setBlockWord(c.before);
        engine::ValueMap answer = minimalAnswer();
        answer["user"].asValueMap()["game_switch"] = engine::ValueMap{{"block_word", c.blockWord}};
        fill(answer);
        EXPECT_EQ(user()->isBlockWord(), c.after);
    }
}

// The switches are present but hold no "translate" key, which must not be read as an empty set of
// translations.
TEST_F(JoinZoneHandlerTest, SwitchesWithoutTranslationsKeepTheTranslations) {
    user()->setTranslateLanguageStatus("fr", 1);
    engine::ValueMap answer = minimalAnswer();
    answer["user"].asValueMap()["game_switch"] = engine::ValueMap{{"push", engine::ValueVector{engine::Value(1)}}};
    fill(answer);
    EXPECT_EQ(user()->getTranslateLanguageStatus("fr"), 1);
}

TEST_F(JoinZoneHandlerTest, OnlyTheResearchTreeIsRead) {
    engine::ValueMap answer = minimalAnswer();
    // The "5000" lies beside the tree and not in it, so it must not become a tech, while "5200"
    // inside the tree does, with level 1.
    answer["research"] = engine::ValueMap{{"tree", engine::ValueMap{{"5200", 1}}}, {"5000", 3}};
    fill(answer);
    ASSERT_NE(user()->getTechData(5200), nullptr);
    EXPECT_EQ(user()->getTechData(5200)->getLevel(), 1);
    EXPECT_EQ(user()->getTechData(5000), nullptr);
}

// Goes through 4 parts, each missing, given as a text and given as an empty list, 12 answers in
// all. All other parts are good, so any that was stored before the bad one was found would show.
TEST_F(JoinZoneHandlerTest, AnAnswerWithoutARequiredPartIsRefusedWhole) {
    for (const char* key : {"user", "general", "village", "queue"}) {
        for (const engine::Value& wrong : {engine::Value(), engine::Value("text"), engine::Value(engine::ValueVector{})}) {
            SCOPED_TRACE(std::string(key) + " as " + wrong.getDescription());
            // Keeps one round's state out of the next. user(), local() and effects() fetch their
            // object on each call, so no pointer from before the reset is used afterwards.
            engine::Engine::reset();
            ASSERT_NE(AccountManager::getInstance(), nullptr);
            AccountManager::getInstance()->setAccountLoaded(false);
            // The sample brings its own troops, traps, effects and e-mail, so these seeds would be
            // changed or replaced if the fill had started.
            seedOptionalState();
            LogCapture log;
            LoginOkObserver observer;
            LoginOkObserver refusals({}, kLoginRefused);
            engine::ValueMap answer = sampleAnswer();
            // Null stands for a part that is left out; the other two values replace the part with
            // one of the wrong kind.
            if (wrong.isNull()) {
                answer.erase(key);
            } else {
                answer[key] = wrong;
            }

            fill(answer);

            // The log names the part, which is the one hint at what was wrong, as the notice is
            // the same for all four.
            EXPECT_TRUE(log.contains(std::string("JoinZoneHandler answer without the map \"") + key + "\""));
            // With "queue" as the bad part, the valid user part would already be stored if parts
            // were checked one at a time. An id that is still unset shows that all four are
            // checked before the first is written.
            EXPECT_EQ(user()->getId(), "");
            EXPECT_EQ(user()->getGeneral(kOwnId), nullptr);
            EXPECT_EQ(user()->getVillage()->getX(), 0);
            EXPECT_TRUE(user()->getMarchQueues().empty());
            expectOptionalStateKept();
            EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());
            EXPECT_EQ(observer.posts, 0);
            EXPECT_EQ(refusals.posts, 1);
        }
    }
}

TEST_F(JoinZoneHandlerTest, TheMembershipIsFilledBeforeTheLoginIsAnnounced) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    std::string seen;
    // Copies the id at the moment of the notice. Reading it after the fill could not tell whether
    // the membership came before or after the post.
    LoginOkObserver observer([&] { seen = alliance->getMemberInfo()->getAllianceId(); });
    engine::ValueMap answer = minimalAnswer();
    answer["alliance_member_info"] =
        engine::ValueMap{{"id", kOwnId}, {"alliance_id", "a1"}, {"privilege", 3}, {"contribution", 40}};
    fill(answer);
    EXPECT_EQ(seen, "a1");
    EXPECT_TRUE(alliance->hasAlliance());
    EXPECT_EQ(alliance->getMemberInfo()->getAlliancePrivilege(), 3);
    EXPECT_EQ(alliance->getMemberInfo()->getContribution(), 40);

    // A membership of the wrong kind is skipped: the one read stays.
    answer["alliance_member_info"] = engine::ValueVector{};
    fill(answer);
    EXPECT_EQ(alliance->getMemberInfo()->getAllianceId(), "a1");
    // The second answer is still a login: a bad membership is dropped without refusing the rest.
    EXPECT_EQ(observer.posts, 2);
}

// Near misses for the optional parts: a single map where a list belongs, a text or number where a
// list or map belongs. None of them may change a store or stop the login.
TEST_F(JoinZoneHandlerTest, OptionalPartsOfTheWrongKindAreSkipped) {
    seedOptionalState();
    user()->setTranslateLanguageStatus("fr", 1);
    user()->setBlockWord(true);
    LoginOkObserver observer;

    engine::ValueMap answer = minimalAnswer();
    // Refers into the answer itself. It is not used after the answer is assigned anew below, where
    // the queues are looked up again.
    engine::ValueMap& queues = answer["queue"].asValueMap();
    queues["march_queue"] = engine::ValueMap{{"id", 1}};
    queues["training_queue"] = "501";
    queues["hospital_queue"] = engine::ValueMap{{"queue_id", 801}};
    queues["trap_queue"] = 3;
    queues["building_queue"] = engine::ValueVector{engine::Value(1)};
    answer["buildings"] = engine::ValueMap{{"id", 1}};
    answer["barracks"] = "lots";
    answer["traps"] = engine::ValueMap{{"trap_id", 1}};
    answer["research"] = engine::ValueVector{engine::Value(1)};
    answer["buff"] = 7;
    answer["effect"] = engine::ValueMap{{"effect_id", 1000}};
    answer["alliance_member_info"] = engine::ValueVector{};
    // The translations are given as a text here, and the block word is left out, so "fr" and the
    // block word both keep their seeded values.
    answer["user"].asValueMap()["game_switch"] = engine::ValueMap{{"translate", "en"}};

    fill(answer);

    expectOptionalStateKept();
    EXPECT_TRUE(user()->getMarchQueues().empty());
    EXPECT_TRUE(user()->getTrainingQueues().empty());
    EXPECT_EQ(user()->getTranslateLanguageStatus("fr"), 1);
    EXPECT_TRUE(user()->isBlockWord());
    EXPECT_EQ(observer.posts, 1);

    // Lists whose entries are not maps, and a tree that is not a map.
    answer = minimalAnswer();
    // Now the lists are real lists, but their entries are unusable, so each entry is skipped by
    // itself.
    answer["queue"].asValueMap()["march_queue"] = engine::ValueVector{engine::Value(1), engine::Value("x")};
    answer["queue"].asValueMap()["hospital_queue"] = engine::ValueVector{engine::Value()};
    answer["barracks"] = engine::ValueVector{engine::Value("x"), engine::Value(engine::ValueVector{})};
    answer["research"] = engine::ValueMap{{"tree", 5}};
    fill(answer);
    EXPECT_TRUE(user()->getMarchQueues().empty());
    // Unlike the text "lots" above, this "barracks" is a list and so replaces the troops. None of
    // its entries is a map, which leaves no troops at all, and the seeded 3001 is gone too.
    EXPECT_TRUE(user()->getBarrackDatas().empty());
    EXPECT_EQ(observer.posts, 2);
}

}  // namespace
