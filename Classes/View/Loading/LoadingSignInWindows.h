#pragma once
// The account windows the loading scene hosts, and the calls it makes on
// them. A window kind whose class is not part of the build yet is stood in
// for by an empty window (no layout, a fixed size, taps not used), and a call
// a window kind does not offer is skipped, so the scene builds and runs
// before every sign-in window exists. GL thread only.

#include <string>
#include <type_traits>
#include <utility>

#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "View/Widget/UIWidget.h"
#include "base/RefCounted.h"

namespace engine {
class Touch;
}

namespace loading_windows {

// An empty window of a fixed size for a kind not built yet.
template <typename Self>
class PendingWindow : public UIWidget {
public:
    static constexpr float kWidth = 560;
    static constexpr float kHeight = 640;

    static Self* create() { return engine::createAutoreleased<Self>(); }
    bool init() override {
        if (!UIWidget::init()) return false;
        setAnchorPoint(engine::Vec2(0, 0));
        setContentSize(engine::Size(kWidth, kHeight));
        return true;
    }
    bool onClicked(engine::Touch*) { return false; }
};

}  // namespace loading_windows

#if __has_include("View/Account/LoginMainWindow.h")
#include "View/Account/LoginMainWindow.h"
#else
class LoginMainWindow : public loading_windows::PendingWindow<LoginMainWindow> {};
#endif
#if __has_include("View/Account/LoginJUXAccountWindow.h")
#include "View/Account/LoginJUXAccountWindow.h"
#else
class LoginJUXAccountWindow : public loading_windows::PendingWindow<LoginJUXAccountWindow> {};
#endif
#if __has_include("View/Account/LoginPinCodeWindow.h")
#include "View/Account/LoginPinCodeWindow.h"
#else
class LoginPinCodeWindow : public loading_windows::PendingWindow<LoginPinCodeWindow> {};
#endif
#if __has_include("View/Account/LoginErrorWindow.h")
#include "View/Account/LoginErrorWindow.h"
#else
class LoginErrorWindow : public loading_windows::PendingWindow<LoginErrorWindow> {};
#endif

namespace loading_windows {

// The window's onClicked: its answer, or false when it gives none.
template <typename T>
bool clicked(T* window, engine::Touch* touch) {
    if constexpr (std::is_same_v<decltype(window->onClicked(touch)), void>) {
        window->onClicked(touch);
        return false;
    } else {
        return static_cast<bool>(window->onClicked(touch));
    }
}

template <typename T, typename = void>
struct HasOnShow : std::false_type {};
template <typename T>
struct HasOnShow<T, std::void_t<decltype(std::declval<T&>().onShow())>> : std::true_type {};

template <typename T, typename = void>
struct HasSetEmail : std::false_type {};
template <typename T>
struct HasSetEmail<T, std::void_t<decltype(std::declval<T&>().setEmail(std::string()))>> : std::true_type {};

template <typename T, typename = void>
struct HasUpdateContent : std::false_type {};
template <typename T>
struct HasUpdateContent<T, std::void_t<decltype(std::declval<T&>().updateContent(0))>> : std::true_type {};

template <typename T>
void onShow(T* window) {
    if constexpr (HasOnShow<T>::value) window->onShow();
}
template <typename T>
void setEmail(T* window, const std::string& email) {
    if constexpr (HasSetEmail<T>::value) window->setEmail(email);
}
template <typename T>
void updateContent(T* window, int code) {
    if constexpr (HasUpdateContent<T>::value) window->updateContent(code);
}

}  // namespace loading_windows
