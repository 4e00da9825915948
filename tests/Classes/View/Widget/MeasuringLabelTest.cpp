// The batch measure of the comment and chat caches: the engine's fixed
// metrics while the platform gives no renderer, else the renderer's answer.
#include "View/Widget/MeasuringLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextMeasureStandIn.h"

namespace {

std::vector<float> widths(const engine::MultiTextRenderInfo& info) {
    std::vector<float> out;
    for (const engine::TextRenderInfo& one : info.infos) out.push_back(one.width);
    return out;
}

TEST(MeasuringLabelTest, TheRenderersAnswerIsTakenAsItIsAndWithoutOneTheEnginesMetricsAnswer) {
    engine::TextStyle style;
    style.fontSize = 20;
    const std::vector<std::string> texts = {"ab", "", "abcd"};
    // Half the font size per code point.
    EXPECT_EQ(widths(measuring_label::measure(texts, style)), (std::vector<float>{20, 0, 40}));
    {
        std::vector<std::vector<std::string>> batches;
        TextMeasureStandIn renderer([&batches](const std::vector<std::string>& batch, const engine::TextStyle& in) {
            batches.push_back(batch);
            return engine::MultiTextRenderInfo{{engine::TextRenderInfo{in.fontSize, 1, 0}}};
        });
        EXPECT_EQ(widths(measuring_label::measure(texts, style)), std::vector<float>{20})
            << "a short answer stays short";
        EXPECT_EQ(batches, std::vector<std::vector<std::string>>{texts});
    }
    EXPECT_EQ(widths(measuring_label::measure(texts, style)), (std::vector<float>{20, 0, 40}));
}

}  // namespace
