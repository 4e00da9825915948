// Cost of building a screen's widget tree from its layout document, and of
// looking widgets up by name in it, for a layout of 301 widgets.
#include <benchmark/benchmark.h>

#include <string>

#include "base/ReleasePool.h"
#include "ui/LayoutDocument.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

namespace {

// The tree size follows from this: 1 root + 30 rows * (1 panel + 9 widgets) = 301.
// BM_FindByNameInLayout spells out the last row as "Row_29_", so a change here has to be carried
// over there.
constexpr int kRows = 30;

// A root panel with 30 rows of a panel and nine widgets each: 301 widgets.
std::string rowsDocument() {
    std::string rows;
    for (int r = 0; r < kRows; ++r) {
        const std::string p = "Row_" + std::to_string(r) + "_";
        if (r > 0) rows += ",";
        // The row prefix keeps names distinct across rows, so a look-up by full name can match one
        // widget only. Rows stack 30 points apart: row 29 sits at y = 870 and ends at 900, inside
        // the root's 960.
        rows += R"({"kind": "Layout", "name": ")" + p + R"(panel", "position": [0, )" + std::to_string(r * 30) +
                R"(], "size": [640, 30], "children": [
          {"kind": "Button", "name": ")" + p + R"(Button_1", "position": [40, 15], "size": [60, 30],
           "images": {"normal": {"frame": "btn.png"}}, "title": {"text": "Go"}},
          {"kind": "Text", "name": ")" + p + R"(Label_1", "position": [120, 15], "text": "Name of the row"},
          {"kind": "ImageView", "name": ")" + p + R"(Image_1", "position": [200, 15], "image": {"frame": "icon.png"}},
          {"kind": "LoadingBar", "name": ")" + p + R"(LoadingBar_1", "position": [300, 15], "size": [100, 10],
           "percent": 40},
          {"kind": "Text", "name": ")" + p + R"(Label_2", "position": [400, 15], "text": "12,345",
           "textArea": [80, 0]},
          {"kind": "Text", "name": ")" + p + R"(Label_3", "position": [480, 15], "text": "Lv. 3"},
          {"kind": "Button", "name": ")" + p + R"(Button_2", "position": [560, 15], "size": [60, 30]},
          {"kind": "ImageView", "name": ")" + p + R"(Image_2", "position": [600, 15], "image": {"file": "x.png"}},
          {"kind": "Text", "name": ")" + p + R"(Label_4", "position": [620, 15], "text": "new"}
        ]})";
    }
    return R"({"kind": "Layout", "name": "root", "size": [640, 960], "children": [)" + rows + "]}";
}

// Each iteration starts from the text, while BM_BuildLayoutFromDescription starts from a
// description parsed once before its loop; the gap between the two is the cost of starting from
// text.
void BM_BuildLayoutFromDocument(benchmark::State& state) {
    const std::string document = rowsDocument();
    for (auto _ : state) {
        engine::Widget* root = engine::LayoutReader::loadFromString(document, "ui/new/bench_rows.csb");
        benchmark::DoNotOptimize(root);
        // The drain lets go of the tree just built, so trees do not pile up over the iterations;
        // the pause keeps that teardown out of the measured time.
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLayoutFromDocument)->Unit(benchmark::kMicrosecond);

void BM_BuildLayoutFromDescription(benchmark::State& state) {
    const auto description = engine::LayoutDocument::parse(rowsDocument(), "ui/new/bench_rows.csb");
    for (auto _ : state) {
        engine::Widget* root = engine::LayoutReader::build(*description, "ui/new/bench_rows.csb");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLayoutFromDescription)->Unit(benchmark::kMicrosecond);

// Arg 0: the last widget of the tree; 1: a name no widget has (the whole walk).
void BM_FindByNameInLayout(benchmark::State& state) {
    engine::Widget* root = engine::LayoutReader::loadFromString(rowsDocument(), "ui/new/bench_rows.csb");
    // The retain must come before the drain: the pool's reference goes with the drain, and without
    // one of our own the loop would search a destroyed tree. The release after the loop gives it
    // back.
    root->retain();
    engine::ReleasePool::getInstance().drain();
    const std::string name = state.range(0) == 0 ? "Row_29_Label_4" : "Button_none";
    for (auto _ : state) benchmark::DoNotOptimize(root->findByName(name));
    root->release();
}
BENCHMARK(BM_FindByNameInLayout)->Arg(0)->Arg(1);

}  // namespace
