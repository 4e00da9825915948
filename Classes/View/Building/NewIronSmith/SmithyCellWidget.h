#pragma once
// The shared part of the smithy's layout cells: one layout read at the
// origin, the cell anchored bottom-left with the layout's size, and a pointer
// to the record the grid owns (null until updateItem keeps one).
// GL thread only.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"

template <typename InfoT>
class SmithyCellWidget : public UIWidget {
public:
    using Info = InfoT;

    Info* getInfo() const { return info; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    SmithyCellWidget() = default;

    bool initWithLayout(const std::string& layout) {
        if (!UIWidget::init()) return false;
        addWidget(this, rootWidget, layout, engine::Vec2(0, 0));
        setAnchorPoint(engine::Vec2(0, 0));
        if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
        return true;
    }

    engine::Widget* rootWidget = nullptr;
    Info* info = nullptr;
};
