#pragma once
// One cell of the combine and forge grids: a gem or a material with its icon,
// name, level (its colour counted from 1), the amount and a selection mark.
// Materials also show their colour's frame. Made by create() (null when init
// fails). GL thread only.

#include <cstdint>
#include <string>

#include "View/Building/NewIronSmith/SmithyCellWidget.h"

// What one cell shows; the grid owns it, the cell keeps a pointer.
struct IngredientInfo {
    int32_t type = 0;  // 0 gem, 1 material
    std::string name;  // language key
    std::string icon;
    int32_t color = 0;
    int32_t count = 0;
    int32_t id = 0;  // gem or material id
    bool selected = false;
};

class IngredientWidget : public SmithyCellWidget<IngredientInfo> {
public:
    static constexpr int32_t kGem = 0;
    static constexpr int32_t kMaterial = 1;
    static constexpr const char* kLayout = "new/forge_new_10_1";

    // A colour of the scale (0 to 5) has its frame; any other shows none.
    static bool hasColorFrame(int32_t color) { return color >= 0 && color <= 5; }

    static IngredientWidget* create();

    bool init() override;
    // Keeps the record and draws it; nothing for null.
    void updateItem(Info* info);
    // Stores the mark in the record and shows "Image_line" for it.
    void setSelected(bool selected);

protected:
    IngredientWidget() = default;
};
