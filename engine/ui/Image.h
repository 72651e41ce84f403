#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// An interface image: the sprite (asset path or added image key) stretched over the element's
/// rectangle, tinted by its colour; with no sprite, a solid rectangle of the colour (panels,
/// invisible touch areas at alpha 0).
class Image : public Graphic {
public:
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const std::string& sprite() const { return sprite_; }
    /// Shown instead of the sprite while not empty (a button's pressed picture).
    void setOverrideSprite(std::string sprite) { override_ = std::move(sprite); }
    const std::string& overrideSprite() const { return override_; }
    /// Keep the image's proportions, centred in the rectangle.
    bool preserveAspect = false;

    void drawUi(const UiDrawContext& context) override;

private:
    std::string sprite_;
    std::string override_;
};

} // namespace engine
