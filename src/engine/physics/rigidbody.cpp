/*
 * Hands an enabled Rigidbody to Debris, which keeps a bare pointer until OnDisable takes it back.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/debris.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Rigidbody, Component) {
    FIELDS(bounciness);
    OPERATIONS(AddImpulse);
}

void Rigidbody::OnEnable() {
    SystemOf<Debris>().Add(*this);
}

void Rigidbody::OnDisable() {
    SystemOf<Debris>().Remove(*this);
}

}  // namespace merinth
