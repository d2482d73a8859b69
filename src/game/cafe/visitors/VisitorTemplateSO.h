#pragma once

#include "engine/core/Math.h"
#include "game/config/AnimatorControllerAsset.h"
#include "game/config/ConfigReader.h"
#include "game/config/NavAgentSettings.h"
#include "game/config/UiLayoutAsset.h"

#include <string>
#include <vector>

namespace Content::Scripts::Cafe::Visitors {

// The tuning of the visitor template: how visitors walk, what they may wear, where their wish
// bubble floats and which emojis they show. File: assets/config/VisitorTemplate.json.
struct VisitorTemplateSO {
    struct Emoji {
        std::string Name;
        Engine::Color Color{1.0f};
        std::string Sprite = "Disc";  // Disc, Heart, Star, Drop or Smile
        float Chance = 1.0f;  // 0..1, relative weight
        void Read(Config::ConfigReader& r);
    };
    // The colours one gender's looks are made in; every list needs at least one colour.
    struct Wardrobe {
        std::vector<Engine::Color> HairColors;
        std::vector<Engine::Color> HatColors;
        std::vector<Engine::Color> OutwearColors;
        std::vector<Engine::Color> UnderwearColors;
        void Read(Config::ConfigReader& r);
    };

    // Navigation agent.
    Config::NavAgentSettings Agent;  // how it walks
    // Needs "Velocity" (Float, the squared speed), "Sitting" and "Eating" (Bool); a "Walk" state
    // is what the person's pose swings the legs in.
    Config::AnimatorControllerAsset Animator;
    // Wish bubble.
    Config::AssetRef<Config::UiLayoutAsset> WishLayout;
    float WishHeight = 2.25f;  // metres above the feet
    float WishWidth = 0.7f;    // metres across
    float WishTweenDuration = 0.3f;  // seconds to pop in or out
    // Emoji effect.
    std::vector<Emoji> Emojis;
    int EmojiCount = 3;           // particles per emoji
    float EmojiLifetime = 1.2f;   // seconds
    float EmojiSize = 0.25f;      // metres
    float EmojiSpeed = 0.8f;      // metres per second, upward
    float EmojiHeight = 2.0f;     // metres above the feet
    // Looks.
    Wardrobe Female;
    Wardrobe Male;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Cafe::Visitors
