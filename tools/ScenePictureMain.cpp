// kc_scene_picture: draws a layout document as a scene picture (PNG), to look
// at a screen without a device. The widgets are shown with the engine's plain
// kinds: panels as boxes (clipping ones as clip rectangles), pictures as
// sprites (nine-slice ones as nine-slice sprites), texts as labels.
//
//   kc_scene_picture [--search DIR]... [--frames LIST.plist]... [--size WxH] LAYOUT OUT.png

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "2d/ClipRectNode.h"
#include "2d/ColorLayer.h"
#include "2d/Label.h"
#include "2d/NineSliceSprite.h"
#include "2d/Node.h"
#include "2d/Scene.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/LayoutDocument.h"

using namespace engine;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: kc_scene_picture [--search DIR]... [--frames LIST.plist]... [--size WxH] LAYOUT OUT.png\n");
    return 2;
}

Color3B color3(const LayoutColor& c) { return Color3B(c.r, c.g, c.b); }

Node* pictureOf(const ImageRef& image, bool scale9, const Rect& capInsets, const Size& size) {
    if (image.source == ImageRef::Source::Frame) {
        if (scale9) {
            if (NineSliceSprite* nine = NineSliceSprite::createWithSpriteFrameName(image.path, capInsets)) {
                nine->setPreferredSize(size);
                return nine;
            }
        }
        return Sprite::createWithSpriteFrameName(image.path);
    }
    if (image.source == ImageRef::Source::File) return Sprite::create(image.path);
    return nullptr;
}

Label* labelOf(const TextDesc& text) {
    Label* label = Label::createWithSystemFont(text.text, text.font, text.fontSize > 0 ? text.fontSize : 20,
                                               text.area);
    if (!label) return nullptr;
    label->setTextColor(Color4B(text.color.r, text.color.g, text.color.b, text.color.a));
    label->setHorizontalAlignment(static_cast<TextHAlignment>(static_cast<int>(text.hAlign)));
    label->setVerticalAlignment(static_cast<TextVAlignment>(static_cast<int>(text.vAlign)));
    label->setLineBreakWithoutSpace(text.lineBreakWithoutSpaces);
    return label;
}

Node* build(const WidgetDesc& desc, const Size& parentSize) {
    Node* node = nullptr;
    const ImageRef& image = desc.kind == WidgetKind::Button ? desc.normal : desc.image;
    if (isLayoutKind(desc.kind) && desc.clipping) {
        node = ClipRectNode::create(Rect(Vec2(), desc.size));
    } else if (isLayoutKind(desc.kind) && desc.background.type != BackgroundType::None) {
        node = ColorLayer::create(Color4B(color3(desc.background.color), desc.background.opacity), desc.size.width,
                                  desc.size.height);
    } else if (desc.kind == WidgetKind::Text || desc.kind == WidgetKind::TextField ||
               desc.kind == WidgetKind::BitmapFontText) {
        TextDesc text = desc.text;
        if (desc.kind == WidgetKind::TextField && text.text.empty()) text.text = desc.placeholder;
        node = labelOf(text);
    } else if (desc.kind == WidgetKind::AtlasText) {
        node = CharMapLabel::create(desc.text.text, desc.charMap, static_cast<int>(desc.itemSize.width),
                                    static_cast<int>(desc.itemSize.height),
                                    desc.startChar.empty() ? '0' : static_cast<unsigned char>(desc.startChar[0]));
    } else {
        node = pictureOf(image, desc.scale9, desc.capInsets, desc.size);
    }
    if (!node) {
        node = Node::create();
        node->setContentSize(desc.size);
    }
    node->setName(desc.name);
    node->setTag(desc.tag);
    node->setAnchorPoint(desc.anchor);
    if (desc.positionType == PositionType::Percent) {
        node->setPosition(desc.percentPosition.x * parentSize.width, desc.percentPosition.y * parentSize.height);
    } else {
        node->setPosition(desc.position);
    }
    node->setScaleX(desc.scale.x);
    node->setScaleY(desc.scale.y);
    node->setRotation(desc.rotation);
    node->setLocalZOrder(desc.zOrder);
    node->setVisible(desc.visible);
    node->setOpacity(desc.opacity);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setFlippedX(desc.flipX);
        sprite->setFlippedY(desc.flipY);
    }
    if (desc.kind == WidgetKind::Button && desc.hasTitle) {
        if (Label* title = labelOf(desc.title)) {
            title->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
            node->addChild(title);
        }
    }
    for (const WidgetDesc& child : desc.children) node->addChild(build(child, node->getContentSize()));
    return node;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> searchPaths;
    std::vector<std::string> frameLists;
    Size size;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--search" || arg == "--frames" || arg == "--size") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--search") searchPaths.push_back(std::filesystem::absolute(value).string());
            if (arg == "--frames") frameLists.push_back(value);
            if (arg == "--size") {
                float w = 0, h = 0;
                if (std::sscanf(value.c_str(), "%fx%f", &w, &h) != 2 || w < 1 || h < 1) return usage();
                size = Size(w, h);
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return usage();

    Engine::reset();
    FileUtils& files = FileUtils::getInstance();
    if (!searchPaths.empty()) files.setSearchPaths(searchPaths);
    for (const std::string& list : frameLists) {
        if (!SpriteFrameCache::getInstance().addSpriteFramesWithFile(list)) {
            std::fprintf(stderr, "kc_scene_picture: cannot read the frame list %s\n", list.c_str());
        }
    }
    const std::shared_ptr<const WidgetDesc> layout = LayoutDocument::load(LayoutDocument::fileNameFor(positional[0]));
    if (!layout) {
        std::fprintf(stderr, "kc_scene_picture: cannot read the layout %s\n", positional[0].c_str());
        Engine::reset();
        return 1;
    }
    if (size == Size()) size = layout->size;
    if (size.width < 1 || size.height < 1) size = Size(640, 960);
    GlView* view = GlView::create("picture", size.width, size.height);
    view->setDesignResolutionSize(size.width, size.height, ResolutionPolicy::FixedWidth);
    Director::getInstance().setGlView(view);
    Scene* scene = Scene::create();
    scene->addChild(build(*layout, size));
    Director::getInstance().runWithScene(scene);

    const ScenePictureResult result = writeScenePicture(scene, positional[1]);
    int status = 0;
    if (result.written) {
        std::printf("kc_scene_picture: %s (%d x %d, %zu nodes)\n", positional[1].c_str(), result.width, result.height,
                    result.nodesDrawn);
    } else {
        std::fprintf(stderr, "kc_scene_picture: %s: %s\n", positional[1].c_str(), result.error.c_str());
        status = 1;
    }
    Engine::reset();
    return status;
}
