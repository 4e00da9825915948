// The launcher as a program, against HTTP services that make its loading road
// fail: it reports the failure and ends cleanly, with no memory error at exit
// and no crash report of the Java VM in its working folder; and what it leaves
// in the temp folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "HttpScenario.h"
#include "RefusedPort.h"
#include "ScriptedHttpService.h"
#include "platform/UserStore.h"

using namespace std::chrono_literals;

namespace {

const std::string kAssets = KC_SOURCE_ASSETS;

// The sample service's scenario with the routes' answers changed.
std::string sampleScenario(const std::string& routes) {
    // The routes go in just before the last closing brace, so they become the last member of the
    // top-level object: {"a": 1} turns into {"a": 1, "routes": ...}. The leading comma means the
    // file's object must already have a member.
    std::ifstream in(kAssets + "/server/http.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.insert(text.rfind('}'), ", \"routes\": " + routes);
    return text;
}

class LauncherExitTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_THREAD__)
        // The launcher's own Java VM is uninstrumented: its exit is checked in the other builds.
        GTEST_SKIP() << "the launcher runs as a program in the builds without the thread sanitizer";
#endif
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("kc-launcher-exit-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left a folder of this name, and old files
        // would spoil the checks on its content.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "writable");
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    // Runs the loading road against the service and checks a clean failure.
    void expectCleanFailure(const std::string& service) {
        ChildProcess launcher;
        // The launcher is started in folder_, so a crash report of its Java VM would land where
        // the loop below looks.
        ASSERT_TRUE(launcher.start({KC_LAUNCHER_PATH, "--assets", kAssets, "--writable", (folder_ / "writable").string(),
                                    "--http", service, "--loading-timeout", "60", "--frames", "2"},
                                   folder_.string()));
        const auto failed = launcher.waitForLine("launcher: loading failed", 120s);
        EXPECT_TRUE(failed.has_value()) << launcher.output();
        const auto status = launcher.wait(60s);
        // Fatal, because the status is dereferenced below and is empty when the launcher has not
        // ended in time.
        ASSERT_TRUE(status.has_value()) << launcher.output();
        const std::string errors = launcher.errorOutput();
        EXPECT_EQ(*status, 1) << errors;
        // The exit status alone can't tell a clean failure from a memory error, since
        // AddressSanitizer by default also exits with 1; hence the search of the error output.
        for (const char* report : {"AddressSanitizer", "runtime error:", "ThreadSanitizer", "SIGSEGV"}) {
            EXPECT_EQ(errors.find(report), std::string::npos) << report << "\n" << errors;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            EXPECT_NE(entry.path().filename().string().rfind("hs_err", 0), 0u) << entry.path();
        }
    }

    // Stays empty when SetUp skips the test, which is how TearDown knows there is nothing to
    // remove.
    std::filesystem::path folder_;
};

}  // namespace

TEST_F(LauncherExitTest, AnUnreachableServiceEndsTheRunCleanly) {
    const RefusedPort refused;
    const int port = refused.port();
    ASSERT_GT(port, 0);
    expectCleanFailure("http://127.0.0.1:" + std::to_string(port));
}

TEST_F(LauncherExitTest, AFileListRefusedOrEmptyEndsTheRunCleanly) {
    // The two answers fail at different points: the first by its HTTP status, the second by a list
    // with no content.
    for (const char* routes : {R"({"/config_test/md5.json": {"status": 500}})", R"({"/config_test/md5.json": {"body": ""}})"}) {
        SCOPED_TRACE(routes);
        host::HttpScenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(sampleScenario(routes), error)) << error;
        host::ScriptedHttpService service(scenario, kAssets + "/server/http-root");
        ASSERT_TRUE(service.start()) << service.lastError();
        // A fatal failure in the helper returns from the helper only, so the request count is
        // still checked and the service stopped.
        expectCleanFailure(service.url());
        // Shows that the launcher did ask for the list, so the failure wasn't one from before that
        // request.
        EXPECT_GE(service.requestCount("/config_test/md5.json"), 1u);
        service.stop();
    }
}

TEST_F(LauncherExitTest, AStartRemovesTheWritableFoldersOfLaunchersThatNoLongerRun) {
    // A process that has ended: its id names no running process.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // _exit leaves without running the exit handlers or flushing the stdio buffers copied from the
    // test process.
    if (ended == 0) ::_exit(0);
    // Until it is waited for, the ended child remains a zombie and its id still belongs to a
    // process.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    // A temp folder of the test's own, so the listing at the end holds nothing from other
    // programs.
    const std::filesystem::path temp = folder_ / "tmp";
    const std::string dead = "kc-launcher-" + std::to_string(ended) + "-aB3dE9";
    const std::vector<std::string> kept = {
        "kc-launcher-" + std::to_string(::getpid()) + "-aB3dE9",  // a launcher that still runs
        "kc-launcher-" + std::to_string(ended) + "-longer-name",  // not a name the launcher makes
        "kc-launcher-aB3dE9",                                     // no process named
        "other-" + std::to_string(ended) + "-aB3dE9",
    };
    for (const std::string& name : kept) std::filesystem::create_directories(temp / name);
    // The folder gets a subfolder and a file, so only a recursive removal can clear it.
    std::filesystem::create_directories(temp / dead / "config");
    std::ofstream(temp / dead / "UserStore.txt") << "left behind";

    const RefusedPort refused;
    ASSERT_GT(refused.port(), 0);
    ChildProcess launcher;
    // env sets TMPDIR for the launcher alone. No --writable is given here, unlike in
    // expectCleanFailure, so the launcher makes its own folder under temp.
    ASSERT_TRUE(launcher.start({"/usr/bin/env", "TMPDIR=" + temp.string(), KC_LAUNCHER_PATH, "--assets", kAssets,
                                "--http", "http://127.0.0.1:" + std::to_string(refused.port()), "--frames", "2"},
                               folder_.string()));
    const auto status = launcher.wait(120s);
    ASSERT_TRUE(status.has_value()) << launcher.output();
    EXPECT_EQ(*status, 1) << launcher.errorOutput();
    EXPECT_NE(launcher.output().find("launcher: removed the writable folder of a launcher that ended without "
                                     "cleaning up: " + (temp / dead).string()),
              std::string::npos)
        << launcher.output();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp)) left.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    // The launcher's own folder went at its end.
    EXPECT_EQ(left, expected);
}

TEST_F(LauncherExitTest, AKeptWritableFolderKeepsTheLoadingCountersOfTheServicesPortOnly) {
    const RefusedPort refused;
    const int port = refused.port();
    ASSERT_GT(port, 0);
    const std::string service = "http://127.0.0.1:" + std::to_string(port);
    const std::string list = "/config_test/md5.json";
    const std::filesystem::path file = folder_ / "writable" / engine::UserStore::kFileName;
    // The temporary stream closes at the end of this statement, so the entries are in the file
    // before the launcher starts.
    std::ofstream(file, std::ios::binary) << engine::UserStore::serialize({
        {"loading_http://127.0.0.1:1" + list, "3"},            // an earlier run's port
        {"loading_http://127.0.0.1:2/config_test/json/a.json", "1"},
        {"loading_" + service + list, "2"},                    // this run's
        {"loading_http://127.0.0.10:1" + list, "4"},           // another host
        {"loading_logo", "7"},
        {"qwn_device_uid", "u-1"},
    });
    expectCleanFailure(service);
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> entries;
    ASSERT_TRUE(engine::UserStore::parse(text, entries));
    std::vector<std::string> counters;
    for (const auto& entry : entries) {
        // The prefix includes "http", which leaves loading_logo out of the counters.
        if (entry.first.rfind("loading_http", 0) == 0) counters.push_back(entry.first);
    }
    EXPECT_EQ(counters, (std::vector<std::string>{"loading_http://127.0.0.10:1" + list, "loading_" + service + list}));
    // This run's requests counted on (the update check tries the list more than once).
    EXPECT_GT(std::stoi(entries["loading_" + service + list]), 2);
    EXPECT_EQ(entries["qwn_device_uid"], "u-1");
    EXPECT_EQ(entries["loading_logo"], "7");
}
