/*
 * Draws an emoji by weight and plays it by setting the effect's material before the burst starts.
 */
#include "game/cafe/visitors/VisitorEmoji.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

#include <utility>

namespace Content::Scripts::Cafe::Visitors {

VisitorEmoji::VisitorEmoji(Engine::ParticleSystem* effect, std::vector<EmojiData> data)
    : particleSystem(effect), emojiData(std::move(data)) {}

int VisitorEmoji::ChooseEmoji(const std::vector<EmojiData>& emojiData, float r) {
    for (size_t i = 0; i < emojiData.size(); ++i) {
        if (r < emojiData[i].chance) return static_cast<int>(i);
        // Taking off the passed chance moves r into the next entry's range: with chances 0.5, 0.3,
        // 0.2 and r = 0.6, r becomes 0.1 and entry 1 is picked.
        r -= emojiData[i].chance;
    }
    // Reached when r is not below the total, as when all chances are 0, and for an empty list,
    // which PlayEmoji rules out before it indexes.
    return 0;
}

void VisitorEmoji::PlayEmoji() {
    Engine::ParticleSystem* effect = particleSystem.Get();
    if (emojiData.empty() || !effect) {
        Engine::Log::Error("VisitorEmoji: no {} to play", emojiData.empty() ? "emojis" : "effect");
        return;
    }
    float total = 0.0f;
    for (const EmojiData& e : emojiData) total += e.chance;
    const int chosen = ChooseEmoji(emojiData, Engine::Random::Range(0.0f, total));
    effect->SetSharedMaterial(emojiData[static_cast<size_t>(chosen)].emojiMat);
    effect->Play();
}

}  // namespace Content::Scripts::Cafe::Visitors
