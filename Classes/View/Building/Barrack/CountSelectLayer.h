#pragma once
// The base of the troop screens on which the player picks how many units of
// one kind to train, heal or dismiss: a slider and a typed number field that
// choose one count within bounds.
//
// The count is clamped to [lowestCount(), maxCount] and never below 0 (so a
// maximum of 0 gives 0). The slider gives (maxCount x percent) / 100 in whole
// units; typed text is read with its thousand separators ("1,250" is 1250,
// anything that is no number 0). The field shows the count with separators;
// the slider shows its percent of the maximum, and takes no touch while the
// maximum is 0. Keyboard opens and closes within 500 ms of the last change
// are ignored.
//
// Use: in the subclass's set-up, bindCountInput() with the panel holding the
// slider and the field; override refreshCount() to redraw what depends on the
// count (call showCount() there); set maxCount before updateSelectedNum();
// call updateSliderChanged() from update(). GL thread only; the slider, field
// and input bridge belong to this layer's tree.

#include <cstdint>
#include <functional>
#include <string>

#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/TypedFieldInput.h"

namespace engine {
class Slider;
class TextField;
class Widget;
}  // namespace engine

class CountSelectLayer : public TouchChainMiddleLayer {
public:
    // Between two keyboard toggles.
    static constexpr int64_t kImeToggleMs = TypedFieldInput::kToggleMs;
    // The number field's longest text, and the input bridge's.
    static constexpr int kFieldMaxLength = 10;
    static constexpr int kInputMaxLength = 500;

    // The count clamped to the bounds, then refreshCount().
    void updateSelectedNum(int count);
    // After a slider move: refreshCount() once more on the next frame.
    void updateSliderChanged();
    // The slider's handler: the count from its percent.
    void onSliderChanged();
    // The number field's keyboard events (engine::TextField::EventType).
    void onTextFieldEvent(int eventType);
    void onTextUpdated(const std::string& text);
    void onTextCompleted(const std::string& text);

    int getSelectedCount() const { return selectedCount; }
    int getMaxCount() const { return maxCount; }
    // The count a text reads as: separators dropped, 0 for no number.
    static int readCount(const std::string& text);
    // The slider's count at a percent of a maximum, whole units.
    static int countAtPercent(int maximum, int percent);
    // The slider's percent for a count, 0 without a maximum.
    static int percentOfCount(int count, int maximum);

protected:
    CountSelectLayer() = default;
    ~CountSelectLayer() override;

    // The smallest count offered while the maximum allows one.
    virtual int lowestCount() const { return 0; }
    // Redraws what depends on the count.
    virtual void refreshCount() {}

    // Finds the slider and the field in the panel, puts the slider at 0 % and
    // sets up the field (centred, "Thonburi" 20, at most 10 characters, no
    // password, empty placeholder); missing ones are logged by the lookup.
    void bindCountInput(engine::Widget* panel, const std::string& sliderName, const std::string& fieldName);
    // The field shows the count, the slider its percent.
    void showCount();

    engine::Slider* countSlider = nullptr;
    engine::TextField* countTextField = nullptr;
    // The number field's keyboard and the host's text input over it.
    TypedFieldInput countInput;
    int selectedCount = 0;
    int maxCount = 0;
    // The slider moved since the last frame.
    bool sliderChanged = false;
};
