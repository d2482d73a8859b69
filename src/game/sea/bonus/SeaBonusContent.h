#pragma once

namespace Content::Scripts {
class GameContent;
}
namespace Content::Scripts::Scopes {
struct SceneContext;
}

namespace Content::Scripts::Sea::Bonus {

// The dive's oxygen supply (with its bubbles and its bonus strength, assets/config/BonusOxygen.json)
// and the level's bonus spots (assets/config/SeaBonusSpots.json), on the sea's service object.
struct SeaBonusContent {
    static void Build(Scopes::SceneContext& scene);
};

void AddSeaBonuses(GameContent& game);

}  // namespace Content::Scripts::Sea::Bonus
