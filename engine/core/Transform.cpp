/*
 * Stores placement relative to the parent and derives world values along the parent chain. Local
 * setters end in markDirty(), which flags the whole subtree; localToWorld() rebuilds a flagged
 * matrix on demand, asking the parent first. rotation() and lossyScale() bypass that cache and
 * walk up the chain on each call. World setters convert into the parent's space and then go
 * through the local setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Gives 0 for an axis on which the new parent's scale is practically zero, instead of letting
// infinity or NaN into the child's scale.
float safeDiv(float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.0f; }

/// `q` as seen through the mirror that the signs of `scale` make (D q D for D = diag(signs)).
/// Under a parent with a negative scale (a character facing left) a child's turn goes the other
/// way in the world; this keeps rotation() true to the world matrix.
glm::quat mirrored(const glm::quat& q, const glm::vec3& scale) {
    const float sx = scale.x < 0.0f ? -1.0f : 1.0f;
    const float sy = scale.y < 0.0f ? -1.0f : 1.0f;
    const float sz = scale.z < 0.0f ? -1.0f : 1.0f;
    // For scale (-1, 1, 1) det is -1, so x keeps its sign while y and z flip: a turn of +30
    // degrees about z becomes -30. Applying the function twice gives q back, which is why the same
    // call serves both directions, local to world and world to local.
    const float det = sx * sy * sz;
    return glm::quat(q.w, det * sx * q.x, det * sy * q.y, det * sz * q.z);
}

} // namespace

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markDirty();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // The rightmost factor acts first: a point is scaled, then turned, then moved.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    return glm::normalize(parent_->rotation() * mirrored(localRotation_, parent_->lossyScale()));
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

float Transform::rotationZDegrees() const {
    const glm::quat q = rotation();
    // The result lies between -180 and 180, so a turn of 270 degrees reads as -90.
    return glm::degrees(std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)));
}

void Transform::setPosition(const glm::vec3& world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    setLocalRotation(parent_ ? mirrored(glm::inverse(parent_->rotation()) * world, parent_->lossyScale()) : world);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    const glm::mat4& m = localToWorld();
    // The determinant is about the product of the axis scales, so one zero axis is enough to get
    // here; so is a uniform scale of 0.00001, which gives 1e-15.
    if (std::abs(glm::determinant(m)) < 1e-12f) {
        // A zero-scaled parent has no inverse; keep the point relative to its origin.
        return world - glm::vec3(m[3]);
    }
    return glm::vec3(glm::inverse(m) * glm::vec4(world, 1.0f));
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // Checked before anything changes, so a refusal leaves the hierarchy intact. A cycle would
    // make the recursion in markDirty() and localToWorld() endless.
    if (newParent == this || (newParent && newParent->isChildOf(*this))) return false;

    // World values have to be read while the old parent is still attached, because they are
    // computed through it.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    detachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);

    // Otherwise the local values stay as they are and now count from the new parent, so the object
    // may jump in the world.
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->inverseTransformPoint(worldPos);
            const glm::quat relative = glm::inverse(parent_->rotation()) * worldRot;
            localRotation_ = glm::normalize(mirrored(relative, parent_->lossyScale()));
            const glm::vec3 ps = parent_->lossyScale();
            // Per axis, a world scale of 2 under a parent scaled by 4 becomes a local scale of
            // 0.5.
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // The fields above were written directly, so this one call invalidates the subtree for the new
    // parent and the new values together.
    markDirty();
    owner_->onParentChanged();
    return true;
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() == head) {
            // Only the first child with a matching name is followed. If two children are called
            // "a", a path "a/b" does not try the second one.
            return slash == std::string_view::npos ? child : child->find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Transform::markDirty() {
    dirty_ = true;
    ++version_;
    // Children that are already dirty are visited too, because version_ has to rise on each
    // change, not just on the first since the last read.
    for (Transform* child : children_) child->markDirty();
}

// Leaves the cached matrix alone; setParent() marks the subtree dirty afterwards.
void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

} // namespace engine
