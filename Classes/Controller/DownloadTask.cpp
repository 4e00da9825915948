/*
 * Fetches one file and writes it to disk. The constructor sends the request, labelled with the
 * file name and, in a group, the group id, and the callback leads the answer back to the
 * controller or group. That owner decides between retry and onCompleted; the task itself only
 * counts attempts and stores the body.
 */
#include "Controller/DownloadTask.h"

#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/DownloadConstants.h"
#include "Constants/LoadingConstants.h"
#include "Controller/DownloadController.h"
#include "Data/LocalDataManager.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "net/HttpClient.h"
#include "net/HttpResponse.h"

DownloadTask::DownloadTask(const std::string& fileName, const std::string& eventName)
    : fileName_(fileName), callback_(&onTaskCompleted) {
    eventNames_.reserve(10);
    // With an empty event name the task still downloads, but posts nothing unless a joiner adds a
    // name.
    if (!eventName.empty()) eventNames_.emplace(eventName, eventName);
    init();
}

// The name, group id and callback are set in the initializer list because init sends a request
// that needs all three.
DownloadTask::DownloadTask(const std::string& fileName, const std::string& groupId,
                           engine::HttpResponseCallback callback)
    : fileName_(fileName), groupId_(groupId), callback_(std::move(callback)) {
    init();
}

DownloadTask::~DownloadTask() = default;

const std::string& DownloadTask::getFileName() const { return fileName_; }
int DownloadTask::getRetryTimes() const { return retryTimes_.load(); }
int DownloadTask::getRetryMax() const { return retryMax_.load(); }

void DownloadTask::init() {
    // The limit is set before the first send so that an early answer already sees it.
    retryTimes_ = 0;
    // The limit counts extra attempts. With a limit of 2, canRetry holds at counts 0 and 1, so
    // three requests go out at most; with 0 the first failure is final.
    retryMax_ = fileName_.find(DOWNLOAD_LANGUAGE_MARKER) != std::string::npos ? 0 : DOWNLOAD_TASK_RETRY_MAX;
    doRequest();
}

std::string DownloadTask::tagOf(engine::HttpResponse* response) {
    if (response == nullptr || response->getRequest() == nullptr) return std::string();
    return response->getRequest()->getTag();
}

std::string DownloadTask::buildUrl(const std::string& base, const std::string& fileName) {
    std::string url = base + "/" + fileName;
    // No base: nothing to join, the name stays as it is.
    if (base.empty()) return url;
    // The search starts at the base's last character so that the "//" after the scheme is left
    // alone. For "base/" and "a.png" the joined "base//a.png" has its double slash at 4, where the
    // search begins, and becomes "base/a.png".
    const std::size_t from = base.size() - 1;
    std::size_t at;
    while ((at = url.find("//", from)) != std::string::npos) url.replace(at, 2, "/");
    return url;
}

void DownloadTask::doRequest() {
    const std::string base =
        LocalDataManager::getInstance()->getEnvironmentInfo(CONFIG_URL_KEY, CONFIG_TEST_URL_KEY);
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl(buildUrl(base, fileName_));
    request->setResponseCallback(callback_);
    request->setTag(fileName_);
    // Not a "Name: value" line, so it is never transmitted: it only routes the answer.
    if (!groupId_.empty()) request->setHeaders({groupId_});
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(LOADING_HTTP_CONNECT_TIMEOUT);
    client->setTimeoutForRead(LOADING_HTTP_READ_TIMEOUT);
    // Set anew for every attempt, so a retry gets the full stall time again.
    lastRequestTime_ = engine::Clock::steadyMillis();
    client->send(request);
    // Gives up the reference held since new; the request must not be touched after this.
    request->release();
}

void DownloadTask::retry() {
    ++retryTimes_;
    doRequest();
}

bool DownloadTask::canRetry() const { return retryTimes_.load() < retryMax_.load(); }

bool DownloadTask::onCompleted(engine::HttpResponse* response) {
    if (response == nullptr || response->getRequest() == nullptr) return false;
    const std::string& name = response->getRequest()->getTag();
    if (name.empty() || response->getResponseData().empty()) return false;
    return storeFile(name, response->getResponseData());
}

bool DownloadTask::storeFile(const std::string& fileName, const std::vector<char>& data) {
    // Checked here too, since this static method can be called without passing through the
    // controller's name check.
    if (!ZUBFileUtil::isSafeName(fileName)) {
        engine::Log::error("DownloadTask refused file name: %s", fileName.c_str());
        return false;
    }
    // The string is built from the byte range, so zero bytes in a binary file do not cut it short.
    const bool stored = ZUBFileUtil::replaceFile(fileName, std::string(data.begin(), data.end()));
    if (!stored) engine::Log::error("DownloadTask cannot store %s", fileName.c_str());
    // The record is kept in any case; the next freshness check reads the file's presence.
    LocalDataManager::getInstance()->updateClientMD5(fileName);
    // Only a language file that was really written is loaded; otherwise the text in use stays.
    if (stored && fileName.find(DOWNLOAD_LANGUAGE_MARKER) != std::string::npos) {
        LanguageConfig::getInstance()->loadPath(ZUBFileUtil::fullPathForFilename(fileName));
    }
    return stored;
}

void DownloadTask::addEventName(const std::string& eventName) {
    if (eventName.empty()) return;
    std::lock_guard<std::mutex> lock(eventMutex_);
    // emplace keeps an existing entry, so the same event asked for twice is posted once.
    eventNames_.emplace(eventName, eventName);
}

// Returns a copy, so the caller can walk the names while another thread adds one. The controller
// calls this with its own mutex held; code under eventMutex_ must therefore not call back into the
// controller.
DownloadTask::EventNames DownloadTask::getEventNames() const {
    std::lock_guard<std::mutex> lock(eventMutex_);
    return eventNames_;
}
