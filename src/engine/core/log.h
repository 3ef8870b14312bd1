#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace merinth {

/// A fault that abandons the current callback. The frame logs it and goes on.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

namespace Log {

enum class Kind { Info, Warning, Error, Exception };

using Subscriber = std::function<void(Kind, std::string_view)>;
/// The subscriber hears every line for as long as this is kept.
using Subscription = std::shared_ptr<Subscriber>;

[[nodiscard]] Subscription Subscribe(Subscriber subscriber);
/// Lines of this kind and worse also go to standard error; Warning unless set. Returns the former kind.
Kind SetEchoFrom(Kind least);
void Write(Kind kind, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace merinth
