#pragma once

#include "engine/core/Object.h"
#include "game/cafe/visitors/EmojiData.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Content::Scripts::Cafe::Visitors {

// The little burst over a visitor's head after each dish: one emoji of the set, drawn by weight.
class VisitorEmoji {
public:
    VisitorEmoji() = default;
    VisitorEmoji(Engine::ParticleSystem* particleSystem, std::vector<EmojiData> emojiData);

    // Draws r in [0, total chance] and plays that emoji's look. Without entries it logs and plays nothing.
    void PlayEmoji();
    // The entry a draw of `r` picks: the first whose chance exceeds what is left of r, else the first.
    static int ChooseEmoji(const std::vector<EmojiData>& emojiData, float r);

    Engine::ParticleSystem* EmojiEffect() const { return particleSystem.Get(); }
    const std::vector<EmojiData>& Emojies() const { return emojiData; }

private:
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    std::vector<EmojiData> emojiData;
};

}  // namespace Content::Scripts::Cafe::Visitors
