/*
 * Connects the HUD's side widgets to the singletons that own the data, and keeps one piece of
 * state itself: the shown prize. takePrizeFromStore copies the stored record into it, markPrizeDue
 * changes that copy alone, and onlinePrize hands it out read-only. An account reset empties it, so
 * readers must expect null until the next take. The other functions hold nothing between calls,
 * and where a lookup can give null they test it first.
 */
#include "View/Menu/Side/SideSources.h"

#include <algorithm>
#include <cctype>

#include "2d/SkeletonStore.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Controller/SystemNoticeController.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "core/Touch.h"
#include "Data/GameUser.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/UserManager.h"
#include "core/ProcessInstance.h"
#include "core/NotificationCenter.h"
#include "base/Log.h"

namespace side {

namespace {
constexpr int kCasinoBuildingType = 102700;

// The prize belongs to the account: a login, a restart or a switch empties
// it, and so does a fresh engine.
struct ShownPrize {
    std::shared_ptr<OnlinePrize> prize;
};

// Returns a reference to the held pointer itself, so callers can fill or empty the slot and not
// just change the prize in it.
std::shared_ptr<OnlinePrize>& shownPrize() {
    return engine::process_instance::once<ShownPrize>(
               [] {
                   // The callback looks the slot up again when it runs, because the holder does
                   // not exist yet while it is being registered.
                   GameUser::addAccountReset([] { shownPrize().reset(); });
                   return new ShownPrize();
               },
               [](ShownPrize& shown) { shown.prize.reset(); })
        ->prize;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

int64_t serverNowMs() {
    return GameUser::correctedNow();
}

std::vector<Notice> notices() {
    std::vector<Notice> list;
    SystemNoticeController* controller = SystemNoticeController::getInstance();
    if (controller == nullptr) return list;
    // A copy: reading a text may not change the list walked.
    const SystemNoticeController::Notices held = controller->getSystemNotices();
    for (const std::shared_ptr<SystemNotice>& n : held) {
        // Filled by position, so the order must follow the fields of Notice: the notice's id
        // becomes descId and its play count becomes times.
        list.push_back(Notice{n->getNotice(), n->noticeId, n->showTime, n->playCount});
    }
    return list;
}

void removeDueNotices(int64_t nowMs) {
    if (SystemNoticeController* controller = SystemNoticeController::getInstance()) {
        controller->removeExpiredSystemNotices(nowMs);
    }
}

// A caller that keeps the pointer sees later changes, since the prize is updated in place. After a
// reset it still holds the old prize, while a new call returns null.
std::shared_ptr<const OnlinePrize> onlinePrize() { return shownPrize(); }

// The stored record keeps its own status, so a later takePrizeFromStore replaces this 1 with
// whatever the store then says.
void markPrizeDue() {
    if (const std::shared_ptr<OnlinePrize>& prize = shownPrize()) prize->status = 1;
}

// Each call builds a new pack, a snapshot that does not follow later changes in the store.
std::shared_ptr<GiftPack> giftPack(int id) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    std::shared_ptr<GiftBagData> data = store != nullptr ? store->getGiftBagData(id) : nullptr;
    if (!data) return nullptr;
    auto pack = std::make_shared<GiftPack>();
    pack->buttonAnimation = data->getButtonAnimation();
    pack->hasAnimation = data->hasAnimation();
    pack->endTime = data->getEndTime();
    return pack;
}

// Called for its side effect; the returned manager is not needed.
void installPrizeCompleteAnswer() { UserManager::getInstance(); }

void takePrizeFromStore() {
    UserDataManager* users = UserDataManager::getInstance();
    const std::shared_ptr<OnlinePrizeData> stored = users != nullptr ? users->getOnlinePrizeData() : nullptr;
    // Without a stored record the shown prize stays as it was; it is not emptied.
    if (!stored) return;
    std::shared_ptr<OnlinePrize>& prize = shownPrize();
    if (!prize) prize = std::make_shared<OnlinePrize>();
    prize->status = stored->getStatus();
    prize->endTime = stored->getEndTime();
    prize->type = stored->getType();
}

void sendRate() {
    if (UserManager* users = UserManager::getInstance()) users->doRate();
}
void sendFacebookLike() {
    if (UserManager* users = UserManager::getInstance()) users->doFacebookLike();
}
void sendPrizeComplete() {
    if (UserManager* users = UserManager::getInstance()) users->doPrizeComplete();
}

bool isOpenableServerUrl(const std::string& url) {
    for (const char* scheme : {"https://", "market://"}) {
        const std::string prefix(scheme);
        if (startsWithNoCase(url, prefix) && url.size() > prefix.size()) {
            // No blanks or control characters: a link, not a command line.
            return std::none_of(url.begin(), url.end(),
                                [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
        }
    }
    return false;
}

bool checkServerUrl(const std::string& url, const char* purpose) {
    if (isOpenableServerUrl(url)) return true;
    engine::Log::info("refused %s link \"%s\": only https or market links are opened", purpose, url.c_str());
    return false;
}

void openCasino() {
    if (BuildingController* buildings = BuildingController::getInstance()) buildings->showBuildingLayer(kCasinoBuildingType);
}
void showPrizeWaiting(int64_t endTime) { OnlinePrizeRewardDialog::showWaiting(endTime); }
void showPrizeReward() { OnlinePrizeRewardDialog::showReward(); }
void showPrizeRegister() { OnlinePrizeRegisterDialog::showReward(); }

bool animationHit(const engine::Node* node, const engine::Touch* touch) {
    if (node == nullptr || touch == nullptr || !node->isVisible()) return false;
    const engine::Vec2 p = node->convertToNodeSpaceAR(touch->getLocation());
    const engine::Rect r = ui_get_rect(node);
    // A touch exactly on an edge counts as a hit, on all four sides.
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

void registerPackagedAnimation(const std::string& name) {
    engine::SkeletonStore::getInstance().addFiles(name, kAnimationSheet, kAnimationFrames, "ui/new/" + name + ".csb");
}

}  // namespace side
