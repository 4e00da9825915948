#pragma once
// A progress bar: a picture (see PictureWidget) filled to a percent,
// from the left or from the right. The percent is kept from 0 to 100.
// GL thread only.

#include "ui/PictureWidget.h"

namespace engine {

class LoadingBar : public PictureWidget {
public:
    // The side the bar fills from.
    using Direction = BarDirection;

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::Local,
                              float percent = 0.0f);

    LoadingBar();

    // Clamped to [0, 100]; a value that is not a number is ignored.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // The filled width: percent of the content width.
    float getFilledWidth() const;

    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    float percent_ = 0.0f;
    Direction direction_ = Direction::Left;
};

}  // namespace engine
