/*
 * Funnels the slider and the typed field into updateSelectedNum(), which clamps the count and
 * calls the subclass's refreshCount(). That redraw is expected to call showCount(), which writes
 * the count back to both controls. A slider move also sets sliderChanged, so the subclass's next
 * updateSliderChanged() redraws once more.
 */
#include "View/Building/Barrack/CountSelectLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

CountSelectLayer::~CountSelectLayer() = default;

int CountSelectLayer::readCount(const std::string& text) { return fromThousandSeparatorString(text); }

int CountSelectLayer::countAtPercent(int maximum, int percent) {
    // The product is widened first: 50,000,000 x 100 would overflow an int. The division drops
    // fractions, so 50 % of 7 is 3.
    return static_cast<int>(static_cast<long long>(maximum) * percent / 100);
}

int CountSelectLayer::percentOfCount(int count, int maximum) {
    // No maximum means no division: the slider rests at 0.
    if (maximum <= 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(count) * 100.0 / static_cast<double>(maximum)));
}

void CountSelectLayer::bindCountInput(engine::Widget* panel, const std::string& sliderName,
                                      const std::string& fieldName) {
    countSlider = ui_get_child_slider(panel, sliderName);
    if (countSlider != nullptr) {
        // Zeroed before the listener is added, so this does not count as a move.
        countSlider->setPercent(0);
        countSlider->addEventListener([this](engine::Slider*, engine::Slider::EventType) { onSliderChanged(); });
    }
    countTextField = ui_get_child_textfield(panel, fieldName);
    TypedFieldInput::Setup setup;
    setup.fontSize = 20;
    setup.fieldMaxLength = kFieldMaxLength;
    setup.inputMaxLength = kInputMaxLength;
    // The shown count carries separators: they are read whole here too.
    countInput.bind(this, countTextField, setup,
                    {[this](const std::string& text) { updateSelectedNum(readCount(text)); },
                     [this] {
                         if (countTextField != nullptr) updateSelectedNum(readCount(countTextField->getString()));
                     },
                     nullptr});
}

void CountSelectLayer::showCount() {
    if (countTextField != nullptr) countTextField->setString(toThousandSeparatorString(selectedCount));
    if (countSlider == nullptr) return;
    countSlider->setTouchEnabled(maxCount > 0);
    countSlider->setPercent(percentOfCount(selectedCount, maxCount));
}

void CountSelectLayer::updateSelectedNum(int count) {
    // The maximum is applied after the lowest count and so wins: with a lowest of 1, a count of 50
    // under a maximum of 20 gives 20, and a maximum of 0 gives 0.
    selectedCount = std::max(0, std::min(std::max(count, lowestCount()), maxCount));
    refreshCount();
}

void CountSelectLayer::updateSliderChanged() {
    if (!sliderChanged) return;
    // Cleared first, so one move costs one extra redraw.
    sliderChanged = false;
    refreshCount();
}

void CountSelectLayer::onSliderChanged() {
    if (countSlider == nullptr) return;
    updateSelectedNum(countAtPercent(maxCount, countSlider->getPercent()));
    // The next frame snaps the slider to the clamped count.
    sliderChanged = true;
}

void CountSelectLayer::onTextFieldEvent(int eventType) {
    countInput.onEvent(static_cast<engine::TextField::EventType>(eventType));
}

void CountSelectLayer::onTextUpdated(const std::string& text) { countInput.onUpdated(text); }

void CountSelectLayer::onTextCompleted(const std::string& text) { countInput.onCompleted(text); }
