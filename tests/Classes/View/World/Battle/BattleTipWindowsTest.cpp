// The gather-gold tip and the take-hero question: their texts and the
// answer each button posts on the next frame.

#include <string>
#include <vector>

#include "MarchSetupStage.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "View/World/Battle/GatherGoldTipWindow.h"
#include "View/World/Battle/TakeHeroWindow.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

using Posts = std::vector<std::string>;

// Runs both windows on the march setup stage and records the notifications their buttons lead to.
// SetUp subscribes to four answer names, and each notice appends its own name to one shared list,
// so a test can compare which answers came, how many and in what order. The first test drives
// clicks through a window placed in the scene; the second only creates windows and reads their
// labels.
class BattleTipWindowsTest : public march_setup::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        for (const char* name : {"ui_world_never_show_gather_gold_tip", "ui_world_continue_gather_gold_tip",
                                 "ui_world_will_take_hero", "ui_world_will_not_take_hero"}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, n](const engine::Notice&) { posts.push_back(n); }, name);
        }
    }
    static std::string title(engine::Widget* root, const char* name) {
        engine::Button* button = ui_get_child_button(root, name);
        return button != nullptr ? button->getTitleText() : "<none>";
    }
    Posts posts;
};

TEST_F(BattleTipWindowsTest, EachButtonPostsItsAnswerOnTheNextFrameAndCloses) {
    const struct {
        const char* button;
        bool gold;  // the gather-gold tip, else the take-hero question
        std::vector<std::string> posted;
    } cases[] = {
        {"Button_left", true, {"ui_world_never_show_gather_gold_tip"}},
        {"Button_right", true, {"ui_world_continue_gather_gold_tip"}},
        {"Button_3", false, {"ui_world_will_not_take_hero"}},
        {"Button_4", false, {"ui_world_will_take_hero"}},
        {"Button_31", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The list is shared by all cases; without this, Button_right would also see the answer of
        // Button_left.
        posts.clear();
        // The casts give both branches one pointer type, which the conditional operator needs. The
        // same flag picks the cast back to the concrete class for getRootWidget below.
        AbstractWindowWidget* window = c.gold ? static_cast<AbstractWindowWidget*>(GatherGoldTipWindow::create())
                                              : static_cast<AbstractWindowWidget*>(TakeHeroWindow::create());
        ASSERT_NE(window, nullptr);
        scene_->addChild(window);
        engine::Widget* root = c.gold ? static_cast<GatherGoldTipWindow*>(window)->getRootWidget()
                                      : static_cast<TakeHeroWindow*>(window)->getRootWidget();
        EXPECT_TRUE(window->onClickAndClose(tapOn(root, c.button)));
        // Checked before frames() runs: the click has already returned true, yet no answer may
        // have arrived. For Button_31 the list stays empty afterwards too, so it closes without an
        // answer.
        EXPECT_TRUE(posts.empty());
        frames();
        EXPECT_EQ(posts, c.posted);
        // Elsewhere on the window: it stays; off the window: neither.
        EXPECT_FALSE(window->onClickAndClose(tapAt(window->convertToWorldSpace(engine::Vec2(300, 250)))));
        EXPECT_TRUE(window->onClickAndStay(tapAt(window->convertToWorldSpace(engine::Vec2(300, 250)))));
        EXPECT_FALSE(window->onClickAndStay(tapAt(window->convertToWorldSpace(engine::Vec2(-20, -20)))));
        // The window is still used after the click that returned true, so the test itself takes it
        // off the scene before the next case.
        window->removeFromParent();
    }
}

TEST_F(BattleTipWindowsTest, TheWindowsShowTheirTexts) {
    // Neither window is added to the scene here, so the texts must be in place once create()
    // returns.
    GatherGoldTipWindow* tip = GatherGoldTipWindow::create();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip->getRootWidget(), "Label_text"), LanguageConfig::getInstance()->getString("301109"));
    EXPECT_EQ(title(tip->getRootWidget(), "Button_left"), "Don't Show Again");
    EXPECT_EQ(title(tip->getRootWidget(), "Button_right"), "Continue");

    TakeHeroWindow* question = TakeHeroWindow::create();
    ASSERT_NE(question, nullptr);
    engine::Widget* root = question->getRootWidget();
    EXPECT_EQ(text(root, "Label_4"), "Take your hero?");
    EXPECT_EQ(title(root, "Button_3"), "Continue");
    EXPECT_EQ(title(root, "Button_4"), "Take Hero");
    EXPECT_EQ(text(root, "Label_30"), "Your hero can lead this march.");
    // Without a hero record the question still opens.
    GameUser::getInstance()->resetAllData();
    // Only creation is checked here, not the texts. The reset stands last because the question
    // examined above relies on the user data as the stage left it.
    EXPECT_NE(TakeHeroWindow::create(), nullptr);
}

}  // namespace
