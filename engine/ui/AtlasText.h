#pragma once
// A text drawn from a character map: a picture of equal cells, one per
// character from the start character on. One line; its size is the number of
// characters times the cell width by the cell height. An exact text class of
// the two-pass draw.
//
// GL thread only.

#include "ui/TextWidget.h"

namespace engine {

class AtlasText : public TextWidget {
public:
    static AtlasText* create();
    static AtlasText* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap);

    AtlasText();

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    const std::string& getStartCharMap() const { return startChar_; }

    Size getVirtualRendererSize() const override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string charMapFile_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    std::string startChar_;
};

}  // namespace engine
