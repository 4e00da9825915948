// The hero screens: the hero picture, the own and another player's hero
// info with its slots, energy and tips, the captured and dead hero screens
// with their progress and actions, the revive window's two ways to pay, the
// hero portrait picker in both modes and the level-up window. Every wait is
// seen to end on its answer, its refusal or a time-out.

#include <filesystem>
#include "TableReset.h"
#include <functional>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Controller/HeroController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "LordStage.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/BountyWindowWidget.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "View/Lord/Hero/HeroImageWidget.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/HeroUpdateWindow.h"
#include "View/Lord/Hero/OtherHeroEquipmentWindow.h"
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "View/RequestWait.h"
#include "core/Clock.h"
#include "ScreenCheck.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"

namespace {

using namespace lord_test;

// Depth-first search that tests the node itself before its children and returns the first match. A
// null node gives null, so a popup layer can be passed in without a check.
template <typename T>
T* findIn(engine::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findIn<T>(child)) return found;
    }
    return nullptr;
}

// The node and its shown descendants, a hidden node with its subtree left out.
void eachShown(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    // Returning here, before the children are reached, is what leaves out the whole subtree of a
    // hidden node.
    if (node == nullptr || !node->isVisible()) return;
    visit(node);
    for (engine::Node* child : node->getChildren()) eachShown(child, visit);
}

// A missing widget, or one that is not a loading bar, gives -1, which no real percentage equals,
// so the expectation fails instead of crashing.
float percentOf(engine::Widget* root, const std::string& name) {
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, name));
    return bar != nullptr ? bar->getPercent() : -1;
}

// Fixture for the hero screens. A test usually stores a hero with ownHero(), opens a screen
// through the hero controller, steps a frame, fetches the screen with opened() and then plays the
// server with answerHero() or deliver(). The hero's status decides which screen comes up: 2 gives
// the captured one, 3 and 4 the dead one, and a hero without a status the info screen.
class HeroScreensTest : public LordStage {
protected:
    void SetUp() override {
        LordStage::SetUp();
        // Runs after the stage's own set-up, and in TearDown() before the stage's tear-down, so
        // both calls are made while the stage stands.
        emptyTablesAtTheEngineReset();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        LordStage::TearDown();
    }
    // The server's now in seconds, as the hero's times are sent.
    static int64_t nowSeconds() { return (client_timestamp() + GameUser::getInstance()->getTimeDiff()) / 1000; }
    // Stores the hero under the player's id and then makes that stored record the current one. The
    // map is taken by value, so a test can pass the same map on to answerHero() afterwards.
    static void ownHero(ValueMap extra) {
        extra["target_id"] = Value(kPlayer);
        GameUser::getInstance()->addGeneral(extra);
        GameUser::getInstance()->setGeneral(GameUser::getInstance()->getGeneral(kPlayer));
    }
    // Searches the scene's direct children, unlike findIn(), and the last match wins. Null is also
    // how the tests see that a screen has closed.
    template <typename Screen>
    Screen* opened() const {
        Screen* found = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) found = screen;
        }
        return found;
    }
    // The hero's answer ("eghi") for the id, then the sheets.
    void answerHero(const std::string& id, ValueMap extra = {}) {
        // The id is written over whatever the caller's map holds, so the answer is for the hero
        // named in the call.
        extra["target_id"] = Value(id);
        deliver("eghi", extra);
        sheetLoaded();
    }
    // Null when no confirmation stands on the popup host, or when there is no host.
    HeroPopupWindowWidget* heroConfirm() const { return findIn<HeroPopupWindowWidget>(CommonPopupLayer::getPopupLayer()); }
    // What the screen check finds on the scene as drawn.
    std::vector<std::string> drawnFaults() const {
        std::vector<std::string> lines;
        // Keeps the text of each finding, so that a failed comparison with an empty list prints
        // what is wrong.
        for (const screen_check::Finding& finding : screen_check::checkScene(scene)) lines.push_back(finding.what);
        return lines;
    }
};

// ---- The hero picture

TEST_F(HeroScreensTest, AShippedBodyPictureStandsAtTheRightScaledDownOnly) {
    HeroImageWidget* widget = HeroImageWidget::create();
    ASSERT_NE(widget, nullptr);
    scene->addChild(widget);
    EXPECT_EQ(widget->getImageType(), 0);
    EXPECT_TRUE(widget->getImageName().empty());
    const struct {
        int figure;
        // Picture 1 is shrunk to 888 / 1000 = 0.888 of its size, while picture 2 keeps scale 1
        // because a picture is not enlarged to fill the room.
        float scale;
    } cases[] = {{1, 888.0f / 1000}, {2, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        widget->showHeroImage(c.figure, 100, 248);
        EXPECT_EQ(widget->getImageName(), "lord_" + std::to_string(c.figure) + "_body");
        ASSERT_NE(widget->getImageSprite(), nullptr);
        EXPECT_NEAR(widget->getImageSprite()->getScale(), c.scale, 1e-4);
        // The anchor is the picture's lower right corner, so its right edge lies on the view's
        // edge and its lower edge at the height of 248 that was passed in.
        EXPECT_EQ(widget->getImageSprite()->getAnchorPoint(), engine::Vec2(1, 0));
        EXPECT_EQ(widget->getImageSprite()->getPosition(), engine::Vec2(kViewWidth, 248));
    }
    // A second picture replaces the first.
    EXPECT_EQ(widget->getChildrenCount(), 1u);
    // The level-up picture goes through the same widget but is placed at the middle of the view.
    // It too replaces the picture before it, so the child count stays 1.
    widget->showHeroUpdateImage(1);
    ASSERT_NE(widget->getImageSprite(), nullptr);
    EXPECT_EQ(widget->getImageSprite()->getPosition(), engine::Vec2(kViewWidth / 2, kViewHeight / 2));
    EXPECT_EQ(widget->getChildrenCount(), 1u);
}

TEST_F(HeroScreensTest, APictureNotDownloadedLeavesTheWidgetEmptyThroughOtherDownloads) {
    HeroImageWidget* widget = HeroImageWidget::create();
    ASSERT_NE(widget, nullptr);
    scene->addChild(widget);
    // Figure 7 has no picture here. The name is still remembered, and there is neither a sprite
    // nor a child.
    widget->showHeroImage(7, 100, 150);
    EXPECT_EQ(widget->getImageName(), "lord_7_body");
    EXPECT_EQ(widget->getImageSprite(), nullptr);
    // The notice comes without a payload and the picture is still not there, so the widget has to
    // stay empty and not build a sprite from nothing.
    engine::NotificationCenter::getInstance().postNotification(HeroImageWidget::kDownloaded);
    EXPECT_EQ(widget->getImageSprite(), nullptr);
    EXPECT_EQ(widget->getChildrenCount(), 0u);
}

// ---- The hero info screen

TEST_F(HeroScreensTest, TheOwnHeroIsAskedForAndShownWithItsEnergyPointsAndSlots) {
    // The stored hero has to exist before the screen opens, since the controller chooses the
    // screen by it.
    ownHero({{"hero_head", Value(1)}});
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sent("ghi"), std::vector<std::string>{"target_id=me "});
    EXPECT_EQ(sent("ob").size(), 1u);
    // Until the answer arrives the request counts as pending and the mask is shown. Both have to
    // be gone after it.
    EXPECT_TRUE(screen->isHeroRequestPending());
    EXPECT_TRUE(screen->getMaskLayer()->isVisible());
    // The numbers are chosen to show the formatting: 1500 of 3000 is a bar of 50 percent, 12345
    // gets its thousands comma, and the bar sign in the name has to come through unchanged.
    answerHero(kPlayer, {{"hero_name", Value("Aldo|Bran")}, {"level", Value(12345)}, {"exp", Value(1500)},
                         {"exp_max", Value(3000)}, {"hero_head", Value(1)}, {"skill_point", Value(2)},
                         {"monster_point", Value(1000)}, {"physical", Value(100)}, {"physical_max", Value(100)}});
    step();
    EXPECT_FALSE(screen->isHeroRequestPending());
    EXPECT_EQ(screen->getHeroRequestSprite(), nullptr);
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    ASSERT_TRUE(screen->isWidgetsReady());
    engine::Widget* summary = screen->getSummaryPanel();
    EXPECT_EQ(textOf(summary, "Label_9"), game::ui::getText("160501", std::vector<std::string>{"1,500", "3,000"}));
    EXPECT_FLOAT_EQ(percentOf(summary, "ProgressBar_5"), 50);
    EXPECT_EQ(textOf(summary, "Label_99"), "12,345");
    EXPECT_EQ(textOf(summary, "Label_name"), "Aldo|Bran");
    // The label holds the sum of both kinds of points: 2 skill points and 1000 monster points make
    // 1,002.
    EXPECT_EQ(textOf(summary, "Label_qp"), "1,002");
    EXPECT_TRUE(shown(summary, "Panel_21"));
    // Full energy: shown once, no timer.
    EXPECT_EQ(textOf(screen->getEnergyPanel(), "Label_9"), game::ui::getText("160501", std::vector<std::string>{"100", "100"}));
    ASSERT_EQ(screen->getSlots().size(), 7u);
    // The first slot on the screen belongs to position 5, so the order of the slots is not the
    // order of the positions. Other tests rely on this when they use front().
    EXPECT_EQ(screen->getSlots().front().position, EquipmentPos::POS_5);
    // No smithy at its top level: the seventh slot is locked.
    EXPECT_FALSE(screen->getSlots().back().widget->isVisible());
    // The locked slot is a widget of its own that stands in for the seventh slot's hidden one.
    ASSERT_NE(screen->getLockedSlot(), nullptr);
    EXPECT_TRUE(screen->getLockedSlot()->isVisible());
    ASSERT_NE(screen->getHeroImage(), nullptr);
    EXPECT_EQ(screen->getHeroImage()->getImageName(), "lord_1_body");
    EXPECT_FLOAT_EQ(screen->getHeroImage()->getBottomMargin(), 150);

    // One tip window serves all slots: the locked slot fills it first, and the empty slot further
    // down puts its own text in.
    tapNode(screen->getLockedSlot());
    ASSERT_NE(screen->getTipWindow(), nullptr);
    EXPECT_TRUE(screen->getTipWindow()->isVisible());
    EXPECT_EQ(textOf(screen->getTipWindow(), "Label_5"), text("A200046"));
    tap(screen->getTipWindow(), "Button_3");
    EXPECT_FALSE(screen->getTipWindow()->isVisible());
    // An empty slot of a kind the player owns none of.
    tapNode(screen->getSlots().front().widget);
    EXPECT_EQ(textOf(screen->getTipWindow(), "Label_5"), text("A200044"));
    tapNode(screen->getRootWidget());  // a tap elsewhere hides the tip
    EXPECT_FALSE(screen->getTipWindow()->isVisible());
}

TEST_F(HeroScreensTest, AnOwnSlotWithPiecesToWearOpensTheSmithysPlaceScreenOnThatSlot) {
    // The piece needs both its entry in the equipment configuration and an owned record that
    // points to it through equipment_id 501.
    EquipmentConfig::addEquipmentConfig({{"id", Value(501)}, {"type", Value(0)}, {"name", Value("Iron Helm")},
                                         {"icon", Value("equip_helmet_1")}, {"description", Value("A helm.")}});
    // The helm belongs to the player and has status 0. With such a piece to wear the tap opens the
    // place screen, where an empty slot without one shows a tip.
    EquipmentDataManager::getInstance()->addEquipmentDatas(ValueVector{Value(ValueMap{
        {"id", Value(9)}, {"uid", Value(kPlayer)}, {"equipment_id", Value(501)}, {"equipment_quality", Value(1)},
        {"equipment_status", Value(0)}, {"gem1", Value(0)}, {"gem2", Value(0)}, {"gem3", Value(0)}})});
    ownHero({});
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    answerHero(kPlayer, {{"exp", Value(10)}, {"exp_max", Value(10)}});
    ASSERT_TRUE(screen->isWidgetsReady());
    ASSERT_EQ(screen->getSlots().front().position, EquipmentPos::POS_5);
    tapNode(screen->getSlots().front().widget);
    step();
    NewPlaceInfoLayer* place = opened<NewPlaceInfoLayer>();
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->isVisible());
    // The tapped slot's position has to be handed on, so that the place screen opens on that same
    // slot.
    EXPECT_EQ(place->getPlace(), EquipmentPos::POS_5);
    // The manager is a singleton that outlives this test, so the helm added above is taken out
    // again.
    EquipmentDataManager::getInstance()->resetAllData();
}

TEST_F(HeroScreensTest, EnergyComesBackByTheSecondUntilItIsFull) {
    ownHero({{"physical", Value(50)}, {"physical_max", Value(100)}, {"energy_speed", Value(0.5)}});
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    answerHero(kPlayer, {{"physical", Value(50)}, {"physical_max", Value(100)}, {"energy_speed", Value(0.5)}});
    ASSERT_TRUE(screen->isWidgetsReady());
    // 50 points are missing and 0.5 come back each second, so the energy is full after 50 / 0.5 =
    // 100 seconds.
    EXPECT_FLOAT_EQ(screen->getEnergyFullTime(), 100);
    // Ten seconds at 0.5 bring 5 points: 50 becomes 55, and the bar stands at 55 of 100.
    screen->recoverEnergy(10);
    EXPECT_EQ(textOf(screen->getEnergyPanel(), "Label_9"), game::ui::getText("160501", std::vector<std::string>{"55", "100"}));
    EXPECT_FLOAT_EQ(percentOf(screen->getEnergyPanel(), "ProgressBar_5"), 55);
    screen->recoverEnergy(500);  // never past full
    // The elapsed time itself is held at the 100 seconds to full, not just the number shown: 10 +
    // 500 seconds count as 100.
    EXPECT_FLOAT_EQ(screen->getEnergyElapsed(), 100);
    EXPECT_EQ(textOf(screen->getEnergyPanel(), "Label_9"), game::ui::getText("160501", std::vector<std::string>{"100", "100"}));
}

TEST_F(HeroScreensTest, AnotherPlayersHeroHasNoOwnPanelsAndItsFilledSlotShowsTheEquipment) {
    EquipmentConfig::addEquipmentConfig({{"id", Value(501)}, {"type", Value(0)}, {"name", Value("Iron Helm")},
                                         {"icon", Value("equip_helmet_1")}, {"description", Value("A helm.")}});
    ownHero({});
    // The own hero is stored, yet the id asked for is another player's. That difference is what
    // leaves out the own panels below.
    HeroController::getInstance()->openHeroInfoLayer("u9");
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    // The "ob" request goes out with the own hero's screen and is not made for another player.
    EXPECT_TRUE(sent("ob").empty());
    // The other hero's equipment comes inside the answer itself, keyed by position as "pos5", and
    // does not pass through the player's own equipment data.
    answerHero("u9", {{"hero_name", Value("Other")}, {"exp", Value(10)}, {"exp_max", Value(10)},
                      {"equipment", Value(ValueMap{{"pos5", Value(ValueMap{{"id", Value(9)}, {"equipment_id", Value(501)},
                                                                          {"equipment_quality", Value(2)}, {"gem1", Value(0)},
                                                                          {"gem2", Value(0)}, {"gem3", Value(0)}})}})}});
    ASSERT_TRUE(screen->isWidgetsReady());
    // These parts are not created at all for another player, so code that uses them has to allow
    // for null.
    EXPECT_EQ(screen->getEnergyPanel(), nullptr);
    EXPECT_EQ(screen->getBoostsButton(), nullptr);
    EXPECT_EQ(screen->getLockedSlot(), nullptr);
    // With no locked slot in its place, the seventh slot is shown for another player.
    EXPECT_TRUE(screen->getSlots().back().widget->isVisible());
    EXPECT_FALSE(shown(screen->getSummaryPanel(), "Panel_21"));
    EXPECT_EQ(textOf(screen->getSummaryPanel(), "Label_9"), text("160504"));
    // "weapon1" holds position 5: filled, shown in the other hero's look.
    engine::Widget* first = screen->getSlots().front().widget;
    // A filled slot shows one of these two panels and hides the other.
    EXPECT_TRUE(shown(first, "Panel_c"));
    EXPECT_FALSE(shown(first, "Panel_a"));
    tapNode(first);
    step();
    auto* window = findIn<OtherHeroEquipmentWindow>(scene->getPopupLayer());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window->getLayout(), "Label_4"), "Iron Helm");
    EXPECT_FALSE(shown(window->getLayout(), "Panel_3"));
    // As drawn over the hero's screen: all the window shows stands within its
    // own 220 points, and no label of it is left empty.
    const auto corners = [](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return std::make_pair(node->convertToWorldSpace(engine::Vec2(0, 0)),
                              node->convertToWorldSpace(engine::Vec2(size.width, size.height)));
    };
    const auto box = corners(window);
    std::vector<std::string> outside;
    // Collects the names of nodes that reach past the window on any side. Hidden nodes are not
    // visited, so a hidden panel may lie outside.
    eachShown(window->getLayout(), [&](engine::Node* node) {
        const auto [low, high] = corners(node);
        if (low.x < box.first.x || low.y < box.first.y || high.x > box.second.x || high.y > box.second.y) {
            outside.push_back(node->getName());
        }
    });
    EXPECT_EQ(outside, std::vector<std::string>{});
    std::vector<std::string> drawnWrong;
    for (const std::string& fault : drawnFaults()) {
        // The screen behind is checked along with the window, so just the findings that name this
        // window are kept.
        if (fault.find("OtherHeroEquipmentWindow") != std::string::npos) drawnWrong.push_back(fault);
    }
    EXPECT_EQ(drawnWrong, std::vector<std::string>{});
    // An empty slot of another player's hero tells so.
    scene->getPopupLayer()->closeAllWindows();
    step();
    // The answer filled position 5 alone, which leaves the second slot empty.
    tapNode(screen->getSlots()[1].widget);
    EXPECT_EQ(textOf(screen->getTipWindow(), "Label_5"), text("W300016"));
}

TEST_F(HeroScreensTest, TheHeroWaitEndsOnTheRefusalOrTheTimeOutAndAnotherHeroIsAskedForAtOnce) {
    ownHero({});
    const struct {
        const char* label;
        bool refused;
    } cases[] = {{"refused", true}, {"timed out", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        HeroInfoLayer* screen = HeroInfoLayer::create();
        ASSERT_NE(screen, nullptr);
        // The hero is set before the layer opens, so the first request is for u5 and is already
        // waiting when the checks start.
        screen->updateHero("u5");
        UIManager::getInstance()->openLayer(screen);
        step();
        // Reopened for another player while the first waits: that one is asked for.
        transport.clear();
        // The same id while its request still waits sends nothing new.
        screen->updateHero("u5");
        EXPECT_TRUE(sent("ghi").empty());
        // A different id does not wait for the first answer: its request goes out at once and the
        // screen now belongs to u6.
        screen->updateHero("u6");
        EXPECT_EQ(sent("ghi"), std::vector<std::string>{"target_id=u6 "});
        EXPECT_EQ(screen->getUserId(), "u6");
        if (c.refused) {
            // The server answers in order: the first refusal is u5's request's, whose wait is gone.
            deliver("eghi", {{"response_status", Value(400)}, {"response_c", Value(3)}});
            EXPECT_TRUE(screen->isHeroRequestPending()) << "the refusal of u5's request";
            // The second refusal is the one that answers u6's request, so now the wait ends.
            deliver("eghi", {{"response_status", Value(400)}, {"response_c", Value(3)}});
        } else {
            // One long frame takes the time past the limit by a second, and the next ordinary
            // frame lets the screen end its wait.
            step(RequestWait::kTimeoutMs / 1000 + 1, 1);
            step();
        }
        EXPECT_FALSE(screen->isHeroRequestPending());
        EXPECT_EQ(screen->getHeroRequestSprite(), nullptr);
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
        // Each case makes its own screen, so this one is closed and given two frames to leave
        // before the next.
        UIManager::getInstance()->closeLayer(screen);
        step(1.0f / 60, 2);
    }
}

TEST_F(HeroScreensTest, ASlotSpinnerTurnsUntilTheHeroUpdateAndIgnoresASecondBegin) {
    ownHero({});
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    answerHero(kPlayer);
    // The notice carries a pointer to the slot's position, so the value is a local that lives
    // through the call. Position 5 is the first slot on the screen.
    Value position(5);
    engine::NotificationCenter::getInstance().postNotification("ui_begin_equip_equipment", &position);
    ASSERT_TRUE(screen->isSlotRequesting());
    engine::Sprite* spinner = screen->getSlotSprite();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getParent(), screen->getSlots().front().widget);
    // A begin for slot 1 while slot 5 still waits changes nothing: the spinner stays the same
    // object on the same slot.
    Value other(1);
    engine::NotificationCenter::getInstance().postNotification("ui_begin_unequip_equipment", &other);
    EXPECT_EQ(screen->getSlotSprite(), spinner);
    // An error notice ends the wait just as an update would, and the spinner is looked for after
    // one more frame.
    engine::NotificationCenter::getInstance().postNotification("ui_hero_info_error");
    step();
    EXPECT_FALSE(screen->isSlotRequesting());
    EXPECT_EQ(screen->getSlotSprite(), nullptr);
}

// The slot's wait stands for the request its begin notice announces: its
// refusal ends the wait within a frame, another request's refusal does not,
// with no answer the time-out ends it, and with nothing sent it ends at once.
TEST_F(HeroScreensTest, ASlotWaitEndsOnItsOwnRequestsRefusalItsTimeOutOrNothingSent) {
    EquipmentManager* equipment = EquipmentManager::getInstance();
    ASSERT_NE(equipment, nullptr);
    ownHero({});
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    answerHero(kPlayer);
    ASSERT_TRUE(screen->isWidgetsReady());
    // The refusal as the server sends it; its handler runs on the next frame.
    const auto refuse = [](const std::string& code, int status) {
        // The refusal carries a status and no slot or piece, so it has to be matched by its
        // command code and its order.
        ExtensionHandler::getInstance()->handle(
            {{"cmd", Value(code)}, {"params", Value(ValueMap{{"response_status", Value(status)}})}});
        step();
    };
    // As the place screen does it: the notice, then the request.
    const auto begin = [](const char* notice, const std::function<void()>& send) {
        // The order counts: the notice starts the slot's wait, and the request sent right after it
        // is the one that the wait then stands for.
        Value position(5);
        engine::NotificationCenter::getInstance().postNotification(notice, &position);
        send();
    };
    struct Case {
        const char* label;
        const char* notice;
        std::function<void()> send;
        const char* refusal;
        int status;
    };
    const std::vector<Case> cases = {
        {"unequip", "ui_begin_unequip_equipment", [equipment] { equipment->doUnloadEquipment(5); }, "eeu", 400},
        {"unequip, the player's data refused", "ui_begin_unequip_equipment",
         [equipment] { equipment->doUnloadEquipment(5); }, "eeu", 300},
        {"equip", "ui_begin_equip_equipment", [equipment] { equipment->doPutOnEquipment(5, 9); }, "eep", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All the rows run on the same screen, so each one also shows that the wait before it
        // ended fully and that a new one can begin.
        begin(c.notice, c.send);
        ASSERT_TRUE(screen->isSlotRequesting());
        // The code "ecasn" belongs to neither of the slot's requests, so the wait has to outlast
        // it.
        refuse("ecasn", 400);
        EXPECT_TRUE(screen->isSlotRequesting()) << "another request's refusal";
        refuse(c.refusal, c.status);
        EXPECT_FALSE(screen->isSlotRequesting()) << "its own refusal";
        EXPECT_EQ(screen->getSlotSprite(), nullptr);
    }
    // Nothing answers: the time-out ends it.
    begin("ui_begin_unequip_equipment", [equipment] { equipment->doUnloadEquipment(5); });
    ASSERT_TRUE(screen->isSlotRequesting());
    // Brackets the limit: one second before it the wait still stands, and the two seconds after
    // that carry the time one second past it.
    step(RequestWait::kTimeoutMs / 1000 - 1, 1);
    EXPECT_TRUE(screen->isSlotRequesting());
    step(2, 1);
    EXPECT_FALSE(screen->isSlotRequesting());

    // A change that sent nothing (no connection): the wait ends within a frame.
    transport.connected = false;
    begin("ui_begin_equip_equipment", [equipment] { equipment->doPutOnEquipment(5, 9); });
    step();
    // Without this rule the spinner would turn for the full time-out although no answer can come.
    EXPECT_FALSE(screen->isSlotRequesting()) << "nothing sent";
    EXPECT_EQ(screen->getSlotSprite(), nullptr);
    // The connection is restored so that the stage is left as it was found.
    transport.connected = true;
}

// Another slot's change went earlier and its wait is gone (timed out): its
// refusal, naming that slot or nothing, is that request's, and the later
// slot's wait stands until its own.
TEST_F(HeroScreensTest, ASlotWaitStandsOnTheRefusalOfAnotherSlotsEarlierChange) {
    EquipmentManager* equipment = EquipmentManager::getInstance();
    ASSERT_NE(equipment, nullptr);
    ownHero({});
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    HeroInfoLayer* screen = opened<HeroInfoLayer>();
    answerHero(kPlayer);
    ASSERT_TRUE(screen->isWidgetsReady());
    // The names are copied into fresh parameters, so one case's map is not changed and can be left
    // empty.
    const auto refuse = [](const ValueMap& names) {
        ValueMap params = names;
        params["response_status"] = Value(400);
        ExtensionHandler::getInstance()->handle({{"cmd", Value("eep")}, {"params", Value(params)}});
        step();
    };
    const auto equip = [equipment](int position, int piece) {
        Value slot(position);
        engine::NotificationCenter::getInstance().postNotification("ui_begin_equip_equipment", &slot);
        equipment->doPutOnEquipment(position, piece);
    };
    struct Case {
        const char* label;
        ValueMap names;  // of the earlier change's refusal
    };
    const Case cases[] = {
        {"naming nothing", {}},
        {"naming the other slot", {{"position", Value(1)}, {"equipment_id", Value(8)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Slot 1 asks for piece 8 and gets no answer. Its wait runs out, but its refusal may still
        // arrive later.
        equip(1, 8);
        ASSERT_TRUE(screen->isSlotRequesting());
        step(RequestWait::kTimeoutMs / 1000 + 1, 1);
        ASSERT_FALSE(screen->isSlotRequesting());
        // Now slot 5 waits for piece 9, with the older request for slot 1 still unanswered before
        // it.
        equip(5, 9);
        step();
        ASSERT_TRUE(screen->isSlotRequesting());
        // This is the answer to slot 1's request, whether it names slot 1 or names nothing,
        // because the older request is answered first.
        refuse(c.names);
        EXPECT_TRUE(screen->isSlotRequesting()) << "the other slot's refusal";
        // With the older request settled, a refusal that names nothing can just be slot 5's, and
        // it ends the wait.
        refuse({});
        EXPECT_FALSE(screen->isSlotRequesting()) << "its own refusal";
    }
}

// ---- The captured hero

TEST_F(HeroScreensTest, TheCapturedHeroShowsItsCaptorBountyAndReleaseAndClosesAtTheRelease) {
    // Captured 25 seconds ago with 75 to go makes a span of 100 seconds and a bar at 25 percent.
    // The tolerance of 1.5 allows for a second passing while the test runs.
    const int64_t now = nowSeconds();
    const ValueMap captured{{"status", Value(2)},          {"hero_name", Value("Aldo")},
                            {"level", Value(7)},           {"bounty", Value(1500.7)},
                            {"capture_time", Value(static_cast<double>(now - 25))},
                            {"release_time", Value(static_cast<double>(now + 75))},
                            {"arrester_uid", Value("cap")}, {"arrester_nickname", Value("Bob")},
                            {"arrester_alliance_shortname", Value("ABC")}, {"arrester_x", Value(1200)},
                            {"arrester_y", Value(34)},     {"arrester_world_server_id", Value(5)}};
    // The same map is stored now and delivered later as the answer, so the screen chosen at
    // opening still fits when the answer arrives.
    ownHero(captured);
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    CapturedHeroInfoLayer* screen = opened<CapturedHeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sent("ghi"), std::vector<std::string>{"target_id=me "});
    answerHero(kPlayer, captured);
    step();
    ASSERT_TRUE(screen->isWidgetsReady());
    EXPECT_FALSE(screen->isHeroRequestPending());
    EXPECT_NEAR(percentOf(screen->getReleasePanel(), "ProgressBar_2"), 25, 1.5);
    // The bounty of 1500.7 is shown without its fraction and with a thousands comma.
    EXPECT_EQ(textOf(screen->getActionPanel(), "Label_5"), "1,500");
    // The alliance's short name stands in brackets directly before the nickname.
    EXPECT_EQ(textOf(screen->getCaptorPlate(), "Label_font1"), game::ui::getText("161202", std::vector<std::string>{"(ABC)Bob"}));
    // The server is 5 and the place 1200, 34. The coordinates get thousands commas like other
    // amounts.
    EXPECT_EQ(textOf(screen->getCaptorPlate(), "Label_font3"),
              game::ui::getText("161203", std::vector<std::string>{"5", "1,200", "34"}));
    ASSERT_NE(screen->getHeroImage(), nullptr);
    EXPECT_FLOAT_EQ(screen->getHeroImage()->getBottomMargin(), 248);
    // The captor's tile is asked for.
    EXPECT_FALSE(sent("nlbp").empty());
    // As drawn: every button says what it does, and the bounty window its
    // button opens lies over the hero's rows whole, none of them half shown.
    EXPECT_EQ(drawnFaults(), std::vector<std::string>{});
    tapNode(screen->getBountyButton());
    auto* bounty = findIn<BountyWindowWidget>(CommonPopupLayer::getPopupLayer());
    ASSERT_NE(bounty, nullptr);
    EXPECT_TRUE(bounty->isVisible());
    EXPECT_EQ(drawnFaults(), std::vector<std::string>{});
    // Its taps reach it through the host: the confirm hands over to the
    // bounty's confirmation, whose close ends the layer.
    tap(bounty, "Button_2");
    EXPECT_FALSE(bounty->isVisible());
    HeroPopupWindowWidget* confirm = heroConfirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getConfirmKind(), HeroPopupWindowWidget::ConfirmKind::Bounty);
    // Closing the confirmation without a yes also has to remove the hidden bounty window, which
    // would otherwise be left on the host.
    tap(confirm->getRootWidget(), "Button_close");
    EXPECT_EQ(findIn<BountyWindowWidget>(scene), nullptr);

    tapNode(screen->getInfoButton());
    step();
    HeroPopupWindowWidget* info = heroConfirm();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(textOf(info->getRootWidget(), "Label_top"), text("W300034"));

    // No bounty and no alliance: the bare nickname and the "none" text.
    GameUser::getInstance()->getGeneral()->setBounty(0);
    GameUser::getInstance()->getGeneral()->setArresterAllianceShortName("");
    screen->doUpdateHero();
    EXPECT_EQ(textOf(screen->getActionPanel(), "Label_5"), text("161201"));
    // With an empty short name the brackets go too, so no "()Bob" appears.
    EXPECT_EQ(CapturedHeroInfoLayer::captorName(*GameUser::getInstance()->getGeneral()), "Bob");

    // The stored time is in milliseconds while the server's answer gives seconds, hence the factor
    // of 1000. It is put one second into the past, so the release is due.
    GameUser::getInstance()->getGeneral()->setReleaseTime((now - 1) * 1000);
    // No notice is posted here: the screen sees the passed time by itself and closes within three
    // frames.
    step(1.0f / 60, 3);
    EXPECT_EQ(opened<CapturedHeroInfoLayer>(), nullptr);
}

// ---- The dead hero

TEST_F(HeroScreensTest, TheDeadHeroShowsItsReviveTimeAndRevivesWithTheItemOrTheWindow) {
    // The same numbers as for the captured hero: 25 of 100 seconds have passed, so the bar stands
    // near 25 percent.
    const int64_t now = nowSeconds();
    const ValueMap dead{{"status", Value(3)},
                        {"hero_name", Value("Aldo")},
                        {"revive_starttime", Value(static_cast<double>(now - 25))},
                        {"revive_endtime", Value(static_cast<double>(now + 75))}};
    ownHero(dead);
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    DeathHeroInfoLayer* screen = opened<DeathHeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    // This screen asks for "gasi" once as it opens, the same request that the revive window makes
    // for a member.
    EXPECT_EQ(sent("gasi").size(), 1u);
    answerHero(kPlayer, dead);
    step();
    ASSERT_TRUE(screen->isWidgetsReady());
    EXPECT_NEAR(percentOf(screen->getRevivePanel(), "ProgressBar_3"), 25, 1.5);
    EXPECT_TRUE(screen->canRevive());
    EXPECT_TRUE(screen->getReviveButton()->isBright());
    EXPECT_EQ(textOf(screen->getActionPanel(), "Label_1"), "Aldo");

    // Without a revive item the revive window opens, filled at once without an alliance.
    tapNode(screen->getReviveButton());
    step();
    auto* window = findIn<ReviveHeroWindowWidget>(scene->getPopupLayer());
    ASSERT_NE(window, nullptr);
    // Without an alliance there is no stock to wait for, so the contents are visible after the
    // first frame.
    EXPECT_TRUE(window->getLayout()->isVisible());
    EXPECT_EQ(textOf(window->getRightPanel(), "Label_text1"), text("900309"));
    scene->getPopupLayer()->closeAllWindows();
    step();

    // A second hero answer changes nothing on this screen.
    answerHero(kPlayer, {{"hero_name", Value("Changed")}});
    EXPECT_EQ(textOf(screen->getActionPanel(), "Label_1"), "Aldo");

    // The revival replaces the screen by the live hero's.
    GameUser::getInstance()->getGeneral()->setStatus(0);
    engine::NotificationCenter::getInstance().postNotification("ui_revive_hero_ok");
    step(1.0f / 60, 3);
    EXPECT_EQ(opened<DeathHeroInfoLayer>(), nullptr);
    EXPECT_NE(opened<HeroInfoLayer>(), nullptr);
}

TEST_F(HeroScreensTest, ThePassedReviveTimeDimsTheButtonAndHidesThePanel) {
    const int64_t now = nowSeconds();
    // Status 4 opens the same screen as status 3. The start and the end are the same moment, so
    // the span is zero and there is no share of it to show.
    const ValueMap dead{{"status", Value(4)},
                        {"revive_starttime", Value(static_cast<double>(now - 100))},
                        {"revive_endtime", Value(static_cast<double>(now - 100))}};
    ownHero(dead);
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    DeathHeroInfoLayer* screen = opened<DeathHeroInfoLayer>();
    ASSERT_NE(screen, nullptr);
    answerHero(kPlayer, dead);
    step(1.0f / 60, 2);
    // After the end the revival is no longer offered, so the button is dimmed and the panel with
    // the bar is hidden.
    EXPECT_FALSE(screen->getReviveButton()->isBright());
    EXPECT_FALSE(screen->getRevivePanel()->isVisible());
    // Recruiting a new hero stays open when the revival is not, and leads to the portrait picker.
    tapNode(screen->getRecruitButton());
    step();
    EXPECT_NE(opened<HeroHeadsLayer>(), nullptr);
}

// ---- The revive window

TEST_F(HeroScreensTest, TheReviveWindowPaysWithDiamondsOnceAndNeverWithoutEnough) {
    // The item's diamond price is 100 and its alliance price 300, and the window takes both from
    // the item's configuration.
    ItemConfig::addItemConfig({{"id", Value(ReviveHeroWindowWidget::kReviveItem)}, {"price", Value(100.0)},
                               {"price_alliance", Value(300.0)}});
    ownHero({{"status", Value(3)}});
    const struct {
        const char* label;
        double diamonds;
        bool sends;
    } cases[] = {{"enough", 150, true}, {"too few", 50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The diamonds are set before the window opens, because the colour of the price is checked
        // right after.
        GameUser::getInstance()->getVillage()->setDiamond(c.diamonds);
        HeroController::getInstance()->showReviveHeroWindow();
        step();
        auto* window = findIn<ReviveHeroWindowWidget>(scene->getPopupLayer());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(textOf(window->getLeftPanel(), "Label_text1"), "100");
        // Compares two truths: the price has to be red exactly when the diamonds are too few,
        // which covers both cases in one line.
        EXPECT_EQ(ui_get_child_text(window->getLeftPanel(), "Label_text1")->getColor() == engine::Color3B(255, 0, 0),
                  !c.sends);
        // The loyalty way is not open without an alliance.
        tapNode(window->getRightPanel());
        // The selection stays at 0, the diamond way, so the tap on the select button below pays
        // with diamonds.
        EXPECT_EQ(window->getSelection(), 0);
        transport.clear();
        tapNode(window->getSelectButton());
        step();
        EXPECT_EQ(sent("rhe").size(), c.sends ? 1u : 0u);
        if (c.sends) {
            EXPECT_EQ(sent("rhe").front(), "purchase=true ");
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(window->getSelectButton()));
            // A second tap under the spinner must not send again, or the player could pay twice
            // for one revival.
            tapNode(window->getSelectButton());
            EXPECT_EQ(sent("rhe").size(), 1u);
            // The refusal ends the wait and the button is bright again.
            deliver("erhe", {{"response_status", Value(400)}, {"response_c", Value(3)}});
            // The steps are as long as the spinner's own, and two of them give it time to see that
            // its request has ended.
            step(RequestingSprite::kStepSeconds * 2, 2);
            EXPECT_FALSE(RequestingSprite::hasRequestingSprite(window->getSelectButton()));
        } else {
            // With too few diamonds nothing is sent, and the tap closes the window.
            EXPECT_EQ(findIn<ReviveHeroWindowWidget>(scene->getPopupLayer()), nullptr);
        }
        // After the refusal the window is still open, so it is closed here and the next case finds
        // a new one.
        scene->getPopupLayer()->closeAllWindows();
        step();
    }
}

// A member's window asks for the alliance shop's stock under a spinner; a
// refusal or no answer still shows the window, with the diamond way alone.
TEST_F(HeroScreensTest, TheReviveWindowOfAMemberShowsOnceItsStockRequestEndsWithoutTheStock) {
    ItemConfig::addItemConfig({{"id", Value(ReviveHeroWindowWidget::kReviveItem)}, {"price", Value(100.0)},
                               {"price_alliance", Value(300.0)}});
    ownHero({{"status", Value(3)}});
    // The membership makes the window ask for the stock, which it does not need without an
    // alliance.
    AllianceDataManager::getInstance()->addMemberInfo({{"alliance_id", Value("a1")}, {"privilege", Value(4)}});
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        transport.clear();
        HeroController::getInstance()->showReviveHeroWindow();
        step();
        auto* window = findIn<ReviveHeroWindowWidget>(scene->getPopupLayer());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(sent("gasi").size(), 1u);
        // The contents stay hidden under the spinner until the request has ended in one way or
        // another.
        EXPECT_FALSE(window->getLayout()->isVisible());
        if (refused) {
            deliver("egasi", {{"response_status", Value(400)}, {"response_c", Value(3)}});
            step();
        } else {
            // The clock is moved to the limit directly, and the two short steps after it let the
            // spinner notice.
            engine::Clock::advance(RequestWait::kTimeoutMs);
            step(RequestingSprite::kStepSeconds * 2, 2);
        }
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(window));
        EXPECT_TRUE(window->getLayout()->isVisible());
        // The diamond price comes from the item's configuration and not from the stock, so it can
        // be shown even when the request fails.
        EXPECT_EQ(textOf(window->getLeftPanel(), "Label_text1"), "100");
        // The same text as without an alliance: with no stock known the loyalty way is not
        // offered.
        EXPECT_EQ(textOf(window->getRightPanel(), "Label_text1"), text("900309"));
        scene->getPopupLayer()->closeAllWindows();
        step();
    }
}

// ---- The portrait picker

class HeroHeadsTest : public HeroScreensTest {
protected:
    void SetUp() override {
        HeroScreensTest::SetUp();
        // The process id is part of the folder's name, so test processes running side by side do
        // not share or delete each other's files.
        folder = std::filesystem::temp_directory_path() / ("kc_hero_heads_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "image");
        // Each file holds a single letter and no picture: it is there to be found by its name,
        // from lord_1_head to lord_10_head.
        for (int i = 1; i <= 10; ++i) std::ofstream(folder / "image" / ("lord_" + std::to_string(i) + "_head.epng")) << "x";
        // The path ends in a slash and names the parent of "image", so the files are found under
        // "image/". It is added before any picker opens.
        engine::FileUtils::getInstance().addSearchPath(folder.string() + "/", true);
        ownHero({{"hero_head", Value(5)}});
    }
    void TearDown() override {
        // This form of remove_all reports a failure through the code instead of throwing, so a
        // folder that cannot be deleted does not break the tear-down.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        HeroScreensTest::TearDown();
    }
    // The sheets are loaded after the first step, so the picker is already in the scene when they
    // arrive. Null means that it did not open.
    HeroHeadsLayer* open(HeroHeadsLayer::Mode mode) {
        HeroController::getInstance()->openHeroHeadsLayer(mode, nullptr);
        step();
        sheetLoaded();
        return opened<HeroHeadsLayer>();
    }
    std::filesystem::path folder;
};

TEST_F(HeroHeadsTest, TheGridShowsThreeToARowWithTheHerosPortraitSelected) {
    HeroHeadsLayer* picker = open(HeroHeadsLayer::CHANGE);
    ASSERT_NE(picker, nullptr);
    HeroHeadsItemsLayer* grid = picker->getItemsLayer();
    ASSERT_NE(grid, nullptr);
    // The ten portraits the fixture puts in, not the few shipped ones.
    const int count = General::getHeadsCount();
    // Checked first, because the widgets and the height below are both worked out from this count.
    ASSERT_EQ(count, 10);
    EXPECT_EQ(grid->getHeadWidgets().size(), static_cast<size_t>(count));
    ASSERT_NE(grid->getHeadWidget(2), nullptr);
    ASSERT_NE(grid->getHeadWidget(5), nullptr);
    // The division rounds up to whole rows: (10 + 2) / 3 = 4 rows of 280 make 1,120, and with 245
    // and the menu's height that is the whole grid.
    EXPECT_FLOAT_EQ(grid->getActualHeight(),
                    getUIResourceMenuHeight() + 245 + 280 * static_cast<float>((count + 2) / 3));
    // The first selection is the hero's own portrait, which the fixture set to 5.
    EXPECT_EQ(grid->getSelectedHead(), 5);
    EXPECT_FLOAT_EQ(grid->getHeadWidget(5)->getScale(), 1.1f);
    EXPECT_TRUE(shown(grid->getHeadWidget(5), "Image_select"));
    tapNode(grid->getHeadWidget(2));
    // Two steps of 0.35 seconds let the change of size run out. Read earlier, the scales could
    // still lie between 1 and 1.1.
    step(0.35f, 2);
    EXPECT_EQ(grid->getSelectedHead(), 2);
    EXPECT_FLOAT_EQ(grid->getHeadWidget(5)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(grid->getHeadWidget(2)->getScale(), 1.1f);
    EXPECT_FALSE(shown(grid->getHeadWidget(5), "Image_select"));
    // A second updateHeads keeps the grid and the mode.
    picker->updateHeads(HeroHeadsLayer::RECRUIT);
    EXPECT_EQ(picker->getMode(), HeroHeadsLayer::CHANGE);
    EXPECT_EQ(picker->getItemsLayer(), grid);
}

TEST_F(HeroHeadsTest, TheChangeGoesWithThePortraitItemAndTheUnchangedPortraitIsRefused) {
    HeroHeadsLayer* picker = open(HeroHeadsLayer::CHANGE);
    ASSERT_NE(picker, nullptr);
    // Portrait 5 is both selected and worn, so the command sends nothing and a message tells why.
    tapNode(picker->getCommandButton());
    EXPECT_TRUE(sent("mhh").empty());
    EXPECT_NE(popupDump().find(text("W300023")), std::string::npos);
    scene->getPopupLayer()->closeAllWindows();
    // The change is paid with a portrait item, so the player is given two before trying again.
    GameUser::getInstance()->addItems({Value(ValueMap{{"id", Value(1)},
                                                      {"uid", Value(kPlayer)},
                                                      {"item_id", Value(HeroHeadsLayer::kPortraitItem)},
                                                      {"item_nums", Value(2)}})});
    // Selects another portrait directly through the grid, without a tap.
    picker->getItemsLayer()->selectHead(3, false);
    transport.clear();
    tapNode(picker->getCommandButton());
    ASSERT_EQ(sent("mhh").size(), 1u);
    EXPECT_NE(sent("mhh").front().find("head=3"), std::string::npos);
    // No answer is delivered: the picker closes once the change has been sent.
    step(1.0f / 60, 3);
    EXPECT_EQ(opened<HeroHeadsLayer>(), nullptr);
}

TEST_F(HeroHeadsTest, TheRecruitmentWaitsUnderTheMaskAndOpensTheHeroScreen) {
    HeroHeadsLayer* picker = open(HeroHeadsLayer::RECRUIT);
    ASSERT_NE(picker, nullptr);
    picker->getItemsLayer()->selectHead(4, false);
    // In this mode the command button does not send at once but asks for confirmation first, and
    // the request waits for that window's button.
    tapNode(picker->getCommandButton());
    step();
    HeroPopupWindowWidget* confirm = heroConfirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(textOf(confirm->getRootWidget(), "Label_top"), text("A600004"));
    transport.clear();
    tap(confirm->getRootWidget(), "Button_1");
    // The portrait selected in the grid travels with the request.
    EXPECT_EQ(sent("rher"), std::vector<std::string>{"head=4 "});
    // Unlike the portrait change, the recruitment keeps the picker open and covered until the
    // server has answered.
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(picker));
    EXPECT_TRUE(picker->getMaskLayer()->isVisible());
    // The refusal ends the wait; the picker stays.
    deliver("erher", {{"response_status", Value(400)}, {"response_c", Value(3)}});
    step(RequestingSprite::kStepSeconds * 2, 2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(picker));
    EXPECT_FALSE(picker->getMaskLayer()->isVisible());
    EXPECT_NE(opened<HeroHeadsLayer>(), nullptr);
    // The recruitment closes it and opens the new hero's screen.
    engine::NotificationCenter::getInstance().postNotification(HeroHeadsLayer::kRecruitOk);
    step(1.0f / 60, 3);
    EXPECT_EQ(opened<HeroHeadsLayer>(), nullptr);
    EXPECT_NE(opened<HeroInfoLayer>(), nullptr);
}

// ---- The level-up window

TEST_F(HeroScreensTest, TheLevelUpWindowShowsThePowerAndPointsGained) {
    ownHero({{"hero_name", Value("Aldo")}});
    // The hero controller hears the level-up; the game makes it at loading.
    ASSERT_NE(HeroController::getInstance(), nullptr);
    ValueMap update{{"add_power", Value(1200)}, {"add_skill_point", Value(1)}, {"add_monster_point", Value(2)},
                    {"level", Value(8)},        {"hero_head", Value(2)}};
    // The update is passed by pointer and stays alive as a local while the listeners run.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiGeneralLevelUpdated, &update);
    step();
    sheetLoaded();
    auto* window = findIn<HeroUpdateWindow>(scene->getPopupLayer());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getBottomWidget(), nullptr);
    EXPECT_EQ(textOf(window->getBottomWidget(), "Label_left1"), "+1,200");
    // Skill and monster points are shown as one gain: 1 + 2 = 3.
    EXPECT_EQ(textOf(window->getBottomWidget(), "Label_right1"), "+3");
    // The update carries no name, so this one comes from the stored hero.
    EXPECT_EQ(textOf(window->getTopWidget(), "Label_top"), "Aldo");
    EXPECT_EQ(textOf(window->getTopWidget(), "Label_level"), game::ui::getText("160606", std::vector<std::string>{"8"}));
    ASSERT_NE(window->getBackgroundImage(), nullptr);
    // The background is enlarged by 1136 / 960, about 1.183.
    EXPECT_NEAR(window->getBackgroundImage()->getScale(), 1136.0f / 960, 1e-3);
    ASSERT_NE(window->getHeroImage(), nullptr);
    // The portrait number 2 comes from the update, and the picture is the level-up one and not the
    // body.
    EXPECT_EQ(window->getHeroImage()->getImageName(), "lord_2_lvup");
    // Its own widgets keep it open; the close button closes it.
    tapNode(window->getTopWidget());
    EXPECT_NE(findIn<HeroUpdateWindow>(scene->getPopupLayer()), nullptr);
    tap(window->getBottomWidget(), "Button_1");
    // The window is taken out by the next frame, so the search follows one step after the tap.
    step();
    EXPECT_EQ(findIn<HeroUpdateWindow>(scene->getPopupLayer()), nullptr);
}

}  // namespace
