/*
 * Measures frames and memory and prints each figure as a line of name and value. The command runs
 * every wanted benchmark in a child process of its own, so a crash in one does not stop the rest.
 * Times are medians taken after some unmeasured calls.
 */
#include "playtest/commands/bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "engine/render/renderer.h"

namespace merinth {
namespace {

constexpr int kWarmUpFrames = 10;

double WarmMedian(int calls, const std::function<void()>& work) {
    for (int i = 0; i < kWarmUpFrames; ++i) work();
    return Bench::Median(calls, work);
}

// The child must not return from here, or it would go on with the parent's loop, so both branches
// leave by _exit. A failed fork, an error exit and death by a signal all give false.
bool RunApart(const std::string& name, Benchmark* benchmark, const Bench& bench) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            benchmark(bench);
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", name, failure.what());
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

double Bench::Median(int calls, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < calls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // For an even count this is the upper of the middle two: 1, 3, 5, 9 gives 5. Zero calls make
    // `at` throw.
    return times.at(times.size() / 2);
}

double Bench::SimulatedFrame(Session& session, int frames) {
    return WarmMedian(frames, [&] { session.Frame(); });
}

double Bench::DrawnFrame(Session& session, int frames) {
    return WarmMedian(frames, [&] {
        session.Frame();
        SystemOf<Renderer>().DrawFrame();
        SystemOf<Renderer>().Finish();
    });
}

double Bench::PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, so 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Bench::Report(std::string_view figure, double value) const {
    PrintLine(fmt::format("{} {:.3f}", figure, value));
}

void Bench::ReportDrawn(std::string_view figure, Session& session) const {
    constexpr int kFrames = 120;
    // Warms up before the processor clock is read.
    DrawnFrame(session, 1);
    const std::clock_t start = std::clock();
    const auto firstFrame = Time::Frame();
    Report(fmt::format("{}_ms", figure), DrawnFrame(session, kFrames));
    // DrawnFrame also runs its ten warm-up frames, so the divisor comes from the frame counter and
    // not from kFrames. The clock adds up the time of all threads: 0.65 s over 130 frames makes 5
    // ms.
    Report(fmt::format("{}_cpu_ms", figure),
           1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / (Time::Frame() - firstFrame));
}

COMMAND("bench") {
    bool allRan = true;
    // `&=` does not short-circuit, so the others still run after a failure.
    for (const auto& [name, benchmark] : Registry<Benchmark>::All())
        if (invocation.Wants(name)) allRan &= RunApart(name, benchmark, {invocation.session});
    return invocation.WantedAny() && allRan;
}

}  // namespace merinth
