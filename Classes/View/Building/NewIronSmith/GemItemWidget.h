#pragma once
// One of the player's gem stacks in the gem chooser's rows: its icon, the
// count owned and the selection mark. Made by create() (null when init
// fails). GL thread only.

#include "View/Building/NewIronSmith/SmithyCellWidget.h"

struct GemItemInfo {
    int gemId = 0;  // the key of the player's gem store
    bool selected = false;
};

class GemItemWidget : public SmithyCellWidget<GemItemInfo> {
public:
    static GemItemWidget* create();
    ~GemItemWidget() override;

    bool init() override;
    // A gem no longer held leaves the cell as it was, the record not kept.
    void updateItem(Info* info);
    void setSelected(bool selected);

protected:
    GemItemWidget() = default;
};
