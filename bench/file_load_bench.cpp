#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"

#include "tests/fake_platform.h"
#include "tests/test_files.h"

#include <benchmark/benchmark.h>

// Both programs read keycode.ini first thing at start-up, and the resident tool
// reads a panel file at every switch of application.
static void LoadShippedKeyCodes(benchmark::State& state)
{
    std::string path = DataPath("keycode.ini");
    KeyCodeTable table;
    for (auto _ : state) benchmark::DoNotOptimize(table.LoadKeyCodes(path.c_str()));
}
BENCHMARK(LoadShippedKeyCodes);

static void LoadShippedPanel(benchmark::State& state)
{
    std::string path = DataPath("panel/notepad.pnl");
    FakePlatform os;
    Panel panel(os);
    for (auto _ : state) benchmark::DoNotOptimize(panel.LoadPanel(path.c_str()));
}
BENCHMARK(LoadShippedPanel);
