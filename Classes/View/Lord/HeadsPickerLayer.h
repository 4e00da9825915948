#pragma once
// What the hero's and the lord's portrait pickers share: the scrolling grid
// of portraits (rows of cells, a portrait to a cell, one of them selected)
// and the screen around it (the menu, the background, the command bar with
// its button, the grid placed over them). Each picker keeps its own cells,
// images, selection and command.
//
// Every member starts from its default, or 0, false or null. GL thread only.

#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

class HeadsItemsLayer : public ScrollLayer {
public:
    static constexpr int kNoHead = INT_MAX;
    static constexpr float kBottomBorder = 245;

    bool init() override;
    int getSelectedHead() const { return selectedHead; }
    const std::map<int, engine::Widget*>& getHeadWidgets() const { return headWidgets; }
    engine::Widget* getHeadWidget(int head) const;

    // A grid's rows: the row layout, its height, the cells of a row in order,
    // the image child of a cell and the mark of the selected cell.
    struct Shape {
        const char* rowLayout = nullptr;
        float rowHeight = 0;
        const char* const* cells = nullptr;
        std::size_t cellsPerRow = 0;
        const char* image = nullptr;
        const char* selectedMark = nullptr;
        // A row without one of its cells is logged.
        bool cellsRequired = false;
    };

protected:
    HeadsItemsLayer() = default;
    // Lays out rows for count portraits (1 to count), each image from imageOf,
    // and the cells past count hidden; then the container's size and scrolling.
    void fillGrid(const Shape& shape, int count, const std::function<std::string(int)>& imageOf);
    // The selected cell's mark shown, every other one's hidden.
    void markSelected(const Shape& shape, int head);

    std::map<int, engine::Widget*> headWidgets;
    int selectedHead = kNoHead;
};

class HeadsPickerLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kBottomLayout = "new/mission_new_06_1";

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Widget* getBottomWidget() const { return bottomWidget; }
    engine::Button* getCommandButton() const { return commandButton; }

protected:
    HeadsPickerLayer() = default;
    // The menu of the title, the background and the command bar.
    bool initPicker(const char* menuTitle);
    // The grid over the screen below the menu, in the touch chain.
    void placeGrid(ScrollLayer* grid);

    engine::Widget* rootWidget = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::Button* commandButton = nullptr;
};
