#pragma once

#include <map>
#include <string>

namespace merinth {

/// The functions of one signature that have declared themselves, by name.
template <class Function>
struct Registry {
    static std::map<std::string, Function*, std::less<>>& All() {
        static std::map<std::string, Function*, std::less<>> all;
        return all;
    }
    /// Null when there is none.
    static Function* Find(std::string_view name) {
        const auto found = All().find(name);
        return found == All().end() ? nullptr : found->second;
    }
};

}  // namespace merinth

#define PLAYTEST_JOIN_NOW(a, b) a##b
#define PLAYTEST_JOIN(a, b) PLAYTEST_JOIN_NOW(a, b)

/// Begins the definition of a function and lists it in its Registry. The Registry is named by the function's type, so
/// that the attributes and names of its parameters stay out of the template's argument.
#define PLAYTEST_DECLARE(name, Result, ...)                                     \
    static Result PLAYTEST_JOIN(Declared, __LINE__)(__VA_ARGS__);               \
    [[maybe_unused]] static const bool PLAYTEST_JOIN(kDeclared, __LINE__) =     \
        ::merinth::Registry<decltype(PLAYTEST_JOIN(Declared, __LINE__))>::All() \
            .emplace(name, PLAYTEST_JOIN(Declared, __LINE__))                   \
            .second;                                                            \
    static Result PLAYTEST_JOIN(Declared, __LINE__)(__VA_ARGS__)
