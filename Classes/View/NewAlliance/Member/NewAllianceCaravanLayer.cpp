/*
 * Takes a caravan from the choice of target to a started march. updateLordInfo asks for the
 * target's profile, and its answer lets updateLoadInfo show time and bonus. The load list reports
 * each new total through setCurrentLoad followed by updateLoadInfo, which also lights the send
 * button. A tap on that button only opens a confirm window; the notice kWillStart then leads to
 * the request, and the success notice closes the screen. The stage is not stored but derived from
 * the two waits.
 */
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ResourceType.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/GetLordInfoHandler.h"
#include "Logic/User/UserManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Member/NewAllianceCaravanListLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/EditBoxInputRows.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using N = NewAllianceCaravanLayer::Names;

// A widget the layout must hold: a missing one is logged.
engine::Widget* required(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

}  // namespace

NewAllianceCaravanLayer* NewAllianceCaravanLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceCaravanLayer());
}

// The observers registered in init capture this, so they must be gone before the object is.
NewAllianceCaravanLayer::~NewAllianceCaravanLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool NewAllianceCaravanLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onLordInfoUpdated(o); }, notice::kUiLordInfoUpdated);
    // The same name is given to the confirm window in onClick, which is how a confirmed send gets
    // back here.
    centre.addObserver(
        this, [this](const engine::Notice& o) { onResourceHelpWillStart(o); }, kWillStart);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onCaravanStarted(o); }, notice::kUiResourceHelpOk);
    // Refusals end the waits too, so the screen never stays stuck.
    profileWait.endOn({}, {GetLordInfoHandler::kError});
    // The reason for the end is ignored: after an answer, a refusal or a time-out alike the dim
    // layer has to go.
    profileWait.setOnEnd([this](RequestWait::End) {
        if (dimLayer != nullptr) dimLayer->setVisible(false);
    });
    sendWait.setTurning(false);
    // Only the refusal is listed here; success ends this wait through answered() in
    // onCaravanStarted.
    sendWait.endOn({}, {notice::kUiResourceHelpError});
    // The waits time out even on an empty screen.
    scheduleUpdate();

    const CaravanTerms terms = CaravanTerms::read();
    // Still a success, but the list, panels, button and input stay null, which is why later
    // methods test them before use.
    if (!terms.hasTradeHall) return true;
    // This is the capacity after tax, the figure shown to the player. The list limits loads by the
    // capacity before tax: 750 net at a rate of 0.25 allows 1000 gross, of which 250 is tax.
    caravanLoad = terms.netCapacity;
    taxRate = terms.taxRate;

    const float menu = getUIResourceMenuHeight();
    addScreenBackground(this, background, kBackgroundLayout, visibleSize);
    addUIMenu("135009");

    listLayer = NewAllianceCaravanListLayer::create();
    screen_parts::addList(this, listLayer,
                          engine::Size(visibleSize.width, visibleSize.height - menu - kListBottomBand), kListZOrder);

    addWidget(this, resourcePanel, kResourceLayout, engine::Vec2(0, visibleSize.height - menu - 70));
    updateResource();

    addWidget(this, infoPanel, kInfoLayout, engine::Vec2(0, kInfoY));
    if (infoPanel != nullptr) {
        game::ui::setText(infoPanel, N::kTaxCaption, "143300");
        // The rate is a fraction from 0 to 1, so 0.25 is shown as 25%.
        const int percent = static_cast<int>(taxRate * 100.0f);
        game::ui::setRawText(infoPanel, N::kTaxRate, std::to_string(percent) + "%");
        game::ui::setText(infoPanel, N::kLoadCaption, "135156");
        game::ui::setText(infoPanel, N::kTimeCaption, "135157");
        game::ui::setText(infoPanel, N::kTitle, "135009");
        sendButton = ui_get_child_button(infoPanel, N::kSend);
        if (sendButton == nullptr) ENGINE_ASSERT_LOG();
        // The send button says what it does.
        game::ui::setButtonText(infoPanel, N::kSend, "B100190");
        // The dark state is more than looks: onClick refuses a button that is not bright, so
        // nothing can be sent until updateLoadInfo sees a load above 0.
        if (sendButton != nullptr) sendButton->setBright(false);
        // These four labels are written later by updateLoadInfo; looking them up now logs a layout
        // that lacks one as soon as the screen is built.
        for (const char* name : {N::kTax, N::kLoad, N::kTime, N::kBonus}) required(infoPanel, name);
    }

    numberInput = NumTextInputWidget::create();
    if (numberInput != nullptr) {
        // Stays hidden until onKeyboardWillShow reveals it at the keyboard's edge.
        numberInput->setVisible(false);
        numberInput->setLocalZOrder(kInputZOrder);
        numberInput->setOnKeyboardWillShow([this](const engine::KeyboardInfo& info) { onKeyboardWillShow(info); });
        numberInput->setOnKeyboardWillHide([this](const engine::KeyboardInfo& info) { onKeyboardWillHide(info); });
        numberInput->onCompleteEdit = [this](int value) { onCompleteEdit(value); };
        addChild(numberInput);
    }
    return true;
}

NewAllianceCaravanLayer::Stage NewAllianceCaravanLayer::getStage() const {
    // Sending is tested first because both waits can run at once: updateLordInfo does not look at
    // sendWait.
    if (sendWait.isWaiting()) return Stage::Sending;
    if (profileWait.isWaiting()) return Stage::LoadingProfile;
    return Stage::Ready;
}

void NewAllianceCaravanLayer::updateLordInfo(std::string id) {
    // The answer is not matched against an id, so lordId must not change while a request is out; a
    // second id is dropped here.
    if (profileWait.isWaiting()) return;
    lordId = std::move(id);
    // Made at the first request and reused after that. Its height leaves the resource menu at the
    // top undimmed.
    if (dimLayer == nullptr) {
        dimLayer =
            screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()),
                                  kDimZOrder, kDimAlpha);
    }
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    // The action reads the member lordId, since the parameter has been moved from by now.
    profileWait.start(this, [this] {
        if (UserManager* users = UserManager::getInstance()) users->doGetLordInfo(lordId);
    });
}

void NewAllianceCaravanLayer::update(float /*elapsed*/) {
    // The counter is tested before it grows, so the first frame refreshes the stock and then one
    // frame in ten does.
    if (frameCounter++ % 10 == 0) updateResource();
}

void NewAllianceCaravanLayer::updateResource() {
    if (resourcePanel == nullptr) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (city == nullptr) return;
    static const std::pair<ResourceType, const char*> kinds[] = {
        {STONE, N::kStone}, {WOOD, N::kWood}, {IRON, N::kIron}, {FOOD, N::kFood}, {GOLD, N::kSilver}};
    for (const auto& kind : kinds) {
        const double stock = city->getResource(kind.first);
        // Negative or non-finite stock is shown as 0; converting NaN or infinity to an integer
        // would be undefined.
        const long long whole = std::isfinite(stock) ? static_cast<long long>(std::max(stock, 0.0)) : 0;
        game::ui::setRawText(resourcePanel, kind.second, num_to_text<long long>(whole));
    }
}

int NewAllianceCaravanLayer::taxOf(int load, float rate) {
    // Written as !(rate > 0) so that a NaN rate also gives no tax.
    if (load <= 0 || !(rate > 0)) return 0;
    // The tax is rounded down in the player's favour: 1001 at 0.25 is 250.25, so 250 is taken.
    const float tax = std::floor(static_cast<float>(load) * std::min(rate, 1.0f));
    // A float cannot hold every large int: 16777219 becomes 16777220, which at a rate of 1 would
    // exceed the load without the upper bound.
    return std::clamp(static_cast<int>(tax), 0, load);
}

// Looked up anew at each call instead of being kept, so callers see what the user data holds at
// that moment and must handle null.
std::shared_ptr<LordInfo> NewAllianceCaravanLayer::targetProfile() const {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && !lordId.empty() ? user->getLordInfo(lordId) : nullptr;
}

// When the result is false, seconds is left untouched. The third part of a WorldPoint is the world
// server id, so own and target server both reach the calculation.
bool NewAllianceCaravanLayer::marchTime(int32_t* seconds) const {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    const std::shared_ptr<LordInfo> profile = targetProfile();
    WorldController* world = WorldController::getInstance();
    if (city == nullptr || profile == nullptr || world == nullptr) return false;
    const WorldPoint from{static_cast<float>(city->getX()), static_cast<float>(city->getY()),
                          static_cast<float>(user->getWorldServerId())};
    const WorldPoint to{static_cast<float>(profile->getX()), static_cast<float>(profile->getY()),
                        static_cast<float>(profile->getWorldServerId())};
    *seconds = world->getTradeMarchTime(from, to);
    return true;
}

// Runs after a load change and after the profile arrives, in either order, so it must cope with a
// load but no profile and the reverse.
void NewAllianceCaravanLayer::updateLoadInfo() {
    if (infoPanel == nullptr) return;
    if (sendButton != nullptr) sendButton->setBright(currentLoad > 0);
    const int tax = taxOf(currentLoad, taxRate);
    // For a load of 1000 at 0.25 this shows the tax as -250, and the next line shows 750 against
    // the capacity.
    game::ui::setRawText(infoPanel, N::kTax, toThousandSeparatorString(-tax));
    game::ui::setText(infoPanel, N::kLoad, "900300",
                      {toThousandSeparatorString(currentLoad - tax), toThousandSeparatorString(caravanLoad)});
    int32_t seconds = 0;
    // Without a profile, tax and load are already up to date while time and bonus keep their
    // former text.
    if (!marchTime(&seconds)) return;
    game::ui::setText(infoPanel, N::kTime, "135158", {getTimeDiffDeviationString(seconds)});
    WorldController* world = WorldController::getInstance();
    const float bonus = world != nullptr ? world->getTradeMarchBuff() : 0;
    game::ui::setText(infoPanel, N::kBonus, "135159", {"+" + toThousandSeparatorString(bonus) + "%"});
}

bool NewAllianceCaravanLayer::onClick(engine::Touch* touch) {
    // A dark button lets the tap pass on as not handled; from here on the tap counts as used even
    // when no window opens.
    if (sendButton == nullptr || !ui_button_is_clicked(sendButton, touch) || !sendButton->isBright()) return false;
    // A request is already out, so no second confirmation may be opened.
    if (sendWait.isWaiting()) return true;
    const std::shared_ptr<LordInfo> profile = targetProfile();
    int32_t seconds = 0;
    if (profile == nullptr || !marchTime(&seconds)) return true;
    const std::vector<std::string> args{profile->getNickname(), getTimeDiffDeviationString(seconds)};
    const std::string message = game::ui::getText("A200025", args);
    if (WindowController* windows = WindowController::getInstance()) {
        // Nothing is sent here. The window receives the notice name, and onResourceHelpWillStart
        // does the work once that notice is posted.
        windows->showConfirmWindow("A200024", message, kWillStart, "", "B100198", "B100199", "");
    }
    return true;
}

void NewAllianceCaravanLayer::onResourceHelpWillStart(const engine::Notice& /*object*/) {
    const std::shared_ptr<LordInfo> profile = targetProfile();
    // Tested again because time passes while the confirm window is open: a send may have begun or
    // the profile may be gone.
    if (sendWait.isWaiting() || profile == nullptr || listLayer == nullptr) return;
    const WorldPoint target{static_cast<float>(profile->getX()), static_cast<float>(profile->getY()),
                            static_cast<float>(profile->getWorldServerId())};
    WorldController* world = WorldController::getInstance();
    // The range check shows its own alert.
    if (world == nullptr || !world->checkMarchDistance(target)) return;
    // These are resource amounts, not loads, read at the moment of confirmation. The map has an
    // entry for all five types, so the lookups below find existing values.
    std::map<ResourceType, int> amounts = listLayer->getResources();
    // Nothing goes out without an idle march queue (the manager told the
    // player): the wait then ends at once.
    sendWait.start(sendButton, [this, &target, &amounts] {
        // target and amounts are locals captured by reference, so this action must run before
        // start returns and must not be kept for later.
        AllianceManager* manager = AllianceManager::getInstance();
        // The amounts go in the order wood, iron, food, gold, stone, which differs from the order
        // of the list's rows. The id returned is kept for onCaravanStarted; 0 stands for no march.
        marchQueueId = manager != nullptr ? manager->doResourceHelp({target.x, target.y, target.z}, amounts[WOOD],
                                                                    amounts[IRON], amounts[FOOD], amounts[GOLD],
                                                                    amounts[STONE])
                                          : 0;
    });
}

void NewAllianceCaravanLayer::onCaravanStarted(const engine::Notice& /*object*/) {
    sendWait.answered();
    if (MainScene* scene = mainScene()) scene->closeNewAllianceCaravanLayer();
    GameUser* user = GameUser::getInstance();
    // With no id, or an id the user's marches do not contain, the screen closes but the map does
    // not move.
    const std::shared_ptr<MarchQueue> march =
        marchQueueId > 0 && user != nullptr ? user->getMarchQueue(marchQueueId) : nullptr;
    WorldController* world = WorldController::getInstance();
    if (march != nullptr && world != nullptr) world->goToMap(*march);
}

void NewAllianceCaravanLayer::onLordInfoUpdated(const engine::Notice& /*object*/) {
    // The notice is not tied to this screen's request, so one that comes while nothing is awaited
    // is ignored.
    if (!profileWait.isWaiting()) return;
    profileWait.answered();
    // The wait is over even if the store still has no profile for the id; then the labels stay as
    // they are.
    if (targetProfile() != nullptr) updateLoadInfo();
}

void NewAllianceCaravanLayer::openTextInput(int maxValue, int value) {
    if (numberInput != nullptr) numberInput->openInput(maxValue, value);
}

void NewAllianceCaravanLayer::updateTargetLordInfo(const std::shared_ptr<LordInfo>& /*info*/) {}

void NewAllianceCaravanLayer::onCompleteEdit(int /*value*/) {}

void NewAllianceCaravanLayer::onKeyboardWillShow(const engine::KeyboardInfo& info) {
    if (numberInput != nullptr) {
        numberInput->setVisible(true);
        // The keyboard's final height is used as y, so the input rests on its upper edge.
        numberInput->setPositionY(info.end.size.height);
    }
    // Paired with onKeyboardWillHide, which must clear the flag again.
    if (engine::GlView* view = engine::Director::getInstance().getGlView()) view->setKeepKeyboardOpen(true);
}

void NewAllianceCaravanLayer::onKeyboardWillHide(const engine::KeyboardInfo& info) {
    if (numberInput != nullptr) {
        numberInput->setVisible(false);
        // Follows the keyboard to the origin of its end frame, so the next showing starts from
        // there.
        numberInput->setPositionY(info.end.origin.y);
    }
    if (engine::GlView* view = engine::Director::getInstance().getGlView()) view->setKeepKeyboardOpen(false);
}
