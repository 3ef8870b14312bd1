/*
 * Binds the inputs of four panels to the settings of spikes, cannons, blade posts and totems. A
 * panel's UpdateComponent copies the component into the inputs and needs a successful TakeFrom
 * before it, since it reads go unchecked. The setters carry a changed input back and do nothing
 * when the component is gone.
 */
#include "editor/inspector/editor_inspector_component.h"
#include "engine/scene/declare.h"
#include "level/hazards/shoot_turret.h"
#include "level/hazards/sword_turret.h"
#include "level/hazards/totem_reverse.h"
#include "level/hazards/trap1.h"

namespace merinth {

/// The pace of spikes.
class InspectorTrap1 : public InspectorOf<Trap1> {
public:
    void UpdateComponent() override { inputDelayTime->text = FloatText(go->delayTime); }
    // Text that is no number leaves the delay alone, and the input is not rewritten.
    void SetTime() { SetNumber(&Trap1::delayTime, inputDelayTime->text); }

    Ref<InputField> inputDelayTime;
};

COMPONENT(InspectorTrap1, EditorInspectorComponent) {
    FIELDS(inputDelayTime);
    OPERATIONS(SetTime);
}

/// How a cannon fires and turns.
class InspectorShootTurret : public InspectorOf<ShootTurret> {
public:
    void UpdateComponent() override {
        toggleWork->isOn = go->work;
        inputIdent->text = go->ident;
        // The dropdown's entries must stand in the order of the enum's values, because the index
        // is the value; SetBehavior casts it back.
        dropdownBehavior->value = static_cast<int>(go->behavior);
        inputRateOfFire->text = FloatText(go->rateOfFire);
        inputRotationSpeed->text = FloatText(go->rotationSpeed);
        inputStartDelay->text = FloatText(go->startDelay);
    }

    void SetWork() { Set(&ShootTurret::work, toggleWork->isOn); }
    void SetIdent() { Set(&ShootTurret::ident, inputIdent->text); }
    void SetBehavior() { Set(&ShootTurret::behavior, dropdownBehavior->value); }
    void SetRateOfFire() { SetNumber(&ShootTurret::rateOfFire, inputRateOfFire->text); }
    void SetRotationSpeed() { SetNumber(&ShootTurret::rotationSpeed, inputRotationSpeed->text); }
    void SetStartDelay() { SetNumber(&ShootTurret::startDelay, inputStartDelay->text); }

    Ref<Toggle> toggleWork;
    Ref<Dropdown> dropdownBehavior;
    Ref<InputField> inputIdent, inputRateOfFire, inputRotationSpeed, inputStartDelay;
};

COMPONENT(InspectorShootTurret, EditorInspectorComponent) {
    FIELDS(toggleWork, dropdownBehavior, inputIdent, inputRateOfFire, inputRotationSpeed, inputStartDelay);
    OPERATIONS(SetWork, SetIdent, SetBehavior, SetRateOfFire, SetRotationSpeed, SetStartDelay);
}

/// Whether a post's blades whirl, and how fast.
class InspectorSwordTurret : public InspectorOf<SwordTurret> {
public:
    void UpdateComponent() override {
        toggleWork->isOn = go->work;
        inputIdent->text = go->ident;
        inputRotationSpeed->text = FloatText(go->rotationSpeed);
    }

    void SetWork() {
        if (!go) return;
        // Goes through the component's own method instead of writing the field as the cannon's
        // panel does.
        go->SetWork(toggleWork->isOn);
        // A stopped head returns to its rest pose, so it does not stay at the angle where it was
        // switched off.
        if (!go->work) go->At("m/head").localRotation = kNoRotation;
    }

    void SetIdent() { Set(&SwordTurret::ident, inputIdent->text); }

    void SetRotationSpeed(const std::string& text) {
        // The number is parsed first, then go is tested, so both a bad text and a vanished post
        // end here without effect.
        if (const auto speed = TypedNumber(text); speed && go) go->SetRotationSpeed(*speed);
    }

    Ref<Toggle> toggleWork;
    Ref<InputField> inputIdent, inputRotationSpeed;
};

COMPONENT(InspectorSwordTurret, EditorInspectorComponent) {
    FIELDS(toggleWork, inputIdent, inputRotationSpeed);
    OPERATIONS(SetWork, SetIdent, SetRotationSpeed);
}

/// The shape and size of a totem's zone, which shows while the panel is open.
class InspectorTotemReverse : public InspectorOf<TotemReverse> {
public:
    void UpdateComponent() override {
        toggleIsBoxTrigger->isOn = go->isBoxTrigger;
        // The circle's x stands for its whole size, as SetCircleSize keeps x and z equal.
        sliderCircleSize->value = Circle().localScale.x;
        inputBoxSizeX->text = FloatText(Box().localScale.x);
        inputBoxSizeZ->text = FloatText(Box().localScale.z);
        // Called for its effect on the scene: it shows the zone in use and hides the other. The
        // flag it writes is the one just read.
        SetIsBoxTrigger(go->isBoxTrigger);
    }

    // Hides both zones whichever is in use. The totem may have been destroyed while the panel was
    // open, hence the test.
    void CloseComponent() override {
        if (!go) return;
        ShowZone(Circle(), false);
        ShowZone(Box(), false);
    }

    void SetIsBoxTrigger(bool isBox) {
        if (!go) return;
        go->isBoxTrigger = isBox;
        ShowZone(Circle(), !isBox);
        ShowZone(Box(), isBox);
    }

    void SetCircleSize(float size) {
        // The height, y, keeps its value.
        if (go) Circle().localScale.x = Circle().localScale.z = size;
    }

    void SetBoxSize() {
        if (!go) return;
        Vec3& scale = Box().localScale;
        // Each axis falls back to its present scale: with "abc" for x and "4" for z, x stays and z
        // becomes 4.
        scale.x = TypedNumber(inputBoxSizeX->text).value_or(scale.x);
        scale.z = TypedNumber(inputBoxSizeZ->text).value_or(scale.z);
    }

    Ref<Toggle> toggleIsBoxTrigger;
    Ref<Slider> sliderCircleSize;
    Ref<InputField> inputBoxSizeX, inputBoxSizeZ;

private:
    // Looked up at each use, so no reference to a child outlives the totem; callers test go first.
    Node& Circle() const { return go->At("Trigger_Circle"); }
    Node& Box() const { return go->At("Trigger_Box"); }

    static void ShowZone(Node& zone, bool shown) {
        // The zone and its gizmo are switched separately, so the gizmo's own flag follows too.
        zone.SetActive(shown);
        zone.At("Gizmo").SetActive(shown);
    }
};

COMPONENT(InspectorTotemReverse, EditorInspectorComponent) {
    FIELDS(toggleIsBoxTrigger, sliderCircleSize, inputBoxSizeX, inputBoxSizeZ);
    OPERATIONS(SetIsBoxTrigger, SetCircleSize, SetBoxSize);
}

}  // namespace merinth
