// Arbitrary answers of the game server to a logged-in client. Once per
// process the session starts as the loading screen starts it (every logic
// singleton registering its answer handlers, then the controllers), on the
// sample tables, and the sample player logs in. Before each input the stores
// are emptied as a new login empties them (GameUser::resetAllData), and the
// user store and the connection episode are put back as the login left them;
// during an input the clock stands still, and what the answer posts reaches
// its observers before the input ends. So an answer meets the same session
// whatever the inputs before it brought, and a finding reproduces from its
// input alone. A login for every input would cost each input far more than
// its answer (the login's store fill, disk writes and threads).
//
// An input is "<code>\n<params>": the first line picks one registered code
// (itself when registered, else one chosen by its bytes), the rest is the
// answer's params as JSON text. The two are joined into the message text the
// host hands over ({"cmd": code, "params": rest}) and go the way a server
// answer goes: parsed, dispatched by code, handled on the GL thread in the
// next frame. No crash, no sanitizer report, no hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Controller/NetworkController.h"
#include "Data/GameUser.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/AESUtil.h"
#include "View/Loading/LoadingLayer.h"
#include "base/Log.h"
#include "base/ReleasePool.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// An input's frames take no time: the manual clock and every timer stand
// still, so each answer meets the same instant, and nothing one schedules for
// later fires during another input.
constexpr float kInputFrame = 0.0f;
// Frames stepped after an answer: its handling and what that schedules at once.
constexpr int kFramesPerAnswer = 2;
// Passes that hand on what was posted for other threads; a chain of posts
// longer than this is cut.
constexpr int kDeliveryPasses = 4;

std::vector<std::string> g_codes;
// The user store as the login left it. A few answers count events there or
// keep a text of the player's; the next input must not meet them.
std::map<std::string, std::string> g_storedTexts;

// The connection episode as the login left it: an answer may start a
// reconnection, or leave the main scene, and the next answer would meet it.
struct Episode {
    int state = 0;
    bool reconnecting = false;
    bool retrying = false;
    int reconnects = 0;
    int retries = 0;
    bool ticking = false;
    bool operator==(const Episode& other) const {
        return state == other.state && reconnecting == other.reconnecting && retrying == other.retrying &&
               reconnects == other.reconnects && retries == other.retries && ticking == other.ticking;
    }
};
Episode g_episode;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance().step(dt);
}

// What was posted for other threads reaches the GL thread's observers within
// the input that posted it, as the app's frames hand it on (the worker pass
// first, which waits for one under way on the pump's thread).
void deliverPosts() {
    MTNotificationQueue* posts = MTNotificationQueue::getInstance();
    if (posts == nullptr) return;
    for (int pass = 0; pass < kDeliveryPasses; ++pass) {
        posts->postNotifications();
        if (posts->uiQueueSize() == 0) return;
        posts->doPostUINotifications();
        step(1, kInputFrame);
    }
}

// The sample login as the server sends it: the join-zone answer, then the
// answers that follow it.
void logIn(const engine::ValueVector& login) {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    for (const engine::Value& message : login) {
        if (message.getType() == engine::Value::Type::MAP) registry->handle(message.asValueMap());
    }
    step(1, kFrame);
    deliverPosts();
}

std::map<std::string, std::string> storedTexts() {
    engine::UserStore& store = engine::UserStore::getInstance();
    std::map<std::string, std::string> texts;
    for (const std::string& key : store.keysWithPrefix("")) texts[key] = store.getStringForKey(key);
    return texts;
}

void restoreStoredTexts() {
    const std::map<std::string, std::string> now = storedTexts();
    if (now == g_storedTexts) return;
    engine::UserStore& store = engine::UserStore::getInstance();
    for (const auto& entry : now) {
        if (g_storedTexts.count(entry.first) == 0) store.deleteValueForKey(entry.first);
    }
    for (const auto& entry : g_storedTexts) {
        const auto found = now.find(entry.first);
        if (found == now.end() || found->second != entry.second) store.setStringForKey(entry.first, entry.second);
    }
}

Episode episode() {
    NetworkController* network = NetworkController::getInstance();
    Episode now;
    now.state = network->getState();
    now.reconnecting = network->isAutoReconnecting();
    now.retrying = network->isAutoRetrying();
    now.reconnects = network->getReconnectCount();
    now.retries = network->getRetryCount();
    now.ticking = network->isTickScheduled();
    return now;
}

void restoreEpisode() {
    if (episode() == g_episode) return;
    NetworkController* network = NetworkController::getInstance();
    network->doReset();
    if (g_episode.state == NetworkController::InMainScene) network->onAppDidEnterMainScene(nullptr);
}

// FNV-1a: an unregistered first line still reaches a handler, always the same one.
std::uint32_t hashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

const std::string& pickCode(const std::string& line) {
    for (const std::string& code : g_codes) {
        if (code == line) return code;
    }
    return g_codes[hashOf(line) % g_codes.size()];
}

std::string jsonString(const std::string& text) {
    return RapidJSONUtil::getJsonString(engine::Value(engine::ValueVector{engine::Value(text)}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Malformed answers are logged by the thousand; keep the output to findings.
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Clock::useManualClock(1717300000000LL);
    const std::string assets = KC_ASSETS_DIR;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({files.getWritablePath(), assets});
    files.createDirectory(files.getWritablePath() + "config");
    const std::string xml = readFile(assets + "/config/Database.xml");
    if (xml.empty()) std::abort();
    files.writeStringToFile(aes_encrypt(xml), files.getWritablePath() + "config/Database.yy");
    ConfigManager::getInstance()->loadConfig();
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");

    LoadingLayer::startSession();
    g_codes = ExtensionHandler::getInstance()->registeredCodes();
    if (g_codes.empty()) std::abort();

    const engine::Value scenario = RapidJSONUtil::getValueFromJsonFile(assets + "/server/scenario.json");
    if (scenario.getType() != engine::Value::Type::MAP) std::abort();
    const engine::ValueVector login = scenario.asValueMap().at("login").asValueMap().at("reply").asValueVector();
    logIn(login);
    g_storedTexts = storedTexts();
    g_episode = episode();
    if (g_episode.state != NetworkController::InMainScene) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string line = input.substr(0, lineEnd);
    const std::string params = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);

    // What an answer leaves behind is in the stores, the user store and the
    // connection episode: empty the stores all and put the other two back, so
    // that the answer meets what every other input meets.
    GameUser::getInstance()->resetAllData();
    restoreStoredTexts();
    restoreEpisode();
    // The code as a JSON string: the array text "[...]" without its brackets.
    const std::string code = jsonString(pickCode(line));
    const std::string message =
        "{\"cmd\":" + code.substr(1, code.size() - 2) + ",\"params\":" + (params.empty() ? "{}" : params) + "}";
    SFSClient::getInstance()->onExtensionResponse(message);
    step(kFramesPerAnswer, kInputFrame);
    deliverPosts();
    engine::ReleasePool::getInstance().drain();
    return 0;
}
