// The player's own steps at the end of the walk: the VIP screens, the gem
// shop with a purchase the host's store answers, the first-purchase reward,
// the leaderboards, every settings screen, the language changed and back,
// and the game started again as a new account, whose tutorial is played to
// its end.
#include "SceneSession.h"
#include "SceneSessionPopups.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/Item.h"
#include "Data/User/UserDataManager.h"
#include "Data/Village.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Data/User/VipData.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Side/FirstPurchaseGiftWidget.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankCategoryTableViewLayer.h"
#include "View/Rank/RankCategoryWidget.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankTableViewLayer.h"
#include "View/Recharge/FirstPurchaseWindowWidget.h"
#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Recharge/RechargeItemsTableViewLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/Recharge/RechargeNormalBagWidget.h"
#include "View/Recharge/RechargeNormalItemWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingListLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/UIManager.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Scene.h"
#include "2d/SkeletonNode.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "jni/JniHelper.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using engine::JniHelper;
using scene_session::shownOnPopup;
using Entry = SettingListLayer::ButtonType;

// How the host's store answers a purchase (the constants of the host's Java store class).
constexpr int kPurchaseNone = 0;
// Set just before the buy button is tapped and put back to kPurchaseNone as soon as the wait is
// over, so this answer covers one purchase of the walk and no later one.
constexpr int kPurchaseSuccess = 1;
// The caption of the language in use on the language screen.
constexpr const char* kInUseKey = "B100156";

// The host store's answer to the next purchases; false when the host has no such setting.
bool setStoreAnswer(int answer) {
    // Without a JNI environment, without the settings class or without its static method nothing
    // is set, and the result is false. The signature "(I)V" means one int in and nothing back, so
    // the answer is cast to jint before the call.
    JNIEnv* env = JniHelper::getEnv();
    if (env == nullptr) return false;
    jclass settings = JniHelper::findClass(env, "com/vantel/common/host/SdkSettings");
    if (settings == nullptr) return false;
    jmethodID set = env->GetStaticMethodID(settings, "setPurchaseAnswer", "(I)V");
    if (set != nullptr) env->CallStaticVoidMethod(settings, set, static_cast<jint>(answer));
    // The result is worked out before the pending exception is cleared, since ExceptionClear would
    // wipe the proof of failure. Both a method that was not found and a Java method that threw
    // leave an exception pending, and most later JNI calls may not be made until it is cleared.
    const bool ok = set != nullptr && !env->ExceptionCheck();
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(settings);
    return ok;
}

// Whether the screen still waits for its answer (spinner or greyed control).
bool waiting(TouchChainNode* screen) {
    // A null screen, or one of another type, counts as not waiting. Callers therefore test the
    // pointer themselves before they trust a false from here.
    auto* middle = dynamic_cast<TouchChainMiddleLayer*>(screen);
    return middle != nullptr && middle->isSelfRequesting();
}

// Read from the player's data and not from a screen, so it can be compared before and after a
// server answer. Missing VIP data reads as level 0.
int vipLevel() {
    const std::shared_ptr<VipData> vip = GameUser::getInstance()->getVipData();
    return vip != nullptr ? vip->getLevel() : 0;
}

// The city the player has: its id and resources, for telling two accounts apart.
std::string cityText() {
    // newAccountAndTutorial compares these texts whole, so a difference in the id, the place, the
    // wood or the number of buildings is enough to tell two cities apart. The cast to long long
    // drops any fraction of the wood from the text.
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (village == nullptr) return "no city";
    return "city " + std::to_string(village->getId()) + " at (" + std::to_string(village->getX()) + ", " +
           std::to_string(village->getY()) + "), wood " + std::to_string(static_cast<long long>(village->getServerWood())) +
           ", " + std::to_string(BuildingDataManager::getInstance()->getBuildings().size()) + " buildings";
}

// The tutorial's step, 0 for none.
int tutorialStep() {
    // The 0 is also the end signal: the tutorial loop in newAccountAndTutorial runs until this
    // returns 0.
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    return step != nullptr ? step->getId() : 0;
}

// How long the tutorial's opening cartoon and first word may take to settle.
constexpr float kFirstWordSeconds = 15;

}  // namespace

// ---- Openers.

SettingLayer* SceneSession::openSettings() {
    // Starts from the city, where the bottom bar's button can be tapped. A missing bar is no early
    // exit: the wait below then finds no settings on top and the caller gets null.
    backToTheCity();
    if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
        tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_5", "Button_14");
    }
    SettingLayer* settings = nullptr;
    waitFor(
        [&] {
            // Assigned anew at each look, so after the wait the pointer tells what was on top
            // last, and is null when that was some other screen.
            settings = dynamic_cast<SettingLayer*>(topScreen());
            return settings != nullptr && settings->getListLayer() != nullptr;
        },
        2);
    return settings;
}

bool SceneSession::tapSettingsEntry(SettingLayer* settings, int type) {
    // Null settings are accepted, so a caller may hand over the result of openSettings unchecked.
    SettingListLayer* list = settings != nullptr ? settings->getListLayer() : nullptr;
    if (list == nullptr) return false;
    const auto entry = list->getButtons().find(static_cast<Entry>(type));
    if (entry == list->getButtons().end() || entry->second.panel == nullptr) {
        say("the settings have no entry " + std::to_string(type));
        return false;
    }
    const SettingListLayer::SettingButton& button = entry->second;
    engine::Widget* icon = ui_get_child_widget(button.panel, "Button_icon");
    // Below the fold of the menu the entry's own action runs, as the scrolled tap runs it.
    tapRowOrRun(icon, [&button] {
        // An entry that is not available runs its fallback instead of its action. The lambda holds
        // the entry by reference, so it relies on the list keeping its buttons while the tap is
        // handled.
        if (button.available()) button.action();
        else button.fallback();
    });
    // True means that the entry was found and set off, not that a screen opened. Callers wait for
    // the screen themselves.
    return true;
}

// ---- VIP.

bool SceneSession::vipScreens() {
    backToTheCity();
    NewMenuLayer* hud = scene_->getMenuLayer();
    // Taken before the tap, because the answer to "gvi" may bring another level. The record then
    // says whether the badge and the overview agree.
    const int before = vipLevel();
    tapWidget(hud != nullptr ? hud->getProfilePanel() : nullptr, "", "Panel_4");
    VipLayer* vip = nullptr;
    const bool shown = waitFor(
        [&] {
            // The pointer is set even when the later conditions fail. That splits a failure in
            // two: null means the screen never opened, non-null means it opened but its answer did
            // not come in time.
            vip = dynamic_cast<VipLayer*>(topScreen());
            return vip != nullptr && !waiting(vip) && vip->getListLayer() != nullptr;
        },
        kAnswerSeconds);
    frames(5);
    bool ok = record("vip", shown,
                     shown ? "tapped the VIP badge: the overview (\"gvi\") shows VIP " + std::to_string(vipLevel()) +
                                 (vipLevel() == before ? std::string(", as the badge") :
                                                         " (the badge said " + std::to_string(before) + ")") + ", " +
                                 std::to_string(vip->getStatusRows().size()) + " status rows"
                           : (vip == nullptr ? "the VIP screen did not open (on top: " + topName() + ")"
                                             : unanswered("gvi")));
    if (!shown) {
        backToTheCity();
        return false;
    }
    // The next level's tile: its privileges.
    const int next = vipLevel() + 1;
    // Tiles are asked for by level, while pages count from 0, hence next - 1 below. A player at
    // VIP 3 has next = 4: tile 4 is tapped and page 3 is read.
    tapOn(vip->getListLayer()->getTile(next));
    VipInfoPageLayer* pages = nullptr;
    waitFor(
        [&] {
            pages = dynamic_cast<VipInfoPageLayer*>(topScreen());
            return pages != nullptr && pages->getPageWidget(next - 1) != nullptr &&
                   pages->getPageWidget(next - 1)->isBuilt();
        },
        2);
    VipInfoWidget* page = pages != nullptr ? pages->getPageWidget(next - 1) : nullptr;
    // The pages slide to the level: the picture and the tap wait for them to stand still.
    float lastX = -1e9f;
    // Two looks in a row must find the page at the same x. The start value lies far outside any
    // screen, so the first look cannot pass by chance: looks at 640, 320, 0 and 0 end the wait at
    // the fourth. Exact comparison works because a page at rest gives the same number each time. A
    // missing page ends the wait at once.
    waitFor(
        [&] {
            if (page == nullptr || page->getPage() == nullptr) return true;
            const float x = page->getPage()->convertToWorldSpace(engine::Vec2()).x;
            const bool still = x == lastX;
            lastX = x;
            return still;
        },
        3);
    frames(5);
    // The &= always evaluates its right side, so a step is recorded even when an earlier one has
    // failed. With && the later records would be lost after the first failure.
    ok &= record("vip-privileges", page != nullptr,
                 page != nullptr ? "tapped VIP " + std::to_string(next) + ": its privileges, " +
                                       std::to_string(page->getPrivileges() != nullptr
                                                          ? page->getPrivileges()->getRows().size()
                                                          : 0) +
                                       " lines, the points still needed"
                                 : "the privileges did not open (on top: " + topName() + ")");
    // The page's offer: the VIP point items.
    VipItemLayer* items = nullptr;
    // Without a page there is no offer to tap. The items then stay null and the record below still
    // reports the step, as failed.
    if (page != nullptr) {
        tapWidget(page->getPage(), VipInfoWidget::Names::kPoints, VipInfoWidget::Names::kOfferButton);
        waitFor(
            [&] {
                items = dynamic_cast<VipItemLayer*>(topScreen());
                return items != nullptr && !items->isWaiting() && items->getItemList() != nullptr;
            },
            kAnswerSeconds);
        frames(5);
    }
    ok &= record("vip-items", items != nullptr && items->getItemList() != nullptr,
                 items != nullptr && items->getItemList() != nullptr
                     ? std::string("tapped the offer: the VIP ") +
                           (items->getKind() == VipItemLayer::POINTS ? "point" : "activation") + " items (\"gil\")"
                     : (items == nullptr ? "the VIP items did not open (on top: " + topName() + ")" : unanswered("gil")));
    backToTheCity();
    return ok;
}

// ---- The shop.

bool SceneSession::shopAndPurchase() {
    backToTheCity();
    NewMenuLayer* hud = scene_->getMenuLayer();
    tapWidget(hud != nullptr ? hud->getProfilePanel() : nullptr, "", "Button_53");
    RechargeLayer* shop = nullptr;
    const bool listed = waitFor(
        [&] {
            shop = dynamic_cast<RechargeLayer*>(topScreen());
            // The shop counts as listed only with its resources loaded, its answer in and at least
            // one row. An empty list keeps the wait going and ends as a failure, so the search for
            // a pack below always has a list to go through.
            return shop != nullptr && shop->isResourceLoaded() && !shop->isWaiting() &&
                   shop->getItemsLayer() != nullptr && !shop->getItemsLayer()->getItems().empty();
        },
        kAnswerSeconds);
    frames(5);
    bool ok = record("shop", listed,
                     listed ? "tapped the shop: the offers (\"ones\"), " +
                                  std::to_string(shop->getItemsLayer()->getItems().size()) + " rows"
                            : (shop == nullptr ? "the shop did not open (on top: " + topName() + ")" : unanswered("ones")));
    if (!listed) {
        backToTheCity();
        return false;
    }
    // The first pack on screen with a buy button, bought; the host's store says yes.
    engine::Widget* buy = nullptr;
    int packId = 0;
    int32_t first = -1;
    for (const auto& entry : shop->getItemsLayer()->getVisibleItems()) {
        auto* row = dynamic_cast<RechargeContainerItemWidget*>(entry.second);
        // Keeps the topmost pack without relying on the order of the container. With rows met as
        // 3, 1, 2, row 3 is taken first, row 1 replaces it, and row 2 is passed over because 2 >
        // 1. Rows of another type are passed over too.
        if (row == nullptr || (buy != nullptr && entry.first > first)) continue;
        // The visible layout decides which kind of row this is, and the two kinds name their buy
        // button differently. The gem layout is asked first; a row that shows neither is left out
        // and does not change the choice so far.
        if (RechargeNormalItemWidget* gems = row->getNormalItemWidget(); gems != nullptr && gems->isVisible()) {
            buy = ui_get_child_widget(gems->getLayoutWidget(), "Button_bt");
        } else if (RechargeNormalBagWidget* bag = row->getNormalBagWidget(); bag != nullptr && bag->isVisible()) {
            buy = ui_get_child_widget(bag->getLayoutWidget(), "Button_buy");
        } else {
            continue;
        }
        packId = row->getItemInfo().giftBagId;
        first = entry.first;
    }
    if (buy == nullptr) {
        backToTheCity();
        return record("purchase", false, "no pack on screen to buy");
    }
    // A failure here does not stop the step. The buy button is tapped all the same, and the flag
    // only picks the message if no success window follows: a store that could not be set, or "ps"
    // without an answer.
    const bool answering = setStoreAnswer(kPurchaseSuccess);
    tapOn(buy);
    // Read the moment it shows: a retry after a drop closes every window.
    int credited = 0;
    const bool bought = waitForPush(
        [&] {
            const RechargeSuccessWindowWidget* success = shownOnPopup<RechargeSuccessWindowWidget>(scene_);
            if (success != nullptr) credited = success->getDiamond();
            return success != nullptr;
        },
        kAnswerSeconds);
    // Done whether or not the purchase went through, so that a later purchase does not meet a
    // store still set to say yes.
    setStoreAnswer(kPurchaseNone);
    frames(10);
    ok &= record("purchase", bought,
                 bought ? "bought pack " + std::to_string(packId) + ": the store said yes, \"ps\" answered, " +
                              std::to_string(credited) + " gems credited in its window"
                        : (answering ? unanswered("ps") : std::string("the host's store could not be set to answer")));
    // The success window, looked up again after the frames, closed with its button.
    if (RechargeSuccessWindowWidget* success = shownOnPopup<RechargeSuccessWindowWidget>(scene_)) {
        tapWidget(success->getRootWidget(), "", "Button_close");
        // The window has to be gone before the walk returns to the city. If it stays for the whole
        // 2 seconds, the step goes on and its result does not change.
        waitFor([this] { return shownOnPopup<RechargeSuccessWindowWidget>(scene_) == nullptr; }, 2);
    }
    backToTheCity();
    return ok;
}

// Depends on shopAndPurchase having run just before: without a purchase the offer is not expected
// to be claimable. The step trusts the player's data for the state of the offer and the bag, and
// uses the window only to open and claim.
bool SceneSession::firstPurchase() {
    backToTheCity();
    NewMenuLayer* hud = scene_->getMenuLayer();
    auto* gift = hud != nullptr ? dynamic_cast<FirstPurchaseGiftWidget*>(hud->getFirstPurchaseWidget()) : nullptr;
    // The purchase made the offer's reward claimable; the HUD's gift shows it.
    const auto claimable = [] {
        const std::shared_ptr<FirstPurchaseGiftData> offer = UserDataManager::getInstance()->getFirstPurchaseGiftData();
        return offer != nullptr && offer->isClaimable();
    };
    // Two things must come true together: the data says the reward can be claimed, and the gift's
    // animation is visible. The data alone is not enough, since the next step taps the animation.
    waitForPush([&] { return claimable() && gift != nullptr && gift->getGiftArmature() != nullptr &&
                             gift->getGiftArmature()->isVisible(); },
                kAnswerSeconds);
    // Only the gift on the HUD is tested here. If it is visible but the data still says not
    // claimable, the window is opened anyway and the record fails with "nothing to claim", which
    // says more than stopping now.
    if (gift == nullptr || gift->getGiftArmature() == nullptr || !gift->getGiftArmature()->isVisible()) {
        return record("first-purchase", false, "the HUD shows no first-purchase gift");
    }
    tapOn(gift->getGiftArmature());
    FirstPurchaseWindowWidget* window = nullptr;
    waitFor(
        [&] {
            window = shownOnPopup<FirstPurchaseWindowWidget>(scene_);
            return window != nullptr && window->getRootWidget() != nullptr;
        },
        2);
    frames(5);
    // Looked up again: a retry in those frames closes every window.
    window = shownOnPopup<FirstPurchaseWindowWidget>(scene_);
    // A window without its root widget is treated as no window, because the claim button below is
    // looked up under that root.
    if (window != nullptr && window->getRootWidget() == nullptr) window = nullptr;
    bool ok = record("first-purchase", window != nullptr && claimable(),
                     window != nullptr ? "tapped the HUD's gift: the first-purchase window, " +
                                             std::to_string(window->getRewardItems().size()) + " reward lines" +
                                             (claimable() ? ", the reward to claim" : ", nothing to claim")
                                       : std::string("the first-purchase window did not open"));
    if (window == nullptr) {
        backToTheCity();
        return false;
    }
    // The gift's items and how many of each the bag holds before the claim.
    struct GiftItem {
        int id;
        int nums;
        int before;
    };
    // An item the player does not hold has no entry, and counts as 0, so a first item of its kind
    // is checked like any other.
    const auto inBag = [](int id) {
        const std::shared_ptr<Item> held = GameUser::getInstance()->getItem(id);
        return held != nullptr ? held->getCount() : 0;
    };
    std::vector<GiftItem> giftItems;
    if (const auto offer = UserDataManager::getInstance()->getFirstPurchaseGiftData()) {
        if (const std::shared_ptr<RewardContent> reward = offer->getRewardContent()) {
            for (const RewardContent::ItemInfo& item : reward->getItemInfos()) {
                // The count is taken now, before the claim is tapped. After the claim the old
                // number could no longer be read from the bag.
                giftItems.push_back({item.id, item.nums, inBag(item.id)});
            }
        }
    }
    engine::Widget* claim = ui_get_child_widget(window->getRootWidget(), "Button_buy");
    // The claim may close the window, which would free the button while the wait below still asks
    // it about its spinner. The extra reference keeps it alive until the wait is over, and is
    // given back right after.
    if (claim != nullptr) claim->retain();
    tapOn(claim);
    const bool claimed = waitForPush(
        [&] { return !claimable() && (claim == nullptr || !RequestingSprite::hasRequestingSprite(claim)); },
        kAnswerSeconds);
    if (claim != nullptr) claim->release();
    frames(5);
    // The item push that follows the claim puts the gift's items in the bag.
    bool bagged = true;
    std::string bag;
    for (const GiftItem& item : giftItems) {
        const int now = inBag(item.id);
        // The bag must hold exactly the old count plus the gift's: 3 before and 5 given must read
        // 8, and 7 or 9 fails the step. The flag starts as true, so a gift without items is judged
        // by the claim alone.
        bagged &= now == item.before + item.nums;
        bag += ", " + std::to_string(now) + " of item " + std::to_string(item.id) + " in the bag (" +
               std::to_string(item.before) + " before)";
    }
    ok &= record("first-purchase-claimed", claimed && bagged,
                 claimed ? std::string("tapped \"claim\" (\"fpr\"): the reward is taken") +
                               (shownOnPopup<FirstPurchaseWindowWidget>(scene_) == nullptr ? ", the window closed" : "") +
                               bag
                         : unanswered("fpr"));
    backToTheCity();
    return ok;
}

// ---- The leaderboards.

bool SceneSession::leaderboards() {
    SettingLayer* settings = openSettings();
    tapSettingsEntry(settings, static_cast<int>(Entry::Rank));
    // The screens are looked up afresh after every frame: a lost connection
    // closes them all, and a pointer kept from before would be gone.
    const auto shownCategories = [&]() { return dynamic_cast<RankCategoryLayer*>(topScreen()); };
    // Generic, so that the list of categories and a single ranking are judged alike: the screen is
    // there, its answer is in, its table exists and at least one row is visible. Null gives false,
    // so callers can pass a fresh lookup directly.
    const auto filled = [](auto* screen) {
        return screen != nullptr && !screen->isWaiting() && screen->getTableView() != nullptr &&
               !screen->getTableView()->getVisibleItems().empty();
    };
    bool listed = waitFor([&] { return filled(shownCategories()); }, kAnswerSeconds);
    frames(5);
    RankCategoryLayer* categories = shownCategories();
    // Checked a second time because five frames have passed since the wait. If the screen closed
    // in them, the record reports a failure and does not read a table that is gone.
    listed = listed && filled(categories);
    bool ok = record("leaderboards", listed,
                     listed ? "tapped \"rankings\": the first places (\"gfrl\"), " +
                                  std::to_string(categories->getTableView()->getRows().size()) + " player categories"
                            : (categories == nullptr ? "the rankings did not open (on top: " + topName() + ")"
                                                     : unanswered("gfrl")));
    if (!listed) {
        backToTheCity();
        return false;
    }
    // A category, then the alliances' tab and its first category.
    const auto openFirst = [&](RankCategoryLayer* shown, const std::string& step, const std::string& what) {
        RankCategoryWidget* row = nullptr;
        for (const auto& entry : shown->getTableView()->getVisibleItems()) {
            auto* widget = dynamic_cast<RankCategoryWidget*>(entry.second);
            // The key is the row's index, so only the first category is taken. If it is not among
            // the visible rows, the step is recorded as failed and no other row is tapped in its
            // place.
            if (widget != nullptr && entry.first == 0) row = widget;
        }
        if (row == nullptr) return record(step, false, "no " + what + " category on screen");
        tapOn(row->getLayoutWidget());
        const auto shownRanking = [&]() { return dynamic_cast<RankLayer*>(topScreen()); };
        bool opened = waitFor([&] { return filled(shownRanking()); }, kAnswerSeconds);
        frames(5);
        // A row's medal may still be on its way from the image service: the
        // picture waits for the rows as a player sees them once loaded.
        const std::function<bool(engine::Node*)> loading = [&](engine::Node* node) {
            // Searches the whole tree below the node, since an image loader can sit deep inside a
            // row. One loader found anywhere is enough to say that images are still coming. It is
            // a std::function because a lambda has no name to call itself by.
            for (engine::Node* child : node->getChildren()) {
                if (dynamic_cast<ImageDownloaderNode*>(child) != nullptr || loading(child)) return true;
            }
            return false;
        };
        if (opened) {
            // Also ends when the ranking has closed, so the search never runs on a missing screen.
            // The result is not used: images that stay away delay the picture but do not fail the
            // step.
            waitFor([&] { return shownRanking() == nullptr || !loading(shownRanking()); }, kAnswerSeconds,
                    "the rows' images");
        }
        RankLayer* ranking = shownRanking();
        opened = opened && filled(ranking);
        const bool recorded =
            record(step, opened,
                   opened ? "tapped the first " + what + " category: its ranking (\"grl\"), " +
                                std::to_string(ranking->getTableView()->getVisibleItems().size()) + " rows shown"
                          : (ranking == nullptr ? "the ranking did not open (on top: " + topName() + ")"
                                                : unanswered("grl")));
        // Leads back to the categories, which the caller needs on top for the next tap. It happens
        // after the record, so that the picture still shows the ranking.
        if (ranking != nullptr) closeTop();
        return recorded;
    };
    ok &= openFirst(categories, "leaderboard-players", "player");
    // Opening and closing a ranking has let many frames pass, so the earlier pointer may no longer
    // be good. Without this lookup the tap on the tab could reach a screen that is gone.
    categories = shownCategories();
    if (categories == nullptr) {
        ok &= record("leaderboard-alliances", false, "the rankings closed (on top: " + topName() + ")");
        backToTheCity();
        return false;
    }
    tapOn(categories->getAllianceTab());
    const bool tabbed = waitFor(
        [&] {
            categories = shownCategories();
            // Tab 1 holds the alliances. The tab has to be tested together with the rows, because
            // the players' rows from before the tap would satisfy filled() at once.
            return categories != nullptr && categories->getCurrentTab() == 1 && filled(categories);
        },
        kAnswerSeconds);
    if (!tabbed) {
        ok &= record("leaderboard-alliances", false, "the alliances' tab did not fill (" + unanswered("gfrl") + ")");
    } else {
        ok &= openFirst(categories, "leaderboard-alliances", "alliance");
    }
    backToTheCity();
    return ok;
}

// ---- The settings.

bool SceneSession::settingsScreens() {
    SettingLayer* settings = openSettings();
    bool ok = record("settings", settings != nullptr,
                     settings != nullptr ? "tapped \"more\": the settings, " +
                                               std::to_string(settings->getListLayer()->getButtons().size()) +
                                               " entries"
                                         : "the settings did not open (on top: " + topName() + ")");
    if (settings == nullptr) return false;
    struct Screen {
        Entry entry;
        const char* step;
        const char* what;
    };
    // The entries that open a settings screen (the others open other areas' screens).
    const std::vector<Screen> screens = {
        {Entry::Sound, "settings-options", "options"},      {Entry::Push, "settings-push", "push notices"},
        {Entry::Blacklist, "settings-blacklist", "blacklist"}, {Entry::Search, "settings-search", "search"},
        {Entry::Debug, "settings-server", "server change"}, {Entry::Blog, "settings-blog", "news"},
        {Entry::Facebook, "settings-invite", "friend invitations"},
    };
    for (const Screen& screen : screens) {
        // Opened afresh from the city for each entry, so a screen that failed to open or close
        // does not spoil the next round. The pointer also serves below to tell the new screen from
        // the settings.
        settings = openSettings();
        if (settings == nullptr) {
            ok &= record(screen.step, false, "the settings did not open");
            continue;
        }
        tapSettingsEntry(settings, static_cast<int>(screen.entry));
        TouchChainNode* opened = nullptr;
        const bool shown = waitForPush(
            [&] {
                opened = topScreen();
                // The settings themselves stay on top until the entry has done its work, so they
                // must not count as the opened screen. A screen that still waits for its answer
                // does not count either.
                return opened != nullptr && opened != settings && !waiting(opened);
            },
            kAnswerSeconds);
        frames(5);
        // Kept as text because it is needed after the frames have run, when the opened screen's
        // pointer may be stale.
        const std::string name = topName();
        const bool recorded = record(screen.step, shown,
                                     shown ? std::string("tapped \"") + screen.what + "\": " + name + " opened"
                                           : std::string("\"") + screen.what + "\" opened nothing that settled (on top: " +
                                                 name + ")");
        // The order matters: the record above has taken its picture, closeTop runs only if
        // something opened, and then the same settings screen must be on top again. A closed
        // screen that uncovers anything else counts as not closed.
        const bool closed = shown && closeTop() && topScreen() == settings;
        if (shown && !closed) say(std::string("the ") + screen.what + " screen did not close to the settings");
        ok &= recorded && (closed || !shown);
    }
    // The screens no menu entry opens: the main scene's openers.
    struct Opened {
        const char* step;
        const char* what;
        void (MainScene::*show)();
    };
    const std::vector<Opened> others = {
        {"settings-language", "language", &MainScene::showSettingLanguageLayer},
        {"settings-translation", "translation", &MainScene::showSettingTranslationLayer},
        {"settings-help", "help", &MainScene::showSettingHelpLayer},
        {"settings-sound", "sound", &MainScene::showSettingSoundLayer},
        {"settings-social", "social links", &MainScene::showSettingSocialLayer},
    };
    for (const Opened& other : others) {
        backToTheCity();
        (scene_->*other.show)();
        TouchChainNode* opened = nullptr;
        const bool shown = waitFor(
            [&] {
                // Each of these screens is opened straight over the city, so unlike in the loop
                // above there is no settings screen to tell it apart from.
                opened = topScreen();
                return opened != nullptr && !waiting(opened);
            },
            kAnswerSeconds);
        frames(5);
        const std::string name = topName();
        // The picture first, with the screen shown; then the back key.
        const bool recorded = record(other.step, shown,
                                     shown ? std::string("the ") + other.what + " screen (" + name + ") opened"
                                           : std::string("the ") + other.what + " screen did not open");
        // Nothing lies under these screens but the city, so a proper close leaves no UI layer at
        // all. In the loop above the settings had to be found underneath instead.
        const bool closed = shown && closeTop() && !scene_->hasUILayers();
        if (shown && !closed) say(std::string("the ") + other.what + " screen did not close");
        ok &= recorded && (closed || !shown);
    }
    backToTheCity();
    return ok;
}

// ---- The language.

bool SceneSession::waitForNewMainScene(const std::function<bool()>& ask, float seconds) {
    // The step's frames go on through the restart it asks for.
    const bool awaiting = std::exchange(awaitingScene_, true);
    // The flag is already set when the request is made, because the reload may begin while the tap
    // is still being handled. Its former value is put back once the new scene has been followed.
    const bool asked = ask();
    // First the old scene goes, by the game's word (a new main scene may take its place in memory).
    const bool left = asked && framesUntil([this] { return scene_ == nullptr; }, seconds);
    // Each of the two phases gets the full time: with 60 seconds, the old scene may take 60 to go
    // and the new one another 60 to settle. If the old scene never went, nothing is followed and
    // the default result stands for not settled.
    const Followed followed = left ? followMainScene(seconds) : Followed{};
    awaitingScene_ = awaiting;
    // The old scene is gone and no new one has settled, so the steps that follow would have
    // nothing to work on. The exception carries what was seen and leaves the step at once. A
    // request that was refused, or a scene that stayed, only returns false.
    if (left && !followed.settled) throw SceneLeft{followed};
    if (asked && !left) gaveUp(seconds, "the main scene to go");
    return followed.settled;
}

bool SceneSession::languageChangedAndBack() {
    // A copy, taken before anything changes: after the first pick currentLanguage() gives the new
    // language, and this text is what leads back.
    const std::string first = SettingLanguageListLayer::currentLanguage();
    // The language screen, and what its rows' buttons read: the language in use is marked.
    const auto openLanguages = [this]() -> SettingLanguageLayer* {
        backToTheCity();
        scene_->showSettingLanguageLayer();
        SettingLanguageLayer* screen = nullptr;
        waitFor(
            [&] {
                screen = dynamic_cast<SettingLanguageLayer*>(topScreen());
                return screen != nullptr && screen->getList() != nullptr;
            },
            2);
        return screen;
    };
    const auto caption = [](SettingLanguageLayer* screen, const std::string& code) {
        // No screen, no row or no button all give an empty text, so callers need no checks of
        // their own. This is what lets the lookup after a failed reload pass null.
        if (screen == nullptr) return std::string();
        for (const auto& [index, row] : screen->getList()->getRows()) {
            // The rows are keyed by their place in kLanguages, so the index turns a row into its
            // language code.
            if (SettingLanguageListLayer::kLanguages[index].code != code) continue;
            engine::Button* button = ui_get_child_button(ui_get_child_widget(row, "panel_Language"), "Button_Binding");
            return button != nullptr ? button->getTitleText() : std::string();
        }
        return std::string();
    };
    const std::string inUse = LanguageConfig::getInstance()->getString(kInUseKey);
    const auto pick = [&](const std::string& step, const std::string& code) {
        SettingLanguageLayer* screen = openLanguages();
        engine::Widget* row = nullptr;
        if (screen != nullptr) {
            for (const auto& [index, widget] : screen->getList()->getRows()) {
                if (SettingLanguageListLayer::kLanguages[index].code == code) row = widget;
            }
        }
        if (row == nullptr) return record(step, false, "the language screen shows no row for \"" + code + "\"");
        const std::string before = caption(screen, code);
        // The old scene goes with the reload: nothing of it is read after the tap.
        const bool reloaded =
            waitForNewMainScene([&] { return tapWidget(row, "panel_Language", "Button_Binding"); }, kReloadSeconds);
        // The reload has replaced the scene and every screen in it, so the language screen is
        // opened again to read the row. The old row pointer must not be used from here on.
        SettingLanguageLayer* again = reloaded ? openLanguages() : nullptr;
        const std::string after = caption(again, code);
        frames(5);
        const bool ok = record(step, reloaded && SettingLanguageListLayer::currentLanguage() == code && after == inUse,
                               reloaded ? "tapped \"" + code + "\" (its button read \"" + before +
                                              "\"): the game loaded again and logged in, the row now reads \"" + after +
                                              "\"; texts load in \"" + LanguageConfig::getInstance()->getCurrentLanguage() + "\""
                                        : std::string("the game did not load again"));
        backToTheCity();
        return ok;
    };
    // The target must differ from the language in use, or there would be no change to test: a game
    // in "ru" goes to "en", and any other goes to "ru".
    const std::string other = first == "ru" ? "en" : "ru";
    bool ok = pick("language-changed", other);
    // Runs even if the first change failed, so that the following steps get the starting language
    // back where that is possible.
    ok &= pick("language-back", first);
    return ok;
}

// ---- A new account.

namespace {

// The guide's word while it slides in from the side.
bool wordSliding(NewTutorialLayer* guide) {
    // A guide that is missing or silent is not sliding. The word counts as moving while at least
    // one of its parts still runs an action; parts that are not found are passed over.
    if (guide == nullptr || !guide->isDialogueShowing()) return false;
    for (const char* part : {"Image_vns", "Panel_bg", "Label_1"}) {
        engine::Widget* child = ui_get_child_widget(guide->getDialogueWidget(), part);
        if (child != nullptr && child->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

}  // namespace

bool SceneSession::tutorialStart(int& first) {
    waitFor([] { return NewTutorialConfig::isInNewUserTutorial() && tutorialStep() != 0; }, 5, "the tutorial");
    const bool started = NewTutorialConfig::isInNewUserTutorial() && tutorialStep() != 0;
    // Read before the wait for the first word, since the tutorial may move on meanwhile. The text
    // below can thus name two different steps. The caller's variable is set even when no tutorial
    // began, and is 0 if there is no step.
    first = tutorialStep();
    NewTutorialLayer* guide = scene_->getGuideLayer();
    // The first word comes after the opening cartoon and slides in from the
    // side: the picture waits for it to come to rest.
    const auto atRest = [&] {
        // Three states need no more waiting: no guide at all, a tap hole on show, or a word that
        // has stopped moving. A guide that shows nothing yet, as during the cartoon, keeps the
        // wait going.
        return guide == nullptr || guide->isLimitShowing() || (guide->isDialogueShowing() && !wordSliding(guide));
    };
    if (started) waitFor(atRest, kFirstWordSeconds, "the tutorial's first word at rest");
    std::string outcome = "no tutorial for the new player";
    if (started) {
        outcome = "the new player's tutorial begins at step " + std::to_string(first);
        if (guide != nullptr && guide->isDialogueShowing()) {
            outcome += "; its first word at step " + std::to_string(tutorialStep());
        }
    }
    return record("tutorial-start", started, outcome);
}

bool SceneSession::newAccountAndTutorial() {
    GameUser* user = GameUser::getInstance();
    // The id and the city are copied as text before the restart, because the same GameUser object
    // holds the new player's data afterwards.
    const std::string firstId = user->getId();
    const std::string firstCity = cityText();
    SettingLayer* settings = openSettings();
    if (settings == nullptr) return record("new-account", false, "the settings did not open");
    tapSettingsEntry(settings, static_cast<int>(Entry::Restart));
    bool asked = false;
    const bool reloaded = waitForNewMainScene(
        [&] {
            // Noted outside the lambda so that the record can tell a confirmation that never
            // appeared from a game that was asked to restart and did not load again.
            asked = confirmYes();
            return asked;
        },
        kReloadSeconds);
    const std::string newId = user->getId();
    const std::string newCity = cityText();
    // Apart: another player and city, the city view drawing only the new city's buildings, and no
    // alliance (the first account's).
    const std::size_t drawn = reloaded && scene_->getVillageLayer() != nullptr
                                  ? scene_->getVillageLayer()->getBuildingSprites().size()
                                  : 0;
    const std::size_t held = BuildingDataManager::getInstance()->getBuildings().size();
    const bool alone = !AllianceDataManager::getInstance()->hasAlliance();
    // Drawn may be below held, as the view need not show every building yet, but never above it:
    // with 12 held, 9 drawn passes, while 20 drawn means that sprites of the first city are left
    // over. The other conditions ask for a new player, a different city and no alliance.
    const bool apart = reloaded && newId != firstId && newCity != firstCity && drawn <= held && alone;
    // A word that has begun to slide in is pictured at rest.
    if (reloaded) waitFor([this] { return !wordSliding(scene_->getGuideLayer()); }, kFirstWordSeconds);
    bool ok = record("new-account", apart,
                     reloaded ? "tapped \"restart\" and confirmed: a new account " + newId + " (" + newCity + ", " +
                                    std::to_string(drawn) + " drawn, " + (alone ? "no alliance" : "in an alliance") +
                                    "), the first one " + firstId + " (" + firstCity + ") not shown"
                              : (asked ? std::string("the game did not load again") : std::string("no confirmation")));
    if (!reloaded) return false;
    // The tutorial.
    const auto current = [] { return tutorialStep(); };
    int first = 0;
    const bool started = tutorialStart(first);
    ok &= started;
    NewTutorialLayer* guide = scene_->getGuideLayer();
    if (!started || guide == nullptr) return false;
    std::vector<int> steps{first};
    const auto note = [&] {
        // A step is added only when it differs from the last one noted, so waiting in a step does
        // not repeat it in the path. The closing 0 is noted as well.
        if (steps.back() != current()) steps.push_back(current());
    };
    note();
    // Counted from now, as if a word had just been tapped, so the first word also gets its full
    // gap before the loop taps it.
    int64_t lastWordTap = engine::Clock::steadyMillis();
    // Each step ends by its own taps or waits: a guided tap where the guide
    // shows its hole, a tap on the word where it speaks; the rest end by themselves.
    for (int guard = 0; guard < 40 && current() != 0; ++guard) {
        const int at = current();
        waitForPush([&] { return current() != at || guide->isLimitShowing() || guide->isDialogueShowing(); }, 10);
        note();
        // The step ended by itself during the wait, so nothing may be tapped on its account. The
        // next round looks at the new step, or the loop ends at 0.
        if (current() != at || current() == 0) continue;
        if (guide->isLimitShowing()) {
            // The size starts negative so that a call that fills in nothing is caught by the width
            // test. The tap goes to the middle of the hole: a corner at (100, 200) and a size of
            // 80 by 40 give (140, 220).
            engine::Vec2 where(-1, -1);
            engine::Size size(-1, -1);
            int32_t align = 0;
            if (scene_->getChildUIButtonInfo(&where, &size, &align) && size.width > 0) {
                tapAt(where.x + size.width / 2, where.y + size.height / 2);
            }
        } else if (guide->isDialogueShowing()) {
            // A word takes a tap only once it has been up its second, and not within the gap after the
            // last word's tap: the player reads it first.
            waitForPush(
                [&] {
                    // A word that leaves by itself ends the wait too. Otherwise both clocks must
                    // agree: the time this word has been up and the time since the last tap on a
                    // word. A tap that is too early on either would be lost.
                    return !guide->isDialogueShowing() ||
                           (guide->getDialogueElapsed() >= NewTutorialLayer::kDialogueMinSeconds &&
                            engine::Clock::steadyMillis() - lastWordTap > NewTutorialLayer::kDialogueTapGapMs);
                },
                kAnswerSeconds, "the tutorial's word to take a tap");
            // Asked again because the wait also ends when the word is gone. The time of the tap is
            // kept only for a tap that was really made, or the next word would wait for no reason.
            if (guide->isDialogueShowing()) {
                tapAt(320, 400);
                lastWordTap = engine::Clock::steadyMillis();
            }
        }
        waitForPush([&] { return current() != at; }, 3);
        note();
        // A step may hold several words or taps, so standing still is normal: after a short pause
        // the next round handles the same step again.
        if (current() == at) frames(30);
        // The guard counts rounds of the whole tutorial, not of one step. Rounds 0 to 30 forgive a
        // step that does not move; from guard 31 on the first one that stands still ends the loop,
        // and 40 rounds is the limit in any case.
        if (current() == at && guard > 30) break;
    }
    std::string path;
    for (int step : steps) path += (path.empty() ? "" : ", ") + std::to_string(step);
    // The tutorial is over once its last step's save has come back ("ugsu"): that answer
    // moves the player's guide past the tutorial's steps, so it is waited for first.
    const auto over = [&] { return current() == 0 && !NewTutorialConfig::isInNewUserTutorial(); };
    // The wait has two ends: the tutorial is over, or the player's guide has reached the last
    // noted step while a step is still current. The second spares the full wait when the save is
    // there but the tutorial has not finished.
    waitForPush([&] { return over() || (current() != 0 && user->getGuide() == steps.back()); }, kAnswerSeconds);
    // Asked again instead of taking the wait's result, because the wait may also have ended on the
    // saved guide alone, which is not the end of the tutorial.
    const bool ended = over();
    frames(10);
    ok &= record("tutorial-end", ended,
                 ended ? "played the tutorial through steps " + path + "; saved (\"ugsu\") at " +
                             std::to_string(user->getGuide())
                       : "the tutorial stopped at step " + std::to_string(current()) + " after " + path);
    backToTheCity();
    return ok;
}

bool SceneSession::shopSettingsAndNewAccount() {
    // The steps start from the city, whatever mode the walk left.
    backToTheCity();
    // Closing the screens does not change the scene's mode, so another mode is left through the
    // bottom bar's button. The wait's outcome is not checked: the first step starts either way.
    if (scene_->getSceneMode() != MainScene::City) {
        closeTutorial();
        if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
            tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_4", "Button_13");
        }
        waitFor([this] { return scene_->getSceneMode() == MainScene::City; }, 2);
        frames(5);
    }
    // The order carries meaning: the first-purchase step needs the shop's purchase, and the steps
    // before the new account all work on the first player. Each step runs even if an earlier one
    // failed, since &= does not skip its right side.
    bool ok = runStep("vip", &SceneSession::vipScreens);
    ok &= runStep("shop", &SceneSession::shopAndPurchase);
    ok &= runStep("first-purchase", &SceneSession::firstPurchase);
    ok &= runStep("leaderboards", &SceneSession::leaderboards);
    ok &= runStep("settings", &SceneSession::settingsScreens);
    ok &= runStep("language", &SceneSession::languageChangedAndBack);
    // Last, because it replaces the player, the city and the scene that the other steps work with.
    ok &= runStep("new-account", &SceneSession::newAccountAndTutorial);
    backToTheCity();
    return ok;
}
