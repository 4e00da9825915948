/*
 * Builds the rename form and carries a new name from typing to the renamed record. Each edit goes
 * through validate(), which settles simple cases locally and sends the rest for a check, and
 * onCheck() takes the reply. Both end in updateButton(), which lights confirm and keeps the texts
 * to send. A tap leads through the item popup to payAndRename() and sendRename(), and the answer
 * comes back to onAllianceInfoChanged(). The two fields share all this code, told apart by
 * isShort.
 */
#include <algorithm>
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/AllianceManageInfoScrollLayer.h"

#include "Config/Item/ItemConfig.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Validator/AllianceNameValidator.h"
#include "Logic/Alliance/Validator/AllianceShortNameValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/InputHelper.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

// One layout serves the current name and both edit fields: the first shows its "Panel_text2", the
// fields show "Panel_text3", and the other text panels are hidden.
constexpr const char* kBlockLayout = "new/league_main_Popup_window_04_1";
constexpr const char* kConfirmLayout = "new/league_main_Popup_window_01_1";

// The list of the open rename screen; null once it is closed.
AllianceManageInfoScrollLayer* openList() {
    // Popup callbacks come here instead of holding a list pointer, because the screen may have
    // been closed while the popup was up.
    auto* screen =
        dynamic_cast<AllianceManageInfoLayer*>(alliance_manage::screenAt(screen_tag::kAllianceManageInfoLayer));
    return screen != nullptr ? screen->getListLayer() : nullptr;
}

engine::Widget* textPanel(engine::Widget* block) { return ui_get_child_widget(block, "Panel_text3"); }

// At most one mark is meant to show. Both off means there is no verdict to show: the text is
// empty, unchanged, or its check ended without an answer.
void showMarks(engine::Widget* block, bool legal, bool refused) {
    engine::Widget* panel = textPanel(block);
    game::ui::setVisible(panel, "Image_19", legal);
    game::ui::setVisible(panel, "Image_20", refused);
}

}  // namespace

AllianceManageInfoScrollLayer* AllianceManageInfoScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageInfoScrollLayer());
}

AllianceManageInfoScrollLayer::~AllianceManageInfoScrollLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageInfoScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCheckAllianceName(object); }, notice::kUiCheckAllianceNameOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCheckAllianceShortName(object); },
        notice::kUiCheckAllianceShortNameOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceInfoChanged(object); },
        notice::kUiChangeAllianceSettingOk);
    name.check.endOn({}, {notice::kUiCheckAllianceNameError});
    shortName.check.endOn({}, {notice::kUiCheckAllianceShortNameError});
    for (Field* field : {&name, &shortName}) {
        // An answered check is judged in onCheck(), so just the other endings go to endCheck().
        // The field pointer stays valid because both fields are members of this layer.
        field->check.setOnEnd([this, field](RequestWait::End end) {
            if (end != RequestWait::End::Answered) endCheck(*field);
        });
    }
    rename.setTurning(false);
    rename.endOn({}, {notice::kUiChangeAllianceSettingError});
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    if (container != nullptr) {
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
    }
    // Blocks are stacked from the top down. If 900 remains between the borders, the four land at
    // 640, 380, 120 and -210, and actualHeight grows by 3 * 260 + 330 = 1110 over the borders.
    // resize() has to wait until the last block is counted.
    nextBlockY = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    // The limits and current names must be set before buildField() and the first validation, which
    // read them. Without a record the names stay empty and the boxes open on their placeholders.
    name.maxLength = 20;
    shortName.maxLength = 4;
    if (std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance()) {
        name.current = alliance->getName();
        shortName.current = alliance->getShortName();
    }

    placeBlock(currentNameWidget, kBlockLayout, kBlockHeight);
    game::ui::hide(currentNameWidget, "Button_4");
    game::ui::setText(ui_get_child_widget(currentNameWidget, "Panel_bg"), "Label_3", "135099");
    game::ui::hide(currentNameWidget, "Panel_text1");
    game::ui::hide(currentNameWidget, "Panel_text3");
    game::ui::show(currentNameWidget, "Panel_text2");
    engine::Widget* shown = ui_get_child_widget(currentNameWidget, "Panel_text2");
    // Names are the alliance's own texts, never text keys.
    game::ui::setRawText(shown, "Label_1",
                         withShortName(shortName.current, name.current));
    game::ui::setText(shown, "Label_2", "135100");

    buildField(name, "135101", "135123", "135028");
    // The box still holds the current name here, so the field starts out legal and unchanged, and
    // no check is sent.
    validateAllianceName();
    buildField(shortName, "135102", "135124", "135022");
    validateAllianceShortName();

    placeBlock(completeWidget, kConfirmLayout, kConfirmHeight);
    game::ui::hide(completeWidget, "Button_4");
    game::ui::setText(ui_get_child_widget(completeWidget, "Panel_bg"), "Label_3", "135034");
    game::ui::hide(completeWidget, "Panel_button1");
    game::ui::hide(completeWidget, "Panel_button2");
    game::ui::show(completeWidget, "Panel_button3");
    game::ui::show(completeWidget, "Panel_text1");
    game::ui::hide(completeWidget, "Panel_text2");
    game::ui::hide(completeWidget, "Panel_text3");
    completeButton = ui_get_child_button(ui_get_child_widget(completeWidget, "Panel_button3"), "Button_5");
    if (completeButton == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        game::ui::setButtonText(completeButton, "135044");
        completeButton->setBright(false);
    }
    game::ui::setText(ui_get_child_widget(completeWidget, "Panel_text1"), "Label_1", "135100");
    // The validations above ran before completeButton was set, when updateButton() returns at
    // once, so the state is worked out here for the first time.
    updateButton();
    resize();
    return true;
}

void AllianceManageInfoScrollLayer::placeBlock(engine::Widget*& slot, const char* layout, float height) {
    // The position moves down before the block is placed, so nextBlockY is the place of the newest
    // block and not of the one to come.
    nextBlockY -= height;
    actualHeight += height;
    addPoolWidget(container, &pool, slot, layout, engine::Vec2(0, nextBlockY));
}

void AllianceManageInfoScrollLayer::buildField(Field& field, const char* titleKey, const char* placeholderKey,
                                               const char* tipKey) {
    placeBlock(field.block, kBlockLayout, kBlockHeight);
    engine::Widget* block = field.block;
    // A missing block leaves field.box null. Its text then reads as empty, the field never becomes
    // legal and confirm stays dark.
    if (block == nullptr) return;
    block->setEnabled(true);
    block->setTouchEnabled(true);
    block->setSwallowTouches(false);
    game::ui::hide(block, "Button_4");
    game::ui::setText(ui_get_child_widget(block, "Panel_bg"), "Label_3", titleKey);
    game::ui::hide(block, "Panel_text1");
    game::ui::hide(block, "Panel_text2");
    game::ui::show(block, "Panel_text3");
    engine::Widget* panel = textPanel(block);
    engine::TextField* textField = ui_get_child_textfield(panel, "TextField_40");
    if (textField == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        field.box = createEditBox(textField, this, "ui_9patch_empty.png");
    }
    if (field.box != nullptr) {
        field.box->setPlaceholder(game::ui::getText(placeholderKey));
        field.box->setInputMode(engine::EditBox::InputMode::SingleLine);
        field.box->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
        field.box->setReturnType(engine::EditBox::ReturnType::Done);
        field.box->setMaxLength(field.maxLength);
        if (!field.current.empty()) field.box->setText(field.current);
        // The box joins the layout field's own parent, so it shares that field's coordinates and
        // is hidden or removed along with the panel.
        if (textField->getParent() != nullptr) textField->getParent()->addChild(field.box);
    }
    game::ui::setText(panel, "Label_2", tipKey);
}

bool AllianceManageInfoScrollLayer::passesRule(const std::string& text, bool isShort, std::string* refusal) {
    // Both rules live on the stack and rule points at the one that was given the text. The refusal
    // text is written on failure alone, and callers that need no reason pass null.
    AllianceNameValidator nameRule;
    AllianceShortNameValidator shortRule;
    RequestValidator* rule = &nameRule;
    if (isShort) {
        shortRule.setAllianceShortName(text);
        rule = &shortRule;
    } else {
        nameRule.setAllianceName(text);
    }
    if (rule->validate()) return true;
    if (refusal != nullptr) *refusal = rule->getText();
    return false;
}

// The order of the cases matters: an empty text and the alliance's own name are settled first, so
// neither reaches the rule or the server, and a text that breaks the rule costs no request.
void AllianceManageInfoScrollLayer::validate(Field& field, bool isShort) {
    engine::Widget* panel = textPanel(field.block);
    const std::string text = field.box != nullptr ? field.box->getText() : std::string();
    // The box limits characters and the counter counts bytes: letters of
    // several bytes (which the rules refuse) read as nothing left, as on the
    // creation form.
    const int32_t left = std::max<int32_t>(0, field.maxLength - static_cast<int32_t>(text.size()));
    ui_set_text_with_arg_1(panel, "Label_1", "135027", std::to_string(left));
    if (text.empty()) {
        field.legal = false;
        updateButton();
        showMarks(field.block, false, false);
        return;
    }
    if (text == field.current) {
        // Going back to the current name takes the change back, so updateButton() empties newText
        // and this field is no longer sent.
        field.changed = false;
        field.legal = true;
        updateButton();
        showMarks(field.block, false, false);
        return;
    }
    field.changed = true;
    if (!passesRule(text, isShort, nullptr)) {
        field.legal = false;
        updateButton();
        showMarks(field.block, false, true);
        return;
    }
    // The running check's answer sees this text and checks it in its turn.
    if (field.check.isWaiting()) return;
    // Kept so that onCheck() can tell whether the box has been edited since. The callback below
    // holds text by reference and so relies on start() calling it before this method returns.
    field.checkedText = text;
    field.legal = false;
    updateButton();
    field.check.start(ui_get_child_widget(panel, "Image_20"), [isShort, &text] {
        AllianceManager* manager = AllianceManager::getInstance();
        if (manager == nullptr) return;
        if (isShort) manager->doCheckAllianceShortName(text);
        else manager->doCheckAllianceName(text);
    });
}

void AllianceManageInfoScrollLayer::onCheck(Field& field, bool isShort, const engine::Notice& object) {
    if (!field.check.isWaiting()) return;
    // The wait must end before validate() is called below, which would otherwise return at its
    // isWaiting() test and leave the newer text unchecked.
    field.check.answered();
    const auto* answer = object.map();
    if (answer == nullptr) return;
    auto legal = answer->find("legal");
    if (legal == answer->end()) return;
    const std::string text = field.box != nullptr ? field.box->getText() : std::string();
    // An answer about an earlier text says nothing of the present one.
    if (text != field.checkedText) {
        // If "Wolf" was sent and the box now reads "Wolves", the verdict on "Wolf" is dropped and
        // "Wolves" goes through all the steps from the start.
        validate(field, isShort);
        return;
    }
    field.legal = legal->second.asBool();
    updateButton();
    showMarks(field.block, field.legal, !field.legal);
}

void AllianceManageInfoScrollLayer::endCheck(Field& field) {
    // The text may be fine, but nobody has confirmed it, so confirm stays dark with neither mark
    // shown. As the wait is over, the next edit can start a new check.
    field.legal = false;
    updateButton();
    showMarks(field.block, false, false);
}

void AllianceManageInfoScrollLayer::updateButton() {
    if (completeButton == nullptr) return;
    // One changed field is enough, but both must be legal. If the name goes from "Wolves" to
    // "Bears" and the short name stays, the texts to send become "Bears" and an empty one, which
    // stands for unchanged.
    completeButton->setBright(name.legal && shortName.legal && (name.changed || shortName.changed));
    name.newText = name.changed && name.box != nullptr ? name.box->getText() : std::string();
    shortName.newText = shortName.changed && shortName.box != nullptr ? shortName.box->getText() : std::string();
}

void AllianceManageInfoScrollLayer::editBoxReturn(engine::EditBox* box) {
    // The box pointer tells which field was edited. validate() reads the text from the box itself,
    // so the text handed to editBoxTextChanged() is not needed.
    if (box == name.box) validateAllianceName();
    else if (box == shortName.box) validateAllianceShortName();
}

void AllianceManageInfoScrollLayer::editBoxTextChanged(engine::EditBox* box, const std::string& /*text*/) {
    editBoxReturn(box);
}

bool AllianceManageInfoScrollLayer::onClick(engine::Touch* touch) {
    if (!ui_button_is_clicked(completeButton, touch)) return false;
    // The tap is used up while a rename is on its way, so no second popup opens.
    if (rename.isWaiting()) return true;
    // Both fields pass the local rule again, the unchanged one too. The first refusal is shown as
    // a message and stops the tap there.
    for (Field* field : {&name, &shortName}) {
        std::string refusal;
        const std::string text = field->box != nullptr ? field->box->getText() : std::string();
        if (passesRule(text, field == &shortName, &refusal)) continue;
        engine::ValueMap message{{"icon", "icon_tip0"}, {"text", refusal}};
        engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &message);
        return true;
    }
    NewAlliancePopupLayer::showUseItemConfirm(kRenameItem, std::function<void()>([] {
        if (AllianceManageInfoScrollLayer* list = openList()) list->payAndRename();
    }));
    return true;
}

void AllianceManageInfoScrollLayer::payAndRename() {
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<Item> item = user != nullptr ? user->getItem(kRenameItem) : nullptr;
    // One item in the bag is enough to send at once. Otherwise the price decides: too few coins or
    // a missing item config ends here, and the gold confirmation leads to the same sendRename().
    if (item != nullptr && item->getCount() >= 1) {
        sendRename();
        return;
    }
    std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kRenameItem);
    if (config == nullptr) return;
    if (!hasEnoughCoins(static_cast<int>(config->getPrice()))) return;
    UIManager* ui = UIManager::getInstance();
    if (ui == nullptr) return;
    ui->showConfirm(
        getBuyItemConfirmString(kRenameItem), config->getPrice(),
        [] {
            if (AllianceManageInfoScrollLayer* list = openList()) list->sendRename();
        },
        nullptr);
}

void AllianceManageInfoScrollLayer::sendRename() {
    // Checked again because time passes while the popups are open: a rename may already be
    // running, or the fields may be back at the current names with nothing to send.
    if (rename.isWaiting() || (name.newText.empty() && shortName.newText.empty())) return;
    rename.start(completeButton, [this] {
        if (AllianceManager* manager = AllianceManager::getInstance()) {
            manager->doChangeNameOrShortName(name.newText, shortName.newText);
        }
    });
}

void AllianceManageInfoScrollLayer::onAllianceInfoChanged(const engine::Notice& object) {
    // Only the answer to this screen's own "as" renames.
    if (!isVisible() || !rename.isWaiting()) return;
    // Ending the wait before reading the flag lets a refused answer free the button, with the form
    // still open.
    rename.answered();
    if (!alliance_manage::answerFlag(object)) return;
    if (std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance()) {
        // An empty text means that field was not changed, so the record keeps its old value.
        if (!name.newText.empty()) alliance->setName(name.newText);
        if (!shortName.newText.empty()) alliance->setShortName(shortName.newText);
    }
    // Posted after the record is written, so that listeners reading it find the new names.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiAllianceInfoRefresh);
    // Closing may release this list, so nothing after it touches a member and the alert for the
    // next frame captures nothing.
    if (MainScene* scene = mainScene()) scene->closeAllianceManageInfoLayer();
    alliance_manage::nextFrame([] {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W400016", "W400017", nullptr, "B100033");
        }
    });
}

void AllianceManageInfoScrollLayer::onExit() {
    // Input is closed before the base class handles the exit, so that neither box is left taking
    // text for a screen that is going away.
    InputHelper::closeInput({name.box, shortName.box});
    ScrollLayer::onExit();
}
