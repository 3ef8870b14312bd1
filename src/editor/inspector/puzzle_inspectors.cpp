/*
 * Carries the settings of puzzle objects between a selected component, `go`, and the controls that
 * edit it. UpdateComponent fills the controls from `go`, and the methods listed under OPERATIONS
 * take the edited values back. Plain fields go through Set or SetNumber with a pointer to the
 * member, while distance, door state and key type go through methods of the component itself.
 * UpdateComponent reads `go` untested, so it needs a component to be chosen first.
 */
#include "editor/inspector/editor_inspector_component.h"
#include "engine/physics/collider.h"
#include "engine/scene/declare.h"
#include "level/puzzles/door.h"
#include "level/puzzles/lever.h"
#include "level/puzzles/press_button.h"
#include "level/puzzles/puzzle_key_activator.h"
#include "level/puzzles/puzzle_pedestals.h"

namespace merinth {

/// A pressure plate's targets, event and stone.
class InspectorPressButton : public InspectorOf<PressButton> {
public:
    void UpdateComponent() override {
        inputIdent->text = go->targetDoorIdent;
        inputEvent->text = go->EventAfterPress;
        toggleHaveStoneFromStart->isOn = go->haveStoneFromStart;
    }

    void SetDoorIdent() { Set(&PressButton::targetDoorIdent, inputIdent->text); }
    void SetCustomEvent() { Set(&PressButton::EventAfterPress, inputEvent->text); }
    // Takes the new state as an argument, unlike the two setters above, which read their input
    // fields.
    void SetHaveStoneFromStart(bool hasStone) { Set(&PressButton::haveStoneFromStart, hasStone); }

    Ref<InputField> inputIdent, inputEvent;
    Ref<Toggle> toggleHaveStoneFromStart;
};

COMPONENT(InspectorPressButton, EditorInspectorComponent) {
    FIELDS(inputIdent, inputEvent, toggleHaveStoneFromStart);
    OPERATIONS(SetDoorIdent, SetCustomEvent, SetHaveStoneFromStart);
}

/// A lever's targets.
class InspectorLever : public InspectorOf<Lever> {
public:
    void UpdateComponent() override { inputIdent->text = go->targetDoorIdent; }
    void SetDoorIdent() { Set(&Lever::targetDoorIdent, inputIdent->text); }

    Ref<InputField> inputIdent;
};

COMPONENT(InspectorLever, EditorInspectorComponent) {
    FIELDS(inputIdent);
    OPERATIONS(SetDoorIdent);
}

/// A pair of pedestals: how far apart they stand, and what their shot sets off.
class InspectorPuzzlesPedestals : public InspectorOf<PuzzlePedestals> {
public:
    void UpdateComponent() override {
        // The distance is read and written through methods, not as a field, so SetDistance below
        // has to test `go` itself before the call.
        sliderDistance->value = go->Distance();
        inputSelfIdent->text = go->ident;
        inputTargetIdent->text = go->targetIdent;
        // The speed is a number shown as text; SetMoveSpeed hands the text to SetNumber, not to
        // Set as the idents do.
        inputMoveSpeed->text = FloatText(go->moveSpeed);
        inputEvent->text = go->EventAfterCompleteShoot;
    }

    void SetDistance() {
        if (go) go->SetDistance(sliderDistance->value);
    }

    void SetSelfIdent() { Set(&PuzzlePedestals::ident, inputSelfIdent->text); }
    void SetTargetIdent() { Set(&PuzzlePedestals::targetIdent, inputTargetIdent->text); }
    void SetMoveSpeed() { SetNumber(&PuzzlePedestals::moveSpeed, inputMoveSpeed->text); }
    void SetCustomEvent() { Set(&PuzzlePedestals::EventAfterCompleteShoot, inputEvent->text); }

    Ref<Slider> sliderDistance;
    Ref<InputField> inputSelfIdent, inputTargetIdent, inputMoveSpeed, inputEvent;
};

COMPONENT(InspectorPuzzlesPedestals, EditorInspectorComponent) {
    FIELDS(sliderDistance, inputSelfIdent, inputTargetIdent, inputMoveSpeed, inputEvent);
    OPERATIONS(SetDistance, SetSelfIdent, SetTargetIdent, SetMoveSpeed, SetCustomEvent);
}

/// A door's ident, and whether it starts open.
class InspectorDoor : public InspectorOf<Door> {
public:
    void UpdateComponent() override {
        inputIdent->text = go->ident;
        toggleOpened->isOn = go->openedFromStart;
        // The toggle must be filled before this call, because SwitchOpened copies it back into the
        // door. In the other order, the state left over from the door shown before would overwrite
        // this one. It also means that merely showing a door opens or closes it to match its
        // setting.
        SwitchOpened();
    }

    void SetDoorIdent() { Set(&Door::ident, inputIdent->text); }

    void SwitchOpened() {
        if (!go) return;
        go->openedFromStart = toggleOpened->isOn;
        // The door moves at once, so the level in the editor shows the state that was just stored
        // as the starting one.
        toggleOpened->isOn ? go->Open() : go->Close();
        // An open door must still be met by a click.
        go->Require<BoxCollider>().SetEnabled(true);
    }

    Ref<InputField> inputIdent;
    Ref<Toggle> toggleOpened;
};

COMPONENT(InspectorDoor, EditorInspectorComponent) {
    FIELDS(inputIdent, toggleOpened);
    OPERATIONS(SetDoorIdent, SwitchOpened);
}

/// A lock's targets and the colour of its key.
class InspectorKeyActivator : public InspectorOf<PuzzleKeyActivator> {
public:
    void UpdateComponent() override {
        inputIdent->text = go->targetDoorIdent;
        // The option's index is the number of the KeyType, and SetKeyType casts it back, so the
        // dropdown's options must stand in the order of that enum.
        dropdownKeyType->value = static_cast<int>(go->keyType);
    }

    void SetTargetIdent(const std::string& ident) { Set(&PuzzleKeyActivator::targetDoorIdent, ident); }

    void SetKeyType(int keyType) {
        if (go) go->SwitchTargetKeyType(static_cast<PuzzleKeyActivator::KeyType>(keyType));
    }

    Ref<InputField> inputIdent;
    Ref<Dropdown> dropdownKeyType;
};

COMPONENT(InspectorKeyActivator, EditorInspectorComponent) {
    FIELDS(inputIdent, dropdownKeyType);
    OPERATIONS(SetTargetIdent, SetKeyType);
}

}  // namespace merinth
