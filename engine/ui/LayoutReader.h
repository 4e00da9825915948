#pragma once
// The layout reader: reads a layout document (LAYOUT.md) and builds a fresh
// widget tree of exactly the kinds it names (Layout, Button, Text, TextField,
// ImageView, LoadingBar, Slider, ScrollView, ListView, PageView,
// BitmapFontText, AtlasText, and plain Node).
//
// Names: a name ending in ".csb" is the file ("ui/new/%s.csb" formatted by
// the caller, "ui/loading.csb"); any other name is read as "ui/" + name +
// ".csb" ("new/build_new_03_1"). A missing or refused document gives null
// with one log line naming the file (and the field); so does a document whose
// root is not a widget or whose page-view children are not panels.
//
// Sizes: a widget of a kind that sizes itself (texts, pictures, buttons,
// bars, sliders) keeps the automatic size when the document gives it no size
// (0 x 0) and takes the document's size otherwise.
//
// GL thread only (the widgets are nodes); documents are read afresh on every
// call. The tree returned is autoreleased: the caller adds it to a parent or
// retains it.

#include <memory>
#include <string>

#include "ui/LayoutDescription.h"
#include "ui/Widget.h"

namespace engine {

class LayoutReader {
public:
    // The file a name is read from.
    static std::string fileNameFor(const std::string& name);

    // A fresh widget tree, or null (logged).
    static Widget* load(const std::string& name);
    // The same from a document in memory; source names it in the log line.
    static Widget* loadFromString(const std::string& document, const std::string& source);
    // The tree of a description already read; null (logged, naming source and
    // the field) when its root is not a widget or a page is not a panel.
    static Widget* build(const WidgetDesc& root, const std::string& source);

    // The root's size without building anything; false (logged) when the
    // document is missing or refused.
    static bool getRootSize(const std::string& name, Size& out);
};

}  // namespace engine
