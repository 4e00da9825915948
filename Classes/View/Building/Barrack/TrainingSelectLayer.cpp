#include "View/Building/Barrack/TrainingSelectLayer.h"

#include <algorithm>
#include <map>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "2d/GradientLayer.h"
#include "2d/Sprite.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AudioController.h"
#include "Controller/LogController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Battle/Validator/SoldierTrainingResourceValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Barrack/TroopScreenHooks.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "View/ScreenCreate.h"
#include "View/UIManager.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

namespace {

// Icon, label, resource type, stock and unit cost; the icons' tap order.
struct Resource {
    const char* icon;
    const char* label;
    int type;
    double (Village::*stock)() const;
    double (ArmConfig::*cost)() const;
};
constexpr Resource kResources[] = {
    {"Image_18", "Label_23", 5, &Village::getStone, &ArmConfig::getStone},
    {"Image_19", "Label_24", 1, &Village::getWood, &ArmConfig::getWood},
    {"Image_20", "Label_25", 4, &Village::getGold, &ArmConfig::getGold},
    {"Image_21", "Label_26", 2, &Village::getIron, &ArmConfig::getIron},
    {"Image_22", "Label_27", 3, &Village::getFood, &ArmConfig::getFood},
};
// The labels' drawing order: food, wood, iron, stone, gold.
constexpr int kDrawOrder[] = {4, 1, 3, 0, 2};

// The live panels by serial: a late confirmation reaches none that is gone.
std::map<uint64_t, TrainingSelectLayer*>& livePanels() {
    static std::map<uint64_t, TrainingSelectLayer*> panels;
    return panels;
}
uint64_t g_nextSerial = 0;

ArmConfig* armConfig(int id) { return ConfigManager::getInstance()->getArmConfig(id); }
ArmDesc* armDesc(int id) { return ConfigManager::getInstance()->getArmDesc(id); }

}  // namespace

TrainingSelectLayer* TrainingSelectLayer::create() {
    return screen_create::zeroFilled<TrainingSelectLayer>(
        [](void* storage) { return new (storage) TrainingSelectLayer(); });
}

TrainingSelectLayer::~TrainingSelectLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    livePanels().erase(serial_);
}

bool TrainingSelectLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    selectedCount = 1;
    serial_ = ++g_nextSerial;
    livePanels()[serial_] = this;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](void*) { refused_ = refused_ || sending_; }, UI_ERROR_MESSAGE);
    for (const char* notice : {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR}) {
        center.addObserver(this, [this](void*) {
            if (!requesting) return;
            endWaiting();
            refresh4Unlock();
        }, notice);
    }
    backdrop = engine::GradientLayer::create(engine::Color4B(0, 0, 0, 255), engine::Color4B(0, 0, 0, 0),
                                             engine::Vec2(0, visibleSize.height));
    if (backdrop != nullptr) {
        backdrop->setContentSize(visibleSize);
        backdrop->setVisible(true);
        addChild(backdrop, 500);
    }
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    // Per frame: the spinner turns and an unanswered request times out.
    scheduleUpdate();
    if (rootWidget == nullptr) return true;
    rootWidget->setEnabled(true);
    rootWidget->setTouchEnabled(true);
    // The screen's own taps come through the main scene's touch chain: the
    // root must not swallow them on the way.
    rootWidget->setSwallowTouches(false);
    for (const char* panel : {"Panel_2", "Panel_5", "Panel_17", "Panel_28", "Panel_39"}) game::ui::show(rootWidget, panel);
    game::ui::hide(rootWidget, "Panel_35");
    engine::Widget* chooser = game::ui::getWidget(rootWidget, "Panel_28");
    countSlider = ui_get_child_slider(chooser, "Slider_34");
    if (countSlider != nullptr) {
        countSlider->setPercent(0);
        countSlider->addEventListener([this](engine::Slider*, engine::Slider::EventType) { onSliderChanged(); });
    }
    countTextField = ui_get_child_textfield(chooser, "TextField_45");
    if (countTextField != nullptr) {
        countTextField->setEnabled(true);
        countTextField->setTouchEnabled(true);
        countTextField->setSwallowTouches(false);
        countTextField->setTextHorizontalAlignment(engine::HAlign::Center);
        countTextField->setTextVerticalAlignment(engine::VAlign::Center);
        countTextField->setLineBreakWithoutSpaces(true);
        countTextField->setFontName("Thonburi");
        countTextField->setFontSize(20);
        countTextField->setMaxLengthEnabled(true);
        countTextField->setMaxLength(10);
        countTextField->setPasswordEnabled(false);
        countTextField->setPlaceHolder("");
        countTextField->addEventListener(
            [this](engine::Widget*, engine::TextField::EventType type) { onTextFieldEvent(static_cast<int>(type)); });
    }
    return true;
}

int32_t TrainingSelectLayer::getOnClickEffect() { return 0; }

void TrainingSelectLayer::setDataAndUpdate(std::shared_ptr<BarrackData> record) {
    if (record == nullptr) return;
    barrackData = std::move(record);
    refreshView();
}

void TrainingSelectLayer::endWaiting() {
    requesting = false;
    if (requestingSprite != nullptr) {
        requestingSprite->removeFromParent();
        requestingSprite = nullptr;
    }
}

void TrainingSelectLayer::refreshView() {
    if (!hasRecord()) return;
    endWaiting();
    const int unitId = this->unitId();
    ArmDesc* desc = armDesc(unitId);
    ArmConfig* config = armConfig(unitId);
    if (desc == nullptr || config == nullptr) return;
    // Never below 0: a full wall or an empty purse offer no count.
    maxCount = std::max(0, computeMaxCount());
    selectedCount = maxCount;
    engine::Widget* title = game::ui::getWidget(rootWidget, "Panel_2");
    if (title == nullptr) return;
    game::ui::setText(title, "Label_4", desc->getName());
    engine::Widget* card = game::ui::getWidget(rootWidget, "Panel_5");
    if (card == nullptr) return;
    game::ui::setImage(card, "Image_16", desc->getIcon());
    dismissButton = ui_get_child_button(card, "Button_6");
    game::ui::setButtonText(card, "Button_6", "B100178");
    const std::string strong = desc->getStrongDesc();
    const std::string weak = desc->getWeakDesc();
    if (!strong.empty()) game::ui::setText(card, "Label_7", "140701", std::vector<std::string>{game::ui::getText(strong)});
    game::ui::setVisible(card, "Label_7", !strong.empty());
    if (!weak.empty()) game::ui::setText(card, "Label_9", "140702", std::vector<std::string>{game::ui::getText(weak)});
    game::ui::setVisible(card, "Label_9", !weak.empty());
    if (texts().upkeep) {
        game::ui::setText(card, "Label_11", "140703");
        game::ui::setRawText(card, "Label_12", num_to_text<int>(-config->getUpkeep()));
        game::ui::setText(card, "Label_13", "140704", std::vector<std::string>{config->getTypeName()});
    } else {
        for (const char* name : {"Label_11", "Label_12", "Label_13", "Image_15"}) game::ui::hide(card, name);
    }
    if (unitUnlocked()) {
        refresh4Unlock();
    } else {
        refresh4Locked();
    }
}

void TrainingSelectLayer::refresh4Unlock() {
    if (!hasRecord() || rootWidget == nullptr) return;
    for (const char* panel : {"Panel_17", "Panel_28", "Panel_39"}) game::ui::show(rootWidget, panel);
    game::ui::hide(rootWidget, "Panel_35");
    ArmConfig* config = armConfig(unitId());
    std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (config == nullptr || village == nullptr) return;
    const int n = selectedCount;
    const int diamonds = static_cast<int>(ItemConfig::diamondsForTraining(*config, n));
    engine::Widget* chooser = game::ui::getWidget(rootWidget, "Panel_28");
    if (chooser == nullptr) return;
    game::ui::setRawText(chooser, "Label_34",
                         getTimeDiffDeviationString(static_cast<int64_t>(config->getActualTimeTrain() * n)));
    engine::Widget* card = game::ui::getWidget(rootWidget, "Panel_5");
    if (card == nullptr) return;
    if (texts().upkeep) {
        game::ui::setRawText(card, "Label_12",
                             "-" + toThousandSeparatorString(static_cast<long long>(n) * config->getUpkeep()));
    }
    engine::Widget* costs = game::ui::getWidget(rootWidget, "Panel_17");
    if (costs == nullptr) return;
    for (int index : kDrawOrder) {
        const Resource& r = kResources[index];
        const int stock = static_cast<int>(((*village).*r.stock)());
        const int cost = static_cast<int>(((*config).*r.cost)() * n);
        game::ui::setRawText(costs, r.label, num_to_text<int>(stock) + "/" + num_to_text<int>(cost));
    }
    if (countTextField != nullptr) countTextField->setString(toThousandSeparatorString(n));
    if (countSlider != nullptr) {
        if (maxCount > 0) {
            countSlider->setTouchEnabled(true);
            countSlider->setPercent(static_cast<int>(
                std::floor(static_cast<float>(n) * 100.0f / static_cast<float>(maxCount))));
        } else {
            countSlider->setTouchEnabled(false);
            countSlider->setPercent(0);
        }
    }
    engine::Widget* actions = game::ui::getWidget(rootWidget, "Panel_39");
    if (actions == nullptr) return;
    game::ui::show(actions, "Button_40");
    game::ui::show(actions, "Button_41");
    game::ui::hide(actions, "Button_42");
    game::ui::setText(actions, "Label_42", texts().instantLabel);
    game::ui::setRawText(actions, "Label_44", toThousandSeparatorString(diamonds));
    instantButton = ui_get_child_button(actions, "Button_40");
    trainButton = ui_get_child_button(actions, "Button_41");
    if (trainButton != nullptr) game::ui::setButtonText(trainButton, texts().trainTitle);
    // Greyed without a count to choose and while a request waits.
    const bool usable = maxCount > 0 && !requesting;
    if (instantButton != nullptr) instantButton->setBright(usable);
    if (trainButton != nullptr) trainButton->setBright(usable);
}

void TrainingSelectLayer::refresh4Locked() {
    if (!hasRecord() || rootWidget == nullptr) return;
    for (const char* panel : {"Panel_17", "Panel_28", "Panel_39"}) game::ui::hide(rootWidget, panel);
    game::ui::show(rootWidget, "Panel_35");
    engine::Widget* locked = game::ui::getWidget(rootWidget, "Panel_35");
    int requiredLevel = 0;
    int researchId = 0;
    const bool buildingOk = troop_unlock::isTrainingBuildingOK(unitId(), &requiredLevel);
    const bool researchOk = troop_unlock::isTrainingResearchOK(unitId(), &researchId);
    if (!researchOk) {
        ScienceDesc* science = ConfigManager::getInstance()->getScienceDesc(researchId);
        if (science == nullptr) return;
        const std::string name = game::ui::getText(science->getName());
        std::string text = game::ui::getText("140706", std::vector<std::string>{name});
        if (!buildingOk) {
            text += "\n" + game::ui::getText(texts().buildingLevel, std::vector<std::string>{toThousandSeparatorString(requiredLevel)});
        }
        game::ui::setRawText(locked, "Label_37", text);
        game::ui::setButtonText(locked, "Button_38", "B100177");
        researchId_ = researchId;
    } else if (!buildingOk) {
        game::ui::hide(locked, "Button_38");
        game::ui::setText(locked, "Label_37", texts().buildingLevel, std::vector<std::string>{std::to_string(requiredLevel)});
    }
}

void TrainingSelectLayer::updateSelectedNum(int count) {
    selectedCount = std::min(std::max(count, 1), maxCount);
    selectedCount = std::max(selectedCount, 0);
    refresh4Unlock();
}

void TrainingSelectLayer::update(float /*seconds*/) {
    if (requesting && client_timestamp() - requestTime_ >= troop_screen::kAnswerTimeoutMs) {
        engine::Log::info("TrainingSelectLayer: no answer to the training request");
        endWaiting();
        refresh4Unlock();
    }
    if (requesting && requestingSprite != nullptr) troop_screen::turnSpinner(requestingSprite);
    updateSliderChanged();
}

void TrainingSelectLayer::updateSliderChanged() {
    if (!sliderMoved) return;
    sliderMoved = false;
    refresh4Unlock();
}

void TrainingSelectLayer::onSliderChanged() {
    if (countSlider == nullptr) return;
    const float percent = static_cast<float>(countSlider->getPercent());
    updateSelectedNum(static_cast<int>(static_cast<float>(maxCount) * percent / 100.0f));
    sliderMoved = true;
}

void TrainingSelectLayer::onTextFieldEvent(int eventType) {
    using Type = engine::TextField::EventType;
    const bool settled = client_timestamp() - lastImeToggleTime >= kImeToggleMs;
    switch (static_cast<Type>(eventType)) {
        case Type::AttachWithIme:
            if (imeOpen || !settled) return;
            ui_open_ime(&imeOpen, &lastImeToggleTime);
            initInputWidget(
                countTextField, [this](const std::string& text) { onTextUpdated(text); },
                [this](const std::string& text) { onTextCompleted(text); });
            return;
        case Type::DetachWithIme:
            if (!imeOpen || !settled) return;
            ui_close_ime(&imeOpen, &lastImeToggleTime);
            removeInputWidget();
            if (countTextField != nullptr) updateSelectedNum(fromThousandSeparatorString(countTextField->getString()));
            return;
        case Type::InsertText:
            engine::Log::info("insert text");
            return;
        case Type::DeleteBackward:
            engine::Log::info("delete backward");
            return;
    }
}

void TrainingSelectLayer::initInputWidget(engine::TextField* field, std::function<void(const std::string&)> onUpdated,
                                          std::function<void(const std::string&)> onCompleted) {
    if (field == nullptr) return;
    if (inputWrapper == nullptr) {
        inputWrapper = InputWidgetWrapper::create(field, 500);
        if (inputWrapper == nullptr) return;
        addChild(inputWrapper);
    }
    inputWrapper->openEditText();
    inputWrapper->onTextUpdated = std::move(onUpdated);
    inputWrapper->onTextDone = std::move(onCompleted);
}

void TrainingSelectLayer::removeInputWidget() {
    if (inputWrapper == nullptr) return;
    InputWidgetWrapper* wrapper = inputWrapper;
    inputWrapper = nullptr;
    wrapper->removeFromParent();
}

void TrainingSelectLayer::onTextUpdated(const std::string& text) {
    if (countTextField != nullptr) countTextField->setString(text);
}

void TrainingSelectLayer::onTextCompleted(const std::string& text) {
    if (countTextField != nullptr) countTextField->setString(text);
    removeInputWidget();
    // The shown count carries separators: they are read whole here too.
    updateSelectedNum(fromThousandSeparatorString(text));
}

void TrainingSelectLayer::playClick() {
    if (AudioController* audio = AudioController::getInstance()) audio->triggerClientAudioEffect(kClickSound);
}

void TrainingSelectLayer::sendWaiting(const std::function<void()>& send) {
    requesting = true;
    requestTime_ = client_timestamp();
    if (requestingSprite == nullptr) requestingSprite = troop_screen::addSpinner(this);
    sending_ = true;
    refused_ = false;
    send();
    sending_ = false;
    // Refused before it left: nothing to wait for.
    if (refused_) endWaiting();
    refresh4Unlock();
}

bool TrainingSelectLayer::onClick(engine::Touch* touch) {
    if (rootWidget == nullptr || !ui_is_clicked(rootWidget, touch)) return false;
    engine::Widget* locked = game::ui::getWidget(rootWidget, "Panel_35");
    if (locked != nullptr && locked->isVisible() && ui_child_button_is_clicked(locked, "Button_38", touch)) {
        playClick();
        troop_screen::showResearch(researchId_);
        return true;
    }
    engine::Widget* costs = game::ui::getWidget(rootWidget, "Panel_17");
    if (costs != nullptr && costs->isVisible()) {
        for (const Resource& r : kResources) {
            if (ui_child_is_clicked(costs, r.icon, touch)) {
                playClick();
                troop_screen::showResource(r.type);
                return true;
            }
        }
    }
    if (!hasRecord()) return true;
    const int unitId = this->unitId();
    if (trainButton != nullptr && ui_button_is_clicked(trainButton, touch)) {
        playClick();
        if (requesting || selectedCount < 1) return true;
        std::shared_ptr<IQueue> queue = idleQueue();
        if (queue == nullptr) {
            const Texts& t = texts();
            const bool trap = t.dismissType == SoldierDismissLayer::kTraps;
            troop_screen::later([t, trap] {
                troop_screen::confirmSpeedup(t.speedupTitle, t.speedupText, [t, trap] {
                    GameUser* user = GameUser::getInstance();
                    std::shared_ptr<IQueue> busy = trap ? std::shared_ptr<IQueue>(user->getDefaultTrapQueue())
                                                        : std::shared_ptr<IQueue>(user->getDefaultTrainingQueue());
                    troop_screen::showBoost(busy, t.queueKind, t.boostTitle);
                });
            });
            return true;
        }
        const int count = selectedCount;
        const int queueId = queue->getId();
        sendWaiting([&] { sendTimed(queueId, count); });
        if (texts().dismissType == SoldierDismissLayer::kSoldiers) {
            LogController::getInstance()->logOperation(LogController::kOperationTraining, std::to_string(unitId),
                                                       std::to_string(count));
        }
        return true;
    }
    if (instantButton != nullptr && ui_button_is_clicked(instantButton, touch)) {
        playClick();
        if (selectedCount < 1 || requesting) return true;
        ArmConfig* config = armConfig(unitId);
        if (config == nullptr) return true;
        const int price = static_cast<int>(ItemConfig::diamondsForTraining(*config, selectedCount));
        if (!hasEnoughCoins(price)) return true;
        const uint64_t serial = serial_;
        troop_screen::confirmInstant(getInstantQueueContent(price, texts().queueKind), price, [serial, unitId] {
            const auto found = livePanels().find(serial);
            if (found == livePanels().end()) return;
            TrainingSelectLayer* self = found->second;
            // The count current when the player confirms.
            if (self->requesting || !self->hasRecord() || self->unitId() != unitId) return;
            const int count = self->selectedCount;
            self->sendWaiting([&] { self->sendInstant(count); });
        });
        return true;
    }
    if (dismissButton != nullptr && ui_button_is_clicked(dismissButton, touch)) {
        playClick();
        const int owned = ownedCount();
        const int type = texts().dismissType;
        troop_screen::later([unitId, owned, type] {
            SoldierDismissLayer::showDismissLayer(unitId, owned, type);
        });
        return true;
    }
    return true;
}

bool TrainingSelectLayer::hasRecord() const { return barrackData != nullptr; }
int TrainingSelectLayer::unitId() const { return barrackData != nullptr ? barrackData->getSoldierId() : 0; }
int TrainingSelectLayer::ownedCount() const { return barrackData != nullptr ? barrackData->getSoldierNums() : 0; }
bool TrainingSelectLayer::unitUnlocked() const { return troop_unlock::isSoldierUnlock(barrackData.get()); }

int TrainingSelectLayer::computeMaxCount() const {
    return std::min(SoldierTrainingResourceValidator::getMaxNumber(unitId()), Building::getTrainingMax());
}

std::shared_ptr<IQueue> TrainingSelectLayer::idleQueue() const { return GameUser::getInstance()->getIdleTrainingQueue(); }

void TrainingSelectLayer::sendTimed(int queueId, int count) {
    BattleManager::getInstance()->doSoldierTraining(queueId, unitId(), count);
}

void TrainingSelectLayer::sendInstant(int count) {
    BattleManager::getInstance()->doSoldierTrainingImmediate(0, unitId(), count);
}

const TrainingSelectLayer::Texts& TrainingSelectLayer::texts() const {
    static const Texts soldiers{"B100011", "B100012", "140705", "A200002", "A200003", 3, "201803",
                                SoldierDismissLayer::kSoldiers, true};
    return soldiers;
}
