#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Fetches the remote settings and checks that they list this version. The text is records between "~", each
/// "key:value"; a key counts wherever it stands in its record.
class GameDataLoader : public Component {
public:
    void StartLoadGameData() { Run(LoadPROCESS()); }

    /// What stands between a record's first and second ":"; nothing when it has no ":" or, below, no integer there.
    static std::optional<std::string> GetStringValueFromParam(std::string_view record);
    static std::optional<int> GetIntValueFromParam(std::string_view record);
    /// Applies the numbers, and gives the versions that this store accepts; nothing, and a warning that names the
    /// record, once one is malformed.
    static std::optional<std::vector<std::string>> ReadRecords(const std::string& text);

    /// The start goes on only if these ask for the date.
    Event<> EventAfterSuccessDataLoad;
    Event<> EventIfErrorDataLoad;

private:
    void Update() override;
    Routine LoadPROCESS();
    void TakeSettings(const std::string& text);
    void GiveUp();

    bool _loadProcessWork = false;
    float _timerForLoad = 8;
};

}  // namespace merinth
