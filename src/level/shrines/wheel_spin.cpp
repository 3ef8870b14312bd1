#include "level/shrines/wheel_spin.h"

#include "engine/core/random.h"

namespace merinth {

Routine SpinWheel(Ref<Node> wheel) {
    const float slowing = 0.25f + Random::Range(0.03f, 0.09f);
    const float startSpeed = Random::Between(900, 1000);
    for (float progress = 0; progress < 1; progress += Time::Delta() * slowing) {
        co_await NextFrame();
        wheel->Rotate({0, 0, startSpeed * (1 - progress) * Time::Delta()});
    }
}

int SectorUnderPointer(const Node& wheel, int sectorCount) {
    if (sectorCount <= 0) return 0;
    return RoundToInt(EulerAngles(wheel.localRotation).z / 360 * sectorCount) % sectorCount;
}

}  // namespace merinth
