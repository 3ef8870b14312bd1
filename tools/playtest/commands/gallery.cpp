#include "playtest/commands/gallery.h"

#include "playtest/script.h"

namespace merinth {

void Gallery::Add(const std::string& name, const std::function<void(Session&)>& play,
                  std::vector<std::string> options) {
    if (!invocation.Wants(name)) return;
    try {
        SessionOptions sessionOptions = invocation.Over(std::move(options)).session;
        sessionOptions.shotFolder = *invocation.argument;
        Session session(sessionOptions);
        play(session);
        session.FailOnLoggedError();
        PrintLine(name);
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", name, failure.what());
        ++failures;
    }
}

GALLERY("scripts") {
    for (const Files::Entry& file : Files::List(PlaytestFolder() / "gallery", ".play")) {
        const Script script = Script::Load(file.path);
        gallery.Add(
            file.path.stem(), [&](Session& session) { script.Play(session); }, script.Options());
    }
}

COMMAND("gallery") {
    if (!Files::MakeFolder(invocation.Argument("the folder"))) return false;
    Gallery gallery(invocation);
    for (const auto& [name, source] : Registry<GallerySource>::All()) source(gallery);
    return gallery.Failures() == 0;
}

}  // namespace merinth
