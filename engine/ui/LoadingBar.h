#pragma once
// A progress bar: a picture (frame or file, a record) filled to a percent,
// from the left or from the right. The percent is kept from 0 to 100.

#include "ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    // The side the bar fills from.
    using Direction = BarDirection;

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::Local,
                              float percent = 0.0f);

    LoadingBar();
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const WidgetImage& getImage() const { return image_; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    // Clamped to [0, 100]; a value that is not a number is ignored.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // The filled width: percent of the content width.
    float getFilledWidth() const;

    Size getVirtualRendererSize() const override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    WidgetImage image_;
    Size pictureSize_;
    bool scale9_ = false;
    Rect capInsets_;
    float percent_ = 0.0f;
    Direction direction_ = Direction::Left;
};

}  // namespace engine
