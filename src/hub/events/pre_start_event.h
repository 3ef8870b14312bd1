#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class LevelBD;
struct ActiveEvent;

/// The panel from which one special event is started.
class PreStartEvent : public Widget {
public:
    virtual void Show();
    virtual void Hide();
    virtual void UpdatePanel() = 0;
    virtual void StartEvent() = 0;

    /// An event that takes energy asks for this much even when it costs less.
    static constexpr int kLeastEnergy = 8;

protected:
    /// Opens the energy pop-up when the player cannot pay.
    static bool HasEnergyFor(int cost);
    /// Goals count an event when it starts, whatever its outcome.
    static void CountStart(std::string_view questName, std::string_view dailyTask = "events");
    static void StartOnEasy(LevelBD& level, std::string_view questName, int eventLevelIndex = 0);
    static LevelBD& RecordNamed(std::string_view name);
};

/// The open contract whose record has this name; null when there is none.
const ActiveEvent* FindContract(std::string_view recordName);
bool IsBuilt(std::string_view building);

}  // namespace merinth
