/*
 * Registers the component types and prefabs that the map tests name in their JSON. Each prefab
 * creates its object in the context's scene under the context's name and returns its address; the
 * refusing one reports a reason and returns null.
 */
#include "tests/engine/scenes/MapFixture.h"

#include "engine/core/GameObject.h"
#include "engine/scenes/Prefabs.h"

namespace engine::testmaps {

void registerTestPrefabs() {
    ComponentTypes::add<Probe>("Probe");
    ComponentTypes::add<Marker>("Marker");
    ComponentTypes::add<Twin>("Twin");
    Prefabs::add("TestProbe", [](PrefabContext& c) {
        GameObject& o = c.scene.createObject(c.name);
        o.addComponent<Probe>();
        return &o;
    });
    Prefabs::add("TestMarker", [](PrefabContext& c) {
        GameObject& o = c.scene.createObject(c.name);
        // The marker sits below the root, so finding it takes a search through the children.
        c.scene.createObject("part", &o.transform()).addComponent<Marker>();
        return &o;
    });
    Prefabs::add("TestTwins", [](PrefabContext& c) {
        GameObject& o = c.scene.createObject(c.name);
        o.addComponent<Probe>();
        o.addComponent<Twin>();
        return &o;
    });
    Prefabs::add("TestRefuse", [](PrefabContext& c) -> GameObject* {
        c.fail("it needs a width");
        return nullptr;
    });
}

} // namespace engine::testmaps
