#pragma once
// Carries each start of the game from the loading scene's first frame to the
// main scene: the update check against the server's "md5.json", the download
// of changed data files, the loading of UI atlases, tables and sounds, the
// server status and maintenance check and the login, joined by the load
// completion, which posts exactly one outcome for the loading screen. The
// status check runs beside the load; the login's attempt begins only once the
// tables are whole, since the attempt and all its connection brings read and
// write them on the GL thread.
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
        // Nothing under way: made, or restarted by initLoading.
        Idle = 0,
        // The update check asks for "md5.json" (from Idle).
        MD5Download = 1,
        // "md5.json" came (from MD5Download).
        MD5DownloadOK = 2,
        // The update check failed; the game goes on with its data (from MD5Download).
        MD5DownloadError = 3,
        // The list is compared with the files kept (from MD5DownloadOK).
        MD5Validate = 4,
        // A newer client is required; final until the next initLoading (from MD5Validate).
        ForceUpdate = 5,
        // The list is not checked this time (from MD5Validate).
        MD5ValidateSkip = 6,
        // The list was compared; changed files are known (from MD5Validate).
        MD5ValidateOK = 7,
        // The changed data files download (from MD5ValidateOK).
        ResourceDownload = 8,
        // Every changed file came (from ResourceDownload).
        ResourceDownloadOK = 9,
        // A file could not be had; the game goes on (from ResourceDownload).
        ResourceDownloadError = 10,
        // The atlases, tables and sounds load (after 3, 6, 9 or 10, or once the login is LoginOK).
        ResourceLoading = 11,
        // Atlases, tables and sounds all loaded (from ResourceLoading).
        ResourceLoadingOK = 12,
        // The load ended, the login on NetworkError.
        FinishedNetworkError = 13,
        // The load ended, the login on LoginOK: the main scene follows.
        FinishedLoginOK = 14,
        // The load ended, the server under maintenance.
        FinishedMaintaince = 15,
        // The load ended on a refused client version.
        FinishedVersionError = 16,
        // The tables could not be loaded: the load ends so that it can be retried.
        FinishedLoadError = 17,
    };
    enum LoginState {
        // No login under way: made, or restarted by initLoading.
        LoginNone = 0,
        // The server status is asked for (as the resource loading starts).
        CheckServerMaintaince = 1,
        // The status says maintenance (from CheckServerMaintaince).
        ServerUnderMaintaince = 2,
        // The status came and allows a login (from CheckServerMaintaince); the
        // login waits here for whole tables.
        CheckServerMaintainceOK = 3,
        // The status could not be had (from CheckServerMaintaince); the login
        // waits here for whole tables.
        CheckServerMaintainceError = 4,
        // A login attempt begins (after the status once the tables are whole, a
        // time-out, a pin code or a typed account).
        Login = 5,
        // Logging in with the kept account (from Login).
        LoginByDefault = 6,
        // Logging in as a guest (from Login).
        LoginByGuest = 7,
        // Logging in by e-mail (from Login).
        LoginByEmail = 8,
        // Logging in through the social account (from Login).
        LoginByFacebook = 9,
        // The attempt ran past its time (from 6-9).
        LoginTimeout = 10,
        // The pin code is asked for (from 6-9 or itself).
        LoginPincode = 11,
        // The account is to be typed (from 6-9 or itself).
        InputAccount = 12,
        // "loading_user_login_ok" came (from 6-9).
        LoginOK = 13,
        // No connection could be made (from CheckServerMaintainceError or LoginTimeout).
        NetworkError = 14,
        // The load ended after LoginOK.
        LoginFinished = 15,
        // The server refused the client version (from any value).
        VersionError = 16,
        // The server refused the login for a ban or for maintenance; the
        // loading screen was told directly, so the stage only stops.
        LoginRefused = 17,
    };

    using FileSet = std::map<std::string, std::string>;

    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static LoadingController* getInstance();

    ~LoadingController() override;
    LoadingController(const LoadingController&) = delete;
    LoadingController& operator=(const LoadingController&) = delete;

    // Builds the atlas list, registers the observers and installs the retry
    // count and server list into the device settings and the login flow.
    bool init();
    // Restarts the machine at Idle / LoginNone and begins the update check.
    void initLoading();

    float getLoadingPercent() const;
    const engine::ValueMap& getServerMd5Map() const { return serverMd5Map_; }
    int64_t getServerMd5Time() const { return serverMd5Time_; }
    int getLoginRetryTimes() const;

    // The atlases loaded at once, as the main scene asks before it builds.
    void forceLoadUIResources();
    // The account screens' choice: the next login goes by that type.
    void changeAccount(int loginType);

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

    void initValues();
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
    // Starts the loads of atlases, tables and sounds; forced (by a login that
    // succeeded first), without entering ResourceLoading.
    void doResourceLoading(bool force);
    void updateResourceLoading(float dt);
    void onUILoadingFinishedEvent(const engine::Notice& object);
    void onUIFileLoaded(const std::string& name);
    void onAudioLoadingFinished(const engine::Notice& object);
    void onConfigLoadingFinished(const engine::Notice& object);
    bool isResourceLoadingFinished();
    // Every step of the tables' load done (count == total): the GL thread may
    // read and write them.
    static bool tablesWhole();
    void doResourceLoadingOK();
    // Ends the load at once when its tables failed: FinishedLoadError, the
    // login side back to LoginNone, and "loading_resource_loading_failed"
    // ({"message": why}). Nothing before the stage started or once the load
    // has ended.
    void doResourceLoadingError(const std::string& error);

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

    // Load completion.
    void doLoginFinish();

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
