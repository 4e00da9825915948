// The bar's four badges: idle daily tasks with the mission animation while
// complete tasks wait, what waits in the alliance with its two marks, the
// mails, and a fourth that never shows.
#include <cstdint>

#include "2d/SkeletonNode.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Menu/Side/SideSources.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/Text.h"

namespace {

// The label is sought under its own badge by this one name shared by the four rows; a search from
// the root widget could meet another badge's label.
constexpr const char* kBadgeLabel = "Label_27";
constexpr const char* kAllianceEventsMark = "Image_26";
constexpr const char* kAllianceGiftsMark = "Image_46";
constexpr const char* kMissionPlaceholder = "Image_54";

// The daily quest's count of that key: a plain value of a value map, held
// within [0, 2^31 - 1]; else 0.
int dailyQuestCount(const engine::ValueMap& tips, const char* key) {
    auto quest = tips.find("daily_quest");
    if (quest == tips.end() || quest->second.getType() != engine::Value::Type::MAP) return 0;
    const engine::ValueMap& entry = quest->second.asValueMap();
    auto count = entry.find(key);
    if (count == entry.end()) return 0;
    // Containers and empty values hold no number, so they end here as 0 and only plain values
    // reach value_as_count. An idle_nums that arrives as a list therefore hides the task badge.
    switch (count->second.getType()) {
        case engine::Value::Type::NONE:
        case engine::Value::Type::VECTOR:
        case engine::Value::Type::MAP:
        case engine::Value::Type::INT_KEY_MAP:
            return 0;
        default:
            return value_as_count(count->second);
    }
}

// Summed in 64 bits: seven counts at the 32-bit top do not wrap.
int64_t mailCount() {
    const MailDataManager* mail = MailDataManager::getInstance();
    if (mail == nullptr) return 0;
    int64_t total = 0;
    for (int type = MailDataManager::kFirstMailType; type <= MailDataManager::kLastMailType; ++type)
        total += mail->getMailCount(type);
    return total;
}

}  // namespace

void MenuBottomWidget::initBadges() {
    const std::pair<const char*, std::pair<engine::Widget**, engine::Text**>> rows[] = {
        {"Panel_25", {&taskBadge, &taskBadgeText}},
        {"Panel_26", {&allianceBadge, &allianceBadgeText}},
        {"Panel_27", {&mailBadge, &mailBadgeText}},
        {"Panel_28", {&spareBadge, &spareBadgeText}},
    };
    for (const auto& [name, slots] : rows) {
        engine::Widget* badge = game::ui::getWidget(rootWidget, name);
        *slots.first = badge;
        // A missing panel leaves its badge null and its text slot untouched; updateTips skips such
        // a badge, and the remaining rows are still set up.
        if (badge == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        *slots.second = engine::seekWidgetByName<engine::Text>(badge, kBadgeLabel);
        if (*slots.second == nullptr) ENGINE_ASSERT_LOG();
        badge->setVisible(false);
    }
}

void MenuBottomWidget::initTipsAnimation() {
    // updateTips calls this on each refresh; the flag keeps the same widget from registering the
    // armature twice.
    if (tipsAnimationLoaded) return;
    // From the HUD's shared sheet, as the HUD's own animations.
    side::registerPackagedAnimation(kMissionArmature);
    tipsAnimationLoaded = true;
}

// Works in three steps: the loop sets number and visibility from four counts, the next block
// overrides the alliance badge because gifts count there too, and the last block handles the task
// badge's animation. The armature has to be registered before that last block creates it, hence
// the call at the top.
void MenuBottomWidget::updateTips() {
    initTipsAnimation();
    // Done before the user check, so without a user no old gifts mark stays lit; the rest of the
    // bar then keeps its last state.
    game::ui::hide(allianceBadge, kAllianceGiftsMark);
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    // A copy, so idle_nums here and complete_nums further down come from the same snapshot.
    const engine::ValueMap tips = user->getTips();

    const int helps = user->getAllianceHelpTimes();
    const int wars = user->getAllianceWarCount();
    const int comments = user->getAllianceCommentsCount();
    const int applicants = user->getAllianceApplicantCount();
    // A count whose gate is closed becomes 0, so it neither adds to the number nor lights the
    // events mark.
    const int news = isNewAllianceNews() ? user->getAllianceNewsCount() : 0;
    const int invitations = isNewJoinAllianceProcess() ? user->getAllianceInviteCount() : 0;
    // The order must match the badges and labels arrays below. Widening helps first makes the
    // whole sum 64-bit: 2,000,000,000 helps and 1,000,000,000 wars give 3,000,000,000, past the
    // 32-bit top of 2,147,483,647.
    const int64_t counts[] = {
        dailyQuestCount(tips, "idle_nums"),
        int64_t{helps} + wars + comments + applicants + news + invitations,
        mailCount(),
        0,
    };
    engine::Widget* badges[] = {taskBadge, allianceBadge, mailBadge, spareBadge};
    engine::Text* labels[] = {taskBadgeText, allianceBadgeText, mailBadgeText, spareBadgeText};
    for (int i = 0; i < 4; ++i) {
        if (badges[i] == nullptr || labels[i] == nullptr) continue;
        badges[i]->setVisible(counts[i] > 0);
        if (counts[i] <= 0) continue;  // the label keeps its last number, unseen
        const std::string text = toThousandSeparatorString(counts[i]);
        if (labels[i]->getString() != text) labels[i]->setString(text);
    }

    const bool events = helps > 0 || wars > 0 || comments > 0 || applicants > 0 || news > 0 || invitations > 0;
    const bool gifts = user->getAllianceGiftCount() > 0;
    if (allianceBadge != nullptr) {
        // Replaces the visibility set by the loop, which knows only the events. With no events and
        // 2 gifts the badge shows the gifts mark alone, and the label is hidden because it may
        // still hold an old number.
        allianceBadge->setVisible(gifts || events);
        if (allianceBadgeText != nullptr) allianceBadgeText->setVisible(events);
        engine::Widget* eventsMark = game::ui::getWidget(allianceBadge, kAllianceEventsMark);
        engine::Widget* giftsMark = game::ui::getWidget(allianceBadge, kAllianceGiftsMark);
        if (eventsMark == nullptr || giftsMark == nullptr) ENGINE_ASSERT_LOG();
        if (eventsMark != nullptr) eventsMark->setVisible(events);
        if (giftsMark != nullptr) giftsMark->setVisible(gifts);
    }

    if (taskBadge == nullptr) return;
    const int complete = dailyQuestCount(tips, "complete_nums");
    engine::Widget* placeholder = game::ui::getWidget(taskBadge, kMissionPlaceholder);
    if (placeholder == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        placeholder->setVisible(false);
    }
    // The tag finds the animation made by an earlier refresh, so it is created once and afterwards
    // only shown or hidden. If create gives null, nothing is added and the next refresh tries
    // again.
    engine::Node* animation = taskBadge->getChildByTag(kMissionAnimationTag);
    if (animation == nullptr) {
        engine::SkeletonNode* mission = engine::SkeletonNode::create(kMissionArmature);
        if (mission != nullptr) {
            if (placeholder != nullptr) {
                mission->setAnchorPoint(placeholder->getAnchorPoint());
                mission->setPosition(placeholder->getPosition());
                mission->setLocalZOrder(placeholder->getLocalZOrder());
            }
            mission->setTag(kMissionAnimationTag);
            if (engine::SkeletonAnimator* animator = mission->getAnimator()) animator->play(kMissionMovement);
            taskBadge->addChild(mission);
            animation = mission;
        }
    }
    if (animation != nullptr) animation->setVisible(complete > 0);
}
