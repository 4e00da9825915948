#pragma once
// How a widget sits in a panel that arranges its children (a vertical or
// horizontal panel, a list view): its margins and, in a linear arrangement,
// its gravity across the line. Reference counted; a widget retains its
// parameter. GL thread only.

#include "base/RefCounted.h"

namespace engine {

struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Margin() = default;
    Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const Margin& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

class LayoutParameter : public RefCounted {
public:
    enum class Type { None, Linear };

    static LayoutParameter* create();

    virtual Type getLayoutType() const { return Type::None; }
    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }

    // A new parameter of the same kind and values. Autoreleased.
    virtual LayoutParameter* clone() const;

protected:
    Margin margin_;
};

class LinearLayoutParameter : public LayoutParameter {
public:
    // Across the line: left, centre or right in a vertical arrangement; top,
    // centre or bottom in a horizontal one. None keeps the widget's own
    // cross position.
    enum class Gravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

    static LinearLayoutParameter* create();

    Type getLayoutType() const override { return Type::Linear; }
    void setGravity(Gravity gravity) { gravity_ = gravity; }
    Gravity getGravity() const { return gravity_; }

    LayoutParameter* clone() const override;

private:
    Gravity gravity_ = Gravity::None;
};

}  // namespace engine
