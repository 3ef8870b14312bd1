#pragma once

#include "playtest/registry.h"
#include "playtest/session.h"

namespace merinth {

/// What follows a step's name on its line, taken from the left. What is missing or malformed throws a Failure.
class Arguments {
public:
    /// `folder` holds the script.
    Arguments(std::string_view text, Files::Path folder) : rest(text), folder(std::move(folder)) {}

    bool IsEmpty() const;
    /// Up to the next space, or what stands between double quotes.
    std::string Word();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// All that is left, without any quotes around it. It may be empty.
    std::string Rest();
    /// The same, but not empty.
    std::string Path();
    /// A file beside the script, or else from the working directory.
    Files::Path File();
    /// Two numbers, written from the top left as in a picture.
    Vec2 Point();
    float Number() { return Value<float>(Word()); }

    template <HasTextForm T>
    static T Value(std::string_view word) {
        if (const std::optional<T> value = FromText<T>(word)) return *value;
        throw Failure("\"{}\" does not fit here", word);
    }

private:
    std::string_view rest;
    Files::Path folder;
};

using Step = void(Session&, Arguments&);

}  // namespace merinth

/// Declares a step of scripts: STEP("wait") { session.Wait(arguments.Number()); }
#define STEP(name)                                                             \
    PLAYTEST_DECLARE(name, void, [[maybe_unused]] ::merinth::Session& session, \
                     [[maybe_unused]] ::merinth::Arguments& arguments)
