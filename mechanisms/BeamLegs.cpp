/*
 * Turns a beam's hit into its effect: hitEffectFor() picks freezing, melting or nothing from the
 * tag and the beam's temperature, and applyHitEffect() raises the flag on the component that
 * carries it out.
 */
#include "mechanisms/BeamLegs.h"

#include "engine/core/GameObject.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/tanBang.h"

namespace game {

namespace {

/// The component on the object or, failing that, on the nearest piece it belongs to.
template <class T>
T* onObjectOrAbove(engine::GameObject& object) {
    // The nearest component wins, so a hit on a pool's bed finds the dongBang on the pool's root.
    for (engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (T* found = t->gameObject().getComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace

HitEffect hitEffectFor(std::string_view tag, bool cold) {
    if (tag == "watter" && cold) return HitEffect::Freeze;
    if (tag == "snow" && !cold) return HitEffect::Melt;
    return HitEffect::None;
}

void applyHitEffect(const BeamHit& hit, bool cold) {
    if (!hit.object) return;
    switch (hitEffectFor(hit.tag, cold)) {
    case HitEffect::Freeze:
        // The flag is only raised here, and water without a dongBang is left alone.
        if (auto* freeze = onObjectOrAbove<dongBang>(*hit.object)) freeze->dongbang = true;
        break;
    case HitEffect::Melt:
        if (auto* melt = onObjectOrAbove<tanBang>(*hit.object)) melt->tanbang = true;
        break;
    case HitEffect::None: break;
    }
}

} // namespace game
