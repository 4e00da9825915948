// Desktop launcher: starts the host's Java VM, sets the engine up the way the
// phone's host does, runs the frame loop in real time and reports what it set
// up. With an HTTP service (--http URL or KC_HTTP_SERVICE) it plays the
// loading road on the loading scene, which starts the controllers: the loading
// controller's phases (update check, downloads, resources and tables, server
// status, connection and login) printed as they pass, then the outcome and a
// summary of the player's state. With --server it takes the network road by
// hand instead: connect and log in through the game-server client, the Java
// transport and the scripted server, send one request and print the answer.
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "Constants/AccountConstants.h"
#include "Constants/AllianceListConstants.h"
#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/NetworkConstants.h"
#include "Controller/AudioController.h"
#include "Controller/ControllerLoader.h"
#include "Controller/BuildingController.h"
#include "Controller/ErrorController.h"
#include "Controller/GameController.h"
#include "Controller/LoadingController.h"
#include "Controller/LogController.h"
#include "Controller/MainController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/LocalDataManager.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/LoginRequestHandler.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "Plugin/Security/MD5Util.h"
#include "Plugin/ZUBFileUtil.h"
#include "JvmHost.h"
#include "LoadingSceneRecord.h"
#include "SceneSession.h"
#include "GameApplication.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "Logic/ResponseHandler.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Constants/ConfigConstants.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/Kivo/KivoExtensionHelper.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Log.h"
#include "2d/Scene.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "jni/JniHelper.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"

#if defined(__SANITIZE_ADDRESS__)
// The Java VM handles its own segmentation faults (null checks, safepoints);
// a sanitizer build of the launcher must let it.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}
#endif

namespace {

// A message as the launcher prints it: secrets masked by the login log's rule
// (the pin-code window's e-mail, an answer's pin and device lock).
std::string loggable(const engine::ValueMap& message) { return LoginRequestHandler::loggableParams(message); }

struct Options {
    std::string assets = "assets";
    std::string generatedAssets;  // the build's packed tables (build/<preset>/assets)
    int frames = 10;
    std::string classPath;
    std::string serverHost;
    int serverPort = 0;
    std::string user = "player";
    std::string password = "secret";
    std::string zone = "kingdom";
    std::string request = "gral";
    std::string params = "{\"page\":1}";
    std::string response;  // handler code; "e" + the request code when empty
    double timeoutSeconds = 10;
    std::string writable;    // the writable folder; a fresh temporary one when empty
    std::string httpService;  // http://HOST:PORT of the HTTP service; KC_HTTP_SERVICE when not given
    double loadingTimeoutSeconds = 240;
    double mainSeconds = 0;  // time in the main scene after a completed loading road
    int reconnectionSeconds = 5;  // how long the host's transport tries to come back after a loss
    std::string sceneOutput;  // where the main scene's walk writes its dumps and pictures; no walk when empty
};

bool parseServer(const std::string& text, Options& options) {
    std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    char* end = nullptr;
    long port = std::strtol(text.c_str() + colon + 1, &end, 10);
    if (end == text.c_str() + colon + 1 || *end != '\0' || port <= 0 || port > 65535) return false;
    options.serverHost = text.substr(0, colon);
    options.serverPort = static_cast<int>(port);
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--assets") == 0 && hasValue) {
            options.assets = argv[++i];
        } else if (std::strcmp(arg, "--generated-assets") == 0 && hasValue) {
            options.generatedAssets = argv[++i];
        } else if (std::strcmp(arg, "--frames") == 0 && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (std::strcmp(arg, "--classpath") == 0 && hasValue) {
            options.classPath = argv[++i];
        } else if (std::strcmp(arg, "--server") == 0 && hasValue) {
            if (!parseServer(argv[++i], options)) return false;
        } else if (std::strcmp(arg, "--user") == 0 && hasValue) {
            options.user = argv[++i];
        } else if (std::strcmp(arg, "--password") == 0 && hasValue) {
            options.password = argv[++i];
        } else if (std::strcmp(arg, "--zone") == 0 && hasValue) {
            options.zone = argv[++i];
        } else if (std::strcmp(arg, "--request") == 0 && hasValue) {
            options.request = argv[++i];
        } else if (std::strcmp(arg, "--params") == 0 && hasValue) {
            options.params = argv[++i];
        } else if (std::strcmp(arg, "--response") == 0 && hasValue) {
            options.response = argv[++i];
        } else if (std::strcmp(arg, "--timeout") == 0 && hasValue) {
            options.timeoutSeconds = std::atof(argv[++i]);
        } else if (std::strcmp(arg, "--writable") == 0 && hasValue) {
            options.writable = argv[++i];
        } else if (std::strcmp(arg, "--http") == 0 && hasValue) {
            options.httpService = argv[++i];
        } else if (std::strcmp(arg, "--loading-timeout") == 0 && hasValue) {
            options.loadingTimeoutSeconds = std::atof(argv[++i]);
        } else if (std::strcmp(arg, "--main-seconds") == 0 && hasValue) {
            options.mainSeconds = std::atof(argv[++i]);
        } else if (std::strcmp(arg, "--reconnection-seconds") == 0 && hasValue) {
            options.reconnectionSeconds = std::atoi(argv[++i]);
        } else if (std::strcmp(arg, "--scene-output") == 0 && hasValue) {
            options.sceneOutput = argv[++i];
        } else {
            return false;
        }
    }
    return options.frames > 0 && options.timeoutSeconds > 0 && options.loadingTimeoutSeconds > 0 &&
           options.mainSeconds >= 0 && options.reconnectionSeconds >= 0;
}

void usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--assets DIR] [--generated-assets DIR] [--frames N] [--classpath DIR]\n"
                 "          [--writable DIR] [--http URL] [--loading-timeout SECONDS] [--main-seconds SECONDS]\n"
                 "          [--reconnection-seconds SECONDS] [--scene-output DIR]\n"
                 "          [--server HOST:PORT [--user NAME] [--password TEXT] [--zone NAME]\n"
                 "           [--request CMD] [--params JSON] [--response CODE] [--timeout SECONDS]]\n"
                 "Without --server the loading road runs against the HTTP service of --http or\n"
                 "KC_HTTP_SERVICE; with --main-seconds the session then stays that long in the\n"
                 "main scene, where a lost connection is recovered; with --scene-output it then\n"
                 "plays the city (upgrade, speed-ups, its end, construction, training, traps,\n"
                 "the HUD's screens, the world and kingdom maps, background and back) and writes\n"
                 "a dump and a picture of each step into DIR.\n",
                 program);
}

// Prints the answer that reaches the handler of the awaited code.
class PrintingHandler : public ResponseHandler {
public:
    PrintingHandler(std::string code, std::atomic<bool>& received) : code_(std::move(code)), received_(received) {}
    void handle(const engine::ValueMap& params) override {
        std::printf("launcher: received %s %s\n", code_.c_str(), loggable(params).c_str());
        std::fflush(stdout);
        received_ = true;
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}

private:
    std::string code_;
    std::atomic<bool>& received_;
};

// The session with the scripted server, driven by the client's notifications
// on the GL thread.
class ServerSession {
public:
    enum class State { Connecting, LoggingIn, Waiting, Done, Failed };

    explicit ServerSession(const Options& options) : options_(options) {}

    void start() {
        const std::string code = options_.response.empty() ? "e" + options_.request : options_.response;
        ExtensionHandler::getInstance()->addHandler(code, std::make_shared<PrintingHandler>(code, received_));
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        centre.addObserver(
            this, [this](const engine::Notice&) { onConnection(); }, SFS_CONNECTION);
        centre.addObserver(
            this, [this](const engine::Notice&) { fail("connection error"); }, SFS_CONNECTION_ERROR);
        centre.addObserver(
            this, [this](const engine::Notice&) { fail("connection lost"); }, SFS_CONNECTION_LOST);
        centre.addObserver(
            this, [this](const engine::Notice&) { fail("network invalid"); }, SFS_NETWORK_INVALID);
        centre.addObserver(
            this, [this](const engine::Notice& object) { onLogin(object); }, SFS_LOGIN_SUCCESS);
        centre.addObserver(
            this, [this](const engine::Notice& object) { onLoginError(object); }, SFS_LOGIN_ERROR);
        std::printf("launcher: connecting to %s:%d\n", options_.serverHost.c_str(), options_.serverPort);
        SFSClient::getInstance()->connect(options_.serverHost, options_.serverPort);
    }

    void stop() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    // Checked every frame.
    bool finished() {
        if (state_ == State::Waiting && received_) state_ = State::Done;
        return state_ == State::Done || state_ == State::Failed;
    }
    bool succeeded() const { return state_ == State::Done; }
    void timeOut() {
        std::printf("launcher: timed out while %s\n", describe());
        state_ = State::Failed;
    }

private:
    const char* describe() const {
        switch (state_) {
            case State::Connecting: return "connecting";
            case State::LoggingIn: return "logging in";
            case State::Waiting: return "waiting for the answer";
            case State::Done: return "done";
            case State::Failed: return "failed";
        }
        return "";
    }

    void onConnection() {
        if (state_ != State::Connecting) return;
        std::printf("launcher: %s; logging in as %s to zone %s\n", SFS_CONNECTION, options_.user.c_str(),
                    options_.zone.c_str());
        state_ = State::LoggingIn;
        SFSClient::getInstance()->login(options_.user, options_.password, options_.zone, engine::ValueMap());
    }

    void onLogin(const engine::Notice& object) {
        if (state_ != State::LoggingIn) return;
        const auto* payload = object.map();
        std::printf("launcher: %s %s\n", SFS_LOGIN_SUCCESS,
                    payload ? loggable(*payload).c_str() : "{}");
        engine::Value params = RapidJSONUtil::getValueFromJsonString(options_.params);
        engine::ValueMap map = params.getType() == engine::Value::Type::MAP ? params.asValueMap() : engine::ValueMap();
        SFSExtensionRequest request(options_.request, map);
        std::printf("launcher: sent %s %s\n", request.getCommand().c_str(),
                    loggable(request.getParams()).c_str());
        state_ = State::Waiting;
        SFSClient::getInstance()->send(request);
    }

    void onLoginError(const engine::Notice& object) {
        const auto* payload = object.map();
        std::printf("launcher: %s %s\n", SFS_LOGIN_ERROR, payload ? loggable(*payload).c_str() : "{}");
        state_ = State::Failed;
    }

    void fail(const char* what) {
        if (state_ == State::Done || state_ == State::Failed) return;
        std::printf("launcher: %s while %s\n", what, describe());
        state_ = State::Failed;
    }

    const Options& options_;
    State state_ = State::Connecting;
    std::atomic<bool> received_{false};
};

constexpr const char* kHostSettings = "com/vantel/common/host/HostSettings";
constexpr const char* kDeviceSettings = "com/vantel/common/host/DeviceSettings";
constexpr const char* kDeviceUid = "desktop-host-device-0001";

// The address the shipped global settings give the HTTP side (update check,
// server status, logs): a placeholder that the launcher replaces.
constexpr const char* kShippedHttpAddress = "http://127.0.0.1:8080";
constexpr const char* kSettingsName = "config/global_data.plist";
// The prefix of the loading funnel's counters in the settings store.
constexpr const char* kLoadingCounterPrefix = "loading_";

// The shipped global settings with the HTTP side's address replaced by the
// service's, written into the writable folder (which the search path reads
// first) by the engine's whole-file write, so a broken write never leaves a
// half settings file behind.
bool writeSettingsOverlay(const std::string& shipped, const std::string& writable, std::string service,
                          std::string& error) {
    while (!service.empty() && service.back() == '/') service.pop_back();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string text = files.getStringFromFile(shipped);
    if (text.empty()) {
        error = "cannot read " + shipped;
        return false;
    }
    const std::string from = kShippedHttpAddress;
    std::size_t replaced = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + service.size())) {
        text.replace(at, from.size(), service);
        ++replaced;
    }
    if (replaced == 0) {
        error = "no " + from + " in " + shipped;
        return false;
    }
    const std::string target = (std::filesystem::path(writable) / kSettingsName).string();
    if (!files.createDirectory(std::filesystem::path(target).parent_path().string()) ||
        !files.writeStringToFile(text, target)) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

// The loading funnel counts each configuration request under "loading_" and
// the request's whole address, which names the service's port; the port
// changes from run to run, so in a kept writable folder the counters of the
// earlier ports of the service's host go: the store keeps one set of them.
void forgetCountersOfEarlierPorts(std::string service) {
    while (!service.empty() && service.back() == '/') service.pop_back();
    const std::size_t scheme = service.find("://");
    if (scheme == std::string::npos) return;
    const std::size_t hostEnd = service.find_first_of(":/", scheme + 3);
    const std::string host = std::string(kLoadingCounterPrefix) + service.substr(0, hostEnd);
    const std::string current = std::string(kLoadingCounterPrefix) + service + "/";
    engine::UserStore& store = engine::UserStore::getInstance();
    std::size_t forgotten = 0;
    for (const std::string& key : store.keysWithPrefix(host)) {
        if (key.size() == host.size() || (key[host.size()] != ':' && key[host.size()] != '/')) continue;
        if (key.compare(0, current.size(), current) == 0) continue;
        store.deleteValueForKey(key);
        ++forgotten;
    }
    if (forgotten == 0) return;
    store.flush();
    std::printf("launcher: forgot %zu loading counters of earlier ports of %s\n", forgotten,
                service.substr(0, hostEnd).c_str());
}

const char* updateStateName(int state) {
    static const char* const names[] = {
        "Idle",           "MD5Download",        "MD5DownloadOK",         "MD5DownloadError",   "MD5Validate",
        "ForceUpdate",    "MD5ValidateSkip",    "MD5ValidateOK",         "ResourceDownload",   "ResourceDownloadOK",
        "ResourceDownloadError", "ResourceLoading", "ResourceLoadingOK", "FinishedNetworkError", "FinishedLoginOK",
        "FinishedMaintaince", "FinishedVersionError", "FinishedLoadError",
    };
    return state >= 0 && state < static_cast<int>(sizeof names / sizeof names[0]) ? names[state] : "?";
}

const char* loginStateName(int state) {
    static const char* const names[] = {
        "LoginNone",      "CheckServerMaintaince", "ServerUnderMaintaince", "CheckServerMaintainceOK",
        "CheckServerMaintainceError", "Login",     "LoginByDefault",        "LoginByGuest",
        "LoginByEmail",   "LoginByFacebook",       "LoginTimeout",          "LoginPincode",
        "InputAccount",   "LoginOK",               "NetworkError",          "LoginFinished",
        "VersionError",   "LoginRefused",
    };
    return state >= 0 && state < static_cast<int>(sizeof names / sizeof names[0]) ? names[state] : "?";
}

// "1 kind", "2 kinds".
std::string counted(long long count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// The loading road as the loading scene drives it: the controller's phases
// and the loading percent printed as they pass, ended by the first outcome
// a loading screen would act on.
// The start-up's steps, each at the first frame that shows it: the time from
// launch to the end of each and the step's own share, printed in one line
// once the main scene has drawn its first frame.
class StartupClock {
public:
    static StartupClock& get() {
        static StartupClock clock;
        return clock;
    }
    void mark(const char* step) {
        for (const Mark& m : marks_) {
            if (m.step == step) return;
        }
        marks_.push_back({step, std::chrono::duration<double, std::milli>(Clock::now() - launch_).count(), frames_});
    }
    // One more frame of the loop.
    void frame() { ++frames_; }
    void print() const {
        std::string line = "startup:";
        double before = 0;
        int framesBefore = 0;
        for (const Mark& m : marks_) {
            char text[160];
            std::snprintf(text, sizeof text, "%s %s %.1f ms (+%.1f ms, %d frames)", line.size() > 8 ? "," : "",
                          m.step.c_str(), m.ms, m.ms - before, m.frames - framesBefore);
            line += text;
            before = m.ms;
            framesBefore = m.frames;
        }
        std::printf("%s\n", line.c_str());
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Mark {
        std::string step;
        double ms;
        int frames;
    };
    const Clock::time_point launch_ = Clock::now();
    std::vector<Mark> marks_;
    int frames_ = 0;
};

class LoadingSession {
public:
    void start() {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        for (const char* name : {LOADING_LOGIN_FINISHED_EVENT, LOADING_SERVER_UNDER_MAINTAINCE, LOADING_NETWORK_ERROR,
                                 LOADING_NETWORK_NOT_REACHABLE, LOADING_SHOW_LOGIN_WINDOW, LOADING_SHOW_PINCODE_WINDOW,
                                 LOADING_LOGIN_VERSION_ERROR, NETWORK_UPDATE_CHECK_FAILED, LOADING_USER_BANNED,
                                 LOADING_RESOURCE_LOADING_FAILED}) {
            centre.addObserver(
                this, [this, name](const engine::Notice& object) { onOutcome(name, object); }, name);
        }
        for (const char* name : {SFS_CONNECTION, SFS_CONNECTION_ERROR, SFS_CONNECTION_LOST, SFS_LOGIN_SUCCESS}) {
            centre.addObserver(
                this, [name](const engine::Notice&) { std::printf("loading:   %s\n", name); }, name);
        }
        centre.addObserver(
            this,
            [](const engine::Notice&) {
                std::printf("loading:   %s: the login answer filled the player state\n", LOADING_USER_LOGIN_OK);
            },
            LOADING_USER_LOGIN_OK);
        centre.addObserver(
            this, [](const engine::Notice&) { onTablesLoaded(); }, UI_CONFIG_LOADING_FINISHED);
        LoadingSceneRecord::startLoadingScene();
        frame();
    }

    void stop() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    // Checked every frame.
    void frame() {
        LoadingController* controller = LoadingController::getInstance();
        record_.frame();
        printSteps(*controller);
        const int update = controller->getUpdateState();
        const int login = controller->getLoginState();
        const int percent = static_cast<int>(std::floor(controller->getLoadingPercent()));
        if (update != update_) {
            update_ = update;
            std::printf("loading: update %-22s %3d%%\n", updateStateName(update), percent);
            printedPercent_ = percent;
        }
        if (login != login_) {
            login_ = login;
            std::printf("loading: login  %-22s %3d%%\n", loginStateName(login), percent);
            printedPercent_ = percent;
        }
        if (percent / 10 != printedPercent_ / 10) {
            std::printf("loading: %d%%\n", percent);
            printedPercent_ = percent;
        }
        std::fflush(stdout);
    }

    bool finished() const { return !outcome_.empty(); }
    const std::string& outcome() const { return outcome_; }
    bool succeeded() const {
        return outcome_ == LOADING_LOGIN_FINISHED_EVENT && AccountManager::getInstance()->isAccountLoaded();
    }
    void timeOut() {
        std::printf("loading: no outcome in time (update %s, login %s)\n", updateStateName(update_),
                    loginStateName(login_));
    }

    // What the player has at the end of the run: the player state the client keeps.
    static void printSummary() {
        std::printf("summary: what the player has\n");
        GameUser* user = GameUser::getInstance();
        std::shared_ptr<General> general = user->getGeneral();
        std::string name = user->getUserName();
        if (name.empty() && general) name = general->getName();
        std::printf("player: %s (id %s, server %d, hero level %d)\n", name.c_str(), user->getId().c_str(),
                    user->getServerId(), general ? general->getLevel() : 0);
        if (std::shared_ptr<Village> village = user->getVillage()) {
            std::printf("city: %d at (%d, %d)\n", village->getId(), village->getX(), village->getY());
            std::printf("resources: wood %s, iron %s, food %s, gold %s, stone %s, diamond %s\n",
                        number(village->getServerWood()).c_str(), number(village->getServerIron()).c_str(),
                        number(village->getServerFood()).c_str(), number(village->getServerGold()).c_str(),
                        number(village->getServerStone()).c_str(), number(village->getDiamond()).c_str());
        } else {
            std::printf("city: none\n");
        }
        BuildingDataManager* city = BuildingDataManager::getInstance();
        std::map<int, int> types;
        for (const auto& entry : city->getBuildings()) {
            if (entry.second->getStatus() != Building::STATUS_GONE) ++types[entry.second->getItemId()];
        }
        std::string kinds;
        for (const auto& entry : types) kinds += " " + std::to_string(entry.first) + "x" + std::to_string(entry.second);
        std::printf("buildings: %zu, stronghold level %d;%s\n", city->getBuildings().size(),
                    Building::getStrongholdLevel(), kinds.c_str());
        std::string builders;
        for (const auto& entry : city->getBuildingQueues()) {
            builders += " #" + std::to_string(entry.first) +
                        (entry.second->isIdle() ? " idle" : " on building " + std::to_string(entry.second->getBuildingId()));
        }
        std::string research;
        for (const auto& entry : city->getResearchQueues()) {
            research += " #" + std::to_string(entry.first) +
                        (entry.second->isIdle() ? " idle" : " on tech " + std::to_string(entry.second->getTechId()));
        }
        std::printf("builders:%s; research:%s\n", builders.empty() ? " none" : builders.c_str(),
                    research.empty() ? " none" : research.c_str());
        std::string training;
        for (const auto& entry : user->getTrainingQueues()) {
            training += " #" + std::to_string(entry.first) + (entry.second->getStatus() == 0 ? " idle" : " busy");
        }
        std::string traps;
        for (const auto& entry : user->getTrapQueues()) {
            traps += " #" + std::to_string(entry.first) + (entry.second->getStatus() == 0 ? " idle" : " busy");
        }
        std::shared_ptr<HospitalQueue> hospital = user->getHospitalQueue();
        std::printf("queues: %zu march, training%s, trap%s, hospital %s\n", user->getMarchQueues().size(),
                    training.empty() ? " none" : training.c_str(), traps.empty() ? " none" : traps.c_str(),
                    hospital ? ("#" + std::to_string(hospital->getId())).c_str() : "none");
        int soldiers = 0;
        for (const auto& entry : user->getBarrackDatas()) soldiers += entry.second->getSoldierNums();
        int trapCount = 0;
        for (const auto& entry : user->getTrapDatas()) trapCount += entry.second->getTrapNums();
        std::printf("troops: %s of %s (upkeep %d); traps: %d of %s; healing: %d; research: %s\n",
                    counted(soldiers, "soldier", "soldiers").c_str(),
                    counted(user->getBarrackDatas().size(), "kind", "kinds").c_str(), BarrackData::getAllUpkeep(),
                    trapCount, counted(user->getTrapDatas().size(), "kind", "kinds").c_str(),
                    hospital ? hospital->getHealingTotal() : 0,
                    counted(user->getTechDatas().size(), "technology", "technologies").c_str());
        // The bag's stacks the player holds any of.
        std::size_t stacks = 0;
        long long pieces = 0;
        for (const auto& entry : user->getItems()) {
            const int count = entry.second ? entry.second->getCount() : 0;
            if (count <= 0) continue;
            ++stacks;
            pieces += count;
        }
        std::printf("items: %s, %s in the bag\n", counted(stacks, "kind", "kinds").c_str(),
                    counted(pieces, "piece", "pieces").c_str());
    }

private:
    // The controller reports every step of its phases to the analytics
    // bridge: the step lines show the phases that pass within one frame.
    void printSteps(LoadingController& controller) {
        VUVIVO* vuvivo = VUVIVO::getInstance();
        if (vuvivo == nullptr) return;
        const std::vector<VUVIVO::LoggedEvent> events = vuvivo->getRecentEvents();
        vuvivo->clearRecentEvents();
        for (const VUVIVO::LoggedEvent& event : events) {
            if (event.name != "loading") continue;
            const std::string& step = event.cause1;
            if (step == "md5_compute") sawDigests_ = true;
            if (sawDigests_ && step != "md5_compute") StartupClock::get().mark("file digests");
            if (step == "maintain_finish") StartupClock::get().mark("status answer");
            if (step == "connect_ok") StartupClock::get().mark("connect");
            if (step == "login_finish") StartupClock::get().mark("login");
            std::printf("loading: step   %-22s %3d%%\n", step.c_str(),
                        static_cast<int>(std::floor(controller.getLoadingPercent())));
            if (step == "config_download" || step == "config_skip") reportDownloads(controller);
            if (step == "maintain_finish") reportEndpoint(controller);
        }
    }

    bool sawDigests_ = false;

    void onOutcome(const char* name, const engine::Notice& object) {
        const auto* map = object.map();
        const bool withMap = map != nullptr && (std::strcmp(name, LOADING_SHOW_PINCODE_WINDOW) == 0 ||
                                                std::strcmp(name, LOADING_LOGIN_VERSION_ERROR) == 0 ||
                                                std::strcmp(name, NETWORK_UPDATE_CHECK_FAILED) == 0 ||
                                                std::strcmp(name, LOADING_RESOURCE_LOADING_FAILED) == 0);
        std::printf("loading: outcome %s%s%s\n", name, withMap ? " " : "",
                    withMap ? loggable(*map).c_str() : "");
        if (outcome_.empty()) outcome_ = name;
    }

    static void onTablesLoaded() {
        std::printf("loading:   tables loaded, %d of %d steps; text \"%s\"", ConfigManager::getInstance()->getCount(),
                    ConfigManager::getInstance()->getTotal(),
                    LanguageConfig::getInstance()->getString("loading_title").c_str());
        const std::string update = LanguageConfig::getInstance()->getString("loading_update_notice");
        if (!update.empty() && update != "loading_update_notice") {
            std::printf(", downloaded text \"%s\"", update.c_str());
        }
        std::printf("\n");
    }

    static void reportDownloads(LoadingController& controller) {
        const engine::ValueMap& list = controller.getServerMd5Map();
        for (const auto& entry : controller.getDownloadFiles()) {
            const std::string& file = entry.first;
            auto listed = list.find(file);
            const std::string digest =
                listed != list.end() && !listed->second.isContainer() ? listed->second.asString() : std::string();
            const std::string data = ZUBFileUtil::isFileExist(file) ? ZUBFileUtil::getFile(file) : std::string();
            if (!data.empty() && md5_hex(data) == digest) {
                std::printf("loading:   downloaded %s, %zu bytes, md5 %s as listed\n", file.c_str(), data.size(),
                            digest.c_str());
            } else {
                std::printf("loading:   %s not stored (listed md5 %s)\n", file.c_str(), digest.c_str());
            }
        }
    }

    static void reportEndpoint(const LoadingController& controller) {
        LocalDataManager* local = LocalDataManager::getInstance();
        const int retries = controller.getLoginRetryTimes();
        std::printf("loading:   game server %s:%d zone \"%s\"\n", local->getUserBalanceIp(retries).c_str(),
                    local->getUserBalancePort(retries), local->getUserBalanceZone().c_str());
    }

    LoadingSceneRecord record_;
    int update_ = -1;
    int login_ = -1;
    int printedPercent_ = 0;
    std::string outcome_;
};

// The main scene's side of the session after the loading road: the
// connection supervision's episodes printed as they pass; after a recovery
// one request shows that the session goes on.
class MainSession {
public:
    void start() {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        for (const char* name : {APP_WILL_AUTO_RETRY, APP_WILL_AUTO_RECONNECT, APP_AUTO_RETRY_EXPIRED}) {
            centre.addObserver(
                this, [this, name](const engine::Notice&) { onEpisode(name); }, name);
        }
        for (const char* name : {APP_DID_AUTO_RETRY, APP_DID_AUTO_RECONNECT}) {
            centre.addObserver(
                this, [this, name](const engine::Notice&) { onRecovered(name); }, name);
        }
        centre.addObserver(
            this, [this](const engine::Notice&) { onExpired(); }, APP_AUTO_RECONNECT_EXPIRED);
        for (const char* name : {NETWORK_SFS_CONNECTION_LOST, NETWORK_SFS_CONNECTION_RETRY,
                                 NETWORK_SFS_CONNECTION_RESUME, SFS_LOGIN_SUCCESS}) {
            centre.addObserver(
                this, [name](const engine::Notice&) { std::printf("main:   %s\n", name); }, name);
        }
        centre.addObserver(
            this, [](const engine::Notice&) { std::printf("main:   %s: logged in again\n", LOADING_USER_LOGIN_OK); },
            LOADING_USER_LOGIN_OK);
        // The answer is the game's: its own handler takes it, and the check sees what that handler posts.
        for (const char* name : {kAnswered, kRefused}) {
            centre.addObserver(
                this,
                [this, name](const engine::Notice&) {
                    std::printf("launcher: received %s (%s)\n", kAnswer, name);
                    std::fflush(stdout);
                    answered_ = true;
                },
                name);
        }
        centre.addObserver(
            this, [](const engine::Notice&) { std::printf("main:   %s\n", APP_DID_ENTER_MAIN_SCENE); },
            APP_DID_ENTER_MAIN_SCENE);
        std::printf("main: entered the main scene\n");
        std::fflush(stdout);
    }

    void stop() {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }

    // Done once a recovery was followed by an answer, or on expiry.
    bool finished() const { return expired_ || (recovered_ && answered_); }
    // Fails on expiry, on an episode that has not ended, or on no answer after a recovery.
    bool succeeded() const { return !expired_ && !inEpisode_ && (!recovered_ || answered_); }
    void report() const {
        if (expired_) {
            std::printf("main: the connection could not be recovered\n");
        } else if (inEpisode_) {
            std::printf("main: still recovering the connection\n");
        } else if (recovered_) {
            std::printf("main: %s\n", answered_ ? "the session goes on after the recovery"
                                               : "no answer after the recovery");
        } else {
            std::printf("main: the connection held\n");
        }
    }

private:
    static constexpr const char* kRequest = "gral";
    static constexpr const char* kAnswer = "egral";
    // What the game's handler of the answer posts, on the answer and on a refusal.
    static constexpr const char* kAnswered = UI_GET_RECOMMEND_ALLIANCE_LIST;
    static constexpr const char* kRefused = notice::kUiGetRecommendAllianceListError;

    void onEpisode(const char* name) {
        inEpisode_ = true;
        std::printf("main: %s\n", name);
        std::fflush(stdout);
    }

    void onRecovered(const char* name) {
        inEpisode_ = false;
        recovered_ = true;
        answered_ = false;
        std::printf("main: %s\n", name);
        SFSExtensionRequest request(kRequest, engine::ValueMap{{"page", engine::Value(1)}});
        std::printf("main: sent %s %s\n", request.getCommand().c_str(),
                    loggable(request.getParams()).c_str());
        std::fflush(stdout);
        SFSClient::getInstance()->send(request);
    }

    void onExpired() {
        expired_ = true;
        inEpisode_ = false;
        std::printf("main: %s\n", APP_AUTO_RECONNECT_EXPIRED);
        std::fflush(stdout);
    }

    bool inEpisode_ = false;
    bool recovered_ = false;
    bool expired_ = false;
    std::atomic<bool> answered_{false};
};

}  // namespace

// Without --writable a run writes into a fresh folder of its own,
// "kc-launcher-<pid>-XXXXXX" in the temp folder, removed when the launcher
// ends. A launcher killed before its end leaves its folder behind: the next
// start removes the folders of launchers that no longer run, as the settings
// store does with the unfinished writes of dead processes.
class RunWritableFolder {
public:
    RunWritableFolder() = default;
    RunWritableFolder(const RunWritableFolder&) = delete;
    RunWritableFolder& operator=(const RunWritableFolder&) = delete;
    ~RunWritableFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // The folder's path, or "" when it cannot be made.
    std::string make() {
        const char* tmp = std::getenv("TMPDIR");
        const std::string folder = tmp && *tmp ? tmp : "/tmp";
        removeFoldersOfDeadLaunchers(folder);
        std::string pattern = folder + "/" + kPrefix + std::to_string(::getpid()) + "-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
        return path_;
    }

private:
    static constexpr const char* kPrefix = "kc-launcher-";

    static void removeFoldersOfDeadLaunchers(const std::string& folder) {
        const std::string prefix = kPrefix;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            // "<pid>-" and the six characters mkdtemp chose.
            const std::string rest = name.substr(prefix.size());
            const std::size_t dash = rest.find('-');
            if (dash == 0 || dash == std::string::npos || dash > 9 || rest.size() != dash + 7 ||
                rest.find_first_not_of("0123456789") != dash) {
                continue;
            }
            const pid_t owner = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
            if (owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
            std::error_code symlinkError;
            if (!it->is_directory(symlinkError) || it->is_symlink(symlinkError)) continue;
            std::error_code removeError;
            if (std::filesystem::remove_all(it->path(), removeError) > 0 && !removeError) {
                std::printf("launcher: removed the writable folder of a launcher that ended without cleaning up: %s\n",
                            it->path().c_str());
            }
        }
    }

    std::string path_;
};

int main(int argc, char** argv) {
    // Whole lines, in order with the engine's log, also into a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    StartupClock::get();
    RunWritableFolder runFolder;
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage(argv[0]);
        return 2;
    }
    options.assets = std::filesystem::absolute(options.assets).lexically_normal().string();

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(options.assets)) {
        std::fprintf(stderr, "launcher: no asset folder %s\n", options.assets.c_str());
        return 1;
    }
    if (options.httpService.empty() && options.serverHost.empty()) {
        if (const char* service = std::getenv("KC_HTTP_SERVICE")) options.httpService = service;
    }
    const bool loadingRoad = options.serverHost.empty() && !options.httpService.empty();
    const bool ownWritable = options.writable.empty();
    if (ownWritable) {
        options.writable = runFolder.make();
        if (options.writable.empty()) {
            std::fprintf(stderr, "launcher: cannot make a writable folder: %s\n", std::strerror(errno));
            return 1;
        }
    }
    std::error_code madeWritable;
    std::filesystem::create_directories(options.writable, madeWritable);
    files.setWritablePath(std::filesystem::absolute(options.writable).lexically_normal().string());
    std::vector<std::string> searchPaths;
    if (loadingRoad) {
        // The settings overlay (written below) and the downloaded files come first.
        searchPaths.push_back(files.getWritablePath());
        forgetCountersOfEarlierPorts(options.httpService);
    }
    if (!options.generatedAssets.empty()) {
        searchPaths.push_back(std::filesystem::absolute(options.generatedAssets).lexically_normal().string());
    }
    searchPaths.push_back(options.assets);
    files.setSearchPaths(searchPaths);

    // The overlay's durable write and the Java VM's start wait on different
    // things: they go side by side, and nothing reads the settings before both.
    std::string overlayError;
    bool overlayWritten = true;
    auto writeOverlay = [&] {
        overlayWritten = writeSettingsOverlay(options.assets + "/" + kSettingsName, files.getWritablePath(),
                                              options.httpService, overlayError);
    };
    std::thread overlay;
    if (loadingRoad) {
        try {
            overlay = std::thread(writeOverlay);
        } catch (const std::system_error&) {
            writeOverlay();
        }
    }
    const bool javaStarted = JvmHost::start(options.classPath);
    if (overlay.joinable()) overlay.join();
    if (!overlayWritten) {
        std::fprintf(stderr, "launcher: %s\n", overlayError.c_str());
        return 1;
    }
    if (!javaStarted) {
        std::fprintf(stderr, "launcher: the Java host could not be started\n");
        return 1;
    }
    // What the first reachability checks and the connection load, loaded
    // beside the launcher's own start.
    JvmHost::callStaticVoid(kHostSettings, "warmUp", "()V");
    StartupClock::get().mark("jvm");
    std::printf("launcher: Java host classes %s\n",
                (options.classPath.empty() ? JvmHost::defaultClassPath() : options.classPath).c_str());
    // The transport tries to come back after a loss, as on the phone.
    JvmHost::callStaticVoid(kHostSettings, "setReconnectionSeconds", "(I)V",
                            static_cast<jint>(options.reconnectionSeconds));
    // A phone's host answers a device UID of its own (the guest login's
    // credential, the help screen's device line): the stand-in's, fixed.
    if (JNIEnv* env = engine::JniHelper::getEnv()) {
        jstring uid = engine::JniHelper::newString(env, kDeviceUid);
        JvmHost::callStaticVoid(kDeviceSettings, "setDeviceUID", "(Ljava/lang/String;)V", uid);
        env->DeleteLocalRef(uid);
    }

    // The application object whose background and foreground hooks the
    // walk through the main scene calls.
    GameApplication application;
    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = engine::GlView::create("QWN", 720, 1280);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 640 * 1280 / 720.0f, engine::ResolutionPolicy::FixedWidth);
    director.setAnimationInterval(1.0 / 60);

    engine::ValueMap settings = files.getValueMapFromFile("config/global_data.plist");
    auto mode = settings.find("production_mode");

    std::printf("launcher: assets %s\n", files.fullPathForFilename("config/global_data.plist").c_str());
    std::printf("launcher: writable folder %s%s\n", files.getWritablePath().c_str(),
                ownWritable ? " (made for this run, removed at exit)" : "");
    std::printf("launcher: view %s frame %.0fx%.0f visible %.0fx%.0f\n", view->getViewName().c_str(),
                view->getFrameSize().width, view->getFrameSize().height, director.getVisibleSize().width,
                director.getVisibleSize().height);
    std::printf("launcher: %zu global settings, production_mode \"%s\"\n", settings.size(),
                mode == settings.end() ? "" : mode->second.asString().c_str());

    int ticks = 0;
    director.getScheduler().schedule([&ticks](float) { ++ticks; }, &ticks, 0.0f, false, "launcher_tick");

    // The platform SDK bridge is made on the GL thread at launch (it observes
    // GL notifications); the table store before the task manager, so the
    // timer threads stop before the tables go at exit.
    VUVIVO::getInstance();
    // The sheets' key and the font configuration, before the first scene.
    KivoExtensionHelper::getInstance()->initContext();
    ConfigManager::getInstance();
    // Cross-thread notifications: the worker pump runs on the task manager's
    // timer, the UI queue drains every frame.
    AsyncTaskManager::getInstance();
    director.getScheduler().schedule([](float dt) { MTNotificationQueue::getInstance()->postUINotifications(dt); },
                                     MTNotificationQueue::getInstance(), 0.0f, false, "launcher_ui_notifications");
    MTNotificationQueue::getInstance()->setUIWake([&director] { director.getScheduler().wake(); });

    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(director.getAnimationInterval()));
    // On the loading road a frame does not sleep out its time while work waits
    // for the next one (an answer, a queued call, a notification), and the
    // worker pump runs as soon as something is posted: each step goes on at
    // once. Game time still follows the clock, the director's dt being the
    // time since the last frame. The main scene's frames and pump keep their
    // pace: its walk counts frames as time.
    bool soonerWhenWorkWaits = false;
    auto runFrame = [&] {
        auto next = std::chrono::steady_clock::now() + interval;
        StartupClock::get().frame();
        director.mainLoop();
        if (soonerWhenWorkWaits) {
            director.getScheduler().waitForWork(next);
        } else {
            std::this_thread::sleep_until(next);
        }
    };

    int status = 0;
    if (loadingRoad) {
        std::printf("launcher: HTTP service %s\n", options.httpService.c_str());
        std::printf("launcher: update check %s\n",
                    LocalDataManager::getInstance()->getEnvironmentInfo(CONFIG_URL_KEY, CONFIG_TEST_URL_KEY).c_str());
        LoadingSession session;
        soonerWhenWorkWaits = true;
        AsyncTaskManager::getInstance()->pumpPostsAtOnce(true);
        session.start();
        StartupClock::get().mark("loading scene");
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(options.loadingTimeoutSeconds);
        while (!session.finished()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                session.timeOut();
                break;
            }
            runFrame();
            session.frame();
        }
        // The frame that brought the outcome may have drawn the main scene already.
        auto markMainScene = [&] {
            if (session.succeeded() && UIManager::getInstance()->getMainScene() != nullptr &&
                director.getRunningScene() == UIManager::getInstance()->getMainScene()) {
                StartupClock::get().mark("first frame of the main scene");
            }
        };
        markMainScene();
        // The outcome's own frame, as the loading screen would see it.
        for (int frame = 0; frame < 3; ++frame) {
            runFrame();
            session.frame();
            markMainScene();
        }
        soonerWhenWorkWaits = false;
        AsyncTaskManager::getInstance()->pumpPostsAtOnce(false);
        if (session.succeeded()) StartupClock::get().print();
        if (!session.succeeded()) status = 1;
        std::printf("launcher: loading %s%s%s\n", session.succeeded() ? "completed" : "failed",
                    session.finished() ? " with " : "", session.outcome().c_str());
        session.stop();
        if (session.succeeded() && options.mainSeconds > 0) {
            // The loading scene has handed over to the main scene.
            MainScene* scene = UIManager::getInstance()->getMainScene();
            if (scene == nullptr) {
                std::fprintf(stderr, "launcher: no main scene after the loading\n");
                return 1;
            }
            MainSession main;
            main.start();
            auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.mainSeconds);
            while (!main.finished() && std::chrono::steady_clock::now() < end) runFrame();
            main.report();
            if (!main.succeeded()) status = 1;
            main.stop();
            if (main.succeeded() && !options.sceneOutput.empty()) {
                SceneSession::Settings walkSettings;
                walkSettings.outputFolder = options.sceneOutput;
                walkSettings.frame = runFrame;
                walkSettings.secondsPerFrame = static_cast<float>(director.getAnimationInterval());
                walkSettings.kingdomMap = true;
                walkSettings.worldAndAlliance = true;
                walkSettings.mailChatQuestsAndEvents = true;
                walkSettings.lordSmithyResearchAndItems = true;
                walkSettings.shopSettingsAndNewAccount = true;
                std::printf("session: the player's walk through the city, every tap through the touch chain\n");
                SceneSession walk(walkSettings, scene);
                const bool walked = walk.run(application);
                std::printf("session: %s; dumps and pictures in %s\n",
                            walked ? "every step ended as expected" : "a step did not end as expected",
                            options.sceneOutput.c_str());
                if (!walked) status = 1;
            }
            // The main scene leaves before the session ends, as on a restart.
            director.replaceScene(engine::Scene::create());
            runFrame();
        }
        LoadingSession::printSummary();
        SFSClient::getInstance()->logoutAndDisconnect();
    } else {
        // The table load, as the loading flow starts it: off the GL thread, its
        // end announced on the UI queue.
        bool tablesLoaded = false;
        engine::NotificationCenter::getInstance().addObserver(
            &tablesLoaded, [&tablesLoaded](const engine::Notice&) { tablesLoaded = true; }, UI_CONFIG_LOADING_FINISHED);
        MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED, engine::ValueMap());
        auto tablesDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!tablesLoaded && std::chrono::steady_clock::now() < tablesDeadline) runFrame();
        engine::NotificationCenter::getInstance().removeObserver(&tablesLoaded, UI_CONFIG_LOADING_FINISHED);
        std::printf("launcher: tables %s, %d of %d load steps done, text \"%s\"\n",
                    tablesLoaded ? "loaded" : "not loaded in time", ConfigManager::getInstance()->getCount(),
                    ConfigManager::getInstance()->getTotal(),
                    LanguageConfig::getInstance()->getString("115000").c_str());
        status = tablesLoaded ? 0 : 1;
    }

    if (!options.serverHost.empty()) {
        ServerSession session(options);
        session.start();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.timeoutSeconds);
        while (!session.finished()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                session.timeOut();
                break;
            }
            runFrame();
        }
        if (!session.succeeded()) status = 1;
        std::printf("launcher: server session %s\n", session.succeeded() ? "completed" : "failed");
        SFSClient::getInstance()->logoutAndDisconnect();
        session.stop();
    }

    for (int frame = 0; frame < options.frames; ++frame) runFrame();
    std::printf("launcher: ran %llu frames, %d ticks\n",
                static_cast<unsigned long long>(director.getTotalFrames()), ticks);

    if (!options.serverHost.empty()) {
        // The record holds server messages and account answers: secrets are masked.
        std::printf("launcher: the host posted:\n%s\n",
                    JvmHost::loggablePosted(JvmHost::callStaticString(kHostSettings, "posted")).c_str());
    }

    // The scene leaves while every service its nodes reach still lives, as
    // after a failed loading road, whose loading screen is still up.
    if (director.getRunningScene() != nullptr) {
        director.replaceScene(engine::Scene::create());
        runFrame();
    }
    engine::UserStore::getInstance().flush();
    AsyncTaskManager::getInstance()->shutdown();
    std::fflush(stdout);
    return status;
}
