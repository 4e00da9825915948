// The HUD's tips, its UI animations and its hooks for the tutorial. A new
// player's HUD stays quiet: the city buff button, the event panel and four
// side widgets wait for the tutorial's unlock cartoon "jiesuo" and then fly
// in. The HUD also registers the animations its widgets use, lays the city
// animation table's HUD decorations over itself, and answers the tutorial's
// questions about its buttons.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/Animation/CityAnimationConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ConfigUtils.h"
#include "Data/LocalDataManager.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "View/Menu/Side/SideSources.h"
#include "2d/FadeIn.h"
#include "2d/MoveTo.h"
#include "2d/Parallel.h"
#include "2d/SkeletonNode.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "ui/Widget.h"

namespace {

// The key of the current tutorial step's UI area: the second piece of its
// area text; empty without a step that limits touches to the UI.
std::string currentGuideKey() {
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (!step || !step->isUILimit()) return std::string();
    const std::vector<std::string> parts = getStringVectorFromRegex(step->getArea());
    return parts.size() >= 2 ? parts[1] : std::string();
}

// Visible at opacity 0 at the start, then fading in while it moves back to
// where it stands. A tip already flying keeps its flight, so that a second
// cartoon does not take the middle of the first for the tip's place.
void flyIn(engine::Node* node, float startX) {
    if (node == nullptr || node->getActionByTag(NewMenuLayer::kTipsFlyInTag) != nullptr) return;
    const engine::Vec2 place = node->getPosition();
    node->setVisible(true);
    node->setOpacity(0);
    node->setPosition(engine::Vec2(startX, place.y));
    engine::Action* flight = engine::Parallel::create(engine::FadeIn::create(NewMenuLayer::kTipsFlyInSeconds),
                                                      engine::MoveTo::create(NewMenuLayer::kTipsFlyInSeconds, place));
    if (flight == nullptr) return;
    flight->setTag(NewMenuLayer::kTipsFlyInTag);
    node->runAction(flight);
}

}  // namespace

const std::vector<std::string>& NewMenuLayer::uiAnimationTable() {
    // The online prize chest, the task panel, the help icon, the
    // first-purchase chest and the casino shortcut.
    static const std::vector<std::string> names = {"main_chest", "mission_guide", "new_question", "box_first",
                                                   "casino_ui_animation"};
    return names;
}

void NewMenuLayer::showAnimation() {
    if (animationShown) return;
    uiAnimationNames = uiAnimationTable();
    for (const std::string& name : uiAnimationNames) side::registerPackagedAnimation(name);
    animationShown = true;
    initTaskPanel();
    initOnlinePrizeGift();
    initFirstPurchaseGift();
    initCasinoWidget();
    initBlogWidget();
    initFacebookLikeWidget();
    LocalDataManager* local = LocalDataManager::getInstance();
    if (local != nullptr && local->userShouldShowQuestIcon()) initQuestPanel();
}

void NewMenuLayer::initUIAnimation() {
    // Nodes already made stay where they are; only the list starts again.
    uiAnimations.clear();
    BuildingConfigManager* configs = BuildingConfigManager::getInstance();
    if (configs == nullptr) return;
    std::vector<int> ids;
    for (const auto& entry : configs->getCityAnimationConfigs()) ids.push_back(entry.first);
    for (int id : ids) playUIAnimation(id);
}

void NewMenuLayer::playUIAnimation(int animationId) {
    BuildingConfigManager* configs = BuildingConfigManager::getInstance();
    const std::shared_ptr<CityAnimationConfig> record =
        configs != nullptr ? configs->getCityAnimationConfig(animationId) : nullptr;
    if (!record || record->getType() != kUIAnimationType) return;
    const std::vector<std::string> armatures = record->getArmatureNames();
    if (armatures.empty()) return;
    const std::string& armature = armatures.front();
    ThreadSafeFileUtils* const files = ThreadSafeFileUtils::getInstance();
    if (!files || !files->isAnimationExist(armature)) return;
    side::registerPackagedAnimation(armature);

    // A record without a movement or a place has nothing to show.
    const std::vector<std::string> movements = record->getAnimationNames();
    const std::vector<engine::Vec2> places = record->getPositionVector();
    if (movements.empty() || places.empty()) return;
    engine::SkeletonNode* node = engine::SkeletonNode::create(armature);
    if (node == nullptr) return;
    node->setLocalZOrder(kUIAnimationZOrder);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Places are measured down from the top of the screen.
    const float height = engine::Director::getInstance().getVisibleSize().height;
    node->setPosition(engine::Vec2(places.front().x, height - places.front().y));
    if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play(movements.front(), -1, -1);
    addChild(node);
    uiAnimations.push_back(node);
}

bool NewMenuLayer::canShowAllTips() {
    if (!animationShown) return true;
    // Tips that a part makes later (a first-purchase chest on the world map,
    // say) must not show where the lay-out keeps them hidden: outside the
    // city and in building edit mode; the lay-out shows them on return.
    return unlockGuideDone && isGuideStepDone(unlockGuideId) && isVillageMode() && !inBuildingEditMode;
}

bool NewMenuLayer::canShowVillageTips() {
    if (!animationShown) return true;
    return getMainScene() != nullptr && isVillageMode() && canShowAllTips();
}

void NewMenuLayer::showAllTips() {
    // The status buttons come in from their mirror image across x = 640.
    for (engine::Node* node : {cityBuffPanel, eventPanel}) {
        if (node == nullptr) continue;
        const float x = node->getPositionX();
        flyIn(node, x + 2 * std::fabs(kTipsMirrorX - x));
    }
    // The side widgets come in from the left, one width away.
    for (engine::Node* node : {onlinePrizeWidget, firstPurchaseWidget, casinoWidget, blogWidget}) {
        if (node == nullptr) continue;
        flyIn(node, node->getPositionX() - node->getContentSize().width);
    }
    completeUnlockGuide();
}

void NewMenuLayer::onGuideCartoonPlay(const engine::Notice& object) {
    const auto* values = object.map();
    if (values == nullptr) return;
    const auto cartoon = values->find("cartoon");
    if (cartoon == values->end() || cartoon->second.asString() != "jiesuo") return;
    showAllTips();
}

void NewMenuLayer::onGuideHasFinished(const engine::Notice&) {
    if (cityBuffPanel != nullptr) cityBuffPanel->setVisible(true);
    updateEvent();
    showAllianceRecommand();
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->setUserShouldShowQuestIcon(true);
    initQuestPanel();
}

engine::Widget* NewMenuLayer::getUIButton(int32_t* index) {
    const std::string key = currentGuideKey();
    if (key.empty()) return nullptr;
    const NewTutorialConfig::TutorialUIButtonInfoMap& buttons = NewTutorialConfig::getTutorialUIButtonInfos();
    const auto entry = buttons.find(key);
    if (entry == buttons.end() || entry->second.screenClass != engine::typeName(this)) return nullptr;
    if (key == kGuideQueueFreeKey) {
        if (index != nullptr) *index = 1;
        auto* queues = dynamic_cast<QueuePanelWidget*>(queuePanel);
        return queues != nullptr ? queues->getFreeButton() : nullptr;
    }
    return TouchChainNode::getUIButton(index);
}

bool NewMenuLayer::onGuideClick(engine::Touch* touch) {
    if (currentGuideKey() == kGuideTipsKey) {
        int32_t index = 0;
        if (engine::Widget* button = getUIButton(&index)) return isGuideTipsTouched(button, touch);
    }
    return TouchChainNode::onGuideClick(touch);
}

bool NewMenuLayer::isGuideTipsTouched(const engine::Widget* button, const engine::Touch* touch) {
    if (button == nullptr || touch == nullptr) return false;
    const engine::Size& content = button->getContentSize();
    const float w = content.width * button->getScaleX();
    const float h = content.height * button->getScaleY();
    const engine::Vec2& anchor = button->getAnchorPoint();
    // The tutorial draws its pointer at this fixed point, wherever the
    // button really stands.
    const float left = kGuideTipsX - anchor.x * w;
    const float bottom = kGuideTipsY - anchor.y * h;
    const engine::Vec2 at = touch->getLocation();
    const bool inside = at.x >= left && at.x <= left + w && at.y >= bottom && at.y <= bottom + h;
    return button->isVisible() && button->isBright() && inside;
}
