#pragma once
// The hidden labels that measure texts as a row lays them out: a copy of a
// layout's text label, out of sight and out of touch, in the given font, left
// and top aligned, breaking lines as the rows do. The text-size caches of the
// chat and of the comment boards measure their records in batches through one.
// GL thread only.
//
// The batch measure is the platform text renderer's
// (engine::PlatformSlot<TextBatchMeasure>). This host's renderer is the
// engine's fixed metrics: the system gives none, and with none in the slot
// the engine's metrics answer.

#include <cstddef>
#include <string>
#include <vector>

#include "2d/TextMetrics.h"
#include "base/Geometry.h"

namespace engine {
class Text;
}

// The platform text renderer's batch measure: one entry per text, in the
// order given, each laid out in the style.
class TextBatchMeasure {
public:
    virtual engine::MultiTextRenderInfo measure(const std::vector<std::string>& texts,
                                                const engine::TextStyle& style) = 0;

protected:
    TextBatchMeasure() = default;
    TextBatchMeasure(const TextBatchMeasure&) = default;
    TextBatchMeasure& operator=(const TextBatchMeasure&) = default;
    ~TextBatchMeasure() = default;
};

namespace measuring_label {

// A retained copy of the label named child in the pooled layout, its area
// the given size; null (with an assert log) when the layout has no such label.
engine::Text* make(const std::string& layout, const std::string& child, const char* fontName, float fontSize,
                   const engine::Size& area);

// The renderer's batch measure of the texts in the style.
engine::MultiTextRenderInfo measure(const std::vector<std::string>& texts, const engine::TextStyle& style);

// The renderer's batch measure in the label's font size, area width and line
// breaking: the drawn height of all lines, not the area's fixed height.
engine::MultiTextRenderInfo measureInStyle(const std::vector<std::string>& texts, engine::Text* label);

// The records' texts, or their translations.
template <typename Records>
std::vector<std::string> textsOf(const Records& records, bool translated) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const auto& record : records) {
        texts.push_back(translated ? record->getTranslatedMessage() : record->getMessage());
    }
    return texts;
}

// Stores one batch's sizes on its records, the text's or the translation's. A
// batch that does not hold one size per record cannot be matched to them and
// stores nothing: they wait for the next one.
template <typename Records>
void storeSizes(const Records& records, const engine::MultiTextRenderInfo& result, bool translated) {
    if (result.infos.size() != records.size()) return;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const engine::Size size(result.infos[i].width, result.infos[i].height);
        if (translated) {
            records[i]->setTranslatedMessageSize(size);
        } else {
            records[i]->setMessageSize(size);
        }
    }
}

}  // namespace measuring_label
