// The title bar's stack of title entries on the running main scene.

#include "../MainScene/MainSceneStage.h"
#include "View/Menu/UIMenuTopLayer.h"

namespace scene_test {
namespace {

class UIMenuTopLayerTest : public SceneStage {
protected:
    UIMenuTopLayer* bar() { return scene->getUIMenuTopLayer(); }
};

TEST_F(UIMenuTopLayerTest, EachEntryDecidesWhetherTheBarShowsAndGoingBackRestoresTheOneBelow) {
    UIMenuTopLayer::addUIMenu("items", true, false);
    EXPECT_TRUE(shown(bar()));
    EXPECT_EQ(bar()->getTitleText(), "items");
    // A screen with a title area of its own keeps the bar hidden.
    UIMenuTopLayer::addUIMenu("", false, false);
    EXPECT_TRUE(hidden(bar()));
    // A popup opened as a screen repeats the entry below it.
    UIMenuTopLayer::addUIMenuTopCopy();
    ASSERT_EQ(bar()->getMenuStack().size(), 3u);
    EXPECT_FALSE(bar()->getMenuStack().back().showBar);
    bar()->goBack();
    bar()->goBack();
    EXPECT_TRUE(shown(bar()));
    EXPECT_EQ(bar()->getTitleText(), "items");
    bar()->goBack();
    EXPECT_FALSE(bar()->hasMenu());
    EXPECT_TRUE(hidden(bar()));
    // Going back with nothing left only keeps the bar hidden.
    bar()->goBack();
    EXPECT_TRUE(hidden(bar()));
}

TEST_F(UIMenuTopLayerTest, WithoutAMainSceneTheStaticOperationsDoNothing) {
    UIManager::getInstance()->setMainScene(nullptr);
    UIMenuTopLayer::addUIMenu("items", true, false);
    UIMenuTopLayer::addUIMenuTopCopy();
    EXPECT_FALSE(bar()->hasMenu());
    EXPECT_TRUE(hidden(bar()));
}

}  // namespace
}  // namespace scene_test
