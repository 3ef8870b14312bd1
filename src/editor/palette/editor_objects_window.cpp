/*
 * Fills the palette with an entry for each template, carries a see-through copy of the chosen one
 * under the pointer, and places or deletes objects on a click. SetBrush stores the template and
 * its entry and hangs the copy under `brush`. Update then moves and turns `brush`, and
 * CreateGoOnScene gives a new object the same position and rotation. ClearBrush ends this, and
 * also runs at the start of SetBrush to remove the previous copy.
 */
#include "editor/palette/editor_objects_window.h"

#include "editor/shell/editor_input.h"
#include "editor/shell/level_editor.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"
#include "level/hazards/shoot_turret.h"

namespace merinth {
namespace {

constexpr float kTurnStep = 45;

template <class T>
void DisableAll(const Node& tree) {
    for (const Ref<T>& component : tree.GetAllInChildren<T>()) component->SetEnabled(false);
}

}  // namespace

COMPONENT(EditorObjectsWindow, EditorWindow) {
    FIELDS(brush, brushGO, goEditorButton, brushMaterial, entryFab, tabs, pages);
    OPERATIONS(ShowCategory, ClearBrush, CreateGoOnScene, DeleteGoFromScene);
}

void EditorObjectsWindow::FillPalette() {
    // One index serves the kinds, the pages and the enum, so all three must share an order. With
    // too few pages, at() throws.
    for (size_t i = 0; i < kObjectKinds.size(); ++i) {
        const Ref<Node> content = pages.at(i)->Require<ScrollView>().content;
        for (const Ref<Node>& original : World::Current().TemplatesIn(kObjectKinds[i].folder))
            Instantiate(*entryFab, content)
                .Require<EditorPaletteEntry>()
                .Offer(*original, static_cast<ObjectCategory>(i));
    }
    ShowCategory(ObjectCategory::Environment);
}

void EditorObjectsWindow::ShowCategory(ObjectCategory category) {
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetActive(i == static_cast<size_t>(category));
        tabs.at(i)->At("active").SetActive(pages[i]->IsActive());
    }
}

void EditorObjectsWindow::SetBrush(Node& original, EditorPaletteEntry& entry) {
    // Has to come first: it empties `brushGO` and unlights the entry still held in
    // `goEditorButton`.
    ClearBrush();
    brushGO = original;
    goEditorButton = entry;
    entry.SetActive("active", true);
    Editor().ClearSelector(true);
    brush->localRotation = kNoRotation;
    Node& ghost = Instantiate(original, brush->Position(), kNoRotation, brush);
    ghost.Show();
    SetMaterial(ghost, brushMaterial);
    // The copy must not stop the pointer's ray that positions it, nor act in the level as an
    // obstacle or a turret.
    DisableAll<Collider>(ghost);
    DisableAll<NavObstacle>(ghost);
    DisableAll<ShootTurret>(ghost);
}

void EditorObjectsWindow::ClearBrush() {
    brush->DestroyChildren();
    // With no template, CreateGoOnScene does nothing, although `goEditorButton` keeps its last
    // entry.
    brushGO = {};
    if (goEditorButton) goEditorButton->SetActive("active", false);
}

void EditorObjectsWindow::Update() {
    // The pick layer is left out so that the brush does not land on the boxes that serve only for
    // selecting.
    const std::optional<RayHit> hit = HitUnderPointer(~(kNeverHit | 1u << kPickLayer));
    brush->SetPosition(hit ? hit->point : Vec3(0));
    TurnBrush();
    if (!Input::Pressed(MouseButton::Left) || Editor().mouseOnUI) return;
    if (!Input::Held(Key::LeftControl))
        CreateGoOnScene();
    else if (Editor().editorMode == EditorMode::ObjectsEdit)
        DeleteGoFromScene();
}

void EditorObjectsWindow::TurnBrush() const {
    // A held key counts as 1, so X and a wheel axis of 1 turn the brush by 45 degrees about x.
    // With none of the keys held, the wheel turns nothing.
    const Vec3 axes(Input::Held(Key::X), Input::Held(Key::LeftControl), Input::Held(Key::Z));
    brush->Rotate(axes * WheelAxis() * kTurnStep);
    if (Input::Pressed(Key::Space)) brush->Rotate(kUp * kTurnStep);
}

void EditorObjectsWindow::CreateGoOnScene() {
    if (!brushGO || !Editor().currScene) return;
    Node& object = PlaceObject(*brushGO, Editor().currScene->At(KindOf(goEditorButton->category).container));
    // Must follow PlaceObject, which builds the pick box while the object is still unturned.
    object.SetPosition(brush->Position());
    object.SetRotation(brush->Rotation());
}

void EditorObjectsWindow::DeleteGoFromScene() {
    const Ref<Node> object = ObjectUnderPointer();
    if (!object) return;
    // The selection is dropped first, so that it does not outlast the object.
    if (object == Editor().selectedGO) Editor().ClearSelector(true);
    object->Destroy();
}

}  // namespace merinth
