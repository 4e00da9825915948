#include "core/GlView.h"

#include <cmath>
#include <mutex>

#include "base/Log.h"

namespace engine {
namespace {

bool usableLength(float v) { return std::isfinite(v) && v > 0.0f; }

std::mutex& attrsMutex() {
    static std::mutex m;
    return m;
}

GLContextAttrs& currentAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

}  // namespace

GlView* GlView::create(const std::string& name) { return create(name, kDefaultFrameWidth, kDefaultFrameHeight); }

GlView* GlView::create(const std::string& name, float frameWidth, float frameHeight) {
    if (!usableLength(frameWidth) || !usableLength(frameHeight)) {
        ENGINE_CHECK(false, "GL view frame size must be positive");
        frameWidth = kDefaultFrameWidth;
        frameHeight = kDefaultFrameHeight;
    }
    auto* view = new GlView(name, frameWidth, frameHeight);
    view->autorelease();
    return view;
}

GlView::GlView(const std::string& name, float frameWidth, float frameHeight)
    : name_(name), frame_{frameWidth, frameHeight}, design_{frameWidth, frameHeight} {
    updateDesignResolution();
}

void GlView::setGLContextAttrs(const GLContextAttrs& attrs) {
    std::lock_guard<std::mutex> lock(attrsMutex());
    currentAttrs() = attrs;
}

GLContextAttrs GlView::getGLContextAttrs() {
    std::lock_guard<std::mutex> lock(attrsMutex());
    return currentAttrs();
}

void GlView::setFrameSize(float width, float height) {
    if (!ENGINE_CHECK(usableLength(width) && usableLength(height), "GL view frame size must be positive")) return;
    frame_ = ViewSize{width, height};
    updateDesignResolution();
}

void GlView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    const bool usable = policy == ResolutionPolicy::FixedWidth    ? usableLength(width)
                        : policy == ResolutionPolicy::FixedHeight ? usableLength(height)
                                                                  : usableLength(width) && usableLength(height);
    if (!ENGINE_CHECK(usable, "design resolution must be positive")) return;
    design_ = ViewSize{width, height};
    policy_ = policy;
    updateDesignResolution();
}

void GlView::updateDesignResolution() {
    switch (policy_) {
        case ResolutionPolicy::FixedWidth:
            scaleX_ = scaleY_ = frame_.width / design_.width;
            design_.height = design_.width * frame_.height / frame_.width;
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_ = frame_.height / design_.height;
            design_.width = design_.height * frame_.width / frame_.height;
            break;
        case ResolutionPolicy::ExactFit:
            scaleX_ = frame_.width / design_.width;
            scaleY_ = frame_.height / design_.height;
            break;
    }
    visible_ = design_;
}

}  // namespace engine
