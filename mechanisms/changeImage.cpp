/*
 * Each frame puts the sprite of one of two source images on the image of its own object, chosen by
 * `InputManager::fire`; if an image is missing, the current sprite stays.
 */
#include "mechanisms/changeImage.h"

#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Image.h"
#include "level/InputManager.h"

namespace game {

void changeImage::describe(engine::Fields<changeImage>& f) {
    f.field("ima1", &changeImage::ima1).required().field("ima2", &changeImage::ima2).required();
}

void changeImage::start() { myImage = engine::refTo(gameObject().getComponent<engine::Image>()); }

void changeImage::update() {
    const engine::Image* shown = (InputManager::fire ? ima1 : ima2).get();
    if (myImage && shown) myImage->setSprite(shown->sprite());
}

} // namespace game
