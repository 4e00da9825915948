#pragma once
// The device of a road test that runs the loading road from the launch: the
// host's stand-ins reset, the device's identity, a fresh writable folder of
// the test's own under the temp folder, and the device store and player
// state as at a first start of a logged-out game; and the loading layer the
// road runs.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/AsyncTaskManager.h"
#include "View/Loading/LoadingLayer.h"
#include "2d/Scene.h"
#include "core/Director.h"
#include "platform/FileUtils.h"

namespace road {

// The test's root folder (its writable folder is "writable" in it).
inline std::filesystem::path freshLoadingDevice(const std::string& prefix, const std::string& deviceUid) {
    namespace fs = std::filesystem;
    HostControl::reset();
    DeviceControl::reset();
    DeviceControl::setDeviceUID(deviceUid);
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const fs::path root = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(root);
    fs::create_directories(root / "writable");
    engine::FileUtils::getInstance().setWritablePath((root / "writable").string());
    LocalDataManager* local = LocalDataManager::getInstance();
    local->clearUserBalanceInfo();
    local->clearSFSLastLoginInfo();
    local->clearUserAllBindInfo();
    local->setUserTempPincode(-1);
    local->setNewUser(false);
    GameUser::getInstance()->resetAllData();
    AccountManager::getInstance()->setAccountLoaded(false);
    // Its queues run the worker side for the whole process, as in the game.
    if (AsyncTaskManager* tasks = AsyncTaskManager::getInstance()) tasks->init();
    return root;
}

// The loading layer of the running scene; null when there is none.
inline LoadingLayer* runningLoadingLayer() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<LoadingLayer*>(child)) return found;
    }
    return nullptr;
}

}  // namespace road
