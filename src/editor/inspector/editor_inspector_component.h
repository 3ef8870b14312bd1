#pragma once

#include "editor/shell/editor_input.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace merinth {

/// A panel of the inspector. The hot keys rest while the pointer is over it.
class EditorInspectorComponent : public Widget, public PointerHandler {
public:
    /// Takes what it edits from the selected object. False when the object has no such thing.
    virtual bool TakeFrom(Node& selected) = 0;
    virtual void UpdateComponent() = 0;
    /// Undoes what the panel showed in the scene.
    virtual void CloseComponent() {}

    void OnPointerEnter() override { Editor().DisableHotkeys(); }
    void OnPointerExit() override { Editor().EnableHotkeys(); }
};

/// The panel for one class of component. Its setters change nothing once that is gone, or on a text that is no number.
template <class T>
class InspectorOf : public EditorInspectorComponent {
public:
    bool TakeFrom(Node& selected) override { return static_cast<bool>(go = selected.Get<T>()); }

protected:
    template <class Field, class Owner, class Value>
    void Set(Field Owner::*field, const Value& value) const {
        if (go) (*go).*field = static_cast<Field>(value);
    }

    void SetNumber(float T::*field, std::string_view text) const {
        if (const auto number = TypedNumber(text)) Set(field, *number);
    }

    Ref<T> go;
};

}  // namespace merinth
