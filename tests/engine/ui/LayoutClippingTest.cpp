#include <gtest/gtest.h>

#include "2d/ChildClipping.h"
#include "ui/Layout.h"

using namespace engine;

// A clipping panel tells pictures of the scene the box it clips to; one
// without clipping clips nothing.
TEST(LayoutClippingTest, AClippingPanelClipsToItsBox) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(300, 200));
    const ChildClipping* clipping = panel;
    Rect rect(1, 2, 3, 4);
    EXPECT_FALSE(clipping->getChildClipRect(rect));
    panel->setClippingEnabled(true);
    ASSERT_TRUE(clipping->getChildClipRect(rect));
    EXPECT_EQ(rect, Rect(0, 0, 300, 200));
}
