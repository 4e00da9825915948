/*
 * Holds a string and its cell settings and works out the widget's natural size from them by
 * arithmetic alone. The setters store their values first and call rendererSizeChanged last, so a
 * size read from then on uses the new ones.
 */
#include "ui/AtlasText.h"

#include "2d/TextNodeKinds.h"

namespace engine {
namespace {

// The comma expression registers the class while globals are initialised and leaves true as the
// value; the constructor's cast counts as a use of the constant.
const bool kRegistered = (TextNodeKinds::registerClass<AtlasText>(), true);

}  // namespace

AtlasText* AtlasText::create() { return createAutoreleased<AtlasText>(); }

AtlasText* AtlasText::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
    AtlasText* widget = create();
    if (widget) widget->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return widget;
}

AtlasText::AtlasText() { (void)kRegistered; }

void AtlasText::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap) {
    charMapFile_ = charMapFile;
    // A negative cell side is stored as 0, so the computed size never goes negative.
    itemWidth_ = itemWidth > 0 ? itemWidth : 0;
    itemHeight_ = itemHeight > 0 ? itemHeight : 0;
    startChar_ = startCharMap;
    text_ = text;
    rendererSizeChanged();
}

void AtlasText::setString(const std::string& text) {
    text_ = text;
    rendererSizeChanged();
}

Size AtlasText::getVirtualRendererSize() const {
    const std::size_t count = getStringLength();
    // An empty text measures 0 by 0 rather than keeping the cell height; a count of 4 with 10 by
    // 16 cells gives 40 by 16.
    if (count == 0) return Size();
    return Size(static_cast<float>(count) * static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
}

void AtlasText::describe(NodeDescription& out) const {
    Widget::describe(out);
    out.texts.push_back(text_);
    if (!charMapFile_.empty()) out.images.push_back("file:" + charMapFile_);
}

Widget* AtlasText::createCloneInstance() const { return AtlasText::create(); }

void AtlasText::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const AtlasText*>(model);
    if (!text) return;
    setProperty(text->text_, text->charMapFile_, text->itemWidth_, text->itemHeight_, text->startChar_);
}

}  // namespace engine
