#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace merinth {

class Rigidbody;

/// Moves the live Rigidbodies. Its Bullet world exists only while there are some, and meets the scenery as it was when
/// the first of them appeared.
class Debris : public System {
public:
    Debris();
    ~Debris() override;

    void Add(Rigidbody& body) { newcomers.push_back(&body); }
    void Remove(const Rigidbody& body);
    void Step(Phase phase) override;

private:
    struct Simulation;

    std::vector<Rigidbody*> newcomers;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace merinth
