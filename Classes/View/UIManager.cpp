/*
 * Passes requests for screens and windows on to the registered main scene and its popup layer, and
 * drops them while there is none. A resource-shop request takes a longer way: the wanted types are
 * stored, the item list is asked for, and the shop opens only when a list notice arrives while
 * that wait is still running. The shop overloads feed one another, from a building's costs to
 * amounts, to shortage flags, to a list of types. Notices come in through observers that are
 * registered at construction and again after each engine reset.
 */
#include "View/UIManager.h"

#include <new>

#include "2d/Call.h"

#include "Config/Building/BuildingConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/ResponseConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Chat/ChatUIManager.h"
#include "View/MainScene.h"
#include "View/Lord/UserComment/UserCommentUIMananger.h"
#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"
#include "View/PopupLayer.h"
#include "View/TouchChainNode.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {
// Each of these means an answer in flight is not coming.
const char* const kConnectionLost[] = {NETWORK_STATUS_ERROR, APP_WILL_AUTO_RECONNECT, APP_AUTO_RECONNECT_EXPIRED};

// The sending step given to the item-list wait. The list itself comes back later as a notice, to
// onItemListUpdated.
void sendGetItemList() {
    if (UserManager* users = UserManager::getInstance()) users->doGetItemList(-1);
}
}  // namespace

// The constructor runs inside the static's initialisation, so nothing it creates may call
// getInstance() again. A failed allocation leaves null for good, because the static is initialised
// only once.
UIManager* UIManager::getInstance() {
    static UIManager* instance = new (std::nothrow) UIManager();
    return instance;
}

// Inside UIManager's own methods the member of the same name hides this function.
MainScene* mainScene() {
    UIManager* ui = UIManager::getInstance();
    return ui != nullptr ? ui->getMainScene() : nullptr;
}

// The reset hook captures this and the destructor does not take it back, so the object has to
// outlive every engine reset.
UIManager::UIManager() {
    addObservers();
    // An engine reset drops every observer and scene: start afresh.
    engine::Engine::addResetHook([this] {
        // Only the pointer is dropped. No screen or window can open again until a new scene is set
        // through setMainScene.
        mainScene = nullptr;
        resourceTypes.clear();
        // A list asked for before the reset must not open a shop in the new scene.
        itemListWait.cancel();
        addObservers();
    });
    // The UI singletons the screens count on, made in this order.
    ChatUIManager::getInstance();
    TutorialUIManager::getInstance();
    NewAllianceCommentUIManager::getInstance();
    UserCommentUIMananger::getInstance();
}

// Does not look for earlier registrations. The second and later calls count on the reset having
// dropped them; otherwise each notice would be handled twice.
void UIManager::addObservers() {
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& p) { onItemListUpdated(p); }, notice::kUiItemListUpdated);
    // A pushed list serves as well as the requested one. Whichever comes first ends the wait, and
    // the other then opens nothing.
    centre.addObserver(
        this, [this](const engine::Notice& p) { onItemListUpdated(p); }, PushItemListHandler::kPushed);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onInfoUpdated(p); }, UI_INFO_EVENT);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onMessageTipsUpdated(p); }, notice::kUiMessageTipsUpdated);
    for (const char* name : kConnectionLost)
        centre.addObserver(
            this, [this](const engine::Notice& p) { onConnectionLost(p); }, name);
    // The wait watches these error notices itself, so a refused request makes room for the next
    // one without a handler here.
    itemListWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
}

// The observers' lambdas hold this and must not outlive it.
UIManager::~UIManager() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

PopupLayer* UIManager::getPopupLayer() const { return mainScene != nullptr ? mainScene->getPopupLayer() : nullptr; }

void UIManager::openLayer(TouchChainNode* node) {
    if (node != nullptr && mainScene != nullptr) mainScene->openLayer(node);
}

// Only the node's priority goes on to the scene, not the node itself.
void UIManager::closeLayer(TouchChainNode* node) {
    if (node != nullptr) closeLayer(node->getTouchChainPriority());
}

void UIManager::closeLayer(int priority) {
    if (mainScene != nullptr) mainScene->doCloseLayerLater(priority);
}

void UIManager::showRechargeLayer() {
    if (mainScene != nullptr) mainScene->showRechargeLayer();
}

void UIManager::showTaskDetailLayer(int questId) {
    if (mainScene != nullptr) mainScene->showTaskDetailLayer(questId);
}

void UIManager::showUpgradeBuildingShopLayer(int itemId, int count) {
    if (mainScene != nullptr) mainScene->showUpgradeBuildingShopLayer(itemId, count);
}

// Opens the shop for the first prerequisite item that is short and leaves the rest for a later
// try. The shop gets the full required count, not the gap: with 3 owned of 5 needed it is called
// with 5.
void UIManager::showUpgradeBuildingShopLayer(const BuildingConfig* config) {
    if (config == nullptr) return;
    GameUser* user = GameUser::getInstance();
    for (const auto& pre : config->getPreItemConditions()) {
        // With no user or no such item, the owned count is 0, so a required count above 0 is
        // short.
        std::shared_ptr<Item> item = user != nullptr ? user->getItem(pre.itemId) : nullptr;
        const int owned = item != nullptr ? item->getCount() : 0;
        if (owned < pre.count) {
            showUpgradeBuildingShopLayer(pre.itemId, pre.count);
            return;
        }
    }
}

void UIManager::showResourceShopLayer(const std::vector<ResourceType>& types) {
    if (types.empty()) return;
    // A request made during the wait is dropped, and the types of the first one stay in force.
    if (itemListWait.isWaiting()) return;
    // The list handler ignores its payload, so the types have to be kept here until the answer
    // comes.
    resourceTypes = types;
    itemListWait.start(nullptr, sendGetItemList);
}

// The types always go in this order. With no flag set the list is empty and nothing is requested.
void UIManager::showResourceShopLayerByBool(bool wood, bool iron, bool food, bool gold, bool stone) {
    std::vector<ResourceType> types;
    if (wood) types.push_back(WOOD);
    if (iron) types.push_back(IRON);
    if (food) types.push_back(FOOD);
    if (gold) types.push_back(GOLD);
    if (stone) types.push_back(STONE);
    showResourceShopLayer(types);
}

// Takes the needed amounts and flags what the village lacks. With 500 wood in store, a need of 800
// flags wood, while a need of exactly 500 does not.
void UIManager::showResourceShopLayer(double wood, double iron, double food, double gold, double stone) {
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    if (village == nullptr) return;
    showResourceShopLayerByBool(village->getWood() < wood, village->getIron() < iron, village->getFood() < food,
                                village->getGold() < gold, village->getStone() < stone);
}

void UIManager::showResourceShopLayer(const BuildingConfig* config) {
    if (config == nullptr) return;
    showResourceShopLayer(static_cast<double>(config->getWood()), static_cast<double>(config->getIron()),
                          static_cast<double>(config->getFood()), static_cast<double>(config->getGold()),
                          static_cast<double>(config->getStone()));
}

// Without a window host neither callback is ever run, so a caller must not rely on one of them
// being called.
void UIManager::showConfirm(const std::string& text, double cost, Callback onConfirm, Callback onCancel) {
    PopupLayer* host = getPopupLayer();
    if (host == nullptr) return;
    // The host runs instant callback actions; an empty callback is no action.
    engine::Call* confirm = onConfirm ? engine::Call::create(std::move(onConfirm)) : nullptr;
    engine::Call* cancel = onCancel ? engine::Call::create(std::move(onCancel)) : nullptr;
    host->showConfirm(text, cost, confirm, cancel);
}

void UIManager::showOutOfCoins(int gems) {
    if (PopupLayer* host = getPopupLayer()) host->showOutOfCoins(gems);
}

void UIManager::showWarning(const std::string& text) {
    if (PopupLayer* host = getPopupLayer()) host->showWarning(text);
}

void UIManager::showInfo(const std::string& icon, const std::string& text) {
    if (PopupLayer* host = getPopupLayer()) host->showInfo(icon, text);
}

void UIManager::showBackWindow() {
    if (PopupLayer* host = getPopupLayer()) host->showBackWindow();
}

void UIManager::showInfo(const std::string& eventName, const engine::Value& data) { showEventTip(eventName, data); }

void UIManager::onItemListUpdated(const engine::Notice&) {
    // A list that comes after the request was given up (a later push of the
    // server) opens nothing: the player has moved on.
    if (!itemListWait.isWaiting()) return;
    // Ended before the shop opens, so that a new request made meanwhile is sent and not dropped.
    itemListWait.answered();
    // Without a scene the request ends here and the shop stays closed.
    if (mainScene != nullptr) mainScene->showResourceShopLayer(resourceTypes);
}

// Expects the map that onMessageTipsUpdated posts: the event under "name" and its values under
// "data". If either is missing, no tip is shown.
void UIManager::onInfoUpdated(const engine::Notice& payload) {
    if (payload.map() == nullptr) return;
    const auto& map = *payload.map();
    auto name = map.find("name");
    auto data = map.find("data");
    if (name == map.end() || data == map.end()) return;
    // A copy keeps the data independent of the notice's map while the tip is made.
    const engine::Value copy = data->second;
    showInfo(name->second.asString(), copy);
}

// The stored types stay behind, but the next request overwrites them.
void UIManager::onConnectionLost(const engine::Notice&) { itemListWait.cancel(); }

bool hasEnoughCoins(int gems) {
    // Nothing to pay, so this passes even without a user or village.
    if (gems < 1) return true;
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    // A balance equal to the amount is enough. A missing village counts as too few gems and shows
    // the window as well.
    if (village != nullptr && village->getDiamond() >= static_cast<double>(gems)) return true;
    UIManager::getInstance()->showOutOfCoins(gems);
    return false;
}

std::string getBuyItemConfirmString(int itemId) {
    auto desc = ItemDesc::getItemDesc(itemId);
    auto config = ItemConfig::getItemConfig(itemId);
    if (desc == nullptr || config == nullptr) return std::string();
    return ui_get_string_with_arg_2("A200123", toThousandSeparatorString(config->getPrice()),
                                    LanguageConfig::getInstance()->getString(desc->getName()));
}

// The gem amount is ignored. Types without a case, such as 5, 7 and 8, give an empty string.
std::string getInstantQueueContent(int, int queueType) {
    const char* key = nullptr;
    switch (queueType) {
        case 1: key = "901000"; break;
        case 2: key = "901001"; break;
        case 3: key = "901002"; break;
        case 4: key = "901003"; break;
        case 6: key = "901004"; break;
        case 9: key = "901005"; break;
        default: return std::string();
    }
    return LanguageConfig::getInstance()->getString(key);
}
