/*
 * Keeps the pointer to the current application and runs the launch sequence once, surface
 * attributes before the launch hook.
 */
#include "platform/Application.h"

#include "base/Log.h"
#include "core/GlView.h"

namespace engine {
namespace {
Application* g_current = nullptr;
}

Application::Application() {
    ENGINE_CHECK(g_current == nullptr, "a second application object replaces the first");
    g_current = this;
}

Application::~Application() {
    // An older object must not clear the pointer a newer one has taken over.
    if (g_current == this) g_current = nullptr;
}

Application* Application::getInstance() { return g_current; }

bool Application::applicationDidFinishLaunching() { return true; }

void Application::applicationDidEnterBackground() {}

void Application::applicationWillEnterForeground() {}

void Application::initGLContextAttrs() { GlView::setGLContextAttrs(GLContextAttrs{}); }

int Application::run() {
    if (launched_) return result_;
    // Set before the hooks, so a nested run() returns 0 instead of launching again.
    launched_ = true;
    initGLContextAttrs();
    result_ = applicationDidFinishLaunching() ? 0 : 1;
    return result_;
}

}  // namespace engine
