/*
 * Lets the player type a new name and pays for the rename with an item or, lacking one, coins.
 * Each edit runs validateName, whose verdict reaches the marks and the confirm button through
 * validateOK. In LORD mode a text that passes the local rules is also sent to be checked, and
 * onNameValidated brings the result. The name check and the rename share one RequestWait, and
 * waiting tells which of them is open, so neither starts while the other runs. A successful rename
 * closes the layer through the main scene.
 */
#include "View/Common/ChangeNameLayer.h"

#include <new>
#include <string>

#include "2d/Sprite.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/User/Item.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/Validator/ModifyNameValidator.h"
#include "Plugin/InputHelper.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kConfirm = "Button_7";
constexpr float kHeaderGap = 32;
constexpr float kFormGap = 225;
constexpr int kMinNameBytes = 3;

struct ModeRow {
    const char* titleKey;
    int itemId;
};
// Indexed by the mode's number in rowOf, so the rows must keep the order of the Mode values.
constexpr ModeRow kModes[] = {{"143400", 1000042}, {"160505", 1000040}, {"160506", 1000045}};

const ModeRow* rowOf(int mode) {
    // With three rows, modes 0 to 2 are found; -1 or 3 gives null, which callers turn into no
    // title change or item id 0.
    if (mode < 0 || mode >= static_cast<int>(sizeof(kModes) / sizeof(kModes[0]))) return nullptr;
    return &kModes[mode];
}
}  // namespace

ChangeNameLayer* ChangeNameLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ChangeNameLayer());
}

ChangeNameLayer::~ChangeNameLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : {notice::kUiUsernameChecked, notice::kUiModityUsernameOk, notice::kUiModifyHeroNameOk,
                             notice::kBuildingUiCaptureNameChanged, LOGIC_ERROR_MESSAGE}) {
        centre.removeObserver(this, name);
    }
}

bool ChangeNameLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    setContentSize(visibleSize);
    addScreenBackground(this, rootWidget, kBackgroundLayout, visibleSize);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onNameValidated(object); }, notice::kUiUsernameChecked);
    for (const char* name :
         {notice::kUiModityUsernameOk, notice::kUiModifyHeroNameOk, notice::kBuildingUiCaptureNameChanged}) {
        centre.addObserver(this, [this](const engine::Notice& object) { onNameModified(object); }, name);
    }
    wait.endOn({}, {LOGIC_ERROR_MESSAGE});
    wait.setOnEnd([this](RequestWait::End end) {
        // waiting is cleared before anything else runs, and the copy tells which request ended.
        // After an answer endWait has already cleared it, so the copy is NOTHING and the check
        // branch below is not taken.
        const Waiting ended = waiting;
        waiting = NOTHING;
        if (RequestWait::lost(end)) {
            engine::Log::info("ChangeNameLayer: no answer to the %s", ended == CHECK ? "name check" : "rename");
        }
        // A check refused, lost or never sent leaves the name unconfirmed.
        if (ended == CHECK && end != RequestWait::End::Answered && end != RequestWait::End::Cancelled) {
            validateOK(false);
        }
    });

    WidgetPoolList pool;
    const float height = getContentSize().height;
    addPoolWidget(this, &pool, headerWidget, kHeaderLayout,
                  engine::Vec2(0, height - getUIResourceMenuHeight() - kHeaderGap));
    game::ui::hide(headerWidget, "Panel_3");
    game::ui::show(headerWidget, "Panel_2");
    game::ui::show(headerWidget, "Label_2");
    game::ui::setText(headerWidget, "Label_2", "143401");
    // Without a header the form is placed from the layer's top instead; with the header at 1000 it
    // goes to 775.
    const float headerY = headerWidget != nullptr ? headerWidget->getPositionY() : height;
    addPoolWidget(this, &pool, formWidget, kFormLayout, engine::Vec2(0, headerY - kFormGap));
    if (formWidget != nullptr) {
        formWidget->setEnabled(true);
        formWidget->setTouchEnabled(true);
        // The screen's touch chain still gets the taps on the form.
        formWidget->setSwallowTouches(false);
    }
    game::ui::show(formWidget, "Label_font1");
    game::ui::setText(formWidget, "Label_font1", "143402");
    game::ui::show(formWidget, "Label_font2");
    game::ui::setText(formWidget, "Label_font2", "143403");
    game::ui::setButtonText(formWidget, kConfirm, "B100033");
    game::ui::hide(formWidget, kConfirm);

    engine::TextField* field = ui_get_child_textfield(formWidget, "TextField_8");
    if (field == nullptr) {
        // init goes on without an edit box: typedText then gives an empty string, and the confirm
        // button stays hidden.
        ENGINE_ASSERT_LOG();
    } else if ((nameEditBox = createEditBox(field, this, "ui_9patch_empty.png")) != nullptr) {
        nameEditBox->setMaxLength(nameLengthLimit);
        nameEditBox->setPlaceholder(game::ui::getText("143402"));
        nameEditBox->setInputMode(engine::EditBox::InputMode::SingleLine);
        nameEditBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
        nameEditBox->setReturnType(engine::EditBox::ReturnType::Done);
        // The box joins the text field's own parent, so both share one coordinate space.
        if (field->getParent() != nullptr) field->getParent()->addChild(nameEditBox);
    }
    // The box is still empty, so this ends in validateOK(false) and the form opens with the
    // confirm button hidden.
    validateName();
    return true;
}

void ChangeNameLayer::setMode(Mode shown) {
    mode = shown;
    if (const ModeRow* row = rowOf(mode)) addUIMenu(row->titleKey);
}

// With a limit of 16, 10 typed bytes would leave 6 and 18 typed bytes would give -2.
int ChangeNameLayer::getRemainingNameLength(const std::string& typed) const {
    // Bytes, as the check counts them: a name of wide letters can go below 0.
    return nameLengthLimit - static_cast<int>(typed.size());
}

int ChangeNameLayer::getItemId() const {
    const ModeRow* row = rowOf(mode);
    return row != nullptr ? row->itemId : 0;
}

int ChangeNameLayer::getItemCount() const {
    const std::shared_ptr<Item> stack = GameUser::getInstance()->getItem(getItemId());
    return stack != nullptr ? stack->getCount() : 0;
}

int ChangeNameLayer::getItemPrice() const {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(getItemId());
    return config != nullptr ? static_cast<int>(config->getPrice()) : 0;
}

std::string ChangeNameLayer::typedText() const { return nameEditBox != nullptr ? nameEditBox->getText() : ""; }

void ChangeNameLayer::editBoxReturn(engine::EditBox* /*box*/) { validateName(); }

void ChangeNameLayer::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& /*text*/) {
    validateName();
    // validateName can return without reaching validateOK, as while a name check is open, so the
    // count of bytes left is renewed here as well.
    updateContent();
}

void ChangeNameLayer::validateName() {
    const std::string text = typedText();
    if (text.empty()) {
        validateOK(false);
        return;
    }
    ModifyNameValidator rules;
    rules.setName(text);
    rules.setLengthRange(kMinNameBytes, kNameLengthLimit);
    rules.setUseItem(false);
    const bool passes = rules.validate();
    if (mode == HERO) {
        const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
        // Besides the rules, the hero must exist and the text must differ from the present name,
        // so an unchanged name is refused before an item is spent.
        validateOK(hero != nullptr && text != hero->getName() && passes);
        return;
    }
    if (mode != LORD) {
        validateOK(passes);
        return;
    }
    if (!passes) {
        validateOK(false);
        return;
    }
    // One check at a time: a text typed meanwhile is not sent now but compared with checkedText in
    // onNameValidated.
    if (waiting != NOTHING) return;
    // Set before the start, because the end handler reads it and may run at once if the request
    // cannot go.
    waiting = CHECK;
    checkedText = text;
    // While the check is open neither mark shows; a confirm button left over from the last verdict
    // does nothing, as onClick tests waiting.
    game::ui::hide(formWidget, "Image_9");
    game::ui::hide(formWidget, "Image_10");
    engine::Widget* marks = ui_get_child_widget(formWidget, "Panel_1");
    wait.setSpinner(RequestWait::Spinner::Halved);
    wait.start(marks, [&text] { UserManager::getInstance()->doCheckUserName(text); });
    // Where the valid mark shows.
    engine::Sprite* spinner = wait.getSpinner();
    engine::Widget* mark = ui_get_child_widget(formWidget, "Image_9");
    if (spinner != nullptr && mark != nullptr) spinner->setPosition(mark->getPosition());
}

void ChangeNameLayer::validateOK(bool valid) {
    game::ui::setVisible(formWidget, kConfirm, valid);
    game::ui::setVisible(formWidget, "Image_9", valid);
    game::ui::setVisible(formWidget, "Image_10", !valid);
    game::ui::show(formWidget, "Label_font2");
    updateContent();
}

void ChangeNameLayer::updateContent() {
    if (nameEditBox == nullptr) return;
    const std::string text = typedText();
    // More than 2 bytes matches kMinNameBytes: "ab" shows text 143403, "abc" shows text 143404
    // with the bytes that are left.
    if (text.size() > 2) {
        game::ui::setText(formWidget, "Label_font2", "143404",
                          std::vector<std::string>{std::to_string(getRemainingNameLength(text))});
    } else {
        game::ui::setText(formWidget, "Label_font2", "143403");
    }
}

bool ChangeNameLayer::onClick(engine::Touch* touch) {
    engine::Widget* button = ui_get_child_widget(formWidget, kConfirm);
    if (button == nullptr || !ui_button_is_clicked(button, touch)) return false;
    if (waiting != NOTHING) return true;
    if (getItemCount() > 0) {
        startRename(true);
        return true;
    }
    const int price = getItemPrice();
    if (hasEnoughCoins(price)) {
        UIManager::getInstance()->showConfirm(getBuyItemConfirmString(getItemId()), price, life.guard([this] {
                                                  // A name check may have started while the
                                                  // confirmation was open, so waiting is tested again.
                                                  if (waiting == NOTHING) startRename(false);
                                              }),
                                              nullptr);
    }
    return true;
}

void ChangeNameLayer::startRename(bool useItem) {
    waiting = RENAME;
    wait.setSpinner(RequestWait::Spinner::Centred);
    wait.start(ui_get_child_widget(formWidget, kConfirm), [this, useItem] { doModifyName(useItem); });
}

void ChangeNameLayer::doModifyName(bool useItem) {
    // The send carries copies of mode, target, text and payment, so an onChangeName that keeps it
    // can call it later, unaffected by further typing or the end of this layer.
    const std::function<void()> send = [shown = mode, target = targetId, text = typedText(), useItem] {
        switch (shown) {
            case LORD:
                UserManager::getInstance()->doModifyUserName(text, useItem);
                break;
            case HERO:
                UserManager::getInstance()->doModifyHeroName(text, useItem);
                break;
            case CAPTIVE:
                BuildingManager::getInstance()->modifyCaptureHeroName(target, text, useItem);
                break;
        }
    };
    if (onChangeName) {
        onChangeName(send);
    } else {
        send();
    }
}

void ChangeNameLayer::endWait() {
    waiting = NOTHING;
    wait.answered();
}

void ChangeNameLayer::onNameValidated(const engine::Notice& object) {
    if (waiting != CHECK) return;
    // Ended first, since validateName starts no new check while waiting is set.
    endWait();
    const std::string checked = checkedText;
    checkedText.clear();
    // If "abc" was checked and the box now holds "abcd", the answer is dropped and "abcd" is
    // checked in its turn.
    if (typedText() != checked) {
        // The answer is for an older text: check the one in the box now.
        validateName();
        return;
    }
    const auto* reply = object.map();
    if (reply != nullptr && reply->count("flag") != 0) validateOK(try_get_bool_value(*reply, "flag", false));
}

void ChangeNameLayer::onNameModified(const engine::Notice& /*object*/) {
    // The wait ends before the close, because the scene may release this layer there.
    endWait();
    if (MainScene* scene = mainScene()) scene->closeChangeNameLayer();
}

void ChangeNameLayer::onExit() {
    // Input is closed while the edit box is still part of the running layer, before the base class
    // handles the exit.
    InputHelper::closeInput({nameEditBox});
    TouchChainMiddleLayer::onExit();
}
