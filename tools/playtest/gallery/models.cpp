/*
 * Lays out models, or moments of animated characters, in a grid and takes one picture per sheet.
 * The gallery entries collect exhibits, AddSheets cuts them into sheets, and each sheet becomes a
 * scene written as text, loaded, fitted to its cells and shot. The scene text and the fitting step
 * rely on the same cell size, and on the children of Models standing in the order of the exhibits.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/commands/gallery.h"

namespace merinth {
namespace {

// Columns and rows also set the shape of the window: at a height of 1000 it is 1000 * 6 / 4 = 1500
// wide, so cells come out square.
constexpr size_t kColumns = 6, kRows = 4;
constexpr float kCell = 3;
/// A model is scaled to this size in its cell, but to no more than this many times its own.
constexpr float kFittedSize = 2.1f, kMostEnlarged = 4;
constexpr float kPitch = 30;
constexpr float kWindowHeight = 1000, kCanvasHeight = 1280;

struct Exhibit {
    std::string label;
    /// The attribute of its node that builds it.
    std::string source;
    /// When set, it is shown this many seconds into this state of its Animator.
    std::string state = {};
    float moment = 0;
};

std::string SheetScene(std::span<const Exhibit> exhibits) {
    std::string nodes, labels;
    for (size_t i = 0; i < exhibits.size(); ++i) {
        // Cells are counted from the middle of the sheet, row by row from the top left. Exhibit 0
        // lies at (-2.5, 1.5) and exhibit 7 at (-1.5, 0.5).
        const Vec2 cell{i % kColumns - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - i / kColumns};
        // A row is 1280 / 4 = 320 canvas units high, so the label of exhibit 0 is at x -2.5 * 320
        // = -800 and y (1.5 - 0.45) * 320 = 336.
        const Vec2 foot = cell - Vec2(0, 0.27f), label = (cell - Vec2(0, 0.45f)) * (kCanvasHeight / kRows);
        // The camera looks down at 30 degrees, which shortens depth on the ground by sin 30 = 0.5.
        // Dividing by it undoes that: the foot of exhibit 0 should appear 1.23 * 3 = 3.69 up, so
        // it stands at a depth of 7.38.
        nodes += fmt::format("<node name='Cell' pos='{1} 0 {2}' rot='0 155 0'><node name='Model' {0}/></node>",
                             exhibits[i].source, foot.x * kCell, foot.y * kCell / std::sin(Radians(kPitch)));
        labels += fmt::format("<node use='Label' value='{}' pos='{} {}' size='300 40'/>", exhibits[i].label, label.x,
                              label.y);
    }
    // The orthographic size is half the height of the view: 3 * 4 / 2 = 6 takes in exactly four
    // rows of cells.
    return fmt::format(R"(<terrain name='Sheet' size='40 100 40' grass='#8f9a8a'/>
        <scene name='Sheet'>
          <node use='Lighting' Atmosphere.fogStart='100'/>
          <node name='Terrain' pos='-20 0 -20' Terrain.data='Sheet' Terrain.detailed='false'/>
          <node name='Rig' rot='{} 0 0'>
            <node name='Camera' pos='0 0 -22'><Camera orthographic='true' orthographicSize='{}'/></node>
          </node>
          <node name='Models'>{}</node>
          <node name='Labels'><Canvas/>{}</node>
        </scene>)",
                       kPitch, kCell * kRows / 2, nodes, labels);
}

void FitToCell(Node& holder) {
    const Vec3 foot = holder.Position(), size = BoundsOf(holder).Size();
    // The longest side decides: a model 4.2 high is scaled by 0.5, while one of 0.3 would need 7
    // and stops at 4.
    holder.localScale = Vec3(std::min(Ratio(kFittedSize, std::max({size.x, size.y, size.z})), kMostEnlarged));
    // Measured again because scaling has moved the bounds. The model is then centred over its foot
    // and lifted only if it sinks more than 0.2 below the ground, so a lowest point of -0.5 raises
    // it by 0.3. Adding this to the local position works because the Models node is neither moved,
    // turned nor scaled.
    const Bounds fitted = BoundsOf(holder);
    if (!fitted.IsEmpty())
        holder.localPosition += Flat(foot - fitted.Center()) + kUp * std::max(-fitted.min.y - 0.2f, 0.f);
}

void Arrange(Session& session, std::span<const Exhibit> sheet) {
    session.AddContent(SheetScene(sheet));
    session.LoadScene("Sheet");
    for (size_t i = 0; i < sheet.size(); ++i) {
        Node& holder = World::Current().Find("Models")->Child(i);
        FitToCell(holder);
        if (sheet[i].state.empty()) continue;
        // At this speed, each reaches its own moment after one second.
        Animator& animator = holder.Child(0).Require<Animator>();
        // For a moment of 0.4 the speed is 0.4, so the wait at the end brings exhibits with
        // different moments to their places together.
        animator.speed = sheet[i].moment;
        animator.SetFloat("Move", sheet[i].state == "Run" ? 1 : 0);
        animator.SetTrigger(sheet[i].state);
    }
    // Only the first exhibit is asked, so a sheet should not mix exhibits with and without a
    // state.
    if (!sheet.front().state.empty()) session.Wait(1);
}

void AddSheets(Gallery& gallery, const std::string& title, std::span<const Exhibit> exhibits) {
    constexpr size_t kPerSheet = kColumns * kRows;
    // 30 exhibits give two sheets, numbered 1 and 2, of 24 and 6. An empty list gives none.
    for (size_t first = 0; first < exhibits.size(); first += kPerSheet) {
        const std::string name = fmt::format("{}-{}", title, first / kPerSheet + 1);
        // Capturing by reference is fine because Gallery::Add plays the entry before it returns.
        const auto draw = [&](Session& session) {
            Arrange(session, exhibits.subspan(first, std::min(kPerSheet, exhibits.size() - first)));
            session.Shot(name);
        };
        gallery.Add(
            name, draw,
            {"--scene", "none", "--window", fmt::format("{}x{}", kWindowHeight * kColumns / kRows, kWindowHeight)});
    }
}

/// Each state of the template's controller, at its clip's first event or else halfway.
void AddMoves(std::vector<Exhibit>& moves, const std::string& character, const std::string& controller) {
    for (const Controller::State& state : Controller(Content::Get("controller", controller)).states) {
        // States without a clip have no moment to show.
        if (!state.clip || state.name == "Idle") continue;
        const Clip clip(Content::Get("clip", state.clip.name));
        moves.push_back({controller + ' ' + state.name, fmt::format("use='{}'", character), state.name,
                         clip.cues.empty() ? clip.length / 2 : clip.cues.front().time});
    }
}

}  // namespace

// Sheets of the models of each content file, named after it.
GALLERY("models") {
    std::map<std::string, std::vector<Exhibit>> byFile;
    for (const Element* model : Content::All("model"))
        byFile[Files::Path(model->file).stem()].push_back({model->Name(), fmt::format("model='{}'", model->Name())});
    for (const auto& [file, models] : byFile) AddSheets(gallery, "models-" + file, models);
}

GALLERY("moves") {
    std::set<std::string> shown;
    std::vector<Exhibit> moves;
    for (const Element* character : Content::All("template")) {
        const std::string& controller = (*character)["Animator.controller"];
        // Templates that share a controller would show the same moves, so only the first of them
        // is used.
        if (!controller.empty() && shown.insert(controller).second) AddMoves(moves, character->Name(), controller);
    }
    AddSheets(gallery, "moves", moves);
}

}  // namespace merinth
