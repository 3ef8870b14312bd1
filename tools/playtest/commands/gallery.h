#pragma once

#include "playtest/command.h"

namespace merinth {

/// Draws pictures into one folder. An entry that fails is reported, and the others go on.
class Gallery {
public:
    explicit Gallery(const Invocation& invocation) : invocation(invocation) {}

    /// Unless --only leaves it out, plays the entry in a fresh game, whose shots go into the folder. Its home is
    /// temporary, or the emptied folder of its name under --home. `options` are those of a script's first line.
    void Add(const std::string& name, const std::function<void(Session&)>& play, std::vector<std::string> options = {});
    int Failures() const { return failures; }

private:
    const Invocation& invocation;
    int failures = 0;
};

using GallerySource = void(Gallery&);

}  // namespace merinth

/// Declares entries that code makes: GALLERY("levels") { for (...) gallery.Add(name, [&](Session& session) {...}); }
#define GALLERY(name) PLAYTEST_DECLARE(name, void, ::merinth::Gallery& gallery)
