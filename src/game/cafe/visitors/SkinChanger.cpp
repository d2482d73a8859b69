/*
 * Dresses one model by switching its parts and remembers each switch so it can be undone.
 * SetNewSkin draws a look and SetSkin takes a given one; both store it in `currentSkin` and go
 * through EnableSkin, which records what it touched in `activeObjects` and `disabledObjects`.
 * ResetSkin switches those two lists back, so it has to run before the next look goes on, or parts
 * of both could show together.
 */
#include "game/cafe/visitors/SkinChanger.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/utils/HelperMethods.h"

#include <utility>

namespace Content::Scripts::Cafe::Visitors {

SkinChanger::SkinChanger(std::vector<SkinData> female, std::vector<SkinData> male)
    : femaleSkins(std::move(female)), maleSkins(std::move(male)) {}

void SkinChanger::SetNewSkin() {
    const bool male = Engine::Random::Value() > 0.5f;
    const std::vector<SkinData>* skins = male ? &maleSkins : &femaleSkins;
    if (skins->empty()) {
        Engine::Log::Error("SkinChanger: no {} looks; using the other set", male ? "male" : "female");
        skins = male ? &femaleSkins : &maleSkins;
        // With both sets empty, `currentSkin` and the model stay as they are.
        if (skins->empty()) return;
    }
    std::vector<int> indices(skins->size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    currentSkin = (*skins)[static_cast<size_t>(HelperMethods::PickRandom(indices))];
    EnableSkin();
}

void SkinChanger::SetSkin(const SkinData& data) {
    currentSkin = data;
    EnableSkin();
}

void SkinChanger::EnableSkin() {
    // Hiding comes first, so a part that a look both hides and picks ends up visible.
    for (const auto& object : currentSkin.objectsToDisable) DeactivateAndAdd(object.Get());
    for (const auto* parts : {&currentSkin.hairs, &currentSkin.hats, &currentSkin.outwear, &currentSkin.underwear}) {
        if (parts->empty()) continue;
        const int pick = Engine::Random::Range(0, static_cast<int>(parts->size()));
        ActivateAndAdd((*parts)[static_cast<size_t>(pick)].Get());
    }
}

void SkinChanger::ActivateAndAdd(Engine::GameObject* object) {
    if (!object) return;
    object->SetActive(true);
    activeObjects.emplace_back(object);
}

void SkinChanger::DeactivateAndAdd(Engine::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    disabledObjects.emplace_back(object);
}

void SkinChanger::ResetSkin() {
    for (const auto& object : activeObjects)
        if (Engine::GameObject* go = object.Get()) go->SetActive(false);
    for (const auto& object : disabledObjects)
        if (Engine::GameObject* go = object.Get()) go->SetActive(true);
    disabledObjects.clear();
    activeObjects.clear();
}

}  // namespace Content::Scripts::Cafe::Visitors
