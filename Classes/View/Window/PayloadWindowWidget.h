#pragma once
// The base of the windows whose drawn content comes with their screens: the
// window keeps what it was filled with (a value map of the answer or push
// that opened it), covers the visible screen and closes on any tap, so that
// it can never be left standing. GL thread only.

#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

class PayloadWindowWidget : public AbstractWindowWidget {
public:
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;

    const engine::ValueMap& getPayload() const { return payload_; }

protected:
    PayloadWindowWidget() = default;
    void setPayload(engine::ValueMap payload) { payload_ = std::move(payload); }

private:
    engine::ValueMap payload_;
};
