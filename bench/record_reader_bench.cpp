#include "engine/core/panel.h"
#include "engine/core/record_reader.h"

#include "tests/fake_platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

// The tokeniser against the least any line reader with a 1024-byte line buffer
// must do: find each line end with memchr and hand the line out in the buffer,
// on the same text in the same run.
namespace {

constexpr size_t TextBytes = 50u * 1000u * 1000u;

// What the editor writes: a panel's fields, then rows of buttons with short
// Japanese captions, then key translations.
std::string PanelRecords(int panelNumber)
{
    static const char* const Captions[] = {"元に戻す", "コピー", "貼り付け", "Esc", "←", "Enter", "漢字", "BS"};
    std::string text =
        "pos=200,600\r\nfixpos=0\r\nsize=408,66\r\nbkcolor=240,240,248\r\ntexture=\"\"\r\n"
        "font=\"ＭＳ Ｐゴシック\",-12,0,0,0,400,0,0,0,128,0,0,0,0,0\r\nfontcol=0,0,0,255\r\nfontaa=1\r\n"
        "frmcol=64,64,96,255\r\nbtncoln=224,224,255,255\r\nbtncolo=255,240,208,255\r\n"
        "btncolp=255,224,176,255\r\nbtncolt=96,96,255,255\r\n";
    char line[256];
    for (int i = 0; i < 40; ++i) {
        std::snprintf(line, sizeof line, "btn=%d,%d,56,30,\"%s\",%u,%d,0,%d,0,16,16\r\n", 2 + 58 * (i % 7),
                      2 + 32 * (i / 7), Captions[(i + panelNumber) % 8], i % 3 == 0 ? 4098u : 1u, 37 + i, 16 * (i % 5));
        text += line;
    }
    for (int i = 0; i < 4; ++i) {
        std::snprintf(line, sizeof line, "key=%d,%d,%d\r\n", 256 + i, 65 + i, i);
        text += line;
    }
    return text;
}

// Buttons only, every line a button's twelve values with a short caption, as
// a panel of many small buttons is written: about 47 bytes a line, the text
// where the work per value weighs most.
std::string ValueDenseRecords(int panelNumber)
{
    static const char* const Captions[] = {"A", "F1", "Tab", "全", "BS", "↑", "Esc", "Ctrl"};
    std::string text;
    char line[256];
    for (int i = 0; i < 64; ++i) {
        std::snprintf(line, sizeof line, "btn=%d,%d,56,30,\"%s\",%u,%d,%u,%d,%d,16,16\r\n", 120 + 58 * (i % 8),
                      100 + 32 * (i / 8), Captions[(i + panelNumber) % 8], i % 3 == 0 ? 4098u : 1u, 37 + i,
                      i % 5 == 0 ? 40001u + i : 0u, 16 * (i % 5), 16 * (i % 4));
        text += line;
    }
    return text;
}

// Argument 0: the panels the editor writes; 1: value-dense buttons.
const std::string& BenchText(int64_t kind)
{
    static const std::string texts[2] = {[] {
                                             std::string all;
                                             all.reserve(TextBytes + 4096);
                                             for (int panel = 0; all.size() < TextBytes; ++panel)
                                                 all += PanelRecords(panel);
                                             return all;
                                         }(),
                                         [] {
                                             std::string all;
                                             all.reserve(TextBytes + 4096);
                                             for (int panel = 0; all.size() < TextBytes; ++panel)
                                                 all += ValueDenseRecords(panel);
                                             return all;
                                         }()};
    return texts[kind != 0 ? 1 : 0];
}

void MemchrLineSplit(benchmark::State& state)
{
    const std::string& text = BenchText(state.range(0));
    char line[RecordReader::MaxLineBytes];
    for (auto _ : state) {
        const char* p = text.data();
        const char* end = p + text.size();
        long fitting = 0;
        while (const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) {
            size_t length = static_cast<size_t>(lineEnd - p);
            if (length < sizeof line) {
                std::memcpy(line, p, length);
                line[length] = '\0';
                fitting += line[0];
            }
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(fitting);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(MemchrLineSplit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RecordReaderNextRecord(benchmark::State& state)
{
    const std::string& text = BenchText(state.range(0));
    for (auto _ : state) {
        RecordReader reader;
        reader.OpenText(text.data(), text.size());
        const char* key;
        const char* values[RecordReader::MaxRecordValues];
        long total = 0;
        int n;
        while ((n = reader.NextRecord(&key, values)) > 0) total += n + *values[n - 1];
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RecordReaderNextRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A large panel, read whole: tokenising and building the model together.
void LoadLargePanelText(benchmark::State& state)
{
    std::string text;
    while (text.size() < 4u * 1000u * 1000u) text += PanelRecords(static_cast<int>(text.size() % 8));
    FakePlatform os;
    Panel panel(os);
    for (auto _ : state) benchmark::DoNotOptimize(panel.LoadPanelText(text.data(), text.size(), ""));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LoadLargePanelText)->Unit(benchmark::kMillisecond);

} // namespace
