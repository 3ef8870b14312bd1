#include "engine/scene/declare.h"
#include "level/scripts/level_script.h"

namespace merinth {

/// Opens a lesson at the start of a first run.
class LessonLevel : public LevelScript {
public:
    Ref<Node> tutorialUI;

private:
    void Start() override {
        if (IsFirstRun()) tutorialUI->Show();
    }
};

/// Closes the way back behind the hero.
class BlockedDoorLevel : public LevelScript {
public:
    void ShowBlockedDoor() { blockedDoor->Show(); }

    Ref<Node> blockedDoor;
};

class Level7 : public LessonLevel {};
class Level35 : public BlockedDoorLevel {};
class Level45 : public LevelScript {};
class Level47 : public LessonLevel {};
class Level53 : public BlockedDoorLevel {};

COMPONENT(LessonLevel, LevelScript) {
    FIELDS(tutorialUI);
}
COMPONENT(BlockedDoorLevel, LevelScript) {
    FIELDS(blockedDoor);
    OPERATIONS(ShowBlockedDoor);
}
COMPONENT(Level7, LessonLevel) {}
COMPONENT(Level35, BlockedDoorLevel) {}
COMPONENT(Level45, LevelScript) {}
COMPONENT(Level47, LessonLevel) {}
COMPONENT(Level53, BlockedDoorLevel) {}

}  // namespace merinth
