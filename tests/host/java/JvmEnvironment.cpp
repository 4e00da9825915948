/*
 * A static initializer hands the environment to GoogleTest, which owns it and runs SetUp.
 */
#include "JvmEnvironment.h"

#include "JvmHost.h"

void JvmEnvironment::SetUp() { ASSERT_TRUE(JvmHost::start()) << "the Java VM with the host classes did not start"; }

namespace {
::testing::Environment* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);
}  // namespace
