/*
 * Edits the selected object's place through nine inputs, by typing or by the wheel. Typed text is
 * parsed and written to the node, while a wheel step starts from the node's live value and then
 * refreshes the inputs. Position and rotation are those of the world, but scale is the node's
 * local one.
 */
#include "editor/inspector/editor_inspector_component.h"
#include "editor/palette/placed_objects.h"
#include "engine/scene/declare.h"

namespace merinth {

/// The selected object's world position, world rotation and scale.
class InspectorTransform : public EditorInspectorComponent {
public:
    enum class Quantity { Position, Rotation, Scale };
    enum class Axis { X, Y, Z };

    // Every node has a place, so this panel never declines.
    bool TakeFrom(Node& selected) override {
        go = selected;
        return true;
    }

    void UpdateComponent() override {
        for (Quantity quantity : {Quantity::Position, Quantity::Rotation, Quantity::Scale})
            for (int axis = 0; axis < 3; ++axis) InputOf(quantity, axis).text = FloatText(Read(quantity)[axis]);
    }

    void SetPosition(Axis axis) {
        if (!go) return;
        // Just the edited axis is taken from the text; the other two keep the node's exact values
        // instead of what their inputs show.
        Vec3 position = go->Position();
        position[static_cast<int>(axis)] = Typed(Quantity::Position)[static_cast<int>(axis)];
        go->SetPosition(position);
    }

    // Unlike SetPosition, rotation and scale take all three axes from their inputs at once.
    void SetRotation() { TakeTyped(Quantity::Rotation); }
    void SetScale() { TakeTyped(Quantity::Scale); }
    /// The panel offers no editing beyond its nine inputs.
    void ExtraEdit() {}

    void Step(Quantity quantity, Axis axis, float amount) {
        if (!go) return;
        // Starts from the node, so text typed but not yet applied is overwritten by the refresh
        // below.
        Vec3 value = Read(quantity);
        value[static_cast<int>(axis)] += amount;
        Write(quantity, value);
        UpdateComponent();
    }

    Ref<InputField> inputPosX, inputPosY, inputPosZ, inputRotX, inputRotY, inputRotZ, inputScaleX, inputScaleY,
        inputScaleZ;

private:
    // The list is ordered by quantity, then axis, and relies on the enums counting from zero:
    // Rotation and Z give 1 * 3 + 2 = 5, which is inputRotZ. A new entry in either enum needs this
    // order revised.
    InputField& InputOf(Quantity quantity, int axis) const {
        const std::array inputs{inputPosX, inputPosY,   inputPosZ,   inputRotX,  inputRotY,
                                inputRotZ, inputScaleX, inputScaleY, inputScaleZ};
        return *inputs[static_cast<int>(quantity) * 3 + axis];
    }

    Vec3 Read(Quantity quantity) const {
        if (quantity == Quantity::Position) return go->Position();
        return quantity == Quantity::Rotation ? AnglesOf(*go) : go->localScale;
    }

    // The callers have tested go; here it is used unchecked.
    void Write(Quantity quantity, Vec3 value) const {
        if (quantity == Quantity::Position) go->SetPosition(value);
        if (quantity == Quantity::Rotation) go->SetRotation(Euler(value));
        if (quantity == Quantity::Scale) go->localScale = value;
    }

    /// A comma counts as a point; an axis whose input holds no number keeps its value.
    Vec3 Typed(Quantity quantity) const {
        Vec3 value = Read(quantity);
        for (int axis = 0; axis < 3; ++axis) {
            // A reference, so the replaced comma also changes in the input itself.
            std::string& text = InputOf(quantity, axis).text;
            std::ranges::replace(text, ',', '.');
            value[axis] = TypedNumber(text).value_or(value[axis]);
        }
        return value;
    }

    void TakeTyped(Quantity quantity) const {
        if (go) Write(quantity, Typed(quantity));
    }

    Ref<Node> go;
};

ENUM(InspectorTransform::Quantity, Position, Rotation, Scale);
ENUM(InspectorTransform::Axis, X, Y, Z);
COMPONENT(InspectorTransform, EditorInspectorComponent) {
    FIELDS(inputPosX, inputPosY, inputPosZ, inputRotX, inputRotY, inputRotZ, inputScaleX, inputScaleY, inputScaleZ);
    OPERATIONS(SetPosition, SetRotation, SetScale, ExtraEdit);
}

/// Lets the wheel step the value of the transform input that it lies on.
class TransformScroll : public Component, public PointerHandler {
public:
    bool OnWheel(float notches) override {
        // Only the sign of the notches counts: one event is one step, however far the wheel
        // turned.
        transformInspector->Step(type, vector, notches > 0 ? StepSize() : -StepSize());
        return true;
    }

    Ref<InspectorTransform> transformInspector;
    InspectorTransform::Quantity type = InspectorTransform::Quantity::Position;
    InspectorTransform::Axis vector = InspectorTransform::Axis::X;

private:
    // Position and rotation step by 1 and scale by 0.1. Shift multiplies that by 5, giving 5 or
    // 0.5, and wins when Control is held as well. Control gives 0.1 for position and has no effect
    // on the other two.
    float StepSize() const {
        constexpr float kCoarse = 5, kFine = 0.1f;
        const float step = type == InspectorTransform::Quantity::Scale ? kFine : 1;
        if (Input::Held(Key::LeftShift)) return step * kCoarse;
        return type == InspectorTransform::Quantity::Position && Input::Held(Key::LeftControl) ? kFine : step;
    }
};

COMPONENT(TransformScroll, Component) {
    FIELDS(transformInspector, type, vector);
}

}  // namespace merinth
