/*
 * Carries the player's quitting from the first tap to the closed screens. A tap opens two
 * confirmations in turn, and the second posts kStartEvent, which this screen observes itself and
 * answers by sending the request under the button's spinner. The result comes back as another
 * notification, and a true flag there clears the membership and closes the screens. Both observers
 * are registered in init() and dropped in the destructor.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"

#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceMember.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

AllianceManageQuitLayer* AllianceManageQuitLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageQuitLayer());
}

AllianceManageQuitLayer::~AllianceManageQuitLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool AllianceManageQuitLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("B100255");
    confirmButton = alliance_manage::addLeavingPopup(this, &pool, frameWidget, popupWidget, visibleSize,
                                                     {{"136600", "136601", "136602", "136603"}, "B100255", true});
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceQuited(object); }, notice::kUiQuitAllianceOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onStartQuitAllianceEvent(object); }, kStartEvent);
    return true;
}

bool AllianceManageQuitLayer::onClick(engine::Touch* touch) {
    if (confirmButton == nullptr || !ui_is_clicked(confirmButton, touch)) return false;
    // A tap during the spinner is taken but opens no window.
    if (RequestingSprite::hasRequestingSprite(confirmButton)) return true;
    alliance_manage::confirmThen("A200036", "A200163", [] {
        alliance_manage::confirmThen("A200036", "A200165", [] {
            // The steps capture nothing of the screen: if it is destroyed while a window is up,
            // its observers are gone and the event finds no handler here.
            engine::NotificationCenter::getInstance().postNotification(kStartEvent);
        });
    });
    return true;
}

void AllianceManageQuitLayer::onStartQuitAllianceEvent(const engine::Notice& /*object*/) {
    // Tested again because a spinner may have started since the tap that opened the windows; no
    // second request goes out under it.
    if (confirmButton == nullptr || RequestingSprite::hasRequestingSprite(confirmButton)) return;
    // A refusal or 30 s without an answer end the spinner as the answer does.
    RequestingSprite::addRequestingSprite(confirmButton, notice::kUiQuitAllianceOk, "", notice::kUiQuitAllianceError,
                                          "", "", nullptr, [] {
                                              if (AllianceManager* manager = AllianceManager::getInstance())
                                                  manager->doQuitAlliance();
                                          });
}

void AllianceManageQuitLayer::onAllianceQuited(const engine::Notice& object) {
    if (!isVisible() || !alliance_manage::answerFlag(object)) return;
    if (std::shared_ptr<AllianceMemberInfo> member = alliance_manage::membership()) member->clear();
    // The scene is held in a local because closing this layer may release it; no member is touched
    // after that.
    if (MainScene* scene = mainScene()) {
        scene->closeAllianceManageQuitLayer();
        scene->closeNewAllianceLayer();
    }
}
