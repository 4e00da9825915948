#pragma once
// A batch measure of the test's in the place of the platform text renderer's
// (see PlatformStandIn): the answer function measures, for as long as this
// lives or between put() and end(), to see the batches or answer wrongly.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "2d/TextMetrics.h"
#include "PlatformStandIn.h"
#include "View/Widget/MeasuringLabel.h"

class TextMeasureStandIn final : public TextBatchMeasure {
public:
    using Answer =
        std::function<engine::MultiTextRenderInfo(const std::vector<std::string>&, const engine::TextStyle&)>;

    TextMeasureStandIn() = default;
    explicit TextMeasureStandIn(Answer answer) { put(std::move(answer)); }
    TextMeasureStandIn(const TextMeasureStandIn&) = delete;
    TextMeasureStandIn& operator=(const TextMeasureStandIn&) = delete;

    // Replaces the answer this put, if any.
    void put(Answer answer) {
        answer_ = std::move(answer);
        use_.put(this);
    }
    void end() { use_.end(); }

    engine::MultiTextRenderInfo measure(const std::vector<std::string>& texts,
                                        const engine::TextStyle& style) override {
        return answer_ ? answer_(texts, style) : engineMetrics(texts, style);
    }

    // What the system answers with no renderer of the platform's: the
    // engine's fixed metrics.
    static engine::MultiTextRenderInfo engineMetrics(const std::vector<std::string>& texts,
                                                     const engine::TextStyle& style) {
        return engine::TextMetrics::multiTextRenderInfo(texts, style);
    }

private:
    Answer answer_;
    PlatformStandIn<TextBatchMeasure> use_;
};
