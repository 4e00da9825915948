// Arbitrary bytes as a layout document to the widget build. Neither the
// reader nor the build may crash or hang; a document the reader refuses
// builds nothing, and one it takes builds a tree exactly when its root is a
// widget and every page of a page view a panel, the root carrying the
// document's name and, for a kind that does not size itself, its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "2d/Node.h"
#include "base/Log.h"
#include "base/ReleasePool.h"
#include "ui/LayoutDocument.h"
#include "ui/LayoutReader.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Whether the build takes the description: a widget root, panels as pages.
bool buildable(const engine::WidgetDesc& d, bool isRoot) {
    if (isRoot && d.kind == engine::WidgetKind::Node) return false;
    for (const engine::WidgetDesc& child : d.children) {
        if (d.kind == engine::WidgetKind::PageView && !engine::isLayoutKind(child.kind)) return false;
        if (!buildable(child, false)) return false;
    }
    return true;
}

// Every node of the tree is read once (sizes, boxes, children).
std::size_t walk(const engine::Node* node, int depth) {
    check(depth <= engine::LayoutDocument::kMaxDepth + 8);
    std::size_t count = 1;
    const engine::Rect box = node->getBoundingBox();
    (void)box;
    for (const engine::Node* child : node->getChildren()) count += walk(child, depth + 1);
    return count;
}

bool sizesItself(engine::WidgetKind kind) {
    using K = engine::WidgetKind;
    return kind == K::Button || kind == K::Text || kind == K::TextField || kind == K::ImageView ||
           kind == K::LoadingBar || kind == K::Slider || kind == K::BitmapFontText || kind == K::AtlasText;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto description = engine::LayoutDocument::parse(text, "fuzz.csb", &error);
    check(description != nullptr || !error.empty());
    engine::Widget* tree = engine::LayoutReader::loadFromString(text, "fuzz.csb");
    if (description == nullptr) {
        check(tree == nullptr);
    } else {
        check((tree != nullptr) == buildable(*description, true));
        if (tree != nullptr) {
            check(tree->getName() == description->name);
            const bool fixedSize =
                !sizesItself(description->kind) || description->size.width > 0 || description->size.height > 0;
            if (fixedSize) {
                check(tree->getContentSize().width == description->size.width);
                check(tree->getContentSize().height == description->size.height);
            }
            check(walk(tree, 0) >= 1);
        }
    }
    // The tree was autoreleased: it ends here, as at the end of a frame.
    engine::ReleasePool::getInstance().drain();
    return 0;
}
