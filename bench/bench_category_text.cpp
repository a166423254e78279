// SPDX-License-Identifier: MIT
// Loading the largest category text against only decoding its bytes, measured in one run.
// Prints both times and their ratio; the loader should stay within 3x of the bare decode.
#include "CategoryText.h"
#include "ResourceLookup.h"
#include "TextDecoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int largestCategory = 5; // Resource_6, 524 bytes

void BM_LoadCategoryText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrelin::loadCategoryText(largestCategory));
}
BENCHMARK(BM_LoadCategoryText);

void BM_DecodeOnly(benchmark::State &state)
{
    const QByteArray bytes = tavrelin::findResource(tavrelin::categoryResourceName(largestCategory)).value();
    // Detached copy, so the decode reads ordinary heap memory as the loader's lookup does not.
    const QByteArray copy(bytes.constData(), bytes.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrelin::decodeResourceText(copy));
    state.SetBytesProcessed(state.iterations() * copy.size());
}
BENCHMARK(BM_DecodeOnly);

// The two halves of the loader's extra work, to show where its time goes.
void BM_LookupOnly(benchmark::State &state)
{
    const QString name = tavrelin::categoryResourceName(largestCategory);
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrelin::findResource(name));
}
BENCHMARK(BM_LookupOnly);

void BM_LineRulesOnly(benchmark::State &state)
{
    const QString decoded =
        tavrelin::decodeResourceText(*tavrelin::findResource(tavrelin::categoryResourceName(largestCategory)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrelin::toDisplayText(decoded));
}
BENCHMARK(BM_LineRulesOnly);

// Keeps each benchmark's time per iteration so that the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            nsPerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nsPerIteration;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto load = reporter.nsPerIteration.find("BM_LoadCategoryText");
    const auto decode = reporter.nsPerIteration.find("BM_DecodeOnly");
    if (load != reporter.nsPerIteration.end() && decode != reporter.nsPerIteration.end() && decode->second > 0)
        std::printf("loader / bare decode: %.0f ns / %.0f ns = %.2fx (goal: at most 3x)\n", load->second,
                    decode->second, load->second / decode->second);
    benchmark::Shutdown();
    return 0;
}
