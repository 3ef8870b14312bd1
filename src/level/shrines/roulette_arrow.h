#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class LevelRouletteWindow;

/// A window whose prize wheel turns under a RouletteArrow.
class PrizeWheelWindow {
public:
    virtual const Node& Wheel() const = 0;
    /// Of the wheel as it is now.
    virtual int SectorCount() const = 0;
    virtual void SetPrizePlace(int sector) = 0;

protected:
    ~PrizeWheelWindow() = default;
};

/// The pointer above a prize wheel. Each frame it tells its window which sector it points at, read from the wheel's
/// turn; the sector under it when the wheel stops is the prize.
class RouletteArrow : public Component {
public:
    Ref<LevelRouletteWindow> rouletteWindow;
    /// The hub's wheel screen, which is a PrizeWheelWindow too.
    Ref<Widget> rouletteHubWindow;

private:
    void LateUpdate() override;
};

}  // namespace merinth
