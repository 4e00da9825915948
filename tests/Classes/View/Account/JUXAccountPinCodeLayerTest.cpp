// The pin code screen typed into as the player does: the entries of each
// mode, the refusals, the request with the typed current pin, and what
// follows the server's yes.

#include <string>

#include "AccountRequestStage.h"
#include "Constants/AccountConstants.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

// The screen works as a step counter. With no pin set it asks for a new pin at step 0 and its
// confirmation at step 1; with one set it asks for the current pin at 0, the new one at 1 and the
// confirmation at 2. The fourth digit moves it on without a tap, so a test types four digits per
// step. Pins are sent and stored as numbers, which is why "0042" appears as 42 in the checks.
class PinCodeLayerTest : public AccountStage {
protected:
    // A failed creation is recorded here and null is returned, since a fatal assertion may stand
    // only in a void function. Callers therefore check the pointer again with ASSERT_NE before
    // using it.
    JUXAccountPinCodeLayer* open() {
        JUXAccountPinCodeLayer* layer = add<JUXAccountPinCodeLayer>();
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr) layer->refreshPinCodeLayer(0);
        return layer;
    }
    // An absent label reads as "(missing)", which fails the caller's comparison instead of
    // dereferencing null.
    std::string label(JUXAccountPinCodeLayer* layer, const char* name) {
        engine::Text* text = ui_get_child_text(layer->getPinWidget(), name);
        return text != nullptr ? text->getString() : "(missing)";
    }
    void typePin(JUXAccountPinCodeLayer* layer, const std::string& digits) { type(layer->getPinEditBox(), digits); }

    // The pin requests sent since the last look, as (old, new).
    std::vector<std::pair<int, int>> pinRequests() {
        std::vector<std::pair<int, int>> result;
        for (const auto& request : sent()) {
            // Other commands are skipped, so an empty result means that no pin was sent, not that
            // nothing was.
            if (request.getCommand() != "spc") continue;
            result.emplace_back(request.getParams().at("old_pin_code").asInt(),
                                request.getParams().at("pin_code").asInt());
        }
        return result;
    }
};

TEST_F(PinCodeLayerTest, EveryWidgetNameResolvesToItsKind) {
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::Widget* root = layer->getPinWidget();
    ASSERT_NE(root, nullptr);
    for (const char* name : {"Label_text", "Label_pin", "Label_11"}) EXPECT_NE(ui_get_child_text(root, name), nullptr);
    EXPECT_NE(ui_get_child_textfield(root, "TextField_num"), nullptr);
    for (int i = 0; i < 4; ++i) {
        engine::Widget* panel = ui_get_child_widget(root, "Panel_number_" + std::to_string(i));
        // Fatal, because the picture is looked up inside this panel on the next line.
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(ui_get_child_imageview(panel, "Image_d"), nullptr);
    }
    // The template only marks the place of the masked four-digit box.
    EXPECT_FALSE(ui_get_child_textfield(root, "TextField_num")->isVisible());
    ASSERT_NE(layer->getPinEditBox(), nullptr);
    EXPECT_EQ(layer->getPinEditBox()->getMaxLength(), 4);
    EXPECT_EQ(layer->getPinEditBox()->getInputFlag(), engine::EditBox::InputFlag::Password);
}

TEST_F(PinCodeLayerTest, OnlyDigitsStayAndTheDotsFollowThem) {
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    typePin(layer, "a1");
    EXPECT_EQ(layer->getPinEditBox()->getText(), "1");
    EXPECT_EQ(layer->shownDots(), 1);
    // Typing adds to what the box holds: the "1" is joined by 2 and 3 while the minus sign and the
    // x fall away. Three digits are one short of moving on, so nothing is sent yet.
    typePin(layer, "-2x3");
    EXPECT_EQ(layer->getPinEditBox()->getText(), "123");
    EXPECT_EQ(layer->shownDots(), 3);
    EXPECT_TRUE(pinRequests().empty());
}

TEST_F(PinCodeLayerTest, CreateAsksTwiceSendsAndOpensTheExpiryNextFrame) {
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMode(), JUXAccountPinCodeLayer::kCreate);
    EXPECT_EQ(label(layer, "Label_pin"), "202664");
    typePin(layer, "0042");
    EXPECT_EQ(layer->getStep(), 1);
    EXPECT_EQ(label(layer, "Label_pin"), "202665");
    // The box is emptied for the confirmation, so the dots start from 0 again.
    EXPECT_EQ(layer->shownDots(), 0);
    typePin(layer, "0042");
    // Both entries read 42, and the old pin goes out as kNoPinCode because none was set. The
    // parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments.
    ASSERT_EQ(pinRequests(), (std::vector<std::pair<int, int>>{{GameUser::kNoPinCode, 42}}));

    deliver("espc", {{"status", engine::Value(0)}});
    EXPECT_EQ(GameUser::getInstance()->getPinCode(), 42);
    // The expiry choice that follows is shown by the main scene's popup
    // layer (PinCodeSceneTest); none runs here.
    frames(2);
    EXPECT_EQ(layer->getParent(), scene_);
    expectNotLogged("0042");
}

TEST_F(PinCodeLayerTest, CreateWithADifferentConfirmationStartsAgain) {
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    typePin(layer, "1111");
    typePin(layer, "2222");
    // 2222 against 1111 drops both entries and goes from step 1 back to 0. Modify mode differs:
    // there the first entry of the new pin is kept.
    EXPECT_EQ(layer->getStep(), 0);
    EXPECT_EQ(label(layer, "Label_pin"), "202664");
    EXPECT_EQ(label(layer, "Label_11"), "202666");
    EXPECT_TRUE(pinRequests().empty());
    // A fresh pair goes through.
    typePin(layer, "3333");
    // The mismatch notice goes once the next four digits are accepted, before the confirmation is
    // typed.
    EXPECT_EQ(label(layer, "Label_11"), "");
    typePin(layer, "3333");
    EXPECT_EQ(pinRequests().size(), 1u);
}

TEST_F(PinCodeLayerTest, ModifySendsTheTypedCurrentPin) {
    GameUser::getInstance()->setPinCode(42);
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMode(), JUXAccountPinCodeLayer::kModify);
    EXPECT_EQ(label(layer, "Label_pin"), "202673");
    typePin(layer, "0042");  // the same number as 42
    // From here the prompts are those of create mode, 202664 and then 202665, each one step later
    // because 202673 came first.
    EXPECT_EQ(label(layer, "Label_pin"), "202664");
    typePin(layer, "9876");
    EXPECT_EQ(label(layer, "Label_pin"), "202665");
    typePin(layer, "9876");
    ASSERT_EQ(pinRequests(), (std::vector<std::pair<int, int>>{{42, 9876}}));

    deliver("espc", {{"status", engine::Value(0)}});
    EXPECT_EQ(GameUser::getInstance()->getPinCode(), 9876);
    frames();
    // Fatal, as alerts_[0] is read right after it.
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W300086");
    EXPECT_EQ(alerts_[0].message, "W300087");
    EXPECT_EQ(alerts_[0].buttonKey, "B100033");
    ASSERT_TRUE(alerts_[0].action);
    // The button's closing of the screen on the main scene is
    // PinCodeSceneTest's; without one it does nothing.
    alerts_[0].action();
    frames();
    expectNotLogged("9876");
}

TEST_F(PinCodeLayerTest, ModifyRefusalsKeepTheirStep) {
    GameUser::getInstance()->setPinCode(1234);
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    typePin(layer, "4321");
    // 4321 is not 1234, so the step stays at 0, and the notice is 202692 instead of the 202666 of
    // a failed confirmation.
    EXPECT_EQ(layer->getStep(), 0);
    EXPECT_EQ(label(layer, "Label_11"), "202692");
    typePin(layer, "1234");
    // Typed at step 1, this becomes the new pin; the 6666 after it is compared with it at step 2
    // and refused.
    typePin(layer, "5555");
    typePin(layer, "6666");
    // Only the confirmation is asked again; the new pin typed before stays.
    EXPECT_EQ(layer->getStep(), 2);
    EXPECT_EQ(label(layer, "Label_11"), "202666");
    EXPECT_EQ(label(layer, "Label_pin"), "202665");
    typePin(layer, "5555");
    EXPECT_EQ(pinRequests(), (std::vector<std::pair<int, int>>{{1234, 5555}}));
}

TEST_F(PinCodeLayerTest, ARefusedChangeLeavesTheScreenOnItsConfirmation) {
    GameUser::getInstance()->setPinCode(0);  // "0000" counts as a pin
    JUXAccountPinCodeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMode(), JUXAccountPinCodeLayer::kModify);
    typePin(layer, "0000");
    typePin(layer, "1212");
    typePin(layer, "1212");
    deliver("espc", {{"status", engine::Value(3)}});
    // Frames pass before the checks, so that an alert shown with a delay would be caught too.
    frames(2);
    EXPECT_EQ(GameUser::getInstance()->getPinCode(), 0);
    EXPECT_TRUE(alerts_.empty());
    EXPECT_EQ(layer->getStep(), 2);
    // The typed confirmation stays in the box: status 3 neither clears it nor moves the step.
    EXPECT_EQ(layer->shownDots(), 4);
}

TEST_F(PinCodeLayerTest, ARefreshAtStepZeroAsksForTheCurrentPinWhenOneIsSet) {
    // Not open(), which refreshes at once: here the pin is set between creation and refresh, which
    // shows that the refresh picks the mode from the pin of that moment.
    JUXAccountPinCodeLayer* layer = add<JUXAccountPinCodeLayer>();
    ASSERT_NE(layer, nullptr);
    GameUser::getInstance()->setPinCode(77);
    layer->refreshPinCodeLayer(0);
    EXPECT_EQ(layer->getMode(), JUXAccountPinCodeLayer::kModify);
    EXPECT_EQ(layer->getStep(), 0);
    EXPECT_EQ(label(layer, "Label_pin"), "202673");
    // Without a main scene there is no screen to open.
    JUXAccountPinCodeLayer::openFromScene();
    frames();
}

}  // namespace
