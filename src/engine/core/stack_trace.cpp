/*
 * Collects the return addresses of the current thread and turns each into the most readable name
 * that the dynamic linker can give.
 */
#include "engine/core/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <memory>

namespace merinth {
namespace {

// Calls further out than this are left off the trace.
constexpr int kDeepest = 32;

/// A function that its library does not export is given as an offset, for addr2line.
std::string NameOf(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return fmt::format("{}", address);
    if (!info.dli_sname)
        return fmt::format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(),
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));

    // The demangler allocates with malloc, hence free. It gives null for a plain C name, which is
    // then used as it stands.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : info.dli_sname;
    // Drops the parameter list; a name without one stays whole.
    return name.substr(0, name.find('('));
}

}  // namespace

std::string StackTrace() {
    std::array<void*, kDeepest> frames;
    const int count = backtrace(frames.data(), kDeepest);
    std::string trace;
    // Frame 0 is StackTrace itself.
    for (int i = 1; i < count; ++i) trace += NameOf(frames[i]) + '\n';
    return trace;
}

}  // namespace merinth
