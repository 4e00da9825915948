/*
 * Builds the main scene, passes its touches to the chain and carries out mode switches. init
 * registers the scene, hooks up one touch listener, builds the fixed layers and leaves the entered
 * notification to a later tick. A switch stores the new mode first, then fetches and updates the
 * target map, lays out the menus and posts the end events, which are chosen by the stored mode.
 * The layer getters look among the scene's children before they create anything, so a switch can
 * call them each time.
 */
#include "View/MainScene.h"

#include <memory>
#include <new>

#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Controller/LoadingController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/Main/VillageParticleLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/TouchChainShowing.h"
#include "View/UIManager.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/NotificationCenter.h"

void publishIdleGuideUserTouch(int mode) {
    // The map lives on this stack frame, so an observer must copy what it needs and not keep the
    // pointer after the post.
    engine::ValueMap map{{"mode", engine::Value(mode)}};
    engine::NotificationCenter::getInstance().postNotification(UI_IDLE_GUIDE_USER_TOUCH_EVENT, &map);
}

bool isUILayerPriority(int priority) {
    // Both ends count: 11 and 8999 are UI layers, while the city particles at 3 and the popup host
    // at 10025 fall outside and do not make a mode switch stop at closing screens.
    return priority >= MainScene::kFirstUILayerPriority && priority <= MainScene::kLastUILayerPriority;
}

MainScene* MainScene::create() { return engine::initAutoreleased(new (std::nothrow) MainScene()); }

MainScene::~MainScene() {
    // A scene on its way out leaves another scene's registration alone.
    if (mainScene() == this) UIManager::getInstance()->setMainScene(nullptr);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (audio.isBackgroundMusicPlaying()) audio.stopBackgroundMusic(false);
    audio.stopAllEffects();
    // The scene can outlive the notification centre, for example at shutdown, and getInstance must
    // not be used then.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().postNotification(APP_DID_EXIT_MAIN_SCENE);
    }
    // The listener is null when init failed before making it. Otherwise its callbacks hold a raw
    // this, so it has to leave the dispatcher here, and the release pairs with the retain in init.
    if (touchListener_ != nullptr) {
        engine::Director::getInstance().getEventDispatcher().removeEventListener(touchListener_);
        touchListener_->release();
    }
}

bool MainScene::init() {
    if (!engine::Scene::init()) return false;
    initTime_ = 0;
    // Registered before any layer is built, so that code running during their creation can already
    // find this scene through the facade.
    UIManager::getInstance()->setMainScene(this);
    touchForwarding_ = true;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));

    touchListener_ = engine::EventListenerTouchAllAtOnce::create();
    // The scene's own reference keeps touchListener_ valid until the destructor has removed it.
    touchListener_->retain();
    touchListener_->onTouchesBegan = [this](const Touches& touches, engine::Event* event) {
        onTouchesBegan(touches, event);
    };
    touchListener_->onTouchesMoved = [this](const Touches& touches, engine::Event* event) {
        onTouchesMoved(touches, event);
    };
    touchListener_->onTouchesEnded = [this](const Touches& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    touchListener_->onTouchesCancelled = [this](const Touches& touches, engine::Event* event) {
        onTouchesCancelled(touches, event);
    };
    // A scene-graph listener keeps the scene's place in the graph; the
    // engine gives such a listener no fixed priority.
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                                this);

    initResource();
    // The first mode is set directly, not through doSwitchToMode, so starting up posts no switch
    // end events.
    setSceneMode(City);

    // A virtual call, which reaches a derived scene's override because it is made from init and
    // not from the constructor.
    initLayers();
    // The saved progress resumes at the step the first pending one names.
    TutorialUIManager::getInstance()->initNewUserTutorial();

    initTime_ = engine::Clock::steadyMillis();
    // On the next tick, once the scene runs.
    engine::Director::getInstance().getScheduler().runOnGlThread([] {
        VUVIVO::getInstance()->logLoadingEvent("main_ui");
        engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
    });
    scheduleUpdate();
    inited_ = true;
    return true;
}

PopupLayer* MainScene::createPopupLayer() { return PopupLayer::create(); }

std::shared_ptr<Village> MainScene::getCityRecord() { return GameUser::getInstance()->getVillage(); }

void MainScene::initLayers() {
    guideLayer_ = getGuideLayer();
    showChainNode(guideLayer_);

    popupLayer_ = createPopupLayer();
    // Remembers which host the scene made itself; setPopupLayer removes that one and leaves hosts
    // from elsewhere alone.
    ownPopupLayer_ = popupLayer_;
    if (popupLayer_ != nullptr) {
        popupLayer_->setGlobalZOrder(static_cast<float>(kPopupLayerTag));
        placeFixedLayer(popupLayer_, kPopupLayerTag);
        showChainNode(popupLayer_);
    }

    menuLayer_ = NewMenuLayer::create();
    if (menuLayer_ != nullptr) {
        placeFixedLayer(menuLayer_, NewMenuLayer::kTag);
        showChainNode(menuLayer_);
        menuLayer_->showAnimation();
    }

    menuBottomLayer_ = MenuBottomLayer::create();
    if (menuBottomLayer_ != nullptr) {
        placeFixedLayer(menuBottomLayer_, MenuBottomLayer::kTag);
        showChainNode(menuBottomLayer_);
    }

    menuTopLayer_ = UIMenuTopLayer::create();
    if (menuTopLayer_ != nullptr) {
        placeFixedLayer(menuTopLayer_, UIMenuTopLayer::kTag);
        // Shown by the screen stack while screens are open.
        screen_parts::showList(menuTopLayer_, false);
    }

    villageLayer_ = getVillageLayer();
    // Creating this layer already makes the first weather roll, in its own init.
    villageParticleLayer_ = getVillageParticleLayer();
}

// The layer must not be null; callers check first. The priority is set before the layer joins the
// chain, since chain nodes are later removed by that number.
void MainScene::placeFixedLayer(TouchChainNode* layer, int tag) {
    layer->setLocalZOrder(tag);
    layer->setTouchChainPriority(tag);
    layer->setTag(tag);
    addChild(layer);
    addTouchChainNode(layer);
}

void MainScene::setPopupLayer(PopupLayer* host) {
    PopupLayer* old = popupLayer_;
    popupLayer_ = host;
    // Returns when there is nothing to take out: no old host, the same host again, or an old host
    // that the scene did not make or no longer holds.
    if (old == nullptr || old == host || old != ownPopupLayer_ || old->getParent() != this) return;
    ownPopupLayer_ = nullptr;
    // Both may hold the popup layer's priority: the chain drops every node
    // of it, and the new host, when it lives in the scene, comes back.
    const int priority = old->getTouchChainPriority();
    removeTouchChainNode(priority);
    if (host != nullptr && host->getParent() == this) addTouchChainNode(host);
    // Comes last because the scene's reference may be the one keeping the old host alive; its
    // priority has been read by then.
    old->removeFromParentAndCleanup(true);
}

// Repeated on each tick, so that a registration replaced or cleared elsewhere comes back to the
// running scene.
void MainScene::update(float) { UIManager::getInstance()->setMainScene(this); }

// Pausing stops the touches alone; updates and scheduled work go on.
void MainScene::pauseGame() { touchForwarding_ = false; }
void MainScene::resumeGame() { touchForwarding_ = true; }
void MainScene::setTouchChainEnabled(bool enabled) { touchForwarding_ = enabled; }

void MainScene::onTouchesBegan(const Touches& touches, engine::Event* event) {
    if (!touchForwarding_) return;
    chainTouchesBegan(touches, event);
    // The mode is read after the chain has handled the batch, so a touch that switches from the
    // city to the world reports 1, not 0.
    publishIdleGuideUserTouch(getSceneMode());
}
void MainScene::onTouchesMoved(const Touches& touches, engine::Event* event) {
    if (!touchForwarding_) return;
    chainTouchesMoved(touches, event);
    publishIdleGuideUserTouch(getSceneMode());
}
void MainScene::onTouchesEnded(const Touches& touches, engine::Event* event) {
    if (!touchForwarding_) return;
    chainTouchesEnded(touches, event);
    publishIdleGuideUserTouch(getSceneMode());
}
void MainScene::onTouchesCancelled(const Touches& touches, engine::Event* event) {
    // A cancelled batch is passed on without the idle-guide notification that the other three
    // post.
    if (touchForwarding_) chainTouchesCancelled(touches, event);
}

// ---------------------------------------------------------------------------
// Modes

void MainScene::switchToCityMode() { doSwitchToMode(City); }
void MainScene::switchToWorldMode() { doSwitchToMode(World); }
void MainScene::switchToKingdomMapMode() { doSwitchToMode(KingdomMap); }
void MainScene::switchToServerMapMode() { doSwitchToMode(ServerMap); }

// From the server map two calls lead to the world and then to the city. With screens open a call
// just closes them, and it takes another to change the mode.
void MainScene::switchToNextMode() {
    switch (getSceneMode()) {
        case City:
            switchToWorldMode();
            break;
        case World:
            switchToCityMode();
            break;
        case KingdomMap:
        case ServerMap:
            switchToWorldMode();
            break;
        default:
            break;
    }
}

void MainScene::postSwitchEndEvents() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The mode is read from the scene, not passed in, so doSwitchToMode has to store the new mode
    // before it comes here.
    switch (getSceneMode()) {
        case City:
            centre.postNotification(UI_SWITCH_TO_VILLAGE_END_EVENT);
            break;
        case World:
            centre.postNotification(UI_SWITCH_TO_WORLD_END_EVENT);
            break;
        case KingdomMap:
            centre.postNotification(UI_SWITCH_TO_KINGDOM_MAP_END_EVENT);
            break;
        case ServerMap:
            centre.postNotification(UI_SWITCH_TO_SERVER_MAP_END_EVENT);
            break;
        default:
            break;
    }
    centre.postNotification(UI_MAIN_SCENE_SWITCH_END_EVENT);
}

void MainScene::doSwitchToMode(SceneMode mode) {
    if (hasUILayers()) {
        // A switch asked while screens are open only closes them.
        closeUILayers();
        if (menuBottomLayer_ != nullptr) menuBottomLayer_->switchSceneMode();
        // The requested mode is dropped, not postponed: asking for the world from the city with a
        // screen open closes the screen, stays in the city and posts the city's end event.
        postSwitchEndEvents();
        return;
    }
    if (mode == getSceneMode()) {
        postSwitchEndEvents();
        return;
    }
    // The world case alone reads the record, but the check covers all targets. The shared pointer
    // also keeps the record alive until the coordinates have been used.
    const std::shared_ptr<Village> village = getCityRecord();
    if (village == nullptr) {
        // Refused before the mode is stored, so that mode and view agree.
        engine::Log::error("MainScene: no city record, the switch from mode %d to mode %d is refused",
                           static_cast<int>(getSceneMode()), static_cast<int>(mode));
        return;
    }
    // Kept because the next line overwrites it, and leaving the world needs extra steps.
    const SceneMode previous = getSceneMode();
    setSceneMode(mode);
    if (previous == World) {
        // The menus are shared by all modes, so whatever hideWorldMapAllMenu hid on the world map
        // has to be shown again before another mode uses them.
        showWorldMapAllMenu();
        if (WorldController* world = WorldController::getInstance()) world->hideWindows();
    }
    AppseeSDK* const analytics = AppseeSDK::getInstance();
    switch (mode) {
        case City:
            // Fetched through the getter and not read from the member, since on a first visit the
            // layer may not exist yet.
            villageLayer_ = getVillageLayer();
            if (villageLayer_ != nullptr && analytics) analytics->startScreen("city");
            break;
        case World:
            worldMapLayer_ = getWorldMapLayer();
            if (worldMapLayer_ != nullptr) {
                worldMapLayer_->updateWorldMap();
                // The target is the player's own city: its x and y, with the world server id as
                // the third value.
                worldMapLayer_->goTo(WorldPoint{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                                                static_cast<float>(GameUser::getInstance()->getWorldServerId())},
                                     false);
                worldMapLayer_->showTutorialWindow();
                if (analytics) analytics->startScreen("world");
            }
            break;
        case KingdomMap:
            kingdomMapLayer_ = getKingdomMapLayer();
            if (kingdomMapLayer_ != nullptr) {
                kingdomMapLayer_->updateKingdomMap();
                if (analytics) analytics->startScreen("kingdom");
            }
            break;
        case ServerMap:
            serverMapLayer_ = getServerMapLayer();
            if (serverMapLayer_ != nullptr) {
                serverMapLayer_->updateServerMap();
                if (analytics) analytics->startScreen("server");
            }
            break;
        default:
            break;
    }
    // Has to follow the switch above: it shows the map of the stored mode and hides the others, so
    // the target map must exist by now.
    showMenuLayer();
    if (menuLayer_ != nullptr) menuLayer_->switchSceneMode();
    if (menuBottomLayer_ != nullptr) menuBottomLayer_->switchSceneMode();
    postSwitchEndEvents();
}

void MainScene::showWorldMapAllMenu() {
    if (menuLayer_ != nullptr) menuLayer_->showWorldMapAllMenu();
    if (menuBottomLayer_ != nullptr) menuBottomLayer_->showWorldMapAllMenu();
    // Uses the member, not the getter, so that leaving the world does not create a map just to
    // reset it.
    if (worldMapLayer_ != nullptr) worldMapLayer_->showNormalScreen();
}

void MainScene::hideWorldMapAllMenu() {
    if (menuLayer_ != nullptr) menuLayer_->hideWorldMapAllMenu();
    if (menuBottomLayer_ != nullptr) menuBottomLayer_->hideWorldMapAllMenu();
    // Here the getter is used, so the map is created if it does not exist yet.
    if (WorldMapLayer* map = getWorldMapLayer()) map->showAllScreen();
}

void MainScene::showWorldMapAllMenuAction() {}

// ---------------------------------------------------------------------------
// Fixed layers

NewTutorialLayer* MainScene::getGuideLayer() {
    // Looked up by tag because the member could name a layer that has since left the scene. The
    // cast gives null both for no child and for a child of another class, and the member is
    // refreshed either way.
    guideLayer_ = dynamic_cast<NewTutorialLayer*>(getChildByTag(NewTutorialLayer::kTag));
    if (guideLayer_ != nullptr) return guideLayer_;
    NewTutorialLayer* layer = NewTutorialLayer::create();
    if (layer == nullptr) {
        engine::Log::error("MainScene::getGuideLayer: the guide layer could not be created");
        return nullptr;
    }
    guideLayer_ = layer;
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setPosition(engine::Vec2(0, 0));
    layer->setLocalZOrder(NewTutorialLayer::kTag);
    // Tag, order and priority are set before the layer joins the scene and the chain, as in
    // placeFixedLayer.
    layer->setTouchChainPriority(NewTutorialLayer::kTag);
    layer->setTag(NewTutorialLayer::kTag);
    layer->setVisible(true);
    layer->setTouchChainEnabled(true);
    addChild(layer);
    addTouchChainNode(layer);
    showChainNode(layer);
    return layer;
}

void MainScene::showGuideAndPopupAgain() {
    showChainNode(guideLayer_);
    showChainNode(popupLayer_);
}

VillageLayer* MainScene::getVillageLayer() {
    return findOrCreateMapLayer(villageLayer_, VillageLayer::kTag, "getVillageLayer");
}

VillageParticleLayer* MainScene::getVillageParticleLayer() {
    return findOrCreateMapLayer(villageParticleLayer_, VillageParticleLayer::kTag, "getVillageParticleLayer");
}

WorldMapLayer* MainScene::getWorldMapLayer() {
    // Must be asked before the helper runs, because afterwards the map would be found in either
    // case. A map that was already there is returned as it is; a new one still needs its window
    // layer.
    const bool existed = dynamic_cast<WorldMapLayer*>(getChildByTag(WorldMapLayer::kTag)) != nullptr;
    WorldMapLayer* map = findOrCreateMapLayer(worldMapLayer_, WorldMapLayer::kTag, "getWorldMapLayer");
    if (map == nullptr || existed) return map;
    if (worldWindowLayer_ != nullptr) {
        // A map made again finds the windows the first one had.
        map->setWindowLayer(worldWindowLayer_);
        return map;
    }
    WorldWindowLayer* windows = WorldWindowLayer::create();
    if (windows == nullptr) {
        engine::Log::error("MainScene::getWorldMapLayer: the world window layer could not be created");
        return map;
    }
    worldWindowLayer_ = windows;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    windows->setAnchorPoint(engine::Vec2(0, 0));
    windows->setPosition(engine::Vec2(0, 0));
    windows->setContentSize(engine::Size(visible.width, visible.height));
    // This layer gets an order and a priority but no tag, so it is reached through
    // worldWindowLayer_ and not by a child lookup.
    windows->setLocalZOrder(WorldWindowLayer::kOrder);
    windows->setTouchChainPriority(WorldWindowLayer::kOrder);
    windows->setVisible(true);
    windows->setTouchChainEnabled(true);
    addChild(windows);
    addTouchChainNode(windows);
    // Shown later by the world map's own code.
    screen_parts::showList(windows, false);
    // Handed over once the window layer is placed, chained and hidden, so the map receives it
    // ready for use.
    map->setWindowLayer(windows);
    return map;
}

// The kingdom and server maps need nothing beyond the shared helper; the world map alone brings a
// second layer with it.
KingdomMapLayer* MainScene::getKingdomMapLayer() {
    return findOrCreateMapLayer(kingdomMapLayer_, KingdomMapLayer::kTag, "getKingdomMapLayer");
}

ServerMapLayer* MainScene::getServerMapLayer() {
    return findOrCreateMapLayer(serverMapLayer_, ServerMapLayer::kTag, "getServerMapLayer");
}
