#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CapsuleCollider2D;
class SpriteRenderer;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// A chain's drawn height and its collider's height, in the units of its sprite and collider.
struct ChainSize {
    float sprite = 0.0f;
    float collider = 0.0f;
    bool operator==(const ChainSize&) const = default;
};

/// The two lengths a chain moves between, and what it is set to on reaching one.
namespace chainLimits {
inline constexpr float kSpriteStep = 0.005f;   ///< per rendered frame
/// Per rendered frame: twice the sprite's, so a centred capsule's far end keeps level with the
/// far end of a sprite that grows from its top.
inline constexpr float kColliderStep = 0.01f;
inline constexpr float kShortSprite = 0.35f;
inline constexpr float kShortCollider = 1.0f;
inline constexpr float kLongSprite = 5.0f;
inline constexpr float kLongCollider = 8.2f;
} // namespace chainLimits

/// One moving frame of a chain. `stopped` is set when it reaches its limit, where it is snapped to
/// the limit's sizes.
struct ChainStep {
    ChainSize size;
    bool stopped = false;
};
ChainStep stepChain(ChainSize size, bool shortening);

/// A chain that lengthens (or, with `xichlen`, shortens) by a fixed step every rendered frame
/// while `len` is set, changing its tiled sprite's height and its capsule's height; the widths
/// never change. The first chain to reach its limit stops every chain.
class xich : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::CapsuleCollider2D> col;
    static bool len; ///< the chains are moving; shared by heads, chains and scrollers
    bool xichlen = false; ///< true: shortens while moving; false: lengthens

    static void describe(engine::Fields<xich>& f);

    void start() override;
    void update() override;
};

} // namespace game
