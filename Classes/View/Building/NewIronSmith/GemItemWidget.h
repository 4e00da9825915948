#pragma once
// One of the player's gem stacks in the gem chooser's rows: its icon, the
// count owned and the selection mark. Made by create() (null when init
// fails). GL thread only.

#include "View/Widget/UIWidget.h"

class GemItemWidget : public UIWidget {
public:
    struct Info {
        int gemId = 0;  // the key of the player's gem store
        bool selected = false;
    };

    static GemItemWidget* create();
    ~GemItemWidget() override;

    bool init() override;
    // A gem no longer held leaves the cell as it was, the record not kept.
    void updateItem(Info* info);
    Info* getInfo() const { return info; }
    void setSelected(bool selected);

    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    GemItemWidget() = default;

    engine::Widget* rootWidget = nullptr;
    Info* info = nullptr;
};
