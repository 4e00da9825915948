/*
 * Draws one row of the march list and runs its buttons. updateMarchQueue stores the march's id and
 * offers the march to a chain of state updaters; one whose test matches draws the row through
 * drawState and chooses its buttons through initButtons. After that the row keeps only the id:
 * update looks the march up again for its progress, and onClick passes the id to the tapped
 * button's callback. The callbacks must be set before the first busy march arrives, because they
 * are copied into buttonInfos then.
 */
#include "View/Menu/MarchQueueItemWidget.h"

#include <new>
#include <string>
#include <vector>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/World/MarchQueue.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = MarchQueueItemWidget::Names;
using Type = MarchQueueItemWidget::ButtonType;

// A widget the layout must have: a missing one is reported with the name of
// the operation that needed it.
engine::Widget* required(engine::Widget* root, const char* name, const char* operation) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    // The line number logged is the one of this helper, so the operation name is what tells the
    // callers apart. Null is still returned, and callers have to test for it.
    if (widget == nullptr) engine::Log::check(false, name, __FILE__, operation, __LINE__);
    return widget;
}

// The marches that hold a tile show no progress.
bool holdsTile(const MarchQueue& march) {
    // Collecting is left out on purpose of this test's use: such a march gets the same buttons as
    // the holding ones, yet its progress bar stays visible.
    return march.isCamping() || march.isHelped() || march.isKingdomCityOccupying();
}

// Each pair is a button type and the number n of the layout widget "Button_n" that shows it. Here
// Button_2 is not named, so initButtons leaves it hidden.
const MarchQueueItemWidget::ButtonSlots kOnItsWay = {{Type::Fallback, 1}, {Type::GoTo, 3}, {Type::ShowBoost, 4}};
const MarchQueueItemWidget::ButtonSlots kHolding = {{Type::GoHome, 2}, {Type::GoTo, 3}};
// Shared by the returning states, a member still marching to a rally and a team attack; it offers
// neither Fallback nor GoHome.
const MarchQueueItemWidget::ButtonSlots kFollowAndSpeedUp = {{Type::GoTo, 3}, {Type::ShowBoost, 4}};
const MarchQueueItemWidget::ButtonSlots kGoToOnly = {{Type::GoTo, 3}};
// Cancel takes Button_1, the place Fallback has in kOnItsWay, so one table must not list both.
const MarchQueueItemWidget::ButtonSlots kOwnRally = {{Type::Cancel, 1}, {Type::GoTo, 3}};

}  // namespace

// Returns null when the allocation or init fails. The row comes back autoreleased, so a caller
// that wants to keep it must retain it or add it to a parent.
MarchQueueItemWidget* MarchQueueItemWidget::create() {
    auto* row = new (std::nothrow) MarchQueueItemWidget();
    if (row == nullptr) return nullptr;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    // Reached only after init succeeded; the failed row above is deleted directly and must not be
    // in the pool as well.
    row->autorelease();
    return row;
}

MarchQueueItemWidget::~MarchQueueItemWidget() = default;

bool MarchQueueItemWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    // A row without its layout has nothing to show or tap.
    if (root == nullptr) return false;
    // Reads the layout's size, so it has to stay below the null test of root.
    setContentSize(root->getContentSize());
    scheduleUpdate();
    return true;
}

// Runs every frame once scheduled. The march is looked up by id instead of being held, so one that
// has ended is simply not found and the row stays as last drawn. Only the progress part is
// refreshed here; title, texts and buttons change through updateMarchQueue.
void MarchQueueItemWidget::update(float /*dt*/) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const std::shared_ptr<MarchQueue> march = user->getMarchQueue(queueId);
    if (march) updateProgress(march.get());
}

void MarchQueueItemWidget::addButtonInfo(ButtonType type, const std::string& titleKey,
                                         std::function<void(int)> callback) {
    // The first registration of a type wins: a later call with the same type changes neither its
    // title nor its callback.
    if (buttonInfos.count(type) != 0) return;
    MarchQueueButtonInfo info;
    info.type = type;
    info.titleKey = titleKey;
    info.callback = std::move(callback);
    buttonInfos.emplace(type, std::move(info));
}

// A null or idle march leaves the row untouched, including the stored id. The updaters filter for
// themselves, so the calls need no else chain; if two of them matched the same march, the later
// one would draw over the earlier.
void MarchQueueItemWidget::updateMarchQueue(MarchQueue* march) {
    if (march == nullptr || !march->isBusy()) return;
    // Done once per row. A callback member assigned after this point has no effect, because the
    // map already holds a copy of the old one.
    if (buttonInfos.empty()) {
        addButtonInfo(ButtonType::Fallback, "B100113", fallbackCallback);
        addButtonInfo(ButtonType::GoTo, "B100071", goToCallback);
        addButtonInfo(ButtonType::ShowBoost, "B100002", showBoostCallback);
        addButtonInfo(ButtonType::GoHome, "B100041", goHomeCallback);
        addButtonInfo(ButtonType::Cancel, "B100034", cancelCallback);
    }
    queueId = march->getId();
    updateScout(march);
    updateScoutReturning(march);
    udpateGather(march);
    updateCollecting(march);
    updateGatherReturning(march);
    updateCamp(march);
    updateCamping(march);
    updateCampReturing(march);
    updateAttack(march);
    updateAttackReturning(march);
    updateTrade(march);
    updateTradeReturning(march);
    updateReinfore(march);
    updateReinforing(march);
    updateReinforeReturning(march);
    updateHeroReleaseReturning(march);
    updateTeamRalliedLeader(march);
    updateTeamRalliedMember(march);
    updateTeamRallyMember(march);
    updateTeamAttack(march);
    updateTeamAttackReturning(march);
    updateMarchErrorReturning(march);
}

// Turns a slot table into visible buttons. Going from kOnItsWay to kHolding, for example, hides
// Button_1 and Button_4, shows Button_2 with GoHome and keeps GoTo in Button_3.
void MarchQueueItemWidget::initButtons(const ButtonSlots& buttonSlots) {
    // onClick skips types without a button, so clearing the pointers first keeps types of the
    // previous state from reacting to a tap on a widget now used by another type.
    for (auto& entry : buttonInfos) entry.second.button = nullptr;
    // The bound has to cover the highest slot number in the tables, or a button of an earlier
    // state would stay visible.
    for (int n = 1; n <= 4; ++n) game::ui::hide(root, "Button_" + std::to_string(n));
    for (const auto& slot : buttonSlots) {
        const auto info = buttonInfos.find(slot.first);
        if (info == buttonInfos.end()) continue;
        const std::string name = "Button_" + std::to_string(slot.second);
        engine::Button* button = ui_get_child_button(root, name);
        if (button == nullptr) {
            engine::Log::check(false, name.c_str(), __FILE__, "initButtons", __LINE__);
            // A missing widget costs only its own button; the remaining slots are still set up.
            continue;
        }
        info->second.button = button;
        button->setVisible(true);
        game::ui::setButtonText(button, info->second.titleKey);
    }
}

// Returns true only when a callback ran. A tap on the row beside its buttons, or on a button
// without a callback, gives false.
bool MarchQueueItemWidget::onClick(engine::Touch* touch) {
    if (root == nullptr || !ui_is_clicked(root, touch)) return false;
    for (const auto& entry : buttonInfos) {
        const MarchQueueButtonInfo& info = entry.second;
        if (info.button == nullptr || !ui_button_is_clicked(info.button, touch) || !info.callback) continue;
        // A copy: the action may rebuild the list and this row with it.
        const std::function<void(int)> callback = info.callback;
        // The id is passed by value and no member is read after the call, so the row may already
        // be gone when the callback returns.
        callback(queueId);
        return true;
    }
    return false;
}

void MarchQueueItemWidget::updateProgress(MarchQueue* march) {
    if (march == nullptr || root == nullptr) return;
    engine::Widget* panel = required(root, N::kProgressPanel, "updateProgress");
    if (panel == nullptr) return;
    // The whole panel is hidden, so its bar, time and icon need no update and the method can stop
    // here.
    if (holdsTile(*march)) {
        panel->setVisible(false);
        return;
    }
    // A row kept while its march left a holding state shows its progress again.
    panel->setVisible(true);
    if (march->isGathering() || march->isCollecting()) {
        // Set again only when it changes: a picture still downloading is
        // asked for once, not every frame.
        const std::string icon = WorldController::getSmallIcon(*march);
        if (icon != resourceIcon) {
            resourceIcon = icon;
            game::ui::setImage(root, N::kResourceIcon, icon);
        }
        game::ui::show(root, N::kResourceIcon);
    } else {
        // Forgetting the name makes the next gathering or collecting march set its picture again,
        // even if it is the same one.
        resourceIcon.clear();
        game::ui::hide(root, N::kResourceIcon);
    }
    // The layout has two bars. A march on its way to a resource uses the gather bar; one already
    // collecting shows the resource icon too but uses the ordinary bar.
    const bool toResource = march->isGathering();
    engine::LoadingBar* bar = ui_get_child_loadingbar(root, toResource ? N::kGatherBar : N::kBar);
    engine::LoadingBar* other = ui_get_child_loadingbar(root, toResource ? N::kBar : N::kGatherBar);
    // Without this, a row whose march goes from gathering to collecting would show both bars.
    if (other != nullptr) other->setVisible(false);
    // Set before the bar is tested, so the remaining time still appears when the bar is missing.
    game::ui::setText(root, N::kTimeLeft, getTimestampDeviationString(march->getEndTime(), true));
    if (bar == nullptr) {
        engine::Log::check(false, toResource ? N::kGatherBar : N::kBar, __FILE__, "updateProgress", __LINE__);
        return;
    }
    bar->setVisible(true);
    bar->setPercent(march->getCompletePercent());
}

// Draws the icon, portrait and text lines for one state. Every widget it needs is checked before
// the first change, so a missing one returns false with these parts as they were, not half
// redrawn. look.updater goes into the log to name the state that was being drawn.
bool MarchQueueItemWidget::drawState(const StateLook& look, MarchQueue* march) {
    engine::Widget* icons = required(root, N::kIconPanel, look.updater);
    engine::Widget* texts = required(root, N::kTextPanel, look.updater);
    if (icons == nullptr || texts == nullptr) return false;
    engine::Widget* portrait = required(icons, N::kPortrait, look.updater);
    engine::Widget* frame = required(icons, N::kFrame, look.updater);
    if (required(icons, N::kStateIcon, look.updater) == nullptr || portrait == nullptr || frame == nullptr) return false;
    for (const char* name : {N::kTitle, N::kLine1, N::kLine2, N::kLine3}) {
        if (required(texts, name, look.updater) == nullptr) return false;
    }

    game::ui::setImage(icons, N::kStateIcon, look.icon);
    // A look that allows a hero is not enough: a general of 0 means the march has none, and the
    // row then uses the layout without a portrait. The picture itself is chosen by getHead, not by
    // the general's id.
    if (look.hero && march->getGeneral() != 0) {
        portrait->setVisible(true);
        frame->setVisible(true);
        game::ui::setImage(icons, N::kPortrait, General::getGeneralIcon(march->getHead()));
        texts->setPositionX(kTextXWithHero);
    } else {
        portrait->setVisible(false);
        frame->setVisible(false);
        texts->setPositionX(kTextXWithoutHero);
    }
    game::ui::setText(texts, N::kTitle, look.titleKey);

    // Values go in as a list: a "|" in a player's name is part of the name.
    const std::vector<std::string> troops = {toThousandSeparatorString(static_cast<long long>(march->getTroopsCount()))};
    const std::vector<std::string> owner = {march->getNickname()};
    // The order is server, x, y. A target at x 340, y 87 on server 12 gives the values "12",
    // "340", "87".
    const std::vector<std::string> target = {std::to_string(march->getEndServerId()), std::to_string(march->getEndX()),
                                             std::to_string(march->getEndY())};
    // With troops the lines are troop count, owner and target. Without them owner and target each
    // move up one line, and the third is hidden so that it keeps no text from an earlier state.
    if (look.troops) {
        game::ui::setText(texts, N::kLine1, "300911", troops);
        game::ui::setText(texts, N::kLine2, "300912", owner);
        game::ui::setText(texts, N::kLine3, "300914", target);
    } else {
        game::ui::setText(texts, N::kLine1, "300912", owner);
        game::ui::setText(texts, N::kLine2, "300914", target);
        game::ui::hide(texts, N::kLine3);
    }
    return true;
}

// The pattern for the updaters below: a march in another state returns at once, leaving the row as
// it is. Both flags are false here, so a scout shows no portrait and no troop count, only owner
// and target.
void MarchQueueItemWidget::updateScout(MarchQueue* march) {
    if (march == nullptr || !march->isScouting()) return;
    drawState({"updateScout", "scout_icon", "300903", false, false}, march);
    initButtons(kOnItsWay);
}

void MarchQueueItemWidget::updateScoutReturning(MarchQueue* march) {
    if (march == nullptr || !march->isScoutReturning()) return;
    drawState({"updateScoutReturning", "recall_icon", "300904", false, false}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::udpateGather(MarchQueue* march) {
    if (march == nullptr || !march->isGathering()) return;
    drawState({"udpateGather", "armies_icon", "300905", true, false}, march);
    initButtons(kOnItsWay);
}

// Takes the holding buttons, so GoHome is offered in place of Fallback and ShowBoost, while
// updateProgress goes on showing the bar.
void MarchQueueItemWidget::updateCollecting(MarchQueue* march) {
    if (march == nullptr || !march->isCollecting()) return;
    drawState({"updateCollecting", "encamp_icon", "300907", true, true}, march);
    initButtons(kHolding);
}

void MarchQueueItemWidget::updateGatherReturning(MarchQueue* march) {
    if (march == nullptr || !march->isGatherReturning()) return;
    drawState({"updateGatherReturning", "recall_icon", "300904", true, true}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::updateCamp(MarchQueue* march) {
    if (march == nullptr || !march->isGotoCamping()) return;
    drawState({"updateCamp", "armies_icon", "300905", true, true}, march);
    initButtons(kOnItsWay);
}

// Camping and occupying a kingdom city share one look, and holdsTile matches both, so neither
// shows progress.
void MarchQueueItemWidget::updateCamping(MarchQueue* march) {
    if (march == nullptr || (!march->isCamping() && !march->isKingdomCityOccupying())) return;
    drawState({"updateCamping", "encamp_icon", "300906", true, true}, march);
    initButtons(kHolding);
}

void MarchQueueItemWidget::updateCampReturing(MarchQueue* march) {
    if (march == nullptr || !march->isCampingReturning()) return;
    drawState({"updateCampReturing", "recall_icon", "300904", true, true}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::updateAttack(MarchQueue* march) {
    if (march == nullptr || !march->isPersonalAttack()) return;
    drawState({"updateAttack", "armies_icon", "300905", true, true}, march);
    initButtons(kOnItsWay);
}

void MarchQueueItemWidget::updateAttackReturning(MarchQueue* march) {
    if (march == nullptr || !march->isPersonalAttackReturning()) return;
    drawState({"updateAttackReturning", "recall_icon", "300904", true, false}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::updateTrade(MarchQueue* march) {
    if (march == nullptr || !march->isResourceHelping()) return;
    drawState({"updateTrade", "trade_icon", "300908", false, false}, march);
    initButtons(kOnItsWay);
}

void MarchQueueItemWidget::updateTradeReturning(MarchQueue* march) {
    if (march == nullptr || !march->isResourceHelpReturning()) return;
    drawState({"updateTradeReturning", "recall_icon", "300904", false, false}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::updateReinfore(MarchQueue* march) {
    if (march == nullptr || !march->isHelping()) return;
    drawState({"updateReinfore", "armies_icon", "300909", true, true}, march);
    initButtons(kOnItsWay);
}

// The march has arrived: the title stays the one of updateReinfore, but the icon changes and the
// holding buttons replace those for the way.
void MarchQueueItemWidget::updateReinforing(MarchQueue* march) {
    if (march == nullptr || !march->isHelped()) return;
    drawState({"updateReinforing", "encamp_icon", "300909", true, true}, march);
    initButtons(kHolding);
}

void MarchQueueItemWidget::updateReinforeReturning(MarchQueue* march) {
    if (march == nullptr || !march->isHelpReturning()) return;
    drawState({"updateReinforeReturning", "recall_icon", "300904", true, true}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::updateHeroReleaseReturning(MarchQueue* march) {
    if (march == nullptr || !march->isHeroReleaseReturning()) return;
    drawState({"updateHeroReleaseReturning", "recall_icon", "300904", true, false}, march);
    initButtons(kFollowAndSpeedUp);
}

// Cancel appears only when isSelf holds for the march; otherwise the row can only go to the
// rally's place.
void MarchQueueItemWidget::updateTeamRalliedLeader(MarchQueue* march) {
    if (march == nullptr || !march->isTeamRalliedByLeader()) return;
    drawState({"updateTeamRalliedLeader", "war_icon", "300910", true, true}, march);
    initButtons(march->isSelf() ? kOwnRally : kGoToOnly);
}

void MarchQueueItemWidget::updateTeamRalliedMember(MarchQueue* march) {
    if (march == nullptr || !march->isTeamRalliedByMember()) return;
    drawState({"updateTeamRalliedMember", "war_icon", "300910", false, true}, march);
    initButtons(kGoToOnly);
}

// Differs from updateTeamRalliedMember by one predicate: this member is still on the way, so
// ShowBoost is offered, whereas a rallied one gets GoTo alone.
void MarchQueueItemWidget::updateTeamRallyMember(MarchQueue* march) {
    if (march == nullptr || !march->isTeamRallyByMember()) return;
    drawState({"updateTeamRallyMember", "armies_icon", "300910", false, true}, march);
    initButtons(kFollowAndSpeedUp);
}

// Unlike a personal attack this uses the table without Fallback, so the row offers no such button
// for a team's march.
void MarchQueueItemWidget::updateTeamAttack(MarchQueue* march) {
    if (march == nullptr || !march->isTeamAttack()) return;
    drawState({"updateTeamAttack", "war_icon", "300904", true, true}, march);
    initButtons(kFollowAndSpeedUp);
}

void MarchQueueItemWidget::updateTeamAttackReturning(MarchQueue* march) {
    if (march == nullptr || !march->isTeamAttackReturning()) return;
    drawState({"updateTeamAttackReturning", "recall_icon", "300904", true, false}, march);
    initButtons(kFollowAndSpeedUp);
}

// Chosen by the raw march type, not by a state predicate. As the last call in updateMarchQueue,
// its look stays if an earlier updater has matched the same march.
void MarchQueueItemWidget::updateMarchErrorReturning(MarchQueue* march) {
    if (march == nullptr || march->getMarchType() != 14) return;
    drawState({"updateMarchErrorReturning", "recall_icon", "300904", true, false}, march);
    initButtons(kFollowAndSpeedUp);
}
