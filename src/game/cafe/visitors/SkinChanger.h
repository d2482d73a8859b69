#pragma once

#include "game/cafe/visitors/SkinData.h"

#include <vector>

namespace Content::Scripts::Cafe::Visitors {

// Gives a visitor a random look and takes it off again. A look switches parts of the one model on
// and off; ResetSkin undoes exactly that, so the model is back in its template state and the next
// look starts clean.
class SkinChanger {
public:
    SkinChanger() = default;
    SkinChanger(std::vector<SkinData> femaleSkins, std::vector<SkinData> maleSkins);

    // Half the visitors are drawn from each list; an empty list is logged and the other one used.
    void SetNewSkin();
    void SetSkin(const SkinData& data);
    void EnableSkin();
    void ActivateAndAdd(Engine::GameObject* object);
    void DeactivateAndAdd(Engine::GameObject* object);
    void ResetSkin();

    const SkinData& CurrentSkin() const { return currentSkin; }
    const std::vector<Engine::Ref<Engine::GameObject>>& ActiveObjects() const { return activeObjects; }
    const std::vector<Engine::Ref<Engine::GameObject>>& DisabledObjects() const { return disabledObjects; }
    const std::vector<SkinData>& FemaleSkins() const { return femaleSkins; }
    const std::vector<SkinData>& MaleSkins() const { return maleSkins; }

private:
    std::vector<SkinData> femaleSkins;
    std::vector<SkinData> maleSkins;
    SkinData currentSkin;
    std::vector<Engine::Ref<Engine::GameObject>> activeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> disabledObjects;
};

}  // namespace Content::Scripts::Cafe::Visitors
