#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <vector>

namespace Engine {

namespace {

// Free lists of component-sized cells, one per 16-byte size class, carved from 64 KiB blocks in
// address order. Cells are reused, never handed back: a scene's components come and go in
// similar numbers. The sanitizer build takes every component from the heap so that it still
// catches a component used after its destroy.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool PoolComponents = false;
#else
constexpr bool PoolComponents = true;
#endif

class ComponentCells {
public:
    static constexpr std::size_t Step = 16;        // bytes between size classes
    static constexpr std::size_t Largest = 1024;   // bytes; bigger components come from the heap
    static constexpr std::size_t BlockSize = 65536;

    static ComponentCells& Get() {
        // Never destroyed: components of a world that outlives static teardown still give back cells.
        static ComponentCells* cells = new ComponentCells();
        return *cells;
    }

    void* Take(std::size_t size) {
        Class& c = classes[ClassOf(size)];
        if (c.free) {
            Cell* cell = c.free;
            c.free = cell->next;
            return cell;
        }
        const std::size_t cellSize = ClassOf(size) * Step;
        if (c.next + cellSize > c.end) {
            // Cache-line aligned, so a 64-byte component is exactly one line.
            auto* block = static_cast<char*>(::operator new(BlockSize, std::align_val_t{64}));
            c.next = block;
            c.end = block + BlockSize;
        }
        void* p = c.next;
        c.next += cellSize;
        return p;
    }

    void Give(void* p, std::size_t size) {
        Class& c = classes[ClassOf(size)];
        auto* cell = static_cast<Cell*>(p);
        cell->next = c.free;
        c.free = cell;
    }

private:
    struct Cell {
        Cell* next;
    };
    // Class k holds cells of k * Step bytes, for sizes (k - 1) * Step + 1 .. k * Step.
    static std::size_t ClassOf(std::size_t size) { return (size + Step - 1) / Step; }
    struct Class {
        Cell* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;
    };
    Class classes[Largest / Step + 1];
};

}  // namespace

void* Component::operator new(std::size_t size) {
    if (!PoolComponents || size >= ComponentCells::Largest) return ::operator new(size);
    return ComponentCells::Get().Take(size);
}

void Component::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!PoolComponents || size >= ComponentCells::Largest) return ::operator delete(p);
    ComponentCells::Get().Give(p, size);
}

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }
World& Component::GetWorld() const { return gameObject->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return enabled && gameObject && gameObject->ActiveInHierarchy(); }

bool Component::KeepsRoutines() const { return gameObject && gameObject->ActiveInHierarchy(); }

std::string_view Component::RoutineOwnerName() const { return gameObject ? std::string_view(gameObject->Name()) : std::string_view(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    gameObject->world.RefreshRuns(*this);
    if (!gameObject->ActiveInHierarchy() || destroying) return;
    if (value) gameObject->EnableComponent(*this);
    else gameObject->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().Routines().Start(std::move(routine), this); }

void Component::StopRoutine(RoutineHandle& handle) { GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(this); }

RoutineHandle Component::Invoke(float seconds, std::function<void()> action, bool realTime) {
    return GetWorld().Routines().DelayedCall(seconds, std::move(action), realTime, this);
}

}  // namespace Engine
