#include "View/Menu/Side/SideSources.h"

#include <algorithm>
#include <cctype>

#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Log.h"

namespace side {

namespace {
std::vector<Notice>& noticeStore() {
    static std::vector<Notice> store;
    return store;
}

NoticeSource defaultNoticeSource() {
    return NoticeSource{[] { return noticeStore(); },
                        [](int64_t nowMs) {
                            auto& store = noticeStore();
                            store.erase(std::remove_if(store.begin(), store.end(),
                                                       [nowMs](const Notice& n) { return n.showTimeMs <= nowMs; }),
                                        store.end());
                        }};
}

void send(const std::string& command) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, {}, false));
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

int64_t serverNowMs() {
    GameUser* user = GameUser::getInstance();
    return client_timestamp() + (user != nullptr ? user->getTimeDiff() : 0);
}

NoticeSource& noticeSource() {
    static NoticeSource source = defaultNoticeSource();
    return source;
}

void addNotice(const Notice& notice) {
    auto& store = noticeStore();
    auto at = std::upper_bound(store.begin(), store.end(), notice,
                               [](const Notice& a, const Notice& b) { return a.showTimeMs < b.showTimeMs; });
    store.insert(at, notice);
}

void clearNotices() { noticeStore().clear(); }

void OnlinePrize::fromValueMap(const engine::ValueMap& record) {
    auto read = [&record](const char* key, auto& field) {
        auto it = record.find(key);
        if (it == record.end() || !it->second.isNumber()) return;
        field = static_cast<std::remove_reference_t<decltype(field)>>(it->second.asInt64());
    };
    read("status", status);
    read("endtime", endTime);
    read("type", type);
}

std::shared_ptr<OnlinePrize>& onlinePrize() {
    static std::shared_ptr<OnlinePrize> prize;
    return prize;
}

GiftPackLookup& giftPackLookup() {
    static GiftPackLookup lookup = [](int) { return std::shared_ptr<GiftPack>(); };
    return lookup;
}

void sendRate() { send("ra"); }
void sendFacebookLike() { send("fl"); }
void sendPrizeComplete() { send("opc"); }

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

void resetSources() {
    clearNotices();
    noticeSource() = defaultNoticeSource();
    onlinePrize().reset();
    giftPackLookup() = [](int) { return std::shared_ptr<GiftPack>(); };
}

}  // namespace side
