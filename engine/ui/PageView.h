#pragma once
// Pages side by side (horizontal, the default) or one above the other
// (vertical), each a panel sized to the page view, one page in view. A drag
// (a touch the page view claims, or one a page's widget passes on once it has
// moved farther than the child-focus cancel offset) moves the pages with the
// finger, never past the first or the last. On release the view turns to the
// neighbour page when the drag went at least the scroll threshold (half a
// page, or the custom threshold when that is in use), else back to its page;
// the turn takes kPageTurnDuration of stepped frames, and when it has settled
// the page-turned listener is told (also after scrollToPage). A touch that
// moved no page turns nothing and tells nobody. The current
// page index changes when a turn starts. Clipping is on by default.
//
// GL thread only.

#include <vector>

#include "ui/DragLayout.h"

namespace engine {

class PageView : public DragLayout {
public:
    using Direction = ScrollDirection;
    enum class EventType { Turning };
    using EventCallback = std::function<void(PageView* sender, EventType type)>;

    static constexpr float kPageTurnDuration = 0.3f;  // seconds

    static PageView* create();

    PageView();
    ~PageView() override;
    bool init() override;

    // Horizontal or vertical (any other value counts as horizontal).
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    void addPage(Layout* page);
    // An index past the end appends.
    void insertPage(Layout* page, std::size_t index);
    void removePage(Layout* page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return pages_; }
    // Null past the end.
    Layout* getPage(std::size_t index) const;

    // Turns to the page over kPageTurnDuration; an index that is no page is ignored.
    void scrollToPage(long index);
    // Puts the page in view at once; no listener call.
    void setCurrentPageIndex(long index);
    long getCurrentPageIndex() const { return current_; }
    // A turn is under way.
    bool isTurning() const { return turning_; }

    void setCustomScrollThreshold(float threshold) { customThreshold_ = threshold; }
    float getCustomScrollThreshold() const { return customThreshold_; }
    void setUsingCustomScrollThreshold(bool flag) { usingCustomThreshold_ = flag; }
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void update(float dt) override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;
    void handlePress(Touch* touch) override;
    void handleMove(Touch* touch) override;
    void handleRelease(Touch* touch) override;

private:
    bool vertical() const { return direction_ == Direction::Vertical; }
    float extent() const;
    float maxScroll() const;
    void placePages();
    void setScroll(float scroll);
    void dropStrayPages();

    std::vector<Layout*> pages_;  // retained, in page order
    Direction direction_ = Direction::Horizontal;
    long current_ = 0;
    // How far the pages have moved along the direction: page i is in view at i x extent.
    float scroll_ = 0;
    float customThreshold_ = 0;
    bool usingCustomThreshold_ = false;
    EventCallback eventCallback_;

    bool moved_ = false;

    bool turning_ = false;
    float turnFrom_ = 0;
    float turnTo_ = 0;
    float turnElapsed_ = 0;
};

}  // namespace engine
