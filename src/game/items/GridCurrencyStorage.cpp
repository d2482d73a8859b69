/*
 * Keeps a sum of money and shows it as items stacked in a grid. Add raises the amount and shows
 * one more item while a cell is free; GetAll splits the whole amount over the shown items, hands
 * them out and starts the haptic pulses. Three numbers move separately: the money, the items
 * standing in the grid, and the stored visuals, which set the upper limit of pulses for a
 * collection. SetData and Construct must both have run before an item can appear.
 */
#include "game/items/GridCurrencyStorage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/HapticService.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ResourceItem.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>
#include <limits>

namespace Content::Scripts::Cafe::Currency {

void GridCurrencyStorage::SetData(const SO::CurrencyStorageConfig* storageConfig, const SO::ResourceItemSO* moneyItem,
                                  int layers, int cellsX, int cellsZ, Engine::Transform* target) {
    config = storageConfig;
    currencyConfig = moneyItem;
    if (layers < 0 || cellsX < 1 || cellsZ < 1)
        Engine::Log::Error("Money pile \"{}\" has a grid of {}x{}x{}; it shows no coins", GetGameObject().Name(), cellsX,
                           cellsZ, layers);
    height = std::max(0, layers);
    // Width and length stay at least 1 because GetNextPosition divides by them; zero layers simply
    // gives a capacity of zero.
    width = std::max(1, cellsX);
    length = std::max(1, cellsZ);
    tutorialTarget = target ? target->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
    MeasureItem();
}

void GridCurrencyStorage::Construct(Content::Scripts::Storage::StorageService& storage,
                                    const Items::ItemTemplateLibrary* templates, Services::HapticService* haptic) {
    storageService = &storage;
    itemTemplates = templates;
    hapticService = haptic;
    MeasureItem();
}

const Engine::Prefab* GridCurrencyStorage::ItemTemplate() const {
    if (!currencyConfig || !itemTemplates) return nullptr;
    return itemTemplates->Find(currencyConfig->ItemTemplate());
}

// Called from both SetData and Construct, because the template needs the item config from one and
// the library from the other. Whichever runs first finds no template and leaves the size at zero;
// the second gets the real measures.
void GridCurrencyStorage::MeasureItem() {
    // Measure one money item once: a probe copy, thrown away at once.
    itemSize = Engine::Vector3(0.0f);
    if (const Engine::Prefab* itemTemplate = ItemTemplate()) {
        Engine::GameObject* probe = GetWorld().Instantiate(*itemTemplate);
        if (auto* item = probe->GetComponent<ResourceItem>()) itemSize = item->GetMeshSize();
        GetWorld().DestroyImmediate(probe);
    }
    // GetNextPosition subtracts this offset, so the negative y lifts the bottom layer by half an
    // item's height.
    offset = Engine::Vector3(itemSize.x * static_cast<float>(width) * 0.5f, -0.5f * itemSize.y,
                             itemSize.z * static_cast<float>(length) * 0.5f);
}

int GridCurrencyStorage::VisualsModifier() const { return config ? std::max(1, config->VisualsAmountModifier) : 1; }

Engine::Transform* GridCurrencyStorage::TutorialTarget() const {
    return tutorialTarget ? &tutorialTarget->GetTransform() : &GetTransform();
}

// One call shows at most one item, whatever the amount; with a full grid the money still counts.
void GridCurrencyStorage::Add(int amount) {
    currencyAmount += amount;
    SpawnCurrency();
    OnAmountChanged.Invoke();
}

// Neither shows an item nor raises OnAmountChanged, unlike Add.
void GridCurrencyStorage::AddAmountOnly(int amount) { currencyAmount += amount; }

void GridCurrencyStorage::AddStoredVisuals(int visualsAmount) { visualsStored += visualsAmount; }

// Replaces both counters without raising OnAmountChanged, but adds to the items already standing.
// Asking for 20 visuals with 12 free cells shows 12 new items and still stores 20.
void GridCurrencyStorage::ForceSet(int visualsCount, int amount) {
    currencyAmount = amount;
    visualsStored = visualsCount;
    for (int i = 0; i < visualsCount && HasEmptySpace(); ++i) SpawnCurrency();
}

void GridCurrencyStorage::SpawnCurrency() {
    if (!HasEmptySpace()) return;
    const Engine::Prefab* itemTemplate = ItemTemplate();
    if (!itemTemplate) return;
    Engine::GameObject* copy = GetWorld().Instantiate(*itemTemplate, &GetTransform());
    ResourceItem* item = copy->GetComponent<ResourceItem>();
    if (!item) {
        Engine::Log::Error("Money item template \"{}\" has no ResourceItem", currencyConfig->ItemTemplate());
        GetWorld().DestroyImmediate(copy);
        return;
    }
    item->Init(currencyConfig);
    Engine::Transform& t = copy->GetTransform();
    t.SetLocalScale(Engine::Vector3(0.0f));
    Engine::Tweens::Scale(t, 1.0f, 0.25f);
    // The item joins the list only afterwards, so the count is still the zero-based index of its
    // own cell.
    t.SetLocalPosition(GetNextPosition(ShownVisuals()));
    currencyVisuals.emplace_back(item);
}

// Fills a row along x, then the next row along z, then the next layer. With width 3 and length 2,
// k = 8 gives layer 1 and r = 2, so row 0 and column 2.
Engine::Vector3 GridCurrencyStorage::GetNextPosition(int k) const {
    const int cells = width * length;
    const int layer = k / cells;
    const int r = k % cells;
    const int row = r / width;
    const int column = r % width;
    const Engine::Vector3& s = itemSize;
    return {s.x * static_cast<float>(column) - offset.x, s.y * static_cast<float>(layer) - offset.y,
            s.z * static_cast<float>(row) - offset.z};
}

std::optional<std::vector<GridCurrencyStorage::ResourceItem*>> GridCurrencyStorage::GetAll() {
    // An item destroyed by someone else no longer stands in the pile.
    std::erase_if(currencyVisuals, [](const Engine::Ref<ResourceItem>& r) { return !r; });
    if (currencyVisuals.empty()) return std::nullopt;
    std::vector<ResourceItem*> items;
    items.reserve(currencyVisuals.size());
    for (auto& r : currencyVisuals) items.push_back(r.Get());
    DistributeCurrencyAmount(items);
    // The pile only forgets the items here; they live on for the caller, who got the pointers.
    currencyVisuals.clear();
    visualsStored = 0;
    return items;
}

void GridCurrencyStorage::DistributeCurrencyAmount(const std::vector<ResourceItem*>& items) {
    const int n = static_cast<int>(items.size());
    if (n > 0) {
        const int share = currencyAmount / n;
        // The first `rest` items carry one unit more, so nothing is lost to rounding: 17 over 5
        // items gives 4, 4, 3, 3, 3.
        const int rest = currencyAmount % n;
        for (int i = 0; i < n; ++i)
            if (items[i]) items[i]->SetAmount(share + (i < rest ? 1 : 0));
    }
    // A collection that comes while the last one is still pulsing replaces its pulses instead of
    // overlapping them.
    if (hapticRoutine.IsRunning()) StopRoutine(hapticRoutine);
    // Has to start before visualsStored is cleared below; the routine takes the count by value.
    hapticRoutine = StartRoutine(ProcessHaptic(visualsStored));
    currencyAmount = 0;
    visualsStored = 0;
    OnAmountChanged.Invoke();
}

Engine::Routine GridCurrencyStorage::ProcessHaptic(int visualsAmount) {
    const int count = std::min(visualsAmount, config ? config->HapticsAmount : 0);
    const float delay = config ? config->HapticDelay : 0.0f;
    for (int i = 0; i < count; ++i) {
        // The setting is read again for each pulse, so turning haptics off midway silences the
        // remaining ones.
        if (hapticService && storageService && storageService->SavesDataObject().GameSettings().IsHapticEnabled()) {
            // A direct pulse: the pile paces its own pulses, the service's rate limit is not for it.
            hapticService->SetLastTimeHaptic(std::numeric_limits<float>::lowest());
            hapticService->PlayHaptic();
        }
        co_await Engine::WaitForSeconds(delay);
    }
}

}  // namespace Content::Scripts::Cafe::Currency
