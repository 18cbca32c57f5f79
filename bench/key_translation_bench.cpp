/*
 * Measures TranslateKeyEvent for a marked event, with translation off, for a key without an entry
 * and for a translated key, beside a bare call to EmptyKeyHook. Each translation case builds its
 * own BenchCore, so neither the on/off switch nor the injection count carries over between cases.
 */
#include "qbddll/core/key_translation.h"

#include "engine/core/key_input.h"

#include "bench/empty_key_hook.h"

#include <benchmark/benchmark.h>

// The hook sees every key event of the desktop: deciding must cost little more
// than the call itself.
namespace {

// Answers at once; injections are only counted.
class QuietPlatform : public KeyTranslationPlatform {
public:
    // Reports the whole batch as accepted. The counter rises once a call, however many events the
    // call holds.
    unsigned SendInput(const KeyInput*, unsigned count) override
    {
        ++Injections;
        return count;
    }
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override { return virtualKey; }
    intptr_t CallNextHookEx(int, uintptr_t, intptr_t) override { return 0; }
    bool PostWindowMessage(WindowHandle, unsigned, uintptr_t, intptr_t) override { return true; }
    long Injections = 0;
};

constexpr int KeyA = 'A';
constexpr int KeyZ = 'Z';

struct BenchCore {
    BenchCore()
    {
        // KeyZ must stay out of this table, since KeyWithoutSlot measures a key that has no entry.
        const KeyTransEntry entries[] = {{KeyA, 'B', ModCtrl}, {0x70, 'C', ToggleFlag}};
        Core.LoadKeyTrans(entries, 2);
        Core.SetKeyOnOff(1);
    }
    // Declared before Core, which is constructed from it: members are initialised in this order
    // and destroyed in reverse.
    QuietPlatform Os;
    KeyTranslation Core{Os};
};

LowLevelKeyEvent Event(int vk, uint32_t flags, uintptr_t extraInfo = 0)
{
    return LowLevelKeyEvent{0, 0x100, 0, static_cast<uint32_t>(vk), flags, extraInfo};
}

void RunEvent(benchmark::State& state, BenchCore& bench, const LowLevelKeyEvent& event)
{
    for (auto _ : state) benchmark::DoNotOptimize(bench.Core.TranslateKeyEvent(event));
}

void EmptyCall(benchmark::State& state)
{
    LowLevelKeyEvent event = Event(KeyA, 0);
    for (auto _ : state) benchmark::DoNotOptimize(EmptyKeyHook(event));
}
BENCHMARK(EmptyCall);

void MarkedEvent(benchmark::State& state)
{
    BenchCore bench;
    RunEvent(state, bench, Event(KeyA, 0, SelfInputMarker));
}
BENCHMARK(MarkedEvent);

void TranslationOff(benchmark::State& state)
{
    BenchCore bench;
    bench.Core.SetKeyOnOff(0);
    RunEvent(state, bench, Event(KeyA, 0));
}
BENCHMARK(TranslationOff);

void KeyWithoutSlot(benchmark::State& state)
{
    BenchCore bench;
    RunEvent(state, bench, Event(KeyZ, 0));
}
BENCHMARK(KeyWithoutSlot);

// Press and release by turns, each injecting Ctrl and the output key.
void TranslatedKey(benchmark::State& state)
{
    BenchCore bench;
    const LowLevelKeyEvent events[] = {Event(KeyA, 0), Event(KeyA, LowLevelKeyUp)};
    unsigned turn = 0;
    // Even turns press and odd turns release; the unsigned counter keeps that alternation even
    // when it wraps.
    for (auto _ : state) benchmark::DoNotOptimize(bench.Core.TranslateKeyEvent(events[turn++ & 1]));
    state.counters["injections"] = static_cast<double>(bench.Os.Injections);
}
BENCHMARK(TranslatedKey);

}  // namespace
