#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/commands/gallery.h"

namespace merinth {
namespace {

constexpr size_t kColumns = 6, kRows = 4;
constexpr float kCell = 3;
/// A model is scaled to this size in its cell, but to no more than this many times its own.
constexpr float kFittedSize = 2.1f, kMostEnlarged = 4;
constexpr float kPitch = 30;
constexpr float kWindowHeight = 1000, kCanvasHeight = 1280;

std::string SheetScene(std::span<const Element* const> models) {
    std::string nodes, labels;
    for (size_t i = 0; i < models.size(); ++i) {
        const Vec2 cell{i % kColumns - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - i / kColumns};
        const Vec2 foot = cell - Vec2(0, 0.27f), label = (cell - Vec2(0, 0.45f)) * (kCanvasHeight / kRows);
        nodes += fmt::format("<node name='{0}' pos='{1} 0 {2}' rot='0 155 0'><node name='Model' model='{0}'/></node>",
                             models[i]->Name(), foot.x * kCell, foot.y * kCell / std::sin(Radians(kPitch)));
        labels += fmt::format("<node use='Label' value='{}' pos='{} {}' size='300 40'/>", models[i]->Name(), label.x,
                              label.y);
    }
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
    holder.localScale = Vec3(std::min(Ratio(kFittedSize, std::max({size.x, size.y, size.z})), kMostEnlarged));
    const Bounds fitted = BoundsOf(holder);
    if (!fitted.IsEmpty())
        holder.localPosition += Flat(foot - fitted.Center()) + kUp * std::max(-fitted.min.y - 0.2f, 0.f);
}

}  // namespace

// Sheets of the models of each content file, named after it.
GALLERY("models") {
    std::map<std::string, std::vector<const Element*>> byFile;
    for (const Element* model : Content::All("model")) byFile[Files::Path(model->file).stem()].push_back(model);
    for (const auto& [file, models] : byFile) {
        for (size_t first = 0; first < models.size(); first += kColumns * kRows) {
            const std::string name = fmt::format("models-{}-{}", file, first / (kColumns * kRows) + 1);
            const auto sheet = std::span(models).subspan(first, std::min(kColumns * kRows, models.size() - first));
            const auto draw = [&](Session& session) {
                session.AddContent(SheetScene(sheet));
                session.LoadScene("Sheet");
                for (const auto& holder : World::Current().Find("Models")->Children()) FitToCell(*holder);
                session.Shot(name);
            };
            gallery.Add(
                name, draw,
                {"--scene", "none", "--window", fmt::format("{}x{}", kWindowHeight * kColumns / kRows, kWindowHeight)});
        }
    }
}

}  // namespace merinth
