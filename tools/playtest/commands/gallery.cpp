#include "playtest/commands/gallery.h"

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "playtest/script.h"

namespace merinth {
namespace {

/// Names each label in view that does not fit its box even at its smallest size, and returns how many there are.
int ReportMisfits(const Files::Path& picture) {
    int misfits = 0;
    for (const Ref<Text>& label : World::Current().FindAll<Text>()) {
        if (!label->IsLive() || !IsVisible(label->GetNode()) || label->Fits()) continue;
        PrintLine(fmt::format("{}: \"{}\" does not fit {}", picture.string(), label->text, label->GetNode().Path()));
        ++misfits;
    }
    return misfits;
}

}  // namespace

void Gallery::Add(const std::string& name, const std::function<void(Session&)>& play,
                  std::vector<std::string> options) {
    if (!invocation.Wants(name)) return;
    try {
        SessionOptions sessionOptions = invocation.Over(std::move(options)).session;
        sessionOptions.shotFolder = *invocation.argument;
        sessionOptions.afterShot = [this](const Files::Path& picture) { failures += ReportMisfits(picture); };
        // Each entry plays a new player, so a given home holds an emptied folder for each.
        if (Files::Path& home = sessionOptions.game.platform.home; !home.empty()) {
            home /= name;
            std::filesystem::remove_all(home);
        }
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
    return invocation.WantedAny() && gallery.Failures() == 0;
}

}  // namespace merinth
