// Desktop launcher: starts the host's Java VM, sets the engine up the way the
// phone's host does, runs the frame loop in real time and reports what it set
// up. With --server it also takes the whole network road: connect and log in
// through the game-server client, the Java transport and the scripted server,
// send one request and print what went out and what came back.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "Constants/NetworkConstants.h"
#include "JvmHost.h"
#include "Logic/ResponseHandler.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Constants/ConfigConstants.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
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
        } else {
            return false;
        }
    }
    return options.frames > 0 && options.timeoutSeconds > 0;
}

void usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--assets DIR] [--generated-assets DIR] [--frames N] [--classpath DIR]\n"
                 "          [--server HOST:PORT [--user NAME] [--password TEXT] [--zone NAME]\n"
                 "           [--request CMD] [--params JSON] [--response CODE] [--timeout SECONDS]]\n",
                 program);
}

// Prints the answer that reaches the handler of the awaited code.
class PrintingHandler : public ResponseHandler {
public:
    PrintingHandler(std::string code, std::atomic<bool>& received) : code_(std::move(code)), received_(received) {}
    void handle(const engine::ValueMap& params) override {
        std::printf("launcher: received %s %s\n", code_.c_str(), RapidJSONUtil::getJsonString(params).c_str());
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
        centre.addObserver(this, [this](void*) { onConnection(); }, SFS_CONNECTION);
        centre.addObserver(this, [this](void*) { fail("connection error"); }, SFS_CONNECTION_ERROR);
        centre.addObserver(this, [this](void*) { fail("connection lost"); }, SFS_CONNECTION_LOST);
        centre.addObserver(this, [this](void*) { fail("network invalid"); }, SFS_NETWORK_INVALID);
        centre.addObserver(this, [this](void* object) { onLogin(object); }, SFS_LOGIN_SUCCESS);
        centre.addObserver(this, [this](void* object) { onLoginError(object); }, SFS_LOGIN_ERROR);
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

    void onLogin(void* object) {
        if (state_ != State::LoggingIn) return;
        const auto* payload = static_cast<const engine::ValueMap*>(object);
        std::printf("launcher: %s %s\n", SFS_LOGIN_SUCCESS,
                    payload ? RapidJSONUtil::getJsonString(*payload).c_str() : "{}");
        engine::Value params = RapidJSONUtil::getValueFromJsonString(options_.params);
        engine::ValueMap map = params.getType() == engine::Value::Type::MAP ? params.asValueMap() : engine::ValueMap();
        SFSExtensionRequest request(options_.request, map);
        std::printf("launcher: sent %s %s\n", request.getCommand().c_str(),
                    RapidJSONUtil::getJsonString(request.getParams()).c_str());
        state_ = State::Waiting;
        SFSClient::getInstance()->send(request);
    }

    void onLoginError(void* object) {
        const auto* payload = static_cast<const engine::ValueMap*>(object);
        std::printf("launcher: %s %s\n", SFS_LOGIN_ERROR, payload ? RapidJSONUtil::getJsonString(*payload).c_str() : "{}");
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

}  // namespace

int main(int argc, char** argv) {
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
    std::vector<std::string> searchPaths;
    if (!options.generatedAssets.empty()) {
        searchPaths.push_back(std::filesystem::absolute(options.generatedAssets).lexically_normal().string());
    }
    searchPaths.push_back(options.assets);
    files.setSearchPaths(searchPaths);

    if (!JvmHost::start(options.classPath)) {
        std::fprintf(stderr, "launcher: the Java host could not be started\n");
        return 1;
    }
    std::printf("launcher: Java host classes %s\n",
                (options.classPath.empty() ? JvmHost::defaultClassPath() : options.classPath).c_str());
    // The client drives the Java transport, as on the phone.
    SFSClient::getInstance()->setPlatformClient(SFSAndroidClient::getInstance());

    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = engine::GlView::create("QWN", 720, 1280);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 640 * 1280 / 720.0f, engine::ResolutionPolicy::FixedWidth);
    director.setAnimationInterval(1.0 / 60);

    engine::ValueMap settings = files.getValueMapFromFile("config/global_data.plist");
    auto mode = settings.find("production_mode");

    std::printf("launcher: assets %s\n", files.fullPathForFilename("config/global_data.plist").c_str());
    std::printf("launcher: writable folder %s\n", files.getWritablePath().c_str());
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
    ConfigManager::getInstance();
    // Cross-thread notifications: the worker pump runs on the task manager's
    // timer, the UI queue drains every frame.
    AsyncTaskManager::getInstance();
    director.getScheduler().schedule([](float dt) { MTNotificationQueue::getInstance()->postUINotifications(dt); },
                                     MTNotificationQueue::getInstance(), 0.0f, false, "launcher_ui_notifications");

    const auto interval = std::chrono::duration<double>(director.getAnimationInterval());
    auto runFrame = [&] {
        auto next = std::chrono::steady_clock::now() + interval;
        director.mainLoop();
        std::this_thread::sleep_until(next);
    };

    // The table load, as the loading flow starts it: off the GL thread, its end
    // announced on the UI queue.
    bool tablesLoaded = false;
    engine::NotificationCenter::getInstance().addObserver(
        &tablesLoaded, [&tablesLoaded](void*) { tablesLoaded = true; }, UI_CONFIG_LOADING_FINISHED);
    MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED, engine::ValueMap());
    auto tablesDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!tablesLoaded && std::chrono::steady_clock::now() < tablesDeadline) runFrame();
    engine::NotificationCenter::getInstance().removeObserver(&tablesLoaded, UI_CONFIG_LOADING_FINISHED);
    std::printf("launcher: tables %s, %d of %d load steps done, text \"%s\"\n",
                tablesLoaded ? "loaded" : "not loaded in time", ConfigManager::getInstance()->getCount(),
                ConfigManager::getInstance()->getTotal(),
                LanguageConfig::getInstance()->getString("115000").c_str());

    int status = tablesLoaded ? 0 : 1;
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
        std::printf("launcher: the host posted:\n%s\n",
                    JvmHost::callStaticString("com/vantel/common/host/HostSettings", "posted").c_str());
    }

    engine::UserStore::getInstance().flush();
    AsyncTaskManager::getInstance()->shutdown();
    std::fflush(stdout);
    return status;
}
