#include "Constants/ui/widget_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "LogCapture.h"
#include "WidgetFixture.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/LayoutParameter.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

using engine::Size;
using engine::Vec2;

// Layouts written for the test into a folder searched before the fixtures.
class WidgetUtilTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        folder = engine::FileUtils::getInstance().getWritablePath() + "layouts/";
        std::filesystem::create_directories(folder + "ui/new");
        engine::FileUtils::getInstance().addSearchPath(folder, true);
    }
    void write(const std::string& name, const std::string& json) {
        std::ofstream(folder + "ui/new/" + name + ".csb") << json;
    }
    void erase(const std::string& name) { std::filesystem::remove(folder + "ui/new/" + name + ".csb"); }

    std::string folder;
};

TEST_F(WidgetUtilTest, ASlotIsReadOnceWithTheInitialSettings) {
    write("slot_1", R"({"kind": "Layout", "name": "root", "size": [100, 50], "anchor": [0.5, 0.5]})");
    engine::Widget* slot = nullptr;
    addWidget(scene, slot, "new/slot_1", Vec2(10, 20));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getParent(), scene);
    EXPECT_EQ(slot->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(slot->getPosition(), Vec2(10, 20));
    EXPECT_EQ(slot->getLocalZOrder(), 500);
    EXPECT_FALSE(slot->isEnabled());
    EXPECT_FALSE(slot->isTouchEnabled());
    // Filled: the file is not read again, nothing changes.
    erase("slot_1");
    engine::Widget* const first = slot;
    LogCapture log;
    addWidget(scene, slot, "new/slot_1", Vec2(0, 0));
    EXPECT_EQ(slot, first);
    EXPECT_EQ(slot->getPosition(), Vec2(10, 20));
    EXPECT_EQ(log.errorCount(), 0u);
    // Unreadable: a soft assertion naming the function; the slot stays empty.
    engine::Widget* missing = nullptr;
    addCacheWidget(scene, missing, "new/slot_1", Vec2(0, 0));
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.contains("function:addCacheWidget"));
}

TEST_F(WidgetUtilTest, APoolSlotNeedsAPoolList) {
    write("slot_2", R"({"kind": "Layout", "name": "root", "size": [100, 50]})");
    engine::Widget* slot = nullptr;
    addPoolWidget(scene, nullptr, slot, "new/slot_2", Vec2(0, 0));
    EXPECT_EQ(slot, nullptr);
    WidgetPoolList pool;
    addPoolWidget(scene, &pool, slot, "new/slot_2", Vec2(0, 0));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(pool.size(), 0u);  // the read widget is not pooled here
    engine::Widget* free = nullptr;
    createWidget(free, "new/slot_2", Vec2(3, 4));
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->getParent(), nullptr);
    EXPECT_EQ(free->getPosition(), Vec2(3, 4));
}

TEST_F(WidgetUtilTest, APlainSlotKeepsTheLayoutsOwnSettings) {
    write("plain_1", R"({"kind": "Layout", "name": "root", "size": [100, 50], "anchor": [0.5, 1],
        "position": [7, 8], "visible": false, "touchEnabled": true})");
    engine::Widget* slot = nullptr;
    addPlainWidget(scene, slot, "new/plain_1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getParent(), scene);
    EXPECT_EQ(slot->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(slot->getPosition(), Vec2(7, 8));
    EXPECT_EQ(slot->getLocalZOrder(), 0);  // not the initial 500
    EXPECT_FALSE(slot->isVisible());
    EXPECT_TRUE(slot->isEnabled());
    EXPECT_TRUE(slot->isTouchEnabled());
    // Filled: not read again, not added again.
    erase("plain_1");
    engine::Widget* const first = slot;
    LogCapture log;
    addPlainWidget(scene, slot, "new/plain_1");
    EXPECT_EQ(slot, first);
    EXPECT_EQ(log.errorCount(), 0u);
    // No parent: nothing read, nothing reported; unreadable: reported, empty.
    write("plain_1", R"({"kind": "Layout", "name": "root", "size": [100, 50]})");
    engine::Widget* orphan = nullptr;
    addPlainWidget(nullptr, orphan, "new/plain_1");
    EXPECT_EQ(orphan, nullptr);
    EXPECT_EQ(log.errorCount(), 0u);
    engine::Widget* missing = nullptr;
    addPlainWidget(scene, missing, "new/plain_none");
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.contains("function:addPlainWidget"));
}

TEST_F(WidgetUtilTest, ARowIsAFreshTreeAsRead) {
    write("row_1", R"({"kind": "Layout", "name": "root", "size": [640, 80], "position": [5, 6], "enabled": false,
        "children": [{"kind": "Text", "name": "Label_1", "text": "row"}]})");
    engine::Widget* row = readWidget("new/row_1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), nullptr);
    EXPECT_EQ(row->getPosition(), Vec2(5, 6));
    EXPECT_EQ(row->getLocalZOrder(), 0);
    EXPECT_FALSE(row->isEnabled());
    EXPECT_NE(game::ui::getWidget(row, "Label_1"), nullptr);
    // Every call reads its own tree, so rows taken by cells are never shared.
    engine::Widget* other = readWidget("new/row_1");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, row);
    LogCapture log;
    EXPECT_EQ(readWidget("new/row_none"), nullptr);
    EXPECT_TRUE(log.contains("function:readWidget"));
}

TEST_F(WidgetUtilTest, TheSizedTipFitsItsText) {
    texts("wu_tip=One line\n");  // size 36: a line 42 points high
    engine::Widget* slot = nullptr;
    float height = 0;
    addTipWidget(scene, slot, &height, Vec2(20, 900), "wu_tip");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(slot, "Label_3")->getString(), "One line");
    EXPECT_EQ(game::ui::getWidget(slot, "Image_2")->getContentSize(), Size(560, 52));
    EXPECT_EQ(height, 57);
}

TEST_F(WidgetUtilTest, TheEmptyTipIsCentredWithItsButtonHidden) {
    texts("wu_empty=Nothing here\n");
    engine::Widget* slot = nullptr;
    WidgetPoolList pool;
    addEmptyTipWidget(scene, &pool, slot, "wu_empty");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getLocalZOrder(), 399);
    EXPECT_EQ(slot->getPosition(), Vec2(320, 568));
    EXPECT_FALSE(game::ui::getWidget(slot, "Button_2")->isVisible());
    auto* label = engine::seekWidgetByName<engine::Text>(slot, "Label_4");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "Nothing here");
    EXPECT_EQ(label->getContentSize().width, 600);
}

TEST_F(WidgetUtilTest, HeightsAreMeasuredOnceAndTheMenuBarFallsBackForGood) {
    LogCapture log;
    EXPECT_EQ(getForgeNew04Height(), 0);
    write("forge_new_04_1", R"({"kind": "Layout", "name": "root", "size": [640, 123]})");
    EXPECT_EQ(getForgeNew04Height(), 123);  // tried again, now measured
    erase("forge_new_04_1");
    EXPECT_EQ(getForgeNew04Height(), 123);  // remembered

    // The fixture bar is 90 high: building screens keep 1136 - 90 - 160.
    EXPECT_EQ(getUIResourceMenuHeight(), 90);
    EXPECT_EQ(getBuildingChildLayerHeight(), 886);
    EXPECT_EQ(getBuildingChildLayerTopBorder(), 250);
}

TEST_F(WidgetUtilTest, AMissingMenuBarCountsSeventyWithoutReadingAgain) {
    engine::FileUtils::getInstance().setSearchPaths({folder});  // no fixtures
    EXPECT_EQ(getUIResourceMenuHeight(), 70);
    write("interface_new_06_1", R"({"kind": "Layout", "name": "root", "size": [640, 90]})");
    EXPECT_EQ(getUIResourceMenuHeight(), 70);
}

TEST_F(WidgetUtilTest, CreateWidgetByBareNameAndFromTheTop) {
    write("panel_3", R"({"kind": "Layout", "name": "root", "size": [640, 100]})");
    engine::Widget* widget = game::ui::createWidget(scene, "panel_3", 40.0f);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getPosition(), Vec2(0, 1136 - 40 - 100));
    LogCapture log;
    EXPECT_EQ(game::ui::createWidget(scene, "panel_none", Vec2(0, 0)), nullptr);
    EXPECT_TRUE(log.contains("function:createWidget"));
    EXPECT_EQ(game::ui::createWidget(nullptr, "panel_3", Vec2(0, 0)), nullptr);
}

TEST_F(WidgetUtilTest, WidgetsArrangeSideBySideSkippingHiddenOnes) {
    const auto make = [&](float x) {
        engine::Widget* w = engine::Widget::create();
        w->setContentSize(Size(100, 10));
        w->setAnchorPoint(Vec2(0.5f, 0.5f));
        w->setPosition(Vec2(x, 7));
        scene->addChild(w);
        return w;
    };
    engine::Widget* a = make(200);
    engine::Widget* b = make(0);
    engine::Widget* c = make(0);
    game::ui::arrangeWidgetsHorizontally({nullptr, a, b, c}, 10);
    EXPECT_EQ(a->getPositionX(), 200);
    EXPECT_EQ(b->getPositionX(), 310);
    EXPECT_EQ(c->getPositionX(), 420);
    EXPECT_EQ(c->getPositionY(), 7);
    b->setVisible(false);
    game::ui::arrangeWidgetsHorizontally({a, b, c}, 10);
    EXPECT_EQ(c->getPositionX(), 310);
}

TEST_F(WidgetUtilTest, AnEditBoxTakesTheTextFieldsPlace) {
    engine::Widget* root = layout("image_row");
    auto* field = engine::seekWidgetByName<engine::TextField>(root, "TextField_name");
    ASSERT_NE(field, nullptr);
    field->setLayoutParameter(engine::LinearLayoutParameter::create());
    field->setColor(engine::Color3B(1, 2, 3));
    engine::EditBoxDelegate delegate;
    engine::EditBox* box = createEditBox(field, &delegate, "input_bg.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(field->getParent(), root);  // left in the tree, hidden and untouchable
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(field->isTouchEnabled());
    EXPECT_EQ(box->getContentSize(), field->getContentSize());
    EXPECT_EQ(box->getPositionType(), engine::PositionType::Percent);
    EXPECT_EQ(box->getPositionPercent(), field->getPositionPercent());
    EXPECT_EQ(box->getPosition(), field->getPosition());
    ASSERT_NE(box->getLayoutParameter(), nullptr);
    EXPECT_EQ(box->getFontSize(), 24);
    EXPECT_EQ(box->getPlaceholderFontSize(), 24);
    EXPECT_EQ(box->getFontColor(), engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(box->getPlaceholderFontColor(), engine::Color4B(9, 9, 9, 255));
    EXPECT_EQ(box->getDelegate(), &delegate);
    EXPECT_EQ(box->getBackgroundFrameName(), "input_bg.png");
    EXPECT_EQ(createEditBox(nullptr, &delegate, "input_bg.png"), nullptr);
}

}  // namespace
