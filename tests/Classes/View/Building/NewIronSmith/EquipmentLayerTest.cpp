// The equipment screen over the scripted server: the piece's gem slots
// (empty ones offer inlay, filled ones their gem and remove), the gem
// chooser, a second gem of a type the piece holds refused before anything
// is sent, the inlay request with its answer, refusal and time-out and one
// at a time, the gem's information on a tap, and the decompose
// confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "PictureFile.h"
#include "ScreenCheck.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/GemCommandWidget.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentInfoLayer.h"
#include "View/Building/NewIronSmith/SelectGemWindowWidget.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "ui/Button.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Sets up a piece and gem stacks in the shared data manager, drives the equipment screen by taps
// on its real widgets, and checks both what the screen shows and what reached the scripted
// transport. open() stores the records and then shows the screen; choose() goes from a slot to the
// chooser and its confirm button. Requests are read back by command name with sentOf, and answers
// are fed in by hand with answer(). Popups are looked up in the scene by tag, so a null result
// means that the window is closed. The data manager is a singleton, so a test that opens the
// screen repeatedly has to clean up between rounds.
class EquipmentLayerTest : public smithy_test::Stage {
protected:
    // Piece 21 (equipment 802) with its gems, and the gem stacks held.
    EquipmentLayer* open(int gem1, const ValueVector& gems) {
        // The records have to be in the manager before updateEquipment(21), which is handed only
        // the id.
        EquipmentDataManager::getInstance()->addEquipmentDatas(ValueVector{Value(ValueMap{
            {"id", 21}, {"uid", "u"}, {"equipment_id", 802}, {"equipment_quality", 1}, {"equipment_status", 0},
            {"gem1", gem1}, {"gem2", 0}, {"gem3", 0}})});
        EquipmentDataManager::getInstance()->addGemDatas(gems);
        EquipmentLayer* screen = scene->getEquipmentLayer();
        if (screen == nullptr) return nullptr;
        screen->updateEquipment(21);
        scene->showEquipmentLayer();
        step();
        return screen;
    }
    // Looked up anew on each call, because the layer comes and goes during a test and a kept
    // pointer could outlive it.
    IronSimithPopupLayer* popupLayer() const {
        return dynamic_cast<IronSimithPopupLayer*>(scene->getChildByTag(screen_tag::kIronSimithPopupLayer));
    }
    void tapNode(engine::Node* node) {
        // A fatal assertion returns from this helper only; the calling test records the failure
        // and goes on with its next line.
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    GemCommandWidget* gems(EquipmentLayer* screen) const { return screen->getInfoLayer()->getGemCommand(); }
    // Opens the chooser from the slot and picks the gem.
    void choose(EquipmentLayer* screen, int position, int gemId) {
        // Positions count from 1, as in the request's gem_position, while the slots are indexed
        // from 0: position 2 taps slots[1].
        tapNode(gems(screen)->getSlots()[static_cast<std::size_t>(position - 1)].button);
        ASSERT_NE(popupLayer(), nullptr);
        SelectGemWindowWidget* chooser = popupLayer()->getSelectGemWindow();
        ASSERT_NE(chooser, nullptr);
        GemItemWidget* cell = nullptr;
        // Only rows now on display are searched, and hidden cells or cells without a record are
        // passed over. If no cell holds the gem, cell stays null and tapNode fails the test.
        for (auto* row : chooser->getLiveRows()) {
            for (GemItemWidget* c : row->getItems()) {
                if (c->isVisible() && c->getInfo() != nullptr && c->getInfo()->gemId == gemId) cell = c;
            }
        }
        tapNode(cell);
        EXPECT_EQ(chooser->getSelectedGemId(), gemId);
        tapNode(chooser->getConfirmButton());
    }
};

TEST_F(EquipmentLayerTest, EmptySlotsOfferInlayAFilledOneItsGemWithRemoveAndAllDrawClean) {
    // Each gem entry is the record's own id, the gem id and the count: record 60 is two gems of
    // 601. The first argument puts another 601 into slot 1.
    EquipmentLayer* screen = open(601, gemList({{60, 601, 2}}));
    ASSERT_NE(screen->getInfoLayer(), nullptr);
    const auto& slots = gems(screen)->getSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].gemId, 601);
    // The button's name tells which command a slot offers: Button_13 for a filled slot, Button_12
    // for an empty one.
    EXPECT_EQ(slots[0].button->getName(), "Button_13");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(slots[i].gemId, 0);
        EXPECT_EQ(slots[i].button->getName(), "Button_12");
    }
    // The three slots and the fourth, locked one, which holds no gem to name.
    screen_check::Options options;
    options.allowed = screen_check::sampleAllowances();
    for (const char* icon : {"forge_new_23_1/Image_icon", "forge_new_23_1/Panel_eq1/Image_icon"}) {
        options.allowed.push_back({icon, "", "the made-up gems and pieces name pictures the sample does not ship"});
    }
    // An empty description means that the check found nothing beyond the allowed entries.
    EXPECT_EQ(screen_check::describe(screen_check::check(gems(screen), options)), "");
    tapNode(slots[0].button);
    auto* removal = dynamic_cast<RemoveGemLayer*>(scene->getChildByTag(screen_tag::kRemoveGemLayer));
    ASSERT_NE(removal, nullptr) << "remove, not the gem's information";
    EXPECT_EQ(removal->getGemPosition(), 1);
    EXPECT_EQ(removal->getGemId(), 601);
    picture_file::write(scene, "KC_EQUIPMENT_PICTURE", "equipment");
}

TEST_F(EquipmentLayerTest, AGemOfATypeThePieceHoldsIsRefusedBeforeAnythingIsSent) {
    EquipmentLayer* screen = open(601, gemList({{60, 601, 2}, {61, 611, 1}}));
    // Slot 1 already holds 601, so picking 601 for slot 2 repeats a type. The 611 stack only gives
    // the chooser a second gem to list.
    choose(screen, 2, 601);
    EXPECT_TRUE(sentOf("eig").empty());
    EXPECT_EQ(popupLayer(), nullptr);
    CommonAlertWindowWidget* alert = window<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    // The chooser has closed by now, so the panel scrolls again even while the alert is still up.
    EXPECT_TRUE(screen->getInfoLayer()->isScrollEnabled());
    tapNode(alert->getOkButton());
    step(2);
    EXPECT_EQ(window<CommonAlertWindowWidget>(), nullptr);
}

TEST_F(EquipmentLayerTest, AnInlayWaitsForItsAnswerItsRefusalOrTheTimeOutOneAtATime) {
    enum class End { Answer, Refusal, TimeOut };
    for (End end : {End::Answer, End::Refusal, End::TimeOut}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Requests from the round before would otherwise count towards the sizes checked below.
        transport.clear();
        EquipmentLayer* screen = open(0, gemList({{61, 611, 3}}));
        choose(screen, 1, 611);
        ASSERT_EQ(sentOf("eig").size(), 1u);
        const ValueMap sent = sentOf("eig")[0].getParams();
        EXPECT_EQ(sent.at("equipment_id").asInt(), 21);
        EXPECT_EQ(sent.at("gem_position").asInt(), 1);
        EXPECT_EQ(sent.at("gem_id").asInt(), 61) << "the held record's own id";
        EXPECT_TRUE(screen->isInlayPending());
        EXPECT_TRUE(gems(screen)->isInlaying());
        EXPECT_FALSE(gems(screen)->getSlots()[0].button->isBright());

        // While slot 1 waits for its answer, the whole path is walked again for slot 2. The
        // chooser opens and takes the pick, but the number of requests stays at 1.
        choose(screen, 2, 611);
        EXPECT_EQ(sentOf("eig").size(), 1u) << "one inlay at a time";
        ASSERT_NE(popupLayer(), nullptr) << "the chooser stays open";
        // All three ends must leave the same state: nothing pending, no slot waiting and no
        // requesting sprite on the screen.
        switch (end) {
            case End::Answer:
                // The answer carries the whole piece with gem1 set to 611 and the stack down from
                // 3 to 2. The slot is expected to follow this data.
                answer("eeig", {{"equipment", Value(ValueVector{Value(ValueMap{
                                                  {"id", 21}, {"uid", "u"}, {"equipment_id", 802}, {"equipment_quality", 1},
                                                  {"equipment_status", 0}, {"gem1", 611}, {"gem2", 0}, {"gem3", 0}})})},
                                {"gem", Value(gemList({{61, 611, 2}}))}});
                EXPECT_EQ(gems(screen)->getSlots()[0].gemId, 611);
                break;
            case End::Refusal:
                // A refusal comes under the same command as the answer and is told apart by its
                // response_status.
                answer("eeig", {{"response_status", 400}});
                break;
            case End::TimeOut:
                // No answer is given here; the clock alone is moved on until the wait ends.
                advance(31);
                break;
        }
        EXPECT_FALSE(screen->isInlayPending());
        EXPECT_FALSE(gems(screen)->isInlaying());
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen));
        // The chooser from the second pick is still open. It and the screen are closed, and the
        // steps let them go, before the next round opens both again.
        IronSimithPopupLayer::close();
        scene->closeEquipmentLayer();
        step(2);
        // The piece and the gems would otherwise stay in the singleton and mix with those the next
        // open() adds.
        EquipmentDataManager::getInstance()->resetAllData();
    }
}

TEST_F(EquipmentLayerTest, ATapOnAGemShowsItsInformationWithThePanelFrozenUntilItCloses) {
    EquipmentLayer* screen = open(601, gemList({{60, 601, 2}}));
    // The tap goes to the gem's picture, not to the slot's button, which would open the removal
    // instead.
    tapNode(ui_get_child_widget(gems(screen)->getSlots()[0].panel, "Image_icon"));
    ASSERT_NE(popupLayer(), nullptr);
    EXPECT_TRUE(popupLayer()->getGemMaterialWindow()->isVisible());
    EXPECT_FALSE(screen->getInfoLayer()->isScrollEnabled());
    tapNode(ui_get_child_widget(popupLayer()->getGemMaterialWindow(), "Button_close"));
    EXPECT_TRUE(screen->getInfoLayer()->isScrollEnabled());
}

TEST_F(EquipmentLayerTest, ADecompositionAsksFirstAndATapBesideTheWindowOnlyHidesIt) {
    EquipmentLayer* screen = open(0, {});
    tapNode(screen->getDecomposeButton());
    ASSERT_NE(screen->getBreakWindow(), nullptr);
    EXPECT_TRUE(screen->getBreakWindow()->isVisible());
    // This point lies outside the confirmation window, so the tap hides it and sends no "ed"
    // request.
    tap(20, 568);
    EXPECT_FALSE(screen->getBreakWindow()->isVisible());
    EXPECT_TRUE(sentOf("ed").empty());

    // The hidden window has to come back on a second tap, and only its own left button sends the
    // request.
    tapNode(screen->getDecomposeButton());
    tapNode(ui_get_child_widget(ui_get_child_widget(screen->getBreakWindow(), "Panel_1"), "Button_left1"));
    ASSERT_EQ(sentOf("ed").size(), 1u);
    EXPECT_EQ(sentOf("ed")[0].getParams().at("equipment_id").asInt(), 21);
    // No answer is fed in before this check: the screen is gone two steps after the request was
    // sent.
    step(2);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kEquipmentLayer), nullptr);
}

}  // namespace
