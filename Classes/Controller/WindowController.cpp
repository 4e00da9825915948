#include "Controller/WindowController.h"

#include <memory>
#include <mutex>
#include <new>

#include "Config/LanguageConfig.h"
#include "base/Log.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<WindowController> g_instance;
std::once_flag g_once;
}  // namespace

WindowController* WindowController::getInstance() {
    std::call_once(g_once, &WindowController::initInstance);
    return g_instance.get();
}

void WindowController::initInstance() {
    g_instance.reset(new (std::nothrow) WindowController());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->setAlertDisplay(nullptr);
    });
}

void WindowController::showAlertWindow(const std::string& titleKey, const std::string& message,
                                       std::function<void()> action, const std::string& buttonKey) {
    Alert alert{titleKey, message, buttonKey, std::move(action)};
    if (display_) {
        display_(alert);
        return;
    }
    LanguageConfig* texts = LanguageConfig::getInstance();
    if (texts == nullptr) return;
    engine::Log::info("alert: %s: %s", texts->getString(titleKey).c_str(), texts->getString(message).c_str());
}
