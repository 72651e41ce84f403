// libFuzzer target over the scene-file loader: the map, an external tileset and an object
// template, all from one input (see FuzzInput.h), through an in-memory file table.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/MapLoader.h"
#include "engine/scenes/Prefabs.h"
#include "level/pieces/Pieces.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

/// A field of every kind, so that every property conversion is reachable (class "Probe").
class Probe : public engine::Component {
public:
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 c{0.0f};
    engine::Ref<engine::GameObject> o;
    engine::Ref<Probe> p;
    static void describe(engine::Fields<Probe>& fields) {
        fields.field("i", &Probe::i).field("f", &Probe::f).field("b", &Probe::b).field("s", &Probe::s);
        fields.field("v2", &Probe::v2).field("v3", &Probe::v3).field("c", &Probe::c).field("o", &Probe::o).field("p", &Probe::p);
    }
};

void registerClasses(engine::Engine&) {
    game::registerPieces(); // real prefabs, so that objects of known classes get built too
    engine::ComponentTypes::add<Probe>("Probe");
    engine::Prefabs::add("Probe", [](engine::PrefabContext& context) {
        engine::GameObject& object = context.scene.createObject(context.name);
        object.addComponent<Probe>();
        return &object;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = engine::fuzzinput::sharedEngine(registerClasses);
    const engine::MemoryFiles files =
        engine::fuzzinput::split(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Scene scene(engine, -1, "fuzz");
    (void)engine::loadMap(scene, files, engine::fuzzinput::kMapPath);
    return 0;
}
