#include <gtest/gtest.h>

#include "Controller/ControllerLoader.h"
#include "Controller/ErrorController.h"
#include "Controller/LoadingController.h"
#include "Controller/NetworkController.h"

// A second start, and a controller reached before the first, make no second
// instance of anything.
TEST(ControllerLoaderTest, StartingAgainMakesNoSecondController) {
    ErrorController* early = ErrorController::getInstance();
    ControllerLoader* loader = ControllerLoader::getInstance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader, ControllerLoader::getInstance());
    loader->start();
    LoadingController* loading = LoadingController::getInstance();
    NetworkController* network = NetworkController::getInstance();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(network, nullptr);
    loader->start();
    EXPECT_EQ(ErrorController::getInstance(), early);
    EXPECT_EQ(LoadingController::getInstance(), loading);
    EXPECT_EQ(NetworkController::getInstance(), network);
}
