#pragma once
// The JVM tests' one Java VM, created before the first test with the host's
// built classes; a failure to create it fails every test.

#include <gtest/gtest.h>

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};
