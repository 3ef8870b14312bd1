#pragma once

#include "playtest/command.h"

namespace merinth {

/// Measures and reports speeds.
class Bench {
public:
    /// Of one call among so many, in milliseconds.
    static double Median(int calls, const std::function<void()>& work);
    /// The median time of a frame that is not drawn, and of one that is drawn to its end; after a few to warm up.
    static double SimulatedFrame(Session& session, int frames = 300);
    static double DrawnFrame(Session& session, int frames = 60);
    /// The most memory this benchmark has held so far.
    static double PeakMegabytes();

    void Report(std::string_view figure, double value) const;
    /// Reports a drawn frame as FIGURE_ms, and as FIGURE_cpu_ms the processor time of all its threads, which tells more
    /// on a busy machine.
    void ReportDrawn(std::string_view figure, Session& session) const;

    /// Those of the command line, to make sessions from.
    SessionOptions options;
};

using Benchmark = void(const Bench&);

}  // namespace merinth

/// Declares a benchmark, which runs in a process of its own: BENCH("hub") { bench.Report("hub_ms", ...); }
#define BENCH(name) PLAYTEST_DECLARE(name, void, const ::merinth::Bench& bench)
