#pragma once
// The base of the shared rows built from a layout: an engine layout widget
// that hands the layouts it holds back through the widget pool, and loads
// its own layout children. GL thread only.

#include <string>

#include "ui/Layout.h"

class RowWidget : public engine::Layout {
public:
    // When the slot holds a widget: hands it back, detaches it, clears the slot.
    virtual void recycleWidget(engine::Widget** slot);

protected:
    // The layout of the name ("ui/" + name + ".csb" unless it names the file)
    // added as a child at (0, 0), anchored lower-left; null (logged) when it
    // cannot be read.
    engine::Widget* addLayout(const std::string& name, engine::Node* parent = nullptr);
};
