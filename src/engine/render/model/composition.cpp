/*
 * Walks a model's elements and sorts their shapes into a tree of joints. AddCopies carries out
 * rings and mirrors and hands each copy to Add, which goes down into groups, uses and joints until
 * it reaches a shape. The Scope is passed by value, so the matrix, paint and side set by one
 * element reach what is inside it but not its siblings. MeshOf later turns a joint's parts into a
 * mesh.
 */
#include "engine/render/model/composition.h"

#include "engine/core/random.h"
#include "engine/render/model/shapes.h"

namespace merinth {
namespace {

using Joint = Composition::Joint;
using Paint = Composition::Paint;

constexpr int kDeepestUse = 24;
constexpr int kLargestRing = 128;
constexpr std::string_view kCommonAttributes[] = {"pos",  "rot",  "scale",  "color", "top",
                                                  "vary", "glow", "mirror", "ring"};

void AllowCommonAnd(const Element& element, auto isOwn) {
    for (const auto& [name, value] : element.attributes)
        if (!std::ranges::count(kCommonAttributes, name) && !isOwn(name))
            throw ContentError(element, "<{}> has no attribute \"{}\"", element.kind, name);
}

Mat4 PlaceOf(const Element& element) {
    return Compose(element.Get("pos", Vec3(0)), element.Get("rot", kNoRotation), element.Get("scale", Vec3(1)));
}

// A new colour also drops the inherited top colour, so "top" has to be read after "color".
Paint Repainted(Paint paint, const Element& element) {
    if (element.Has("color")) paint = {element.Get<Color>("color"), std::nullopt, paint.vary, paint.glow};
    if (element.Has("top")) paint.top = element.Get<Color>("top");
    paint.vary = element.Get("vary", paint.vary);
    paint.glow = element.Get("glow", paint.glow);
    return paint;
}

Mat4 MirrorOf(const Element& element) {
    const std::string& axis = element["mirror"];
    if (axis != "x" && axis != "y" && axis != "z") throw ContentError(element, "mirror is x, y or z");
    Mat4 mirror(1);
    // "x", "y" and "z" pick column 0, 1 or 2.
    mirror[axis[0] - 'x'] *= -1;
    return mirror;
}

// Searches depth first through everything below `parent`, but not `parent` itself, and gives null
// when the name is not there.
Joint* FindJoint(Joint& parent, std::string_view name) {
    for (Joint& child : parent.children)
        if (Joint* found = child.name == name ? &child : FindJoint(child, name)) return found;
    return nullptr;
}

// The blend to the top colour follows the shape's own y, as the part's matrix is applied
// afterwards. Each face gets one shade: a vary of 0.02 gives 0.98 to 1.02.
Mesh Painted(const Shell& shell, const Paint& paint, Rng& dice) {
    const Bounds bounds = shell.GetBounds();
    Mesh mesh;
    for (const Shell::Loop& face : shell.faces) {
        const float shade = 1 + dice.Range(-paint.vary, paint.vary);
        const auto colorAt = [&](Vec3 point) {
            return Lerp(paint.color, paint.top.value_or(paint.color), Ratio(point.y - bounds.min.y, bounds.Size().y)) *
                   Color{shade, shade, shade};
        };
        // Fans out from the first corner, so four corners give 0 1 2 and 0 2 3. This needs convex
        // faces.
        for (size_t i = 2; i < face.size(); ++i)
            mesh.Add({face[0], face[i - 1], face[i]}, {colorAt(face[0]), colorAt(face[i - 1]), colorAt(face[i])},
                     paint.glow);
    }
    return mesh;
}

}  // namespace

Composition::Composition(const Element& model) {
    AddModel(model, {&root});
}

void Composition::AddModel(const Element& model, Scope scope) {
    model.AllowOnly({"name", "shadow", "material", "pos", "rot", "scale", "color", "top", "vary", "glow"});
    scope.matrix *= PlaceOf(model);
    scope.paint = Repainted(scope.paint, model);
    for (const Element& child : model.children) AddCopies(child, scope);
}

// Turns and mirrors come before the element's own place, so its `pos` sets the radius of a ring
// and is mirrored too. A ring of 4 stands at 0, 90, 180 and 270 degrees; one of 0 adds nothing.
void Composition::AddCopies(const Element& element, Scope scope) {
    const Mat4 outer = scope.matrix;
    const int count = std::min(element.Get("ring", 1), kLargestRing);
    for (int i = 0; i < count; ++i) {
        scope.matrix = outer * glm::mat4_cast(AngleAxis(360.f * i / count, kUp));
        if (element["mirror"].empty()) {
            Add(element, scope);
            continue;
        }
        Scope half = scope;
        // Nested mirrors add up their letters, and AddJoint appends them: "Arm" becomes "ArmR" and
        // "ArmL".
        half.side = scope.side + "R";
        Add(element, half);
        half.side = scope.side + "L";
        half.matrix *= MirrorOf(element);
        Add(element, half);
    }
}

void Composition::Add(const Element& element, Scope scope) {
    // Comes before the repainting because a use's "color" may be a parameter of its model.
    if (element.kind == "use") return AddUse(element, scope);
    scope.paint = Repainted(scope.paint, element);
    // Comes before the placing because a joint keeps its place in its node, not in the matrix of
    // its shapes.
    if (element.kind == "joint") return AddJoint(element, scope);
    scope.matrix *= PlaceOf(element);
    if (element.kind == "group") {
        AllowCommonAnd(element, [](std::string_view) { return false; });
        for (const Element& child : element.children) AddCopies(child, scope);
        return;
    }
    const ShapeKind* kind = ShapeKind::Find(element.kind);
    if (!kind) throw ContentError(element, "there is no shape \"{}\"", element.kind);
    if (!element.children.empty()) throw ContentError(element, "a shape holds nothing; use a <group>");
    AllowCommonAnd(element, [&](std::string_view name) {
        return name == "base" || name == "rough" || name == "seed" || std::ranges::count(kind->attributes, name);
    });
    scope.joint->parts.push_back({element, scope.matrix, scope.paint});
}

void Composition::AddUse(const Element& use, Scope scope) {
    const Element* model = Content::Find("model", use["model"]);
    if (!model) throw ContentError(use, "there is no model \"{}\"", use["model"]);
    // Counts only uses nested in one another. A loop of uses would otherwise never end.
    if (++scope.depth > kDeepestUse) throw ContentError(use, "the model {} uses itself", model->Name());
    AllowCommonAnd(use, [&](std::string_view name) { return name == "model" || HasParameter(*model, name); });

    // A parameter hides a common attribute of the same name.
    Element common = use;
    std::erase_if(common.attributes, [&](const auto& attribute) { return HasParameter(*model, attribute.name); });
    scope.matrix *= PlaceOf(common);
    scope.paint = Repainted(scope.paint, common);
    AddModel(ExpandParameters(*model, use.attributes), scope);
    // These come after the model's own elements, so a joint here can find one of the model's by
    // name and change or extend it.
    for (const Element& child : use.children) AddCopies(child, scope);
}

// A joint whose name is already in the tree is changed rather than made again: attributes that are
// given replace the old ones, and its children add to it.
void Composition::AddJoint(const Element& element, Scope scope) {
    AllowCommonAnd(element, [](std::string_view name) { return name == "name" || name == "active"; });
    const std::string name = element.Get<std::string>("name") + scope.side;
    Joint* joint = FindJoint(root, name);
    if (!joint) {
        // A list never moves its items, so the joint pointers held in scopes stay good.
        joint = &scope.joint->children.emplace_back(Joint{.name = name, .position = scope.matrix[3]});
        joint->basis = glm::mat3(scope.matrix);
        joint->anchor = scope.matrix[3];
    }
    const Mat4& basis = joint->basis;
    if (element.Has("pos")) joint->position = joint->anchor + Vec3(basis * Vec4(element.Get<Vec3>("pos"), 0));
    // The node's turn acts outside the basis, so it is converted to have the same effect as a turn
    // inside it. Under a mirror in x, 30 degrees about y become -30.
    if (element.Has("rot"))
        joint->rotation =
            glm::normalize(glm::quat_cast(basis * glm::mat4_cast(element.Get<Quat>("rot")) * glm::inverse(basis)));
    joint->scale = element.Get("scale", joint->scale);
    joint->active = element.Get("active", joint->active);

    scope.joint = joint;
    // Leaves out the offset, which the joint's node already carries.
    scope.matrix = basis;
    for (const Element& child : element.children) AddCopies(child, scope);
}

Mesh Composition::MeshOf(const std::vector<Part>& parts) {
    Mesh mesh;
    Rng dice;
    // Find gives no null here, since Add has checked the kind of each part.
    for (const auto& [shape, matrix, paint] : parts)
        mesh.Append(Painted(ShapeKind::Find(shape.kind)->Build(shape), paint, dice), matrix);
    return mesh;
}

}  // namespace merinth
