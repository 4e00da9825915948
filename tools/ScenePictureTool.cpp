/*
 * Turns a layout file into a picture by setting up the engine as a running game would: search
 * paths, then frame lists, then a view, then the widget tree in a running scene. A frame list or
 * layout that cannot be read ends the work early with an error, and engine state set up to that
 * point stays.
 */
#include "ScenePictureTool.h"

#include "2d/Scene.h"
#include "2d/SpriteFrameCache.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/LayoutReader.h"

using namespace engine;

LayoutPictureResult drawLayoutPicture(const std::string& layout, const std::string& outPath,
                                      const LayoutPictureOptions& options) {
    LayoutPictureResult result;
    if (!options.searchPaths.empty()) FileUtils::getInstance().setSearchPaths(options.searchPaths);
    for (const std::string& list : options.frameLists) {
        if (!SpriteFrameCache::getInstance().addSpriteFramesWithFile(list)) {
            result.error = "cannot read the frame list " + list;
            return result;
        }
    }
    // A size with either side under 1 counts as not given. With options of 0 x 0 and a root of 300
    // x 0, both tests fail and the view becomes 640 x 960.
    Size size = options.size;
    if (size.width < 1 || size.height < 1) {
        Size root;
        size = LayoutReader::getRootSize(layout, root) ? root : Size();
    }
    if (size.width < 1 || size.height < 1) size = Size(640, 960);

    GlView* view = GlView::create("picture", size.width, size.height);
    view->setDesignResolutionSize(size.width, size.height, ResolutionPolicy::FixedWidth);
    Director& director = Director::getInstance();
    director.setGlView(view);
    Widget* root = LayoutReader::load(layout);
    if (!root) {
        result.error = "cannot read the layout " + layout;
        return result;
    }
    Scene* scene = Scene::create();
    scene->addChild(root);
    director.runWithScene(scene);
    director.step(0);  // panels arrange their children as they are visited
    result.dump = scene->dump();
    result.picture = writeScenePicture(scene, outPath);
    return result;
}
