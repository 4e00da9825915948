/*
 * Swaps the engine's class loader for one that sees only the stub classes before each test and
 * puts the original back after it, while expectEach runs each wrapper call under a log capture of
 * its own.
 */
#include "MissingMethodHarness.h"

#include <utility>

#include "HostControl.h"
#include "LogCapture.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

MissingMethodHarness::Case::Case(std::function<bool()> call, std::string line)
    : callIsDefault(std::move(call)), lines{std::move(line)} {}

MissingMethodHarness::Case::Case(std::function<bool()> call, std::initializer_list<std::string> lines)
    : callIsDefault(std::move(call)), lines(lines) {}

void MissingMethodHarness::SetUp() {
    env_ = JniHelper::getEnv();
    ASSERT_NE(env_, nullptr);
    original_ = JniHelper::getClassLoader(env_);
    jobject stub = HostControl::isolatedLoader(KC_JVM_STUB_CLASSES);
    ASSERT_NE(stub, nullptr);
    JniHelper::setClassLoader(stub);
    env_->DeleteLocalRef(stub);
}

void MissingMethodHarness::TearDown() {
    // The original goes back in before its local reference is dropped.
    JniHelper::setClassLoader(original_);
    JniHelper::deleteLocalRef(env_, original_);
}

void MissingMethodHarness::expectEach(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        LogCapture log;
        // A case needs at least one line, since back() labels the failure.
        EXPECT_TRUE(c.callIsDefault()) << c.lines.back();
        EXPECT_EQ(log.lines(), c.lines);
        EXPECT_FALSE(env_->ExceptionCheck());
    }
}
