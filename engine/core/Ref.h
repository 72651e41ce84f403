#pragma once

#include <memory>

namespace engine {

class GameObject;

/// A weak link to an object, or to a component on it. It reads as empty once the object has been
/// destroyed, so a link never dangles. Links set by the level editor are of this type.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Links to `target`, which lives on `owner`.
    Ref(T* target, const std::shared_ptr<GameObject>& owner) : owner_(owner), target_(target) {
        if (!target) owner_.reset();
    }

    T* get() const { return owner_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { owner_.reset(); target_ = nullptr; }

    /// Same target, whether alive or not (two empty links are equal).
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::weak_ptr<GameObject> owner_;
    T* target_ = nullptr;
};

} // namespace engine
