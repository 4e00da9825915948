#pragma once
// The server's file list as the game receives it: a load's update check asks
// the configuration host (a scripted transport under the HTTP client) for
// "md5.json", and the loading controller keeps the answer's names and digests
// with the clock's reading on arrival. The answer also names a newer version,
// so the load stops at the update notice and asks for nothing more. Each call
// is a new load receiving a new list. GL thread; the frames move a manual
// clock.

#include <memory>
#include <string>

#include "Constants/LoadingConstants.h"
#include "Controller/LoadingController.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"
#include "core/Director.h"
#include "net/ScriptedHttpTransport.h"

namespace server_file_list {

// The list of the names and digests arrives from the host under configBase
// (the settings' "config_url"); false when it did not within a few seconds.
inline bool arrive(engine::ScriptedHttpTransport& transport, const std::string& configBase,
                   const engine::ValueMap& files) {
    engine::ValueMap list = files;
    list[MD5_VERSION_CONTROL] = engine::Value(engine::ValueMap{{"cv", engine::Value("999999")}});
    engine::HttpTransportReply reply;
    reply.body = RapidJSONUtil::getJsonString(list);
    transport.addReply(LoadingController::joinConfigUrl(configBase, MD5_LIST_PATH), reply);
    LoadingController* loading = LoadingController::getInstance();
    if (loading == nullptr) return false;
    loading->initLoading();
    for (int frame = 0; frame < 300 && loading->getUpdateState() != LoadingController::ForceUpdate; ++frame) {
        engine::Director::getInstance().step(1.0f / 60);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    return loading->getUpdateState() == LoadingController::ForceUpdate;
}

}  // namespace server_file_list
