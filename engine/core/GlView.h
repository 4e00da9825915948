#pragma once
// The headless GL view: a named drawing surface of a given frame size (pixels)
// with a design resolution. Nothing is drawn; the view keeps the sizes the
// system reads and the keyboard state.
//
// Touches enter as the host reports them, in frame pixels with y down, and
// leave through the director's event dispatcher as touches in design points
// (location y up, view location y down). The tap, drag and pinch helpers
// play whole gestures for tests. GL thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/RefCounted.h"

namespace engine {

// Sizes and points of the view, in frame pixels or design points.
struct ViewSize {
    float width = 0;
    float height = 0;
    bool operator==(const ViewSize& o) const { return width == o.width && height == o.height; }
};
struct ViewPoint {
    float x = 0;
    float y = 0;
    bool operator==(const ViewPoint& o) const { return x == o.x && y == o.y; }
};

enum class ResolutionPolicy {
    ExactFit,     // the design size fills the frame, each axis scaled on its own
    FixedWidth,   // the design width is kept; the height follows the frame's aspect
    FixedHeight,  // the design height is kept; the width follows the frame's aspect
};

// Colour, depth and stencil bits asked of the drawing surface.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    bool operator==(const GLContextAttrs& o) const {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha && depth == o.depth &&
               stencil == o.stencil;
    }
};

class Touch;

// The on-screen keyboard as the host reports it: where it stands before and
// after it moves (design points) and how long the move takes.
struct KeyboardInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

// A text entry that holds the keyboard: it gets what is typed on it.
class KeyboardClient {
public:
    virtual void keyboardInsertText(const std::string& text) = 0;
    virtual void keyboardDeleteBackward() = 0;
    virtual void keyboardReturn() = 0;
    virtual void keyboardWillShow(const KeyboardInfo& /*info*/) {}
    virtual void keyboardWillHide(const KeyboardInfo& /*info*/) {}
    // Another entry took the keyboard.
    virtual void keyboardDetached() {}

protected:
    ~KeyboardClient() = default;
};

class GlView : public RefCounted {
public:
    static constexpr float kDefaultFrameWidth = 640;
    static constexpr float kDefaultFrameHeight = 1136;
    static constexpr float kDefaultDpi = 160;

    // Autoreleased view of the default frame size, or of the given one.
    static GlView* create(const std::string& name);
    static GlView* create(const std::string& name, float frameWidth, float frameHeight);

    // Attributes of the surface the host creates, recorded for it to read.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return name_; }

    // A size that is not positive and finite is refused (soft assertion).
    void setFrameSize(float width, float height);
    ViewSize getFrameSize() const { return frame_; }

    // With FixedWidth the height argument is not used: the visible height is
    // width x frame height / frame width. Refused when a size it uses is not
    // positive and finite.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    ViewSize getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design-point area the frame shows, and its lower-left corner.
    ViewSize getVisibleSize() const { return visible_; }
    ViewPoint getVisibleOrigin() const { return ViewPoint{}; }
    // Frame pixels per design point.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setDpi(float dpi) { dpi_ = dpi; }
    float getDpi() const { return dpi_; }

    // The on-screen keyboard, as the system last asked for it.
    void setIMEKeyboardState(bool open) { keyboardOpen_ = open; }
    bool isIMEKeyboardOpen() const { return keyboardOpen_; }
    void setKeepKeyboardOpen(bool keep) { keepKeyboardOpen_ = keep; }
    bool isKeepKeyboardOpen() const { return keepKeyboardOpen_; }

    // The entry typing goes to. Attaching opens the keyboard; an entry that
    // attaches takes it from the one before, which hears keyboardDetached.
    // Detaching the entry that holds it closes the keyboard. Not retained: an
    // entry detaches before it goes.
    void attachKeyboardClient(KeyboardClient* client);
    void detachKeyboardClient(KeyboardClient* client);
    KeyboardClient* getKeyboardClient() const { return keyboardClient_; }
    // The host's keyboard (a test plays it): typed text, backspace, the return
    // key, and the keyboard about to show or hide. Each goes to the entry that
    // holds the keyboard; false when none does.
    bool typeText(const std::string& text);
    bool pressBackspace();
    bool pressReturn();
    bool keyboardWillShow(const KeyboardInfo& info);
    bool keyboardWillHide(const KeyboardInfo& info);

    bool isOpenGLReady() const { return true; }

    // Touch phases from the host: ids and frame-pixel points, count entries
    // each. A began for an id already down, or a later phase for an id that
    // is not down, is ignored; null arrays or a count below 1 change nothing.
    void handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]);
    std::size_t getActiveTouchCount() const { return touches_.size(); }

    // Frame pixels (y down) to design points (y up), and back.
    Vec2 designPointFromFrame(const ViewPoint& framePoint) const;
    ViewPoint framePointFromDesign(const Vec2& designPoint) const;

    // Gestures in frame pixels. Between the phases of a drag or a pinch the
    // director steps secondsPerMove when it is above 0, so motion follows the
    // clock.
    void tap(const ViewPoint& at, intptr_t id = 0);
    void drag(const ViewPoint& from, const ViewPoint& to, int moves, float secondsPerMove, intptr_t id = 0);
    // Two fingers on a horizontal line through the centre, from one distance
    // apart to another (ids 0 and 1).
    void pinch(const ViewPoint& center, float startDistance, float endDistance, int moves, float secondsPerMove);

    ~GlView() override;

private:
    GlView(const std::string& name, float frameWidth, float frameHeight);
    void updateDesignResolution();
    enum class Phase { Began, Moved, Ended, Cancelled };
    void handleTouches(Phase phase, int count, const intptr_t ids[], const float xs[], const float ys[]);
    void stepBetweenMoves(float seconds);

    std::map<intptr_t, Touch*> touches_;  // down, retained
    int nextTouchId_ = 0;

    std::string name_;
    ViewSize frame_;
    ViewSize design_;
    ViewSize visible_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float dpi_ = kDefaultDpi;
    bool keyboardOpen_ = false;
    bool keepKeyboardOpen_ = false;
    KeyboardClient* keyboardClient_ = nullptr;
};

}  // namespace engine
