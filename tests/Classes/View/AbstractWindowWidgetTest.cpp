/*
 * Checks a window base class through a bare subclass that overrides nothing: first its defaults
 * and setters, then the notification it posts on closing. No scene or host is built. The second
 * test takes the host's place by observing ui_close_window and reading the window's tag from the
 * posted map.
 */
#include "View/Window/AbstractWindowWidget.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"

namespace {

// A window that keeps every base behaviour.
class PlainWindow : public AbstractWindowWidget {
public:
    static PlainWindow* create() {
        auto* window = new (std::nothrow) PlainWindow();
        window->init();
        window->autorelease();
        return window;
    }
};

TEST(AbstractWindowWidgetTest, ABaseWindowHalfDarkensAutoHidesAndNeverClosesByATap) {
    PlainWindow* window = PlainWindow::create();
    EXPECT_FLOAT_EQ(window->getMaskOpacity(), 127.5f);
    EXPECT_TRUE(window->isAutoHide());
    engine::Touch touch;
    EXPECT_FALSE(window->onClickAndClose(&touch));
    EXPECT_FALSE(window->onClickAndStay(&touch));

    window->setMaskOpacity(0.8f * 255);
    window->setAutoHide(false);
    EXPECT_FLOAT_EQ(window->getMaskOpacity(), 204.0f);
    EXPECT_FALSE(window->isAutoHide());
}

TEST(AbstractWindowWidgetTest, ClosingAsksTheHostWithTheWindowsTag) {
    std::vector<int> ids;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        &ids,
        [&ids](const engine::Notice& object) {
            const auto* request = object.map();
            // A post without an id is recorded as -1, so it fails the comparison with 31 instead
            // of throwing inside the observer.
            ids.push_back(request->count("id") ? request->at("id").asInt() : -1);
        },
        "ui_close_window");
    PlainWindow* window = PlainWindow::create();
    window->setTag(31);
    window->doCloseWindow();
    // The observer captures ids by reference and is keyed by its address, so it has to go before
    // the vector does.
    centre.removeAllObservers(&ids);
    EXPECT_EQ(ids, std::vector<int>{31});
}

}  // namespace
