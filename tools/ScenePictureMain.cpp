// kc_scene_picture: draws a layout document as a scene picture (PNG), to look
// at a screen without a device. The layout reader builds the real widgets;
// the picture shows panels, pictures and texts by kind, clipping honoured.
//
//   kc_scene_picture [--search DIR]... [--frames LIST.plist]... [--size WxH] LAYOUT OUT.png

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScenePictureTool.h"
#include "core/Engine.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: kc_scene_picture [--search DIR]... [--frames LIST.plist]... [--size WxH] LAYOUT OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    LayoutPictureOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--search" || arg == "--frames" || arg == "--size") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--search") options.searchPaths.push_back(std::filesystem::absolute(value).string());
            if (arg == "--frames") options.frameLists.push_back(value);
            if (arg == "--size") {
                float w = 0, h = 0;
                if (std::sscanf(value.c_str(), "%fx%f", &w, &h) != 2 || w < 1 || h < 1) return usage();
                options.size = engine::Size(w, h);
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return usage();

    engine::Engine::reset();
    const LayoutPictureResult result = drawLayoutPicture(positional[0], positional[1], options);
    int status = 0;
    if (!result.error.empty()) {
        std::fprintf(stderr, "kc_scene_picture: %s\n", result.error.c_str());
        status = 1;
    } else if (result.picture.written) {
        std::printf("kc_scene_picture: %s (%d x %d, %zu nodes)\n", positional[1].c_str(), result.picture.width,
                    result.picture.height, result.picture.nodesDrawn);
    } else {
        std::fprintf(stderr, "kc_scene_picture: %s: %s\n", positional[1].c_str(), result.picture.error.c_str());
        status = 1;
    }
    engine::Engine::reset();
    return status;
}
