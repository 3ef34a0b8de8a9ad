// Reading and writing ini sections of many keys, as a language file with tens of
// thousands of entries or a settings file of megabytes would make the program
// do at start. The time must grow with the number of keys, not with its square.
#include "storage/IniDocument.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tessel::IniDocument;
using tessel::IniEntry;

std::string translations(int keys)
{
    std::string text = "[Translations]\r\n";
    for (int i = 0; i < keys; ++i)
        text += "Form1.Component" + std::to_string(i) + ".Caption=Text " + std::to_string(i) + "\r\n";
    return text;
}

void BM_ReadSection(benchmark::State& state)
{
    const IniDocument document = IniDocument::parse(translations(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.section("TRANSLATIONS").size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadSection)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

/// A template of a few hundred texts written into a file that holds many other keys.
void BM_WriteTemplate(benchmark::State& state)
{
    const std::string text = translations(static_cast<int>(state.range(0)));
    std::vector<IniEntry> entries;
    for (int i = 0; i < 300; ++i)
        entries.push_back({ "Options.Control" + std::to_string(i) + ".Caption", "Caption" });
    for (auto _ : state) {
        IniDocument document = IniDocument::parse(text);
        document.setAll("Translations", entries);
        benchmark::DoNotOptimize(document.text().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteTemplate)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
