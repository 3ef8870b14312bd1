/*
 * Turns a <model> into plain nodes with renderers. ExpandModel looks the form up by name and
 * parameters; when it is new, a Composition is built and Describe writes its joints as nested
 * nodes, offering a mesh for each joint that has shapes. The definition check builds the same
 * meshes only to bring out errors.
 */
#include "engine/render/model/composition.h"
#include "engine/render/shared.h"

namespace merinth {
namespace {

/// Adds the joint's renderer and its child joints to the description of its node.
void Describe(Element& node, const Composition::Joint& joint, const std::string& meshName, const Element& model) {
    if (!joint.parts.empty()) {
        // The parts are copied because the Composition they come from is a temporary of the
        // caller.
        Shared<Mesh>::Offer(meshName, [parts = joint.parts] { return Composition::MeshOf(parts); });
        Element& renderer = node.Add(model.Make("MeshRenderer", {{"mesh", meshName}}));
        if (model["shadow"] == "none") renderer.Set("castsShadow", "false");
        if (model.Has("material")) renderer.Set("material", model["material"]);
    }
    for (const Composition::Joint& child : joint.children) {
        Element& childNode = node.Add(model.Make("node", {{"name", child.name}, {"pos", ToText(child.position)}}));
        // Turn, scale and active are written only where they differ from a joint's defaults.
        if (child.rotation != kNoRotation) childNode.Set("rot", ToText(child.rotation));
        if (child.scale != Vec3(1)) childNode.Set("scale", ToText(child.scale));
        if (!child.active) childNode.Set("active", "false");
        Describe(childNode, child, meshName + '/' + child.name, model);
    }
}

std::vector<Element> Describe(const Element& form, const std::string& meshName) {
    const Element* definition = Content::Find("model", form.Name());
    if (!definition) throw ContentError(form, "there is no model \"{}\"", form.Name());
    for (const auto& [name, value] : form.attributes)
        if (name != "name" && !HasParameter(*definition, name))
            throw ContentError(form, "the model {} has no parameter \"{}\"", form.Name(), name);

    const Element model = ExpandParameters(*definition, form.attributes);
    // Only a holder: its children are what is returned.
    Element node;
    Describe(node, Composition(model).root, meshName, model);
    if (model["shadow"] != "none") node.Add(model.Make("BlobShadow", {{"radius", ToText(model.Get("shadow", 0.f))}}));
    return node.children;
}

/// All who show a model with the same parameters share its meshes.
std::vector<Element> ExpandModel(const Element& form) {
    static std::map<std::string, std::vector<Element>> described;
    static int revision = 0;
    // Stores the new revision and compares the old one with it, so changed content empties the
    // cache.
    if (std::exchange(revision, Content::Revision()) != Content::Revision()) described.clear();

    std::string meshName = form.Name();
    // The key holds the parameters as written, as in "Tree(height=3)", and also serves as the root
    // joint's mesh name.
    for (const auto& [name, value] : form.attributes)
        if (name != "name") meshName += fmt::format("({}={})", name, value);
    if (const auto known = described.find(meshName); known != described.end()) return known->second;
    // The right side runs first, so when Describe throws no empty entry is left behind.
    return described[meshName] = Describe(form, meshName);
}

void BuildMeshes(const Composition::Joint& joint) {
    Composition::MeshOf(joint.parts);
    for (const Composition::Joint& child : joint.children) BuildMeshes(child);
}

}  // namespace

FORM("model", ExpandModel);
DEFINITION("model", [](const Element& model) { BuildMeshes(Composition(ExpandParameters(model)).root); });

}  // namespace merinth
