/*
 * Carries one request from a screen to the window that shows its result. start() stores the two
 * flags, hangs the hidden node under the parent and only then sends the request, so the observer
 * registered in init() is in place before an answer can arrive. The list notice then builds the
 * window, hands it the flags and removes the node. As a child of the screen, the node goes with it
 * if the screen is destroyed first.
 */
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"

#include <new>

#include "Constants/AllianceListConstants.h"
#include "Controller/WindowController.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindow.h"
#include "View/Widget/RequestingSprite.h"
#include "core/NotificationCenter.h"

namespace {
constexpr const char* kListShown = "ui_get_recommend_alliance_update";
}  // namespace

void NewJoinAllianceWindowHelper::start(engine::Node* parent, bool openAllianceLayer, bool showFilterButton) {
    if (parent == nullptr) return;
    NewJoinAllianceWindowHelper* starter = create();
    if (starter == nullptr) return;
    starter->openAllianceLayer_ = openAllianceLayer;
    starter->showFilterButton_ = showFilterButton;
    parent->addChild(starter);
    // A refusal ends the wait as the time-out does: no window opens.
    RequestingSprite::addRequestingSprite(parent, UI_GET_RECOMMEND_ALLIANCE_LIST, kListShown,
                                          notice::kUiGetRecommendAllianceListError, "", "", nullptr, [] {
                                              if (AllianceManager* alliances = AllianceManager::getInstance())
                                                  alliances->doGetRecommendAllianceList();
                                          });
}

NewJoinAllianceWindowHelper* NewJoinAllianceWindowHelper::create() {
    auto* starter = new (std::nothrow) NewJoinAllianceWindowHelper();
    if (starter == nullptr) return nullptr;
    if (!starter->init()) {
        delete starter;
        return nullptr;
    }
    starter->autorelease();
    return starter;
}

NewJoinAllianceWindowHelper::~NewJoinAllianceWindowHelper() {
    // Needed when the screen goes before the answer: the observer's lambda holds a plain this and
    // would otherwise be called on a deleted node.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool NewJoinAllianceWindowHelper::init() {
    if (!engine::Node::init()) return false;
    setVisible(false);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onRecommendAllianceUpdated(object); }, kListShown);
    return true;
}

void NewJoinAllianceWindowHelper::onRecommendAllianceUpdated(const engine::Notice&) {
    // Once: the starter's work ends with the window.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (NewJoinAllianceWindow* window = NewJoinAllianceWindow::create()) {
        window->setOpenAllianceLayer(openAllianceLayer_);
        window->showRecommendList(showFilterButton_);
        if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
    }
    // Last step on purpose: removal can release the final reference and delete this node, so no
    // member may be read after it.
    if (getParent() != nullptr) removeFromParent();
}
