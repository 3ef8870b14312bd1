#pragma once

#include "playtest/session.h"

namespace merinth {

/// Steps, one a line (docs/playtest.md).
class Script {
public:
    /// "-" is standard input. Throws a Failure when it cannot be read.
    static Script Load(const Files::Path& file);
    explicit Script(std::string_view text, Files::Path file = "script");

    /// The options that stand before its first step.
    const std::vector<std::string>& Options() const { return options; }
    /// Throws a Failure that names the line.
    void Play(Session& session) const;

private:
    struct Line {
        int number;
        std::string text;
    };

    void PlayLine(Session& session, const std::string& text) const;

    Files::Path file;
    std::vector<std::string> options;
    std::vector<Line> lines;
};

}  // namespace merinth
