// The dismiss screen opened on a unit, its count chosen by slider and typed
// text, confirmed in the common confirmation window on the popup host and
// answered over the recorded game server: only the answer of its own request
// lowers the owned count; a refusal, an error and the time-out end the wait.

#include "View/Building/Barrack/SoldierDismissLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../../Logic/Battle/TroopFixture.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "ConfirmWindows.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "View/Building/Barrack/ArmInfoScrollLayer.h"
#include "View/Main/PopupLayer.h"
#include "Touches.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/Director.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "TransportStandIn.h"

namespace {

using engine::ValueMap;
using Type = engine::TextField::EventType;

// Puts one dismiss screen and a popup host on a bare stage, with the game server replaced by a
// recorder. Tests open the screen through its own method rather than the static entry, and the
// same screen can be opened again for another unit within one test.
class SoldierDismissLayerTest : public TroopFixture {
protected:
    void SetUp() override {
        TroopFixture::SetUp();
        const std::string fixtures = std::string(KC_TEST_FIXTURES) + "/troops/";
        // The shipped layouts after the screen's own: the confirmation window, the effect list.
        engine::FileUtils::getInstance().setSearchPaths(
            {fixtures, std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        stagefixture::Setup setup;
        setup.clockStart = kNow;
        stagefixture::open(setup, view, scene);
        LanguageConfig::getInstance()->loadPath(fixtures + "dismiss.properties");
        // The waiting sprite is looked up by frame name. Registering a blank 32 by 32 frame under
        // RequestWait::kFrame lets the spinner be made without loading its real sheet.
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), RequestWait::kFrame);
        // The recorder must already look connected with a user present when it is put in place of
        // the real transport.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // The window host the confirmation opens on.
        host = PopupLayer::create();
        ASSERT_NE(host, nullptr);
        // The second argument is the z-order and the third the tag, and the host uses one constant
        // for both. It has to be on the scene before a test taps confirm, as the question opens on
        // it.
        scene->addChild(host, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
        screen = SoldierDismissLayer::create();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen, 9050, 9050);
        manager();
    }
    void TearDown() override {
        // Takes the recorder out of use before the base fixture tears down, while the transport
        // member is still alive.
        transportStandIn_.end();
        TroopFixture::TearDown();
    }

    void open(int unitId, int owned, int type) {
        // The owned count is passed in by the caller, not read from the store. One test below uses
        // this to make the screen and the store disagree.
        screen->showDismissLayerWindow(unitId, owned, type);
        stagefixture::step(0.0f);
    }
    engine::Widget* root() const { return screen->getRootWidget(); }
    engine::Widget* widget(const char* name) const { return ui_get_child_widget(root(), name); }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::Text*>(widget(name));
        return label != nullptr ? label->getString() : "<none>";
    }
    engine::Button* confirmButton() const { return dynamic_cast<engine::Button*>(widget("Button_151")); }
    engine::Slider* slider() const { return dynamic_cast<engine::Slider*>(widget("Slider_34")); }
    engine::TextField* field() const { return dynamic_cast<engine::TextField*>(widget("TextField_78")); }
    // Returns what the screen reports for the tap: true when it was used, false for a greyed
    // confirm.
    bool tapConfirm() { return screen->onClick(touches.on(root(), "Button_151")); }
    // Chooses the count, confirms it and accepts the confirmation.
    void dismiss(int count) {
        // The asserts inside leave only this helper when they fail, not the test that called it,
        // so checks after a failed dismissal may report follow-up errors.
        screen->updateSelectedNum(count);
        ASSERT_TRUE(tapConfirm());
        ASSERT_TRUE(confirm_windows::accept());
        stagefixture::step(0.0f);
    }
    // The questions stacked on the host, "title | message".
    static std::vector<std::string> confirms() { return confirm_windows::texts(); }
    // The screen's effect list, or null.
    ArmInfoScrollLayer* armInfo() const {
        // Looks by type among the direct children only, so a list nested deeper would not be
        // found.
        for (engine::Node* child : screen->getChildren()) {
            if (auto* list = dynamic_cast<ArmInfoScrollLayer*>(child)) return list;
        }
        return nullptr;
    }
    void answer(const std::string& code, const ValueMap& params) {
        // Hands the answer to the same handler that serves real server messages, so the store is
        // updated and its notifications go out as in the game. The frame after it lets the screen
        // finish its reaction.
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        stagefixture::step(0.0f);
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    SoldierDismissLayer* screen = nullptr;
    // Declared before transportStandIn_. Members are destroyed in reverse order, so the recorder
    // outlives the object that was given its address.
    RecordingPlatformClient transport;
    stagefixture::Touches touches{1136};
    PopupLayer* host = nullptr;
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(SoldierDismissLayerTest, ItOpensOnTheUnitsCardAtCountZeroWithTheConfirmGreyed) {
    open(1001, 5000, SoldierDismissLayer::kSoldiers);
    EXPECT_EQ(text("Label_7"), "Archer");
    // Counts are shown with thousands separators, while large stat values are shortened, as in
    // 4.0K.
    EXPECT_EQ(text("Label_41"), "5,000");
    EXPECT_EQ(text("Label_42"), "4");
    EXPECT_EQ(text("Label_43"), "4.0K");
    EXPECT_EQ(text("Label_44"), "12");
    EXPECT_EQ(text("Label_10"), "140707");
    EXPECT_FALSE(widget("Panel_78")->isVisible());
    // Attack 2: two stars; defence 5: all four; health 0: none.
    const std::vector<std::pair<const char*, std::vector<bool>>> stars = {
        {"Panel_85", {true, true, false, false}}, {"Panel_86", {true, true, true, true}},
        {"Panel_87", {false, false, false, false}}, {"Panel_88", {true, false, false, false}}};
    for (const auto& s : stars) {
        engine::Widget* panel = widget(s.first);
        for (int i = 0; i < 4; ++i) {
            // The stars of each panel are named Image_103 to Image_106 from left to right, so
            // index 0 is Image_103 and index 3 is Image_106. The names repeat from panel to panel,
            // hence the lookup inside the panel.
            EXPECT_EQ(ui_get_child_widget(panel, "Image_" + std::to_string(103 + i))->isVisible(), s.second[i])
                << s.first << " " << i;
        }
    }
    EXPECT_EQ(confirmButton()->getTitleText(), "B100013");
    // A dismissal starts at zero and has to be chosen, so opening the screen and tapping confirm
    // cannot lose units. The training chooser starts at its largest count instead.
    EXPECT_EQ(screen->getSelectedCount(), 0);
    EXPECT_EQ(field()->getString(), "0");
    EXPECT_FALSE(confirmButton()->isBright());
    EXPECT_FALSE(tapConfirm());  // a greyed confirm does nothing
    EXPECT_TRUE(confirms().empty());
    // The unit's effect list, empty: no effect applies to 1001.
    ASSERT_NE(armInfo(), nullptr);
    EXPECT_TRUE(armInfo()->isVisible());
    EXPECT_FALSE(armInfo()->getHasEffects());
    // A unit without effects gets no entry in the map at all, rather than an empty one.
    EXPECT_TRUE(screen->getArmEffectMap().find(1001) == screen->getArmEffectMap().end());
    EXPECT_TRUE(screen->isWindowShowing());

    // Opening again replaces unit, count and kind on the same screen. The kind decides the
    // button's title: soldiers have their own, traps and wounded share one.
    open(5001, 40, SoldierDismissLayer::kTraps);
    EXPECT_EQ(confirmButton()->getTitleText(), "B100179");
    open(1001, 5, SoldierDismissLayer::kWounded);
    EXPECT_EQ(confirmButton()->getTitleText(), "B100179");
}

TEST_F(SoldierDismissLayerTest, TheCountFollowsTheSliderAndTheTypedTextWithinTheOwnedCount) {
    open(1001, 10, SoldierDismissLayer::kSoldiers);
    // 33 percent of 10 is 3.3, which becomes 3 units. The slider is then set back to the share of
    // that whole number, 3 of 10 = 30 percent, so handle and count agree.
    slider()->setPercent(33);
    screen->onSliderChanged();
    EXPECT_EQ(screen->getSelectedCount(), 3);
    EXPECT_EQ(slider()->getPercent(), 30);
    EXPECT_TRUE(confirmButton()->isBright());

    open(1001, 5000, SoldierDismissLayer::kSoldiers);
    struct Case {
        const char* typed;
        int count;
        const char* shown;
    };
    // Thousands separators read as such on the editor's path too.
    const std::vector<Case> cases = {{"1,250", 1250, "1,250"}, {"1250", 1250, "1,250"}, {"99999", 5000, "5,000"},
                                     {"-5", 0, "0"},          {"abc", 0, "0"},         {"2,5,0", 250, "250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typing must not rewrite the field, or the cursor would jump under the player's fingers;
        // the text is bounded and formatted only on completion.
        screen->onTextUpdated(c.typed);
        EXPECT_EQ(field()->getString(), c.typed);  // shown as typed while typing
        screen->onTextCompleted(c.typed);
        EXPECT_EQ(screen->getSelectedCount(), c.count);
        EXPECT_EQ(field()->getString(), c.shown);
    }

    // The keyboard's own path: attach, then detach after the 500 ms pause.
    screen->onTextFieldEvent(static_cast<int>(Type::AttachWithIme));
    field()->setString("3,001");
    screen->onTextFieldEvent(static_cast<int>(Type::DetachWithIme));  // too soon: ignored
    EXPECT_EQ(screen->getSelectedCount(), 250);
    // Exactly kImeToggleMs later the detach counts: the pause includes its start but not its end.
    engine::Clock::advance(SoldierDismissLayer::kImeToggleMs);
    screen->onTextFieldEvent(static_cast<int>(Type::DetachWithIme));
    EXPECT_EQ(screen->getSelectedCount(), 3001);

    // Nothing owned: the slider stays frozen at 0.
    open(1001, 0, SoldierDismissLayer::kSoldiers);
    // With nothing owned there is no share to compute, so the slider goes back to 0 whatever it
    // was set to, and the count stays at 0.
    slider()->setPercent(80);
    screen->onSliderChanged();
    EXPECT_EQ(screen->getSelectedCount(), 0);
    EXPECT_EQ(slider()->getPercent(), 0);
    EXPECT_FALSE(slider()->isTouchEnabled());
}

TEST_F(SoldierDismissLayerTest, AConfirmedDismissalWaitsForItsOwnAnswerAndLowersTheCountBySent) {
    open(1001, 50, SoldierDismissLayer::kSoldiers);
    screen->updateSelectedNum(25);
    ASSERT_TRUE(tapConfirm());
    // The power in the question is the count times the unit's power: 25 * 4.0K = 100.0K.
    EXPECT_EQ(confirms(), std::vector<std::string>{"A200000 | 25 of Archer for 100.0K power"});
    EXPECT_TRUE(transport.sent().empty());
    ASSERT_TRUE(confirm_windows::accept());
    EXPECT_TRUE(confirms().empty());
    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getCommand(), "sd");
    EXPECT_EQ(sent[0].getParams(), (ValueMap{{"soldier_id", 1001}, {"soldier_nums", 25}}));
    EXPECT_TRUE(screen->isWaiting());
    engine::Sprite* spinner = screen->getRequestingSprite();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getLocalZOrder(), SoldierDismissLayer::kWaitingZOrder);
    EXPECT_FALSE(confirmButton()->isBright());
    // Two frames at 30 degrees each; the turn depends on the number of frames, not on the time
    // they took.
    stagefixture::step(0.016f, 2);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 60.0f);  // 30 degrees a frame

    // Another kind's update, or one while choosing, is no answer to it.
    screen->updateSelectedNum(40);
    // These updates reach the screen while it waits, but they belong to traps and wounded. Only
    // the update matching the kind being dismissed may end this wait.
    engine::NotificationCenter::getInstance().postNotification("ui_trap_data_updated");
    engine::NotificationCenter::getInstance().postNotification("ui_hospital_data_updated");
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_EQ(screen->getDismissInfo().ownedCount, 50);

    answer("esd", {{"soldier", soldiers(1001, 25, 1)}});
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getRequestingSprite(), nullptr);
    EXPECT_EQ(screen->getDismissInfo().ownedCount, 25);  // by the 25 sent, not the 40 chosen since
    EXPECT_EQ(screen->getSelectedCount(), 0);
    EXPECT_EQ(text("Label_41"), "25");

    // Updates that answer nothing of this screen leave the count.
    engine::NotificationCenter::getInstance().postNotification("ui_soldier_data_updated");
    EXPECT_EQ(screen->getDismissInfo().ownedCount, 25);
}

TEST_F(SoldierDismissLayerTest, TrapsAndWoundedGoOutUnderTheirOwnRequestsAndAnswers) {
    open(5001, 40, SoldierDismissLayer::kTraps);
    dismiss(15);
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "td");
    // A soldier answer arrives while a trap request is out. It updates the store, but the wait
    // goes on until the trap answer comes, and 40 - 15 = 25 is applied only then.
    answer("esd", {{"soldier", soldiers(1001, 25, 1)}});  // not its answer
    EXPECT_TRUE(screen->isWaiting());
    answer("etd", {{"trap", traps(5001, 25, 1)}});
    EXPECT_EQ(screen->getDismissInfo().ownedCount, 25);

    // Empties the record so that index 0 below is the wounded request and not the trap one.
    transport.clear();
    open(1001, 5, SoldierDismissLayer::kWounded);
    dismiss(2);
    ASSERT_EQ(transport.sent().size(), 1u);
    // The wounded request uses parameter names of its own, and its answer brings the healing queue
    // and the hospital; 5 - 2 = 3 stay in it.
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"dismiss_soldier_id", 1001}, {"dismiss_soldier_nums", 2}}));
    answer("edhs", {{"queue", healing(0, -1)}, {"hospital", hospital(100, {{"1001", 3}})}});
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getDismissInfo().ownedCount, 3);
}

TEST_F(SoldierDismissLayerTest, ARefusalAnErrorOrTheTimeOutEndsTheWaitWithTheCountKept) {
    struct Case {
        const char* what;
        std::function<void()> after;  // what follows the confirmation
        // Number of requests expected, and also the switch for the setup: 0 opens the screen with
        // 60 units while the store has 50.
        size_t sent;
    };
    const std::vector<Case> cases = {
        // The store holds 50: the check refuses 60 before anything goes out.
        {"refused at once", [] {}, 0},
        {"error answer", [this] { answer("esd", {{"response_status", 400}, {"error_code", 1}}); }, 1},
        {"reload answer", [this] { answer("esd", {{"response_status", 300}}); }, 1},
        {"no answer", [] {
             engine::Clock::advance(RequestWait::kTimeoutMs);
             stagefixture::step(0.016f);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        transport.clear();
        // The screen trusts the 60 it was given and lets all of them be chosen. The check against
        // the store happens only on confirmation, so this case reaches the refusal.
        open(1001, c.sent == 0 ? 60 : 50, SoldierDismissLayer::kSoldiers);
        dismiss(c.sent == 0 ? 60 : 20);
        EXPECT_EQ(transport.sent().size(), c.sent);
        c.after();
        stagefixture::step(0.016f);
        EXPECT_FALSE(screen->isWaiting());
        EXPECT_EQ(screen->getRequestingSprite(), nullptr);
        EXPECT_EQ(screen->getDismissInfo().ownedCount, c.sent == 0 ? 60 : 50);
        // The chosen count survives the failure. With a count of 0 the button would be grey, so a
        // bright one also shows that the choice is still there.
        EXPECT_TRUE(confirmButton()->isBright());  // ready to confirm again
    }
}

TEST_F(SoldierDismissLayerTest, TheErrorOfAnotherRequestLeavesTheDismissalWaiting) {
    open(1001, 50, SoldierDismissLayer::kSoldiers);
    dismiss(20);
    ASSERT_EQ(transport.sent().size(), 1u);
    const std::string sent = transport.sent()[0].getCommand();
    // Errors of other requests come through the same handler. If the screen took any error as its
    // own, the button would come back while its dismissal was still out, and a second one could be
    // sent.
    for (const char* other : {"est", "etd", "ebu"}) {
        answer(other, {{"response_status", 400}, {"error_code", 1}});
        EXPECT_TRUE(screen->isWaiting()) << other;
    }
    // An answer's code is the command with an "e" in front: "sd" is answered by "esd".
    answer("e" + sent, {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getDismissInfo().ownedCount, 50);
}

TEST_F(SoldierDismissLayerTest, AConfirmationAnsweredAfterTheScreenWentSendsNothing) {
    open(1001, 50, SoldierDismissLayer::kSoldiers);
    screen->updateSelectedNum(250);  // bounded to 50
    EXPECT_EQ(screen->getSelectedCount(), 50);
    ASSERT_TRUE(tapConfirm());
    // The question stays on the popup host after the screen has gone. It can still be accepted,
    // and its callback must cope with the missing screen.
    screen->removeFromParent();
    screen = nullptr;
    stagefixture::step(0.0f);
    ASSERT_TRUE(confirm_windows::accept());
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(SoldierDismissLayerTest, NothingOpensWithoutAUnitOrAMainScene) {
    // Two separate reasons to open nothing: first there is no unit, then the unit is valid but no
    // main scene is running to carry the popup.
    SoldierDismissLayer::showDismissLayer(0, 10, SoldierDismissLayer::kSoldiers);
    SoldierDismissLayer::showDismissLayer(1001, 10, SoldierDismissLayer::kSoldiers);
    EXPECT_EQ(SoldierDismissLayer::getPopupLayer(), nullptr);
    // The static entry did not touch the fixture's own screen either, which was never opened and
    // so still has unit 0.
    EXPECT_EQ(screen->getDismissInfo().unitId, 0);
}

TEST_F(SoldierDismissLayerTest, EveryNameOfTheLayoutIsTheKindTheScreenExpects) {
    open(1001, 5, SoldierDismissLayer::kSoldiers);
    using N = SoldierDismissLayer::Names;
    // The casts matter more than the names: a widget renamed or replaced by another kind in the
    // layout would give the screen a null pointer. Where only presence is checked, any kind of
    // widget will do.
    EXPECT_NE(dynamic_cast<engine::Text*>(widget(N::kName)), nullptr);
    EXPECT_NE(dynamic_cast<engine::Button*>(widget(N::kClose)), nullptr);
    EXPECT_NE(widget(N::kHidden), nullptr);
    EXPECT_NE(widget(N::kChooser), nullptr);
    EXPECT_NE(dynamic_cast<engine::Slider*>(widget(N::kSlider)), nullptr);
    EXPECT_NE(dynamic_cast<engine::TextField*>(widget(N::kField)), nullptr);
    EXPECT_NE(dynamic_cast<engine::Button*>(widget(N::kConfirm)), nullptr);
    EXPECT_NE(widget(N::kCard), nullptr);
    for (const char* label : {"Label_10", "Label_12", "Label_11", "Label_15", "Label_14", "Label_9", "Label_16",
                              "Label_41", "Label_17", "Label_42", "Label_18", "Label_43", "Label_19", "Label_44"}) {
        EXPECT_NE(dynamic_cast<engine::Text*>(widget(label)), nullptr) << label;
    }
}
