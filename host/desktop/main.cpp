// Desktop launcher: sets the engine up the way the phone's host does, runs the
// frame loop in real time for a few frames and reports what it set up.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "base/Log.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"

namespace {

struct Options {
    std::string assets = "assets";
    int frames = 10;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            options.assets = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--assets DIR] [--frames N]\n", argv[0]);
            return false;
        }
    }
    return options.frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return 2;
    options.assets = std::filesystem::absolute(options.assets).lexically_normal().string();

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(options.assets)) {
        std::fprintf(stderr, "launcher: no asset folder %s\n", options.assets.c_str());
        return 1;
    }
    files.setSearchPaths({options.assets});

    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = engine::GlView::create("QWN", 720, 1280);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 640 * 1280 / 720.0f, engine::ResolutionPolicy::FixedWidth);
    director.setAnimationInterval(1.0 / 60);

    engine::ValueMap settings = files.getValueMapFromFile("config/global_data.plist");
    auto mode = settings.find("production_mode");

    std::printf("launcher: assets %s\n", files.fullPathForFilename("config/global_data.plist").c_str());
    std::printf("launcher: writable folder %s\n", files.getWritablePath().c_str());
    std::printf("launcher: view %s frame %.0fx%.0f visible %.0fx%.0f\n", view->getViewName().c_str(),
                view->getFrameSize().width, view->getFrameSize().height, director.getVisibleSize().width,
                director.getVisibleSize().height);
    std::printf("launcher: %zu global settings, production_mode \"%s\"\n", settings.size(),
                mode == settings.end() ? "" : mode->second.asString().c_str());

    int ticks = 0;
    director.getScheduler().schedule([&ticks](float) { ++ticks; }, &ticks, 0.0f, false, "launcher_tick");

    const auto interval = std::chrono::duration<double>(director.getAnimationInterval());
    for (int frame = 0; frame < options.frames; ++frame) {
        auto next = std::chrono::steady_clock::now() + interval;
        director.mainLoop();
        std::this_thread::sleep_until(next);
    }
    std::printf("launcher: ran %llu frames, %d ticks\n",
                static_cast<unsigned long long>(director.getTotalFrames()), ticks);

    engine::UserStore::getInstance().flush();
    return 0;
}
