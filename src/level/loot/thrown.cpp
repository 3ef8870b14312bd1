#include "combat/hero/player.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/declare.h"
#include "state/common.h"

namespace merinth {

/// Something that is tossed up in a random direction when it starts, and lands a while later.
class Thrown : public Component {
public:
    float impulse = 5;

protected:
    Routine Toss(float secondsInFlight) {
        GetNode().SetRotation(Euler(60, Random::Cosmetic().Range(0, 360), 0));
        Require<Rigidbody>().AddImpulse(GetNode().Up() * impulse);
        co_await Wait(secondsInFlight);
        Require<Rigidbody>().Remove();
        Require<Collider>().SetEnabled(false);
    }
};

/// A piece of a broken crate.
class CrateShards : public Thrown {
    void Start() override { Run(Toss(1.7f)); }
};

/// The look of a piece of loot: it bounces, then flies to the hero. The loot itself is already in the tally.
class DropItem : public Thrown {
public:
    /// Flights a second.
    float collectSpeed = 3.5f;
    Sound collectSound;

private:
    void Start() override { Run(BounceAndFly()); }

    Routine BounceAndFly() {
        co_await Toss(1.5f);
        const Vec3 startPosition = Position();
        for (float progress = 0; Player::Exists(); co_await NextFrame()) {
            const Vec3 chest = Player::Instance()->Position() + kUp;
            progress += Time::Delta() * collectSpeed;
            GetNode().SetPosition(Lerp(startPosition, chest, progress));
            if (Distance(Position(), chest) <= 0.1f) break;
        }
        Common::PlaySoundWithRandomPitch(collectSound, 0.5f);
        GetNode().Destroy();
    }
};

COMPONENT(Thrown, Component) {
    FIELDS(impulse);
}
COMPONENT(CrateShards, Thrown) {}
COMPONENT(DropItem, Thrown) {
    FIELDS(collectSpeed, collectSound);
}

}  // namespace merinth
