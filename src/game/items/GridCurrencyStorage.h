#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Transform;
}
namespace Content::Scripts::SO {
class CurrencyStorageConfig;
class ResourceItemSO;
}  // namespace Content::Scripts::SO
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Services {
class HapticService;
}
namespace Content::Scripts::Cafe::Items {
class ResourceItem;
class ItemTemplateLibrary;
}  // namespace Content::Scripts::Cafe::Items

namespace Content::Scripts::Cafe::Currency {

// A money pile next to a paying area: an amount of money plus a grid of coin items, in layers of
// width × length cells. One item stands for several money units; collecting shares the amount out
// over the shown items. Money of items that did not fit is kept and collected with the rest.
class GridCurrencyStorage : public Engine::Injectable<GridCurrencyStorage> {
public:
    using ResourceItem = Items::ResourceItem;

    // Scene data.
    void SetData(const SO::CurrencyStorageConfig* config, const SO::ResourceItemSO* currencyConfig, int height,
                 int width, int length, Engine::Transform* tutorialTarget = nullptr);
    // The money item's template comes from the scene's item templates; the grid metrics are
    // measured from its mesh once here.
    void Construct(Content::Scripts::Storage::StorageService& storageService, const Items::ItemTemplateLibrary* itemTemplates,
                   Services::HapticService* hapticService = nullptr);

    void Add(int amount);
    void AddAmountOnly(int amount);
    void AddStoredVisuals(int visualsAmount);
    void ForceSet(int visualsCount, int amount);
    void SpawnCurrency();
    Engine::Vector3 GetNextPosition(int currentVisualsCount) const;
    // The shown items, each carrying its share; the pile is empty afterwards. Nothing (and the
    // money stays) when no item is shown.
    std::optional<std::vector<ResourceItem*>> GetAll();
    void DistributeCurrencyAmount(const std::vector<ResourceItem*>& items);

    int StoredAmount() const { return currencyAmount; }
    int StoredVisuals() const { return visualsStored; }
    int ShownVisuals() const { return static_cast<int>(currencyVisuals.size()); }
    int Capacity() const { return height * width * length; }
    bool HasEmptySpace() const { return ShownVisuals() < Capacity(); }
    int VisualsModifier() const;
    Engine::Transform* TutorialTarget() const;
    const Engine::Vector3& ItemSize() const { return itemSize; }
    // Pulses the last collection is still to play.
    bool IsPlayingHaptics() const { return hapticRoutine.IsRunning(); }

    Engine::Event<> OnAmountChanged;

private:
    Engine::Routine ProcessHaptic(int visualsAmount);
    const Engine::Prefab* ItemTemplate() const;
    void MeasureItem();

    const SO::CurrencyStorageConfig* config = nullptr;
    const SO::ResourceItemSO* currencyConfig = nullptr;
    const Items::ItemTemplateLibrary* itemTemplates = nullptr;
    int height = 1;
    int width = 1;
    int length = 1;
    Engine::Ref<Engine::GameObject> tutorialTarget;
    int currencyAmount = 0;
    std::vector<Engine::Ref<ResourceItem>> currencyVisuals;
    int visualsStored = 0;
    Engine::Vector3 offset{0.0f};
    Engine::Vector3 itemSize{0.0f};
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    Services::HapticService* hapticService = nullptr;
    Engine::RoutineHandle hapticRoutine;
};

}  // namespace Content::Scripts::Cafe::Currency
