#pragma once
// Carries each start of the game from the loading scene's first frame to the
// main scene: the update check against the server's "md5.json", the download
// of changed data files, the loading of UI atlases, tables and sounds, the
// server status and maintenance check and the login, joined by the load
// completion, which posts exactly one outcome for the loading screen.
//
// A machine of two state words. Every step (do...) first asks its guard
// (canGoTo... / is...) and does nothing when the guard says no, so a late or
// repeated event is harmless. The words, counters and file sets change under
// the recursive mutex, which is never held across a call into another step
// or component; a failure inside a locked block is logged as
// "LoadingController logic error %s" / "LoadingController error %s" and the
// step goes on.
//
// GL thread: HTTP answers come back there and are handed on through the UI
// notification queue; timers are engine scheduler timers on this object.
//
// Use: LoadingController::getInstance()->initLoading()

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "View/LifeToken.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"
#include "net/HttpRequest.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Texture;
}  // namespace engine

// One answer of the status server.
struct ServerStatus {
    std::string ip;
    std::string ipv4;
    std::string ipv6;
    int port = 0;
    int port1 = 0;
    int port2 = 0;
    std::string zone;
    int httpPort = 0;
    bool maintaince = false;
};

// Completion callback of every asynchronous atlas load: posts
// "ui_loading_finished_event" on a later pass of the GL thread.
void onUILoadingFinished(engine::Texture* texture);

class LoadingController : public engine::RefCounted {
public:
    enum UpdateState {
        Idle = 0,
        MD5Download = 1,
        MD5DownloadOK = 2,
        MD5DownloadError = 3,
        MD5Validate = 4,
        ForceUpdate = 5,
        MD5ValidateSkip = 6,
        MD5ValidateOK = 7,
        ResourceDownload = 8,
        ResourceDownloadOK = 9,
        ResourceDownloadError = 10,
        ResourceLoading = 11,
        ResourceLoadingOK = 12,
        FinishedNetworkError = 13,
        FinishedLoginOK = 14,
        FinishedMaintaince = 15,
        FinishedVersionError = 16,
        // The tables could not be loaded: the load ends so that it can be retried.
        FinishedLoadError = 17,
    };
    enum LoginState {
        LoginNone = 0,
        CheckServerMaintaince = 1,
        ServerUnderMaintaince = 2,
        CheckServerMaintainceOK = 3,
        CheckServerMaintainceError = 4,
        Login = 5,
        LoginByDefault = 6,
        LoginByGuest = 7,
        LoginByEmail = 8,
        LoginByFacebook = 9,
        LoginTimeout = 10,
        LoginPincode = 11,
        InputAccount = 12,
        LoginOK = 13,
        NetworkError = 14,
        LoginFinished = 15,
        VersionError = 16,
        // The server refused the login for a ban or for maintenance; the
        // loading screen was told directly, so the stage only stops.
        LoginRefused = 17,
    };

    using FileSet = std::map<std::string, std::string>;

    // The process instance (ControllerInstance.h): allocate, construct, init.
    static LoadingController* getInstance();

    ~LoadingController() override;
    LoadingController(const LoadingController&) = delete;
    LoadingController& operator=(const LoadingController&) = delete;

    // Builds the atlas list, registers the observers and installs the retry
    // count and server list into the device settings and the login flow.
    bool init();
    // Restarts the machine at Idle / LoginNone and begins the update check.
    void initLoading();
    void initValues();

    float getLoadingPercent() const;
    const engine::ValueMap& getServerMd5Map() const { return serverMd5Map_; }
    int64_t getServerMd5Time() const { return serverMd5Time_; }
    int getLoginRetryTimes() const;
    void resetLoginRetryTimes();

    void updateMusic(float dt);
    void onReloadGame(const engine::Notice& object);

    // Guards.
    bool canGoToMD5Download();
    bool isMD5Download();
    bool canGoToMD5Validate();
    bool isMD5Validate();
    bool canGoToResourceDownload();
    bool isResourceDownload();
    bool canGoToResourceLoading();
    bool isResourceLoading();
    bool isResourceLoadingOK();
    bool canGoToCheckServerMaintaince();
    bool isCheckServerMaintaince();
    bool canGoToLogin();
    bool isLogin();
    bool canGoToLoginByDefault();
    bool canGoToLoginByGuest();
    bool canGoToLoginByEmail();
    bool canGoToLoginByFacebook();
    bool isLoginByDefault();
    bool isLoginByGuest();
    bool isLoginByEmail();
    bool isLoginByFacebook();
    bool canGoToLoginTimeout();
    bool canGoToLoginOK();
    bool isLoginTimeout();
    bool isLoginOK();
    bool canGoToNetworkError();
    bool isNetworkError();
    bool canGoToLoginPincode();
    bool isLoginPincode();
    bool canGoToInputAccount();
    bool isInputAccount();

    // Update check.
    void requestConfig(const std::string& path, engine::HttpResponseCallback callback, bool updateList);
    void doMD5Download();
    void updateMD5(float dt);
    void onValidateRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void doMD5DownloadRetry();
    void onValidateRequestCompletedOK(const engine::Notice& object);
    void onValidateRequestCompletedError(const engine::Notice& object);
    void doMD5DownloadOK(const engine::ValueMap& map);
    void doMD5DownloadError();
    void doMD5Validate(const engine::ValueMap& map);
    void doForceUpdate(const engine::ValueMap& payload);
    void doMD5ValidateSkip();
    void doMD5ValidateOK();

    // Resource download.
    void doResourceDownload();
    void updateResourceDownload(float dt);
    void onDownloadRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void doResourceDownloadRetry(const std::string& url);
    void onDownloadRequestCompletedOK(const engine::Notice& object);
    void onDownloadRequestCompletedError(const engine::Notice& object);
    void doResourceDownloadOK();
    void doResourceDownloadError();

    // Reachability probes (analytics only).
    void onAsyncResourceHostWillCheck(const engine::Notice& object);
    void onAsyncHostWillCheck(const engine::Notice& object);
    void onAsyncSocketWillCheck(const engine::Notice& object);

    // Resource loading stage.
    void doResourceLoading(bool force);
    void updateResourceLoading(float dt);
    void onUILoadingFinishedEvent(const engine::Notice& object);
    void onUIFileLoaded(const std::string& name);
    void onAudioLoadingFinished(const engine::Notice& object);
    void onConfigLoadingFinished(const engine::Notice& object);
    bool isResourceLoadingFinished();
    void doResourceLoadingOK();
    // Ends the load at once when its tables failed: FinishedLoadError, the
    // login side back to LoginNone, and "loading_resource_loading_failed"
    // ({"message": why}). Nothing before the stage started or once the load
    // has ended.
    void doResourceLoadingError(const std::string& error);
    void forceLoadUIResources();

    // Server status and maintenance check.
    void doCheckServerMaintaince();
    void doRequestServerMaintaince();
    void onCheckServerMaintaince(engine::HttpClient* client, engine::HttpResponse* response);
    void onCheckServerMaintainceOK(const engine::Notice& object);
    void onCheckServerMaintainceRetry(const engine::Notice& object);
    void onCheckServerMaintainceError(const engine::Notice& object);
    void doCheckServerUnderMaintaince();
    void doCheckServerMaintainceOK(const engine::ValueMap& map);
    void doCheckServerMaintainceError();

    // Login stage.
    void doLogin();
    void doLoginByDefault();
    void doLoginByGuest();
    void doLoginByEmail();
    void doLoginByFacebook();
    void updateLogin(float dt);
    void doLoginTimeout();
    void doSFSNetworkError();
    void onLoginSuccess(const engine::Notice& object);
    void doLoginOK();
    void onNotifyShowPincodeWindow(const engine::Notice& object);
    void onNotifyShowLoginWindow(const engine::Notice& object);
    void onPincodeDoLogin(const engine::Notice& object);
    void onAccountDoLogin(const engine::Notice& object);
    void onVersionError(const engine::Notice& object);
    // A ban or maintenance refusal of the login under way ends the stage.
    void onLoginRefused(const engine::Notice& object);
    // A join-zone answer that is no player state fails the attempt under way
    // at once, as its time-out would.
    void onLoginAnswerRefused(const engine::Notice& object);
    void changeAccount(int loginType);

    // Load completion.
    void doLoginFinish();

    // Dot-separated numbers compared one by one (missing parts count as 0,
    // a part's trailing non-digits compared as text): <0, 0, >0.
    static int compareVersions(const std::string& a, const std::string& b);
    // base + "/" + path with doubled slashes from the junction on collapsed
    // (DownloadTask::buildUrl).
    static std::string joinConfigUrl(const std::string& base, const std::string& path);
    // The template's printf conversions filled with the texts in order;
    // conversions beyond the texts become empty, "%%" stays a percent sign.
    static std::string fillTemplate(const std::string& pattern, const std::vector<std::string>& values);

    // Read-outs.
    int getUpdateState();
    int getLoginState();
    FileSet getDownloadFiles();
    FileSet getRequestedFiles();
    FileSet getFinishedFiles();
    std::vector<std::string> getUIResourceNames();

    // A reload's scene restart; an empty function restarts this machine directly.
    void setSceneReloader(std::function<void()> reloader);

private:
    // Made by getInstance() alone: one per engine life.
    LoadingController();

    template <typename Fn>
    bool locked(Fn&& fn);
    bool updateIn(std::initializer_list<int> states);
    bool loginIn(std::initializer_list<int> states);
    void buildUIResourceNames();
    void registerObservers();
    std::string findRequestedName(const std::string& url);
    void requestNextFile();
    // Enters the attempt's state with the previous connection and player gone.
    void beginAttempt(int state);
    bool storeVerified(const std::string& name, const std::string& data, const std::string& digest);
    std::string languagePackName() const;
    static void logStep(const std::string& step);
    void logNetworkKind();
    // A host probe: the network kind, then the host's step when the map names an "ip".
    void probeHost(const engine::Notice& object, const char* reachableStep, const char* unreachableStep);
    // The tables' and sounds' progress, from the seams or else from their owners.
    struct LoadCounts {
        int tables = 0;
        int tablesTotal = 0;
        int sounds = 0;
        int soundsTotal = 0;
    };
    LoadCounts loadCounts() const;
    engine::HttpResponseCallback guardedCallback(
        void (LoadingController::*handler)(engine::HttpClient*, engine::HttpResponse*));

    mutable std::recursive_mutex mutex_;
    int md5RetryCount_ = 0;
    int downloadRetryCount_ = 0;
    int maintainceRetryCount_ = 0;
    int loginRetryTimes_ = 0;
    int updateState_ = Idle;
    int loginState_ = LoginNone;
    float loadingPercent_ = 0;
    float md5ElapsedTime_ = 0;
    float downloadElapsedTime_ = 0;
    float loginElapsedTime_ = 0;
    FileSet downloadFiles_;
    FileSet requestedFiles_;
    FileSet finishedFiles_;
    std::vector<std::string> uiResourceNames_;
    int uiLoadedCount_ = 0;
    int uiTotalCount_ = 0;
    // Any start of the resource loading stage in this load.
    bool resourceLoadingStarted_ = false;
    std::string currentUIResource_;
    bool accountChanged_ = false;
    engine::ValueMap serverMd5Map_;
    engine::ValueMap versionErrorInfo_;
    engine::ValueMap pincodeWindowInfo_;
    int64_t serverMd5Time_ = 0;

    std::function<void()> sceneReloader_;
    LifeToken life_;
};
