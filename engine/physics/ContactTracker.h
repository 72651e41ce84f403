#pragma once

// Engine-internal: contact bookkeeping between colliders, and the notices made from it.

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class GameObject;

namespace detail {

struct ColliderRecord;

/// The state of every touching pair of colliders. As Box2D's contact listener it only records:
/// which Box2D contacts touch (a pair may have several, one per segment of a chain) and whether a
/// one-way surface lets a contact through. deliver(), after the step, compares each pair with
/// what was last reported and sends enter, stay and exit notices. A pair that stops and starts
/// touching again within one step (a fixture rebuilt, a body switched kinematic) is still a stay.
class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// A collider leaves the world, its fixtures already destroyed: the other side of each pair it
    /// was reported touching hears the exit in the next deliver(). A collider that comes back is a
    /// new partner (it gets a fresh enter).
    void forget(const ColliderRecord& record);
    /// Sends the notices of the step just taken, after those queued by forget().
    void deliver();

private:
    enum class Kind : std::uint8_t { Enter, Stay, Exit };

    struct Key {
        std::uint64_t first;  // the lower serial
        std::uint64_t second;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };

    struct Pair {
        ColliderRecord* first = nullptr;
        ColliderRecord* second = nullptr;
        std::vector<b2Contact*> touching;
        bool reported = false; // touching as of the last notices sent
        bool enabled = true;   // the last enabled flag of its contacts
        bool oneWayDecided = false;
        bool passThrough = false; // a one-way surface met other than from above: no response
    };

    struct Notice {
        Kind kind = Kind::Stay;
        bool trigger = false;
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool toFirst = true;
        bool toSecond = true;
        bool enabled = true;
        int pointCount = 0;
        ContactPoint2D points[2]; // normals point from `first` towards `second`
        // An exit owed by a collider that has left keeps both objects readable until it is sent.
        std::shared_ptr<GameObject> keepFirst;
        std::shared_ptr<GameObject> keepSecond;
    };

    /// A mover (a collider moved by code, or a kinematic body on the move) pressing a dynamic body
    /// against something that never gives way: the contact then gets no response, and the mover
    /// passes through.
    static bool crushes(const b2Contact& contact);
    std::map<Key, Pair>::iterator find(b2Contact* contact);
    static void describe(const Pair& pair, Notice& notice);
    void send(const Notice& notice);
    void sendTo(Collider& self, Collider& other, const Notice& notice, bool selfIsFirst);
    void dispatch(GameObject& object, Collider& self, Collider& other, const Notice& notice);

    std::map<Key, Pair> pairs_; // ordered by serials, so notices come in a fixed order
    std::vector<Notice> queuedExits_;
    std::vector<Notice> batch_;
    Collision collision_; // reused for every collision notice
};

} // namespace detail
} // namespace engine
