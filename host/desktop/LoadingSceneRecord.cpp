/*
 * Starts the loading scene for the launcher and keeps a record of it as its bar fills. frame()
 * looks up the running loading layer, compares the bar with the next mark and calls record(),
 * which reads the scene tree on the calling thread and passes the file writing to a thread of its
 * own. The index of the next mark only moves forward, so a mark is recorded at most once per
 * object.
 */
#include "LoadingSceneRecord.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "View/Loading/LoadingLayer.h"
#include "2d/Scene.h"
#include "2d/ScenePicture.h"
#include "core/Director.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// The bar's marks at which the scene is kept.
constexpr int kMarks[] = {40, 98};

// Looks through the running scene's direct children; null when no scene runs or another kind of
// scene has taken over, which keeps frame() idle outside the loading road.
LoadingLayer* runningLoadingLayer() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<LoadingLayer*>(child)) return layer;
    }
    return nullptr;
}

// A missing or hidden text gives an empty string, so the log line shows "" for it.
std::string textOf(engine::Widget* root, const char* name) {
    auto* text = engine::seekWidgetByName<engine::Text>(root, name);
    return text != nullptr && text->isVisible() ? text->getString() : std::string();
}

}  // namespace

LoadingSceneRecord::LoadingSceneRecord() {
    if (const char* folder = std::getenv(kOutputVariable)) output_ = folder;
}

void LoadingSceneRecord::startLoadingScene() {
    engine::Scene* scene = LoadingLayer::scene();
    engine::Director& director = engine::Director::getInstance();
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    std::printf("loading: the loading scene started the controllers and the load\n");
}

void LoadingSceneRecord::frame() {
    if (next_ >= static_cast<int>(sizeof kMarks / sizeof kMarks[0])) return;
    LoadingLayer* layer = runningLoadingLayer();
    if (layer == nullptr || layer->getLoadingBar() == nullptr) return;
    const float percent = layer->getLoadingBar()->getPercent();
    // A loop, because the bar can jump over both marks in one frame: from 30 to 99 percent, 40 and
    // 98 are both recorded from the same scene.
    while (next_ < static_cast<int>(sizeof kMarks / sizeof kMarks[0]) && percent >= kMarks[next_]) {
        record(kMarks[next_]);
        ++next_;
    }
}

void LoadingSceneRecord::record(int mark) {
    LoadingLayer* layer = runningLoadingLayer();
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    std::printf("loading: scene at %d%%: bar %.0f%%, tip \"%s\", version \"%s\"\n", mark,
                layer->getLoadingBar()->getPercent(), textOf(layer->getLoadingWidget(), "text_des").c_str(),
                textOf(layer->getVersionWidget(), "Label_1").c_str());
    if (output_.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(output_, ignored);
    const std::string base = output_ + "/loading-" + std::to_string(mark);
    std::ofstream(base + ".txt") << scene->dump();
    // The tree is read now; the PNG's encoding, most of the time, does not hold up the road.
    engine::PaintedScenePicture picture = engine::paintScenePicture(scene);
    const std::string path = base + ".png";
    std::printf("loading:   dump %s.txt, picture %s\n", base.c_str(), path.c_str());
    std::fflush(stdout);
    auto write = [picture, path]() mutable {
        const engine::ScenePictureResult written = picture.write(path);
        if (!written.written) {
            std::printf("loading:   picture %s not written: %s\n", path.c_str(), written.error.c_str());
            std::fflush(stdout);
        }
    };
    try {
        // The thread gets a copy of the closure, so write is still whole for the call in the
        // handler below.
        writers_.emplace_back(write);
    } catch (const std::system_error&) {
        write();  // no thread to spare: written here
    }
}

LoadingSceneRecord::~LoadingSceneRecord() {
    // A thread destroyed while still joinable ends the process, so the join has to come before the
    // vector goes.
    for (std::thread& writer : writers_) writer.join();
}
