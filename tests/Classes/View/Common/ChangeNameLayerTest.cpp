// The rename screen of the lord, the hero and a captive, typed into through
// the host's keyboard: the name rules and the counter, the lord's server
// check (one at a time, counting only for the name it checked, ended by a
// refusal or its time-out), and the rename by item or by gems.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../Building/BuildingStage.h"
#include "2d/ScenePicture.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Data/Hero/General.h"
#include "Data/LocalDataManager.h"
#include "View/Main/PopupLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "platform/FileUtils.h"

namespace {

// The fixture puts an always-asking gem confirmation and three priced items in place before each
// test, and takes the shared state back afterwards. LocalDataManager and GameUser are singletons,
// so whatever a test leaves in them would still be there for the next one.
class ChangeNameLayerTest : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        // The setting is read before it is overwritten, so that TearDown can put back the value
        // the test run started with.
        local_alert = LocalDataManager::getInstance()->getDiamondCostAlert();
        // Every gem price is confirmed.
        LocalDataManager::getInstance()->setDiamondCostAlert(2);
        for (int id : {1000040, 1000042, 1000045}) ItemConfig::addItemConfig({{"id", id}, {"type", 5}, {"price", 100}});
    }
    void TearDown() override {
        LocalDataManager::getInstance()->setDiamondCostAlert(local_alert);
        // Tests that need a hero set one on the singleton. Clearing it here matters for the test
        // that expects a hero's rename to be refused while there is no hero.
        GameUser::getInstance()->setGeneral(nullptr);
        building_test::Stage::TearDown();
    }
    // The mode, and for a captive its id, are set before the screen is shown. The other modes
    // ignore targetId. A missing layer is reported with EXPECT and a null return, because gtest's
    // ASSERT macros only work in functions that return void.
    ChangeNameLayer* open(ChangeNameLayer::Mode mode, int targetId = 0) {
        ChangeNameLayer* rename = scene->getChangeNameLayer();
        EXPECT_NE(rename, nullptr);
        if (rename == nullptr) return nullptr;
        rename->setMode(mode);
        if (mode == ChangeNameLayer::CAPTIVE) rename->setTargetId(targetId);
        scene->showChangeNameLayer();
        step();
        return rename;
    }
    // Looks the screen up by its tag on each call instead of keeping a pointer, so a null result
    // tells a test that the screen has closed. The helpers below use the result unchecked and need
    // an open screen.
    ChangeNameLayer* screen() const { return dynamic_cast<ChangeNameLayer*>(scene->getChildByTag(1530)); }
    // Replaces the box's text through the keyboard.
    void type(const std::string& text) {
        engine::EditBox* box = screen()->getEditBox();
        ASSERT_NE(box, nullptr);
        // The old text is removed one backspace at a time, so the screen can see each shorter text
        // on the way. For a lord, one of those may already start a server check.
        box->openKeyboard();
        while (!box->getText().empty()) view->pressBackspace();
        view->typeText(text);
        step();
    }
    // A name counts as valid only when the good mark and the button show and the bad mark does
    // not. While a server check is out neither mark shows, so valid() and invalid() are both false
    // and one is not the opposite of the other.
    bool valid() const {
        engine::Widget* form = screen()->getFormWidget();
        return WidgetQueries::shown(form, "Image_9") && !WidgetQueries::shown(form, "Image_10") &&
               WidgetQueries::shown(form, "Button_7");
    }
    bool invalid() const {
        engine::Widget* form = screen()->getFormWidget();
        return !WidgetQueries::shown(form, "Image_9") && WidgetQueries::shown(form, "Image_10") &&
               !WidgetQueries::shown(form, "Button_7");
    }
    void confirm() { tapOn(screen()->getFormWidget(), "Button_7"); }
    // The popup layer's gem confirmation, or null.
    engine::Widget* gemConfirm() const {
        // The window can exist and be hidden, so existence alone does not mean that a confirmation
        // is being asked.
        engine::Widget* window = popup->getConfirmWindow();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    void gemConfirmYes() {
        ASSERT_NE(gemConfirm(), nullptr);
        tapOn(ui_get_child_widget(gemConfirm(), PopupLayer::kCostPanel), PopupLayer::kConfirmButton);
        step(2);
    }
    int local_alert = 0;
    static void bag(int itemId, int count) {
        GameUser::getInstance()->addItems(engine::ValueVector{engine::Value(
            engine::ValueMap{{"id", 1}, {"uid", "u"}, {"item_id", itemId}, {"item_nums", count}})});
    }
};

// Spaces at the ends do not count towards the length: "  ab  " is six characters long but fails
// with two letters, while "  abc  " passes. A space inside, as in "Ab 12", is allowed. The entry
// with byte escapes is five bytes long, so it is its non-ASCII characters that fail, not its
// length.
TEST_F(ChangeNameLayerTest, TheNameRulesDecideTheMarkOfACaptivesName) {
    struct Case {
        const char* typed;
        bool valid;
    } cases[] = {// The box takes 12 characters: the 13th is not typed.
                 {"abc", true},       {"ab", false},          {"Ab 12", true},  {"ab!", false},
                 {"  ab  ", false},   {"  abc  ", true},      {"abcdefghijkl", true},
                 {"abcdefghijklm", true}, {"\xc3\xa9t\xc3\xa9", false}, {"", false}};
    open(ChangeNameLayer::CAPTIVE, 7);
    EXPECT_TRUE(invalid()) << "an empty box";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(valid(), c.valid);
        EXPECT_EQ(invalid(), !c.valid);
    }
    EXPECT_TRUE(sentOf("cn").empty()) << "only a lord's name is checked with the server";
}

TEST_F(ChangeNameLayerTest, TheCounterShowsWhatIsLeftFromThreeLettersOn) {
    open(ChangeNameLayer::CAPTIVE, 7);
    engine::Widget* form = screen()->getFormWidget();
    type("ab");
    EXPECT_EQ(WidgetQueries::textOf(form, "Label_font2"), "3 to 12 letters or digits");
    type("abc");
    // The box takes 12 characters and three are used, so 12 - 3 = 9 are left. With only two typed,
    // the label shows the rule instead of a count.
    EXPECT_EQ(WidgetQueries::textOf(form, "Label_font2"), "Characters left: 9");
    EXPECT_EQ(WidgetQueries::textOf(screen()->getHeaderWidget(), "Label_2"), "Enter a new name");
}

TEST_F(ChangeNameLayerTest, ALordsNameIsCheckedOnceAtATimeAndTheAnswerCountsOnlyForTheNameItChecked) {
    open(ChangeNameLayer::LORD);
    type("Lord1");
    ASSERT_EQ(sentOf("cn").size(), 1u);
    EXPECT_EQ(sentOf("cn")[0].getParams().at("nickname").asString(), "Lord1");
    EXPECT_TRUE(screen()->isWaiting());
    // With the check out the name is neither good nor bad yet, so both marks are hidden.
    EXPECT_FALSE(WidgetQueries::shown(screen()->getFormWidget(), "Image_9"));
    EXPECT_FALSE(WidgetQueries::shown(screen()->getFormWidget(), "Image_10"));

    type("Lord12");
    EXPECT_EQ(sentOf("cn").size(), 1u) << "no second check while one is out";
    // This approval belongs to "Lord1" while the box already holds "Lord12". It must not mark the
    // new name as valid; it only frees the screen to send the next check.
    answer("ecn", {{"response_status", 200}, {"flag", true}});
    ASSERT_EQ(sentOf("cn").size(), 2u) << "the answer was for another name: the box's name is checked";
    EXPECT_EQ(sentOf("cn")[1].getParams().at("nickname").asString(), "Lord12");
    EXPECT_FALSE(valid());
    answer("ecn", {{"response_status", 200}, {"flag", false}});
    EXPECT_TRUE(invalid());
    // Retyping checks the texts on the way; each answer for an older text
    // sends the box's text again, until the answer is for what it holds.
    type("Lord123");
    // The limit of four answers makes a screen that keeps asking fail the checks below instead of
    // looping forever.
    for (int i = 0; i < 4 && screen()->isWaiting(); ++i) answer("ecn", {{"response_status", 200}, {"flag", true}});
    EXPECT_EQ(sentOf("cn").back().getParams().at("nickname").asString(), "Lord123");
    EXPECT_TRUE(valid());
    EXPECT_FALSE(screen()->isWaiting());
}

TEST_F(ChangeNameLayerTest, ACheckEndsOnItsRefusalOrAfterItsTimeOut) {
    open(ChangeNameLayer::LORD);
    type("Lord1");
    // A refused request must end the wait as well, or no later name could be checked.
    answer("ecn", {{"response_status", 400}, {"response_c", 1}});
    EXPECT_FALSE(screen()->isWaiting());
    EXPECT_TRUE(invalid());

    type("Lord2");
    ASSERT_EQ(sentOf("cn").size(), 2u);
    // The time-out is in milliseconds and advance() is given seconds, so the extra second moves
    // the clock past the limit.
    advance(RequestWait::kTimeoutMs / 1000 + 1);
    EXPECT_FALSE(screen()->isWaiting());
    EXPECT_TRUE(invalid());
    type("Lord3");
    EXPECT_EQ(sentOf("cn").size(), 3u) << "a new text is checked again";
}

TEST_F(ChangeNameLayerTest, WithARenameItemTheLordIsRenamedAtOnceAndTheScreenClosesOnTheAnswer) {
    bag(1000042, 1);
    int calls = 0;
    // The screen hands its sending to this hook as a function. The hook runs it at once here, so
    // the request below goes out through it.
    open(ChangeNameLayer::LORD)->onChangeName = [&calls](const std::function<void()>& send) {
        ++calls;
        send();
    };
    type(" Lord1");
    answer("ecn", {{"response_status", 200}, {"flag", true}});
    ASSERT_TRUE(valid());
    confirm();
    ASSERT_EQ(sentOf("mun").size(), 1u);
    EXPECT_EQ(sentOf("mun")[0].getParams().at("nickname").asString(), " Lord1") << "sent as typed";
    EXPECT_TRUE(sentOf("mun")[0].getParams().at("use_item").asBool());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gemConfirm(), nullptr);
    // The first rename has not been answered, so this second tap must send nothing.
    confirm();
    EXPECT_EQ(sentOf("mun").size(), 1u) << "no second rename while one is out";
    answer("emun", {{"response_status", 200}, {"nickname", "Lord1"}});
    step(2);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(ChangeNameLayerTest, WithoutTheItemTheRenameIsPaidInGemsAfterTheConfirmation) {
    struct Case {
        ChangeNameLayer::Mode mode;
        const char* command;
        const char* nameKey;
    } cases[] = {{ChangeNameLayer::HERO, "mhn", "hero_name"}, {ChangeNameLayer::CAPTIVE, "mchn", "hero_name"}};
    // A hero's rename needs a hero whose name differs from the typed one: "Old" against "Fresh".
    auto hero = std::make_shared<General>();
    hero->setName("Old");
    GameUser::getInstance()->setGeneral(hero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        open(c.mode, 7);
        type("Fresh");
        ASSERT_TRUE(valid());
        confirm();
        // The first tap only opens the gem confirmation; the request waits for its yes.
        EXPECT_TRUE(sentOf(c.command).empty());
        gemConfirmYes();
        const auto sent = sentOf(c.command);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].getParams().at(c.nameKey).asString(), "Fresh");
        EXPECT_FALSE(sent[0].getParams().at("use_item").asBool());
        if (c.mode == ChangeNameLayer::CAPTIVE) {
            EXPECT_EQ(sent[0].getParams().at("capture_id").asInt(), 7);
        }
        // Refused: the button works again.
        answer(std::string("e") + c.command, {{"response_status", 400}, {"response_c", 1}});
        EXPECT_FALSE(screen()->isWaiting());
        // Closed and stepped so that the next case opens the screen afresh in its own mode.
        scene->closeChangeNameLayer();
        step(2);
    }
}

TEST_F(ChangeNameLayerTest, AHerosRenameNeedsAHeroAndANewName) {
    open(ChangeNameLayer::HERO);
    type("Fresh");
    EXPECT_TRUE(invalid()) << "no hero";
    auto hero = std::make_shared<General>();
    hero->setName("Old");
    GameUser::getInstance()->setGeneral(hero);
    type("Old");
    EXPECT_TRUE(invalid()) << "the hero's own name";
    type("Fresh");
    EXPECT_TRUE(valid());
}

TEST_F(ChangeNameLayerTest, WithoutTheGemsNothingIsAskedAndNothingSent) {
    // Ten gems are fewer than the price of 100 that SetUp gives each rename item.
    setGems(10);
    open(ChangeNameLayer::CAPTIVE, 7);
    type("Fresh");
    confirm();
    ASSERT_NE(gemConfirm(), nullptr) << "the shared out-of-gems window";
    EXPECT_TRUE(sentOf("mchn").empty());
    EXPECT_FALSE(screen()->isWaiting());
}

TEST_F(ChangeNameLayerTest, TheRenameScreenIsDumpedAndDrawn) {
    open(ChangeNameLayer::CAPTIVE, 7);
    type("Fresh");
    step(2);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("ChangeNameLayer"), std::string::npos);
    // "Fresh" has five letters, so 12 - 5 = 7 are left.
    EXPECT_NE(dump.find("Characters left: 7"), std::string::npos) << dump;
    std::filesystem::create_directories("pictures");
    // The temporary stream is closed at the end of this statement, so the dump is on disk even if
    // drawing the picture fails.
    std::ofstream("pictures/rename_screen.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/rename_screen.png");
    ASSERT_TRUE(picture.written) << picture.error;
}

}  // namespace
