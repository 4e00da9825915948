#include "View/Building/Barrack/CountSelectLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/Log.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

CountSelectLayer::~CountSelectLayer() = default;

int CountSelectLayer::readCount(const std::string& text) { return fromThousandSeparatorString(text); }

int CountSelectLayer::countAtPercent(int maximum, int percent) {
    return static_cast<int>(static_cast<long long>(maximum) * percent / 100);
}

int CountSelectLayer::percentOfCount(int count, int maximum) {
    if (maximum <= 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(count) * 100.0 / static_cast<double>(maximum)));
}

void CountSelectLayer::bindCountInput(engine::Widget* panel, const std::string& sliderName,
                                      const std::string& fieldName) {
    countSlider = ui_get_child_slider(panel, sliderName);
    if (countSlider != nullptr) {
        countSlider->setPercent(0);
        countSlider->addEventListener([this](engine::Slider*, engine::Slider::EventType) { onSliderChanged(); });
    }
    countTextField = ui_get_child_textfield(panel, fieldName);
    if (countTextField == nullptr) return;
    countTextField->setEnabled(true);
    countTextField->setTouchEnabled(true);
    countTextField->setSwallowTouches(false);
    countTextField->setTextHorizontalAlignment(engine::HAlign::Center);
    countTextField->setTextVerticalAlignment(engine::VAlign::Center);
    countTextField->setLineBreakWithoutSpaces(true);
    countTextField->setFontName("Thonburi");
    countTextField->setFontSize(20);
    countTextField->setMaxLengthEnabled(true);
    countTextField->setMaxLength(kFieldMaxLength);
    countTextField->setPasswordEnabled(false);
    countTextField->setPlaceHolder("");
    countTextField->addEventListener(
        [this](engine::Widget*, engine::TextField::EventType type) { onTextFieldEvent(static_cast<int>(type)); });
}

void CountSelectLayer::showCount() {
    if (countTextField != nullptr) countTextField->setString(toThousandSeparatorString(selectedCount));
    if (countSlider == nullptr) return;
    countSlider->setTouchEnabled(maxCount > 0);
    countSlider->setPercent(percentOfCount(selectedCount, maxCount));
}

void CountSelectLayer::updateSelectedNum(int count) {
    selectedCount = std::max(0, std::min(std::max(count, lowestCount()), maxCount));
    refreshCount();
}

void CountSelectLayer::updateSliderChanged() {
    if (!sliderChanged) return;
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
    using Type = engine::TextField::EventType;
    const bool settled = client_timestamp() - imeTime >= kImeToggleMs;
    switch (static_cast<Type>(eventType)) {
        case Type::AttachWithIme:
            if (imeOpen || !settled) return;
            ui_open_ime(&imeOpen, &imeTime);
            initInputWidget(
                countTextField, [this](const std::string& text) { onTextUpdated(text); },
                [this](const std::string& text) { onTextCompleted(text); });
            return;
        case Type::DetachWithIme:
            if (!imeOpen || !settled) return;
            ui_close_ime(&imeOpen, &imeTime);
            removeInputWidget();
            if (countTextField != nullptr) updateSelectedNum(readCount(countTextField->getString()));
            return;
        case Type::InsertText:
            engine::Log::info("insert text");
            return;
        case Type::DeleteBackward:
            engine::Log::info("delete backward");
            return;
    }
}

void CountSelectLayer::initInputWidget(engine::TextField* field, std::function<void(const std::string&)> onUpdated,
                                       std::function<void(const std::string&)> onCompleted) {
    if (field == nullptr) return;
    if (inputWrapper == nullptr) {
        inputWrapper = InputWidgetWrapper::create(field, kInputMaxLength);
        if (inputWrapper == nullptr) return;
        addChild(inputWrapper);
    }
    inputWrapper->openEditText();
    inputWrapper->onTextUpdated = std::move(onUpdated);
    inputWrapper->onTextDone = std::move(onCompleted);
}

void CountSelectLayer::removeInputWidget() {
    if (inputWrapper == nullptr) return;
    InputWidgetWrapper* wrapper = inputWrapper;
    inputWrapper = nullptr;
    wrapper->removeFromParent();
}

void CountSelectLayer::onTextUpdated(const std::string& text) {
    if (countTextField != nullptr) countTextField->setString(text);
}

void CountSelectLayer::onTextCompleted(const std::string& text) {
    if (countTextField != nullptr) countTextField->setString(text);
    removeInputWidget();
    // The shown count carries separators: they are read whole here too.
    updateSelectedNum(readCount(text));
}
