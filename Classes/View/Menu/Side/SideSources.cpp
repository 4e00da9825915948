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
#include "core/NotificationCenter.h"
#include "base/Log.h"

namespace side {

namespace {
// The notice controller's list, each notice with its display text.
NoticeSource defaultNoticeSource() {
    return NoticeSource{[] {
                            std::vector<Notice> list;
                            SystemNoticeController* notices = SystemNoticeController::getInstance();
                            if (notices == nullptr) return list;
                            // A copy: reading a text may not change the list walked.
                            const SystemNoticeController::Notices held = notices->getSystemNotices();
                            for (const std::shared_ptr<SystemNotice>& n : held) {
                                list.push_back(Notice{n->getNotice(), n->noticeId, n->showTime, n->playCount});
                            }
                            return list;
                        },
                        [](int64_t nowMs) {
                            if (SystemNoticeController* notices = SystemNoticeController::getInstance()) {
                                notices->removeExpiredSystemNotices(nowMs);
                            }
                        }};
}

std::shared_ptr<GiftPack> packFromStore(int id) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    std::shared_ptr<GiftBagData> data = store != nullptr ? store->getGiftBagData(id) : nullptr;
    if (!data) return nullptr;
    auto pack = std::make_shared<GiftPack>();
    pack->buttonAnimation = data->getButtonAnimation();
    pack->hasAnimation = data->hasAnimation();
    pack->endTime = data->getEndTime();
    return pack;
}

constexpr int kCasinoBuildingType = 102700;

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

NoticeSource& noticeSource() {
    static NoticeSource source = defaultNoticeSource();
    return source;
}

void addNotice(const Notice& notice) {
    SystemNoticeController* notices = SystemNoticeController::getInstance();
    if (notices == nullptr) return;
    auto record = std::make_shared<SystemNotice>();
    record->noticeId = notice.descId;
    record->showTime = notice.showTimeMs;
    record->playCount = notice.times;
    record->content = notice.text;
    notices->addSystemNotice(std::move(record));
}

void clearNotices() {
    if (SystemNoticeController* notices = SystemNoticeController::getInstance()) notices->clearSystemNotices();
}

std::shared_ptr<OnlinePrize>& onlinePrize() {
    static std::shared_ptr<OnlinePrize> prize;
    // The prize belongs to the account: a login, a restart or a switch empties it.
    static const bool emptiedWithTheAccount = [] {
        GameUser::addAccountReset([] { prize.reset(); });
        return true;
    }();
    (void)emptiedWithTheAccount;
    return prize;
}

GiftPackLookup& giftPackLookup() {
    static GiftPackLookup lookup = packFromStore;
    return lookup;
}

void installPrizeCompleteAnswer() { UserManager::getInstance(); }

void takePrizeFromStore() {
    UserDataManager* users = UserDataManager::getInstance();
    const std::shared_ptr<OnlinePrizeData> stored = users != nullptr ? users->getOnlinePrizeData() : nullptr;
    if (!stored) return;
    std::shared_ptr<OnlinePrize>& prize = onlinePrize();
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
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

void registerPackagedAnimation(const std::string& name) {
    engine::SkeletonStore::getInstance().addFiles(name, kAnimationSheet, kAnimationFrames, "ui/new/" + name + ".csb");
}

void resetSources() {
    clearNotices();
    noticeSource() = defaultNoticeSource();
    onlinePrize().reset();
    giftPackLookup() = packFromStore;
}

}  // namespace side
