#pragma once
// Tests over a host whose classes have none of the methods the library calls:
// the engine's JNI support looks classes up through a loader that sees only
// the stub host classes, for the life of each test. Each wrapper is expected
// to log its "jni: no method" lines and answer its default.

#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class MissingMethodHarness : public ::testing::Test {
protected:
    // A call of a wrapper, true when it answered its default, and the log
    // lines it gives.
    struct Case {
        Case(std::function<bool()> call, std::string line);
        Case(std::function<bool()> call, std::initializer_list<std::string> lines);

        std::function<bool()> callIsDefault;
        std::vector<std::string> lines;
    };

    void SetUp() override;
    void TearDown() override;

    // Each case answers its default, logs exactly its lines and leaves no
    // Java exception pending.
    void expectEach(const std::vector<Case>& cases);

private:
    JNIEnv* env_ = nullptr;
    jobject original_ = nullptr;
};
