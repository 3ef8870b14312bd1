/*
 * Opens and closes a door in two ways. In play, Swing adds animation and sound and then hands over
 * to SetPassable; after an import, the leaves are set straight to their open pose without either.
 */
#include "level/puzzles/door.h"

#include "engine/animation/animation.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/declare.h"
#include "engine/scene/xml_attributes.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(Door, Component) {
    FIELDS(ident, openedFromStart, audioSource, openSound, closeSound, _opened);
    OPERATIONS(Open, Close, SwitchOpened, EventAfterImport);
}

void Door::Start() {
    if (IsEditorOpen()) return;
    SetActive("DirectionArrow", false);
    // Does nothing if EventAfterImport has already opened the door, since Swing returns when the
    // state is unchanged.
    if (openedFromStart) Open();
}

void Door::Swing(bool open) {
    if (open == _opened) return;
    Require<Animation>().Play(open ? "Open" : "Close");
    audioSource->PlayOneShot(open ? openSound : closeSound);
    SetPassable(open);
}

// Collider, obstacle and `_opened` change together here, so that what blocks the hero and what
// blocks paths agree with the state.
void Door::SetPassable(bool passable) {
    Require<BoxCollider>().SetEnabled(!passable);
    Require<NavObstacle>().SetEnabled(!passable);
    _opened = passable;
}

void Door::ExchangeSettings(XmlAttributes attributes) {
    attributes.Text("Ident", ident);
    attributes.Optional("Opened", openedFromStart);
}

void Door::EventAfterImport() {
    if (!openedFromStart) return;
    // Leaves that are not found are passed over, so doors with one or two leaves both work.
    for (const char* leaf : {"Gate", "GateL", "GateR"})
        if (const Ref<Node> gate = Find(leaf)) gate->localRotation = Euler(-90, 0, 90);
    SetPassable(true);
}

}  // namespace merinth
