/*
 * Reads the save file, has ApplySave restore the state from it, and passes the two saved dates to
 * CatchUpSinceSave; a Failure on the way renames the file instead.
 */
#include "state/save/load_game_module.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/declare.h"
#include "state/common.h"
#include "state/player/catch_up.h"
#include "state/player/provider.h"
#include "state/save/save_format.h"

namespace merinth {
namespace {

// A time such as 10:30:00 becomes 10-30-00, as Windows allows no colon in a file name. If the name
// is taken, -2, -3 and so on are tried until one is free.
void KeepInvalidSave() {
    const std::string name = SavePath().string() + ".invalid-" + ReplaceAll(IsoDateText(Device::Now()), ":", "-");
    std::string kept = name;
    for (int number = 2; Files::Exists(kept); ++number) kept = fmt::format("{}-{}", name, number);
    Files::Rename(SavePath(), kept);
}

}  // namespace

COMPONENT(LoadGameModule, Component) {}

bool LoadGameModule::HaveSaveFile() const {
    return Files::Exists(SavePath());
}

bool LoadGameModule::LoadGame() {
    Log::Info("LOAD GAME");
    SaveDates dates;
    try {
        const std::optional<std::string> text = Files::Read(SavePath());
        if (!text) throw Failure("{} cannot be read", SavePath().string());
        dates = ApplySave(*text);
    } catch (const Failure& failure) {
        Log::Warning("the save file is set aside: {}", failure.what());
        KeepInvalidSave();
        return false;
    }
    Provider& provider = *Provider::Instance();
    CatchUpSinceSave(provider, dates.login, dates.end);
    // Derived from the restored level, as the save does not hold it: level 1 asks for index 0.
    provider.playerExpToLevel = Common::Instance()->GetPlayerExpToLevel(provider.playerLevel - 1);
    return true;
}

}  // namespace merinth
