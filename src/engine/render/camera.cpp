/*
 * Turns a camera's node and lens settings into view and projection matrices, and carries points
 * both ways between window pixels and the world. The point conversions don't use the matrices:
 * they work from the node's place and half the visible height at a distance, so a change to the
 * lens has to be made in both. Drawing itself is handed to the Renderer.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Camera, Component) {
    FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, cullingMask, background, imageSize,
           usesSceneLight);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : AllLive()) {
        if (camera->GetNode().tag == "MainCamera") return camera;
        // The strict comparison keeps the earlier of two cameras of equal depth, which agrees with
        // the stable sort in InOrder.
        if (camera->DrawsToScreen() && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::InOrder() {
    std::vector<Camera*> cameras = AllLive();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec2 Camera::Size() const {
    return DrawsToScreen() ? Vec2(SystemOf<Graphics>().screenSize) : imageSize;
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate undoes a unit rotation, so this is the inverse of the node's pose; its scale
    // plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    constexpr float kNarrowest = 0.001f;
    // A window without width would otherwise give an aspect of 0, which the projection divides by.
    aspect = std::max(aspect, kNarrowest);
    if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float distance) const {
    const Vec2 size = Size();
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    // Dividing both axes by the height keeps pixels square: in an 800 by 600 window with an
    // orthographicSize of 5, the point (800, 300) lies 6.67 to the right and 0 up.
    return Position() + GetNode().Rotation() * Vec3((point * 2.f - size) / size.y * halfHeight, distance);
}

Camera::Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint(point, nearClip);
    return {origin, Normalized(ScreenToWorldPoint(point, farClip) - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec2 size = Size();
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - Position());
    const float halfHeight = orthographic ? orthographicSize : seen.z * std::tan(Radians(fieldOfView / 2));
    return {(Vec2(seen) * Ratio(size.y, halfHeight) + size) / 2.f, seen.z};
}

const Texture* Camera::Picture() const {
    return SystemOf<Renderer>().PictureOf(*this);
}

Bitmap Camera::Capture(PixelSize size) const {
    return SystemOf<Renderer>().Capture(*this, size);
}

}  // namespace merinth
