// Where the queue panel and its parts sit, the clipping of the running rows,
// and the fold and unfold animation.
#include <string>

#include "2d/ClipRectNode.h"
#include "2d/MoveTo.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/UIManager.h"
#include "View/Menu/Queue/QueuePanelSizes.h"
#include "View/Menu/Queue/QueuePanelWidget.h"

using namespace queue_panel;

namespace {

// A null node counts as not idle, so a caller may use the node after this test without another
// null check.
bool idle(const engine::Node* node) { return node != nullptr && node->getNumberOfRunningActions() == 0; }

// A hidden node is skipped. It then has no running action from here, so doUpdatePosition puts it
// straight at its place on the next pass.
void moveTo(engine::Node* node, float y) {
    if (node == nullptr || !node->isVisible()) return;
    node->runAction(engine::MoveTo::create(QueuePanelWidget::kFoldSeconds, engine::Vec2(0, y)));
}

// Whether the HUD shows its full world map menu (so it does with no HUD).
bool hudShowsWorldMenu() {
    MainScene* scene = mainScene();
    NewMenuLayer* hud = scene != nullptr ? scene->getMenuLayer() : nullptr;
    return hud == nullptr || hud->isShowWorldMapAllMenu();
}

// Without a scene this is false while hudShowsWorldMenu is true, so a missing scene alone does not
// hide the panel.
bool onKingdomOrServerMap() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return false;
    const MainScene::SceneMode mode = scene->getSceneMode();
    return mode == MainScene::KingdomMap || mode == MainScene::ServerMap;
}

}  // namespace

float QueuePanelWidget::contentHeight() const { return getContentSize().height; }

// runningRowCount also includes rows cut from queueInfos. If three rows stay visible when folded,
// a count of 10 gives "7". The comparison comes first because the unsigned subtraction would wrap
// for a smaller count.
std::string QueuePanelWidget::hiddenRowsText() const {
    const auto folded = static_cast<std::size_t>(kFoldedRows);
    return std::to_string(runningRowCount > folded ? runningRowCount - folded : 0);
}

// The y of the list frame when the given number of its rows is left empty. Callers pass kFrameRows
// minus the rows shown: in a frame of 10 rows, 3 shown rows raise it by 7 row heights, while 12
// give -2 and push it down.
float QueuePanelWidget::frameOffset(int rows) const {
    return toggleBarHeight + idleSectionHeight + static_cast<float>(rows) * rowHeight;
}

// Places the list frame first, then hangs the idle section and the toggle bar below it. A part
// that is moving is left alone, so a pass during the fold animation does not break it off.
// doUpdateQueueInfo has to run before this, since it sets the rows and the hidden count read here.
void QueuePanelWidget::doUpdatePosition() {
    const int n = static_cast<int>(queueInfos.size());
    const int m = static_cast<int>(idleQueueInfos.size());
    const int w = static_cast<int>(queueWidgets.size());
    if (idle(listFrame)) {
        if (foldState == Open) {
            // Placed by the widget count, as in openQueues, so the frame does not jump when the
            // opening animation ends.
            listFrame->setPosition(engine::Vec2(0, frameOffset(kFrameRows - w)));
            if (toggleBar != nullptr) game::ui::setText(toggleBar, "Label_text", "140419");
        } else if (n >= kFoldedRows) {
            listFrame->setPosition(engine::Vec2(0, frameOffset(kFrameRows - kFoldedRows)));
            if (toggleBar != nullptr) ui_set_text_with_arg_1(toggleBar, "Label_text", "140420", hiddenRowsText());
        } else {
            // The label needs no text here: with so few rows the toggle bar is hidden below.
            listFrame->setPosition(engine::Vec2(0, frameOffset(kFrameRows - n)));
        }
    }
    if (listFrame != nullptr) listFrame->setVisible(n > 0);
    if (idleSection != nullptr) idleSection->setVisible(m > 0);
    // Read back from the frame, not computed, so that parts at rest line up with where the frame
    // is now, even while it moves.
    const float frameY = listFrame != nullptr ? listFrame->getPosition().y : frameOffset(kFrameRows - n);
    if (idle(idleSection)) {
        idleSection->setPosition(engine::Vec2(0, frameY - idleSectionHeight));
        const engine::Size size(static_cast<float>(m) * idleRowWidth + idleSectionWidth, idleSectionHeight);
        idleSection->setContentSize(size);
        if (engine::Widget* panel = ui_get_child_widget(idleSection, "Panel_1")) panel->setContentSize(size);
        if (engine::Widget* bg = ui_get_child_widget(idleSection, "bg")) bg->setContentSize(size);
    }
    if (toggleBar != nullptr) toggleBar->setVisible(n > kFoldedRows);
    if (idle(toggleBar)) {
        // Without idle rows the section is hidden and the bar moves up into its place.
        toggleBar->setPosition(engine::Vec2(0, frameY - (m > 0 ? idleSectionHeight : 0) - toggleBarHeight));
    }
    setVisible(getParent() != nullptr && hudShowsWorldMenu() && !onKingdomOrServerMap() &&
               (n > 0 || m > 0) && !inBuildingEditMode);
    // Position plus content height stays at baseHeight, whatever height the content has.
    setPosition(engine::Vec2(0, baseHeight - contentHeight()));
}

// Sets the visible region at once, without animation. It is measured from the top edge: with a
// content height of 500 and 180 to show, it starts at y 320. When folded, count is ignored and
// kFoldedRows decides.
void QueuePanelWidget::clipQueues(unsigned count) {
    if (clipNode == nullptr) return;
    const float h = foldState == Folded ? kFoldedRows * rowHeight : static_cast<float>(count) * rowHeight;
    clipNode->setClippingRegion(engine::Rect(0, contentHeight() - h, getContentSize().width, h));
}

// Does nothing while the frame is moving or when there is nothing to fold. Widgets and row data
// are counted separately, and both must exceed kFoldedRows.
void QueuePanelWidget::openOrFoldQueues() {
    const size_t w = queueWidgets.size();
    if (!idle(listFrame) || w <= kFoldedRows || queueInfos.size() <= kFoldedRows) return;
    if (foldState == Folded) {
        openQueues();
    } else {
        foldQueues();
    }
}

void QueuePanelWidget::openQueues() {
    const int w = static_cast<int>(queueWidgets.size());
    if (!idle(listFrame) || w <= kFoldedRows || queueInfos.size() <= kFoldedRows || foldState == Open) return;
    // The state changes before the movement starts, so the first pass after it places the frame by
    // the new state.
    foldState = Open;
    // Lets openingOrFoldingQueues grow the clip region while the nodes move.
    opening = true;
    if (toggleBar != nullptr) game::ui::setText(toggleBar, "Label_text", "140419");
    const float y = frameOffset(kFrameRows - w);
    const float idleHeight = idleQueueInfos.empty() ? 0 : idleSectionHeight;
    moveTo(listFrame, y);
    moveTo(idleSection, y - idleSectionHeight);
    // The bar's target leaves out the height of an empty idle section, just as doUpdatePosition
    // does.
    moveTo(toggleBar, y - idleHeight - toggleBarHeight);
}

void QueuePanelWidget::foldQueues() {
    const size_t w = queueWidgets.size();
    if (!idle(listFrame) || w <= kFoldedRows || queueInfos.size() <= kFoldedRows || foldState == Folded) return;
    foldState = Folded;
    folding = true;
    if (toggleBar != nullptr) {
        ui_set_text_with_arg_1(toggleBar, "Label_text", "140420", hiddenRowsText());
    }
    // The same y that doUpdatePosition gives a folded list, so nothing shifts when the animation
    // ends.
    const float y = frameOffset(kFrameRows - kFoldedRows);
    const float idleHeight = idleQueueInfos.empty() ? 0 : idleSectionHeight;
    moveTo(listFrame, y);
    moveTo(idleSection, y - idleSectionHeight);
    moveTo(toggleBar, y - idleHeight - toggleBarHeight);
}

// Moves the clip region's lower edge frame by frame. The speed covers the difference between the
// full and folded heights in kFoldSeconds, the time moveTo uses: with rows of 60, going from 3 to
// 8 rows is 300 units over that time.
void QueuePanelWidget::openingOrFoldingQueues(float dt) {
    if (clipNode == nullptr) return;
    const float full = static_cast<float>(queueInfos.size()) * rowHeight;
    const float folded = kFoldedRows * rowHeight;
    const float speed = (full - folded) / kFoldSeconds;
    const float top = contentHeight();
    if (opening) {
        const engine::Rect region = clipNode->getClippingRegion();
        float h = region.size.height + speed * dt;
        // Fewer rows than folded: nothing to grow, the region takes its size at once.
        if (h >= full || speed <= 0) {
            h = full;
            opening = false;
        }
        clipNode->setClippingRegion(engine::Rect(0, top - h, region.size.width, h));
    }
    if (folding) {
        const engine::Rect region = clipNode->getClippingRegion();
        float h = region.size.height - speed * dt;
        // The height is held at the folded size, so a long frame cannot overshoot. With a speed of
        // 0 or less the height would never shrink to the limit and folding would stay set, hence
        // the second test.
        if (h <= folded || speed <= 0) {
            h = folded;
            folding = false;
        }
        clipNode->setClippingRegion(engine::Rect(0, top - h, region.size.width, h));
    }
}
