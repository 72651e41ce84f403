#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

/// Position, rotation and scale of an object, local to its parent. Rotations are quaternions;
/// the game only turns things about the depth (z) axis. World values are computed on demand and
/// cached until the object or one of its ancestors moves.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    /// World rotation. Together with position() and lossyScale() it rebuilds localToWorld()
    /// exactly, mirrored parents (negative scale) included, unless the hierarchy shears
    /// (a turned child under a parent stretched unevenly in x and y).
    glm::quat rotation() const;
    /// World scale, ignoring any shear the hierarchy may produce.
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    /// Rotation about the depth axis, in degrees counter-clockwise.
    float rotationZDegrees() const;

    const glm::mat4& localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Re-parents (nullptr: top level). With worldPositionStays the world placement is kept.
    /// Refuses (returns false) to make an object its own ancestor.
    bool setParent(Transform* newParent, bool worldPositionStays = true);
    bool isChildOf(const Transform& ancestor) const;
    /// Direct child by name, or a path "a/b/c" of names.
    Transform* find(std::string_view path) const;

    /// Bumped whenever the world placement of this transform changes, for whatever reason
    /// (own move, an ancestor's move, re-parenting). Physics uses it to spot moved bodies.
    std::uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class Scene;
    void markDirty();
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f); // identity (w first)
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
};

} // namespace engine
