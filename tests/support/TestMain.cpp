// Test entry point: every test starts on a fresh engine.
//
// ctest runs a whole suite (or a slice of one) in one process, so two more
// duties live here:
// - KC_TEST_TIMEOUT=<seconds> bounds each test on its own: a test that runs
//   past it is named on stderr and the process ends, so a hang is reported by
//   the test's name and not as a slow suite. The bound also covers the
//   program's exit after the last test.
// - a run in which every test was skipped prints "kc-tests: every test
//   skipped", the line ctest takes as a skip (one skipped test among passing
//   ones is no skip of the suite).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "core/Engine.h"

namespace {

class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Engine::reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Engine::reset(); }
};

// What the alarm reports; written before the alarm is armed, read only by the handler.
char g_running[1024] = "";
unsigned g_bound = 0;

void writeAll(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

extern "C" void onTestTimeOut(int) {
    writeAll("\n[ TIMEOUT  ] ");
    writeAll(g_running);
    writeAll("\n");
    ::_exit(124);
}

class PerTestBound : public ::testing::EmptyTestEventListener {
public:
    explicit PerTestBound(unsigned seconds) { g_bound = seconds; }

    void OnTestStart(const ::testing::TestInfo& info) override {
        std::snprintf(g_running, sizeof g_running, "%s.%s ran past the bound of %u s", info.test_suite_name(),
                      info.name(), g_bound);
        ::alarm(g_bound);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ::alarm(0); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        std::snprintf(g_running, sizeof g_running, "the program's exit after its tests ran past the bound of %u s",
                      g_bound);
        ::alarm(g_bound);
    }
};

class AllSkipped : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        if (unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count()) {
            std::printf("kc-tests: every test skipped\n");
            std::fflush(stdout);
        }
    }
};

unsigned boundFromEnvironment() {
    const char* text = std::getenv("KC_TEST_TIMEOUT");
    if (text == nullptr) return 0;
    char* end = nullptr;
    const unsigned long seconds = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || seconds == 0 || seconds > 86400) return 0;
    return static_cast<unsigned>(seconds);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshEngine);
    listeners.Append(new AllSkipped);
    if (const unsigned bound = boundFromEnvironment()) {
        struct sigaction action {};
        action.sa_handler = onTestTimeOut;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, nullptr);
        listeners.Append(new PerTestBound(bound));
    }
    return RUN_ALL_TESTS();
}
