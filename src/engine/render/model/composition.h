#pragma once

#include <list>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/content.h"

namespace merinth {

/// A <model> with its groups, mirrors and uses carried out: a tree of joints, each with its placed shapes.
class Composition {
public:
    struct Paint {
        Color color = Color::FromRgb(0xb9b4c4);
        std::optional<Color> top;
        float vary = 0.02f;
        bool glow = false;
    };
    struct Part {
        Element shape;
        Mat4 matrix;
        Paint paint;
    };
    struct Joint {
        std::string name;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        bool active = true;
        /// The turning, scaling and mirroring of the groups around it, which its shapes take on in place of its node.
        Mat4 basis{1};
        /// Where those groups put its `pos` of zero.
        Vec3 anchor{0};
        std::vector<Part> parts;
        std::list<Joint> children;
    };

    /// `model` has had its parameters filled in. Throws a ContentError.
    explicit Composition(const Element& model);

    /// Throws a ContentError on a shape that cannot be built.
    static Mesh MeshOf(const std::vector<Part>& parts);

    Joint root;

private:
    struct Scope {
        Joint* joint;
        Mat4 matrix{1};
        Paint paint;
        /// "R" or "L" within a mirror.
        std::string side;
        int depth = 0;
    };

    void AddModel(const Element& model, Scope scope);
    void AddCopies(const Element& element, Scope scope);
    void Add(const Element& element, Scope scope);
    void AddUse(const Element& use, Scope scope);
    void AddJoint(const Element& element, Scope scope);
};

}  // namespace merinth
