#pragma once

#include "engine/core/Math.h"
#include "game/config/AnimatorControllerAsset.h"
#include "game/config/ConfigReader.h"
#include "game/config/NavAgentSettings.h"
#include "game/config/ResourceItemSO.h"

namespace Content::Scripts::Cafe::Assistants {

// The tuning of one assistant template (a cook in an apron, a waiter): how it walks, what it
// carries and how it looks. Files: assets/config/assistants/*.json.
struct AssistantTemplateSO {
    // Navigation agent.
    Config::NavAgentSettings Agent;  // how it walks
    // Needs "Velocity" (Float), "Holding", "Cooking" and "IdleCooking" (Bool).
    Config::AnimatorControllerAsset Animator;
    // The carried stack.
    Config::AssetRef<SO::ResourceItemSO> Carries;
    int StorageCapacity = 5;
    // A waiter takes food from counters and hands it to tables by itself.
    bool HandsOverFood = false;
    float ReachSize = 0.8f;  // metres: the box around the feet that touches a counter's zone
    // A cook: metres from a kitchen's input stack towards its front, where it stands to fill it.
    float InputStandDistance = 1.4f;
    // Look.
    Engine::Color Shirt{1.0f};
    Engine::Color Trousers{0.2f, 0.2f, 0.25f, 1.0f};
    Engine::Color Hair{0.3f, 0.2f, 0.1f, 1.0f};
    bool Apron = false;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe::Assistants
