// The gold store's child layer and its deposit screen opened by taps: the
// offers with the deposit's row counting down, the amount chosen by slider
// and typed, the deposit, cancel and collect requests with their waits, and
// the closing on a successful answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Data/User/UserDataManager.h"
#include "PictureFile.h"
#include "View/Building/GoldStore/BuildingGoldStoreDepositLayer.h"
#include "View/Building/GoldStore/BuildingGoldStoreLayer.h"
#include "View/Building/GoldStore/GoldStoreOffer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "ui/LoadingBar.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

namespace {

// The stronghold and the gold store 5 whose level offers 100-5,000 diamonds
// for 1.5 hours at 5 % and 1,000-20,000 for 72 hours at 10 %; the shortest
// list decides: "para4" of level 2 has one rate, so level 2 has one offer.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="102900" type="102900" level="1" build="" time="30" num="1" para1="100;1000" para2="5000;20000" para3="1.5;72" para4="0.05;0.1"/>
    <row id="102901" type="102900" level="2" build="" time="30" num="1" para1="100;1000" para2="5000;20000" para3="24;72" para4="0.05"/>
    <row id="102902" type="102900" level="3" build="" time="30" num="1" para1="100" para2="100" para3="1" para4="0.1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold"/>
    <row id="102900" name="901050" icon="icon_bank" des_fuction="901053"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="5" building="102900" lock="1"/>
  </table>
</database>
)";

constexpr int64_t kNowSeconds = building_test::kNow / 1000;

engine::ValueMap bank(int receipt, double diamond, int64_t startFromNow, int64_t endFromNow, int status) {
    return {{"response_status", 200},
            {"bank_queue", engine::Value(engine::ValueMap{{"id", "b1"},
                                                          {"receipt", receipt},
                                                          {"diamond", diamond},
                                                          {"starttime", kNowSeconds + startFromNow},
                                                          {"endtime", kNowSeconds + endFromNow},
                                                          {"status", status}})}};
}

class GoldStoreScreensTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        UserDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        store()->addBuildings(listOf({building(1, 100000, 1, 0, 1), building(5, 102900, 1, 0, 5)}));
        setGems(3000);
        transport.clear();
    }
    void TearDown() override {
        LanguageConfig::getInstance()->clearStringMap();
        UserDataManager::getInstance()->resetAllData();
        building_test::Stage::TearDown();
    }
    BuildingGoldStoreLayer* openStore() {
        NewBuildingLayer* screen = open(5);
        return screen != nullptr ? dynamic_cast<BuildingGoldStoreLayer*>(screen->getChildLayer()) : nullptr;
    }
    // The deposit screen on top, or null.
    BuildingGoldStoreDepositLayer* depositScreen() const {
        BuildingGoldStoreDepositLayer* found = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<BuildingGoldStoreDepositLayer*>(child)) found = layer;
        }
        return found;
    }
    BuildingGoldStoreDepositLayer* openOffer(BuildingGoldStoreLayer* shop, int index) {
        stagefixture::tapThroughView(view, building_test::kViewHeight, shop->getRows().at(index));
        step(2);
        return depositScreen();
    }
    static engine::Widget* panelA(BuildingGoldStoreDepositLayer* screen) {
        return ui_get_child_widget(screen->getActionPanel(), "Panel_a");
    }
    static engine::Widget* panelB(BuildingGoldStoreDepositLayer* screen) {
        return ui_get_child_widget(screen->getActionPanel(), "Panel_b");
    }
    // A tap on the deposit screen's button, handed to the screen.
    void tapButton(engine::Widget* panel, const std::string& name) {
        BuildingGoldStoreDepositLayer* screen = depositScreen();
        ASSERT_NE(screen, nullptr);
        screen->onClick(touchOn(panel, name));
        step(2);
    }
    // A tap handed to the screen itself, past any window the popup layer shows.
    engine::Touch* touchOn(engine::Widget* panel, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(panel, name);
        const engine::Size size = widget->getContentSize();
        return touches.at(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    static float percentOf(engine::Widget* root, const std::string& name) {
        auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, name));
        return bar != nullptr ? bar->getPercent() : -1;
    }
    // Typed through the engine's text field: focus, text, focus lost.
    static void type(engine::TextField* field, const std::string& text) {
        field->attachWithIME();
        field->setString("");
        field->insertText(text);
        field->detachWithIME();
    }
};

TEST_F(GoldStoreScreensTest, TheOffersArriveWithTheBankRecordAndTheDepositRowCountsDown) {
    BuildingGoldStoreLayer* shop = openStore();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(sentOf("gbi").size(), 1u);
    // Before the answer the list is empty and a tap there opens nothing.
    EXPECT_TRUE(shop->getRows().empty());
    EXPECT_FALSE(shop->onClick(touches.at(engine::Vec2(320, 700))));
    // A second refresh while the record is on its way sends nothing.
    shop->updateBuilding(store()->getBuilding(5));
    EXPECT_EQ(sentOf("gbi").size(), 1u);

    answer("egbi", bank(1, 2000, -1800, 1800, 1));
    ASSERT_EQ(shop->getRows().size(), 2u);
    engine::Widget* first = shop->getRows()[0];
    engine::Widget* second = shop->getRows()[1];
    EXPECT_TRUE(shown(first, "Panel_text1"));
    EXPECT_FALSE(shown(first, "Panel_text2"));
    engine::Widget* terms = ui_get_child_widget(first, "Panel_text1");
    // 1.5 hours is written as 1; 5 percent.
    EXPECT_EQ(textOf(terms, "Label_time"), game::ui::getText("143601", std::vector<std::string>{"1"}));
    EXPECT_EQ(textOf(terms, "Label_s"), game::ui::getText("143602", std::vector<std::string>{"5"}));
    EXPECT_TRUE(shown(second, "Panel_text2"));
    engine::Widget* running = ui_get_child_widget(second, "Panel_text2");
    EXPECT_FLOAT_EQ(percentOf(running, "ProgressBar_20"), 50);
    EXPECT_EQ(textOf(running, "Label_t"), "30:00");
    EXPECT_EQ(textOf(running, "Label_s"), game::ui::getText("143602", std::vector<std::string>{"10"}));
    EXPECT_EQ(ui_get_child_imageview(second, "Image_icon") != nullptr, true);

    // The end passes: within a second the row shows it done, without a rebuild.
    advance(1800);
    step(70);
    EXPECT_FLOAT_EQ(percentOf(running, "ProgressBar_20"), 100);
    EXPECT_EQ(textOf(running, "Label_t"), game::ui::getText("143603"));
    EXPECT_EQ(shop->getRows()[1], second);
    EXPECT_NE(scene->dump().find("BuildingGoldStoreLayer"), std::string::npos);
}

TEST_F(GoldStoreScreensTest, TheIdleOfferIsChosenBySliderOrTypedAndDeposited) {
    BuildingGoldStoreLayer* shop = openStore();
    ASSERT_NE(shop, nullptr);
    answer("egbi", bank(0, 0, 0, 0, 0));
    BuildingGoldStoreDepositLayer* deposit = openOffer(shop, 0);
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->getState(), BuildingGoldStoreDepositLayer::kIdle);
    engine::Widget* info = deposit->getInfoPanel();
    EXPECT_EQ(textOf(info, "Label_11_3"), "100");
    EXPECT_EQ(textOf(info, "Label_41_0"), "5,250");
    EXPECT_EQ(textOf(info, "Label_21_2"), "5%");
    engine::TextField* field = deposit->getAmountField();
    engine::Slider* slider = deposit->getAmountSlider();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(field->getString(), "5,000");
    EXPECT_EQ(slider->getPercent(), 100);
    picture_file::write(scene, "KC_GOLD_DEPOSIT_PICTURE", "gold_deposit");

    struct Case {
        const char* typed;
        const char* shownAmount;
        int percent;
        const char* payback;
    };
    // Below the minimum, above the maximum, separators kept out, and a mid amount.
    for (const Case& c : {Case{"50", "100", 0, "105"}, Case{"9999999", "5,000", 100, "5,250"},
                          Case{"1,234", "1,234", 23, "1,295"}, Case{"abc", "100", 0, "105"}}) {
        SCOPED_TRACE(c.typed);
        type(field, c.typed);
        EXPECT_EQ(field->getString(), c.shownAmount);
        EXPECT_EQ(slider->getPercent(), c.percent);
        EXPECT_EQ(textOf(info, "Label_41_0"), c.payback);
    }
    // The slider at half: floor(100 + 0.5 × 4,900) = 2,550, paid back 2,677.
    slider->setPercent(50);
    deposit->onSliderPercentChanged();
    EXPECT_EQ(field->getString(), "2,550");
    EXPECT_EQ(textOf(info, "Label_41_0"), "2,677");

    // Typed 1,234: the slider stands at 23, so the deposit sends floor(100 + 0.23 × 4,900).
    type(field, "1234");
    tapButton(panelA(deposit), "Button_right");
    ASSERT_EQ(sentOf("d").size(), 1u);
    EXPECT_EQ(sentOf("d")[0].getParams().at("receipt").asInt(), 0);
    EXPECT_DOUBLE_EQ(sentOf("d")[0].getParams().at("diamond").asDouble(), 1227);
    // Its button waits: a second press sends nothing.
    tapButton(panelA(deposit), "Button_right");
    EXPECT_EQ(sentOf("d").size(), 1u);

    // The answer closes the screen, and the list shows the deposit in its row.
    answer("ed", bank(0, 1227, 0, 5400, 1));
    step(2);
    EXPECT_EQ(depositScreen(), nullptr);
    EXPECT_TRUE(shown(shop->getRows()[0], "Panel_text2"));
}

TEST_F(GoldStoreScreensTest, TooFewDiamondsOrARefusalSendNothingMoreAndKeepTheScreen) {
    setGems(50);
    BuildingGoldStoreLayer* shop = openStore();
    ASSERT_NE(shop, nullptr);
    answer("egbi", bank(0, 0, 0, 0, 0));
    BuildingGoldStoreDepositLayer* deposit = openOffer(shop, 0);
    ASSERT_NE(deposit, nullptr);
    tapButton(panelA(deposit), "Button_right");
    EXPECT_TRUE(sentOf("d").empty());

    setGems(6000);
    EXPECT_TRUE(deposit->onIdleClick(touchOn(panelA(deposit), "Button_right")));
    ASSERT_EQ(sentOf("d").size(), 1u);
    engine::Button* button = ui_get_child_button(panelA(deposit), "Button_right");
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
    answer("ed", {{"response_status", 500}, {"error_code", 4}});
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_EQ(depositScreen(), deposit);
    // Unanswered: the button's wait ends after 30 s of the clock and the screen stays.
    EXPECT_TRUE(deposit->onIdleClick(touchOn(panelA(deposit), "Button_right")));
    ASSERT_EQ(sentOf("d").size(), 2u);
    advance(31);
    step(3);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_EQ(depositScreen(), deposit);
}

TEST_F(GoldStoreScreensTest, ARunningDepositIsCancelledAfterAskingAndAFinishedOneCollected) {
    BuildingGoldStoreLayer* shop = openStore();
    ASSERT_NE(shop, nullptr);
    answer("egbi", bank(0, 2000, -600, 600, 1));
    // Another offer than the deposit's is idle.
    BuildingGoldStoreDepositLayer* other = openOffer(shop, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getState(), BuildingGoldStoreDepositLayer::kIdle);
    scene->closeUILayers();
    step(2);
    shop = openStore();
    answer("egbi", bank(0, 2000, -600, 600, 1));

    BuildingGoldStoreDepositLayer* deposit = openOffer(shop, 0);
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->getState(), BuildingGoldStoreDepositLayer::kProcessing);
    EXPECT_FLOAT_EQ(percentOf(deposit->getProgressPanel(), "ProgressBar_1"), 50);
    EXPECT_EQ(textOf(deposit->getInfoPanel(), "Label_11_3"), "2,000");
    EXPECT_EQ(textOf(deposit->getInfoPanel(), "Label_41_0"), "2,100");
    EXPECT_FALSE(shown(panelB(deposit), "Button_y"));

    tapButton(panelB(deposit), "Button_b1");
    CommonConfirmEventWindow* asked = window<CommonConfirmEventWindow>();
    ASSERT_NE(asked, nullptr);
    stagefixture::tapThroughView(view, building_test::kViewHeight, asked->getLeftButton());
    step(2);
    EXPECT_TRUE(sentOf("cd").empty());
    tapButton(panelB(deposit), "Button_b1");
    asked = window<CommonConfirmEventWindow>();
    ASSERT_NE(asked, nullptr);
    stagefixture::tapThroughView(view, building_test::kViewHeight, asked->getRightButton());
    step(2);
    ASSERT_EQ(sentOf("cd").size(), 1u);
    answer("ecd", bank(0, 0, 0, 0, 0));
    step(2);
    EXPECT_EQ(depositScreen(), nullptr);

    // A running deposit reaching its end switches to the finished view within a second.
    answer("egbi", bank(0, 2000, -600, 2, 1));
    deposit = openOffer(shop, 0);
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->getState(), BuildingGoldStoreDepositLayer::kProcessing);
    advance(3);
    step(70);
    EXPECT_EQ(deposit->getState(), BuildingGoldStoreDepositLayer::kFinished);
    EXPECT_TRUE(shown(panelB(deposit), "Button_y"));
    EXPECT_FALSE(shown(panelB(deposit), "Button_b1"));
    tapButton(panelB(deposit), "Button_y");
    ASSERT_EQ(sentOf("dc").size(), 1u);
    tapButton(panelB(deposit), "Button_y");
    EXPECT_EQ(sentOf("dc").size(), 1u);
    answer("edc", bank(0, 0, 0, 0, 0));
    step(2);
    EXPECT_EQ(depositScreen(), nullptr);
}

TEST_F(GoldStoreScreensTest, OfferFiguresStayDefinedAtTheirEdges) {
    // Minimum equal to maximum: the slider and the amount agree on the one amount.
    const DepositConfig* flat = gold_store::offerOf(102902, 0);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(gold_store::percentOfAmount(*flat, 100), 100);
    EXPECT_EQ(gold_store::amountAtPercent(*flat, 100), 100);
    EXPECT_EQ(gold_store::typedAmount(*flat, "5"), 100);
    // Level 2 has one offer: the shortest list decides.
    EXPECT_NE(gold_store::offerOf(102901, 0), nullptr);
    EXPECT_EQ(gold_store::offerOf(102901, 1), nullptr);
    EXPECT_EQ(gold_store::offerOf(102900, -1), nullptr);
    // Start equal to end: 0 percent.
    GoldStoreDepositData record;
    record.setStartTime(kNowSeconds);
    record.setEndTime(kNowSeconds);
    EXPECT_DOUBLE_EQ(gold_store::progressPercent(record), 0);
}

}  // namespace
