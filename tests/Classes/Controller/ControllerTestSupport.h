#pragma once
// Steps the controller tests share: the shipped global settings and the
// frames of the director.

#include <fstream>
#include <string>

#include "Data/GlobalData.h"
#include "Plugin/ZUBFileUtil.h"
#include "core/Director.h"
#include "platform/FileUtils.h"

// Writes "config/global_data.plist" of production mode with the further
// plist keys into the shipped folder ("package/" of the writable path), makes
// that folder the only search path and drops the cached settings. Returns the
// folder.
inline std::string writeShippedGlobalData(const std::string& keys) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string shipped = files.getWritablePath() + "package/";
    ZUBFileUtil::createDirectory("package");
    ZUBFileUtil::createDirectory("package/config");
    std::ofstream(shipped + "config/global_data.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        << "<key>production_mode</key><string>prod</string>" << keys << "</dict></plist>";
    files.setSearchPaths({shipped});
    GlobalData::purge();
    return shipped;
}

// Frames of dt seconds.
inline void runFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance().step(dt);
}

// Frames of dt seconds until the condition holds, at most `bound` frames.
template <typename Pred>
bool runFramesUntil(Pred pred, int bound, float dt) {
    for (int i = 0; i < bound && !pred(); ++i) engine::Director::getInstance().step(dt);
    return pred();
}
