#pragma once
// The two bases of the game's own layout-built widgets (rows, panels,
// windows). Each keeps the layout widgets it borrowed in poolWidgets and
// hands them back when destroyed: UIWidget as fresh loads (nothing kept),
// UIPoolWidget into the per-name pool. Main (drawing) thread only.

#include <vector>

#include "ui/Widget.h"

class UIWidget : public engine::Widget {
public:
    ~UIWidget() override;

    // When the slot holds a widget: hands it back, detaches it from its
    // parent and clears the slot.
    virtual void recycleWidget(engine::Widget** slot);

protected:
    UIWidget() = default;

    std::vector<engine::Widget*> poolWidgets;
};

class UIPoolWidget : public engine::Widget {
public:
    ~UIPoolWidget() override;

    // When the slot holds a widget: queues it in the pool, detaches it from
    // its parent and clears the slot.
    virtual void recycleWidget(engine::Widget** slot);

protected:
    UIPoolWidget() = default;

    std::vector<engine::Widget*> poolWidgets;
};
