/*
 * Registers two joint component classes and two prefabs, each of which builds an object carrying
 * one of those joints.
 */
#include "engine/scenes/JointPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/Prefabs.h"

namespace engine {

namespace {

// Takes only the scene and the name from the context; position and joint values are not set here.
template <class Joint>
GameObject* buildJoint(PrefabContext& context) {
    GameObject& root = context.scene.createObject(context.name);
    root.addComponent<Joint>();
    return &root;
}

} // namespace

void registerJointPrefabs() {
    ComponentTypes::add<HingeJoint2D>("HingeJoint2D");
    ComponentTypes::add<SliderJoint2D>("SliderJoint2D");
    Prefabs::add("Hinge", buildJoint<HingeJoint2D>);
    Prefabs::add("Rail", buildJoint<SliderJoint2D>);
}

} // namespace engine
