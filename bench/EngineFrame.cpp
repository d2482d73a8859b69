// One engine frame with a busy scene: objects with an Update, running tweens and routines that
// wait. The full scene is the figure we hold to (under 1 ms per frame); the partial ones show
// which part of the frame the time goes to.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations, so the benchmark also shows whether a steady frame allocates.
// (GCC takes the malloc/free pair of a replaced operator new for a mismatch once inlined.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
size_t allocationCount = 0;
}
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;

// Some per-frame work, like a timer or a movement component.
struct Ticker final : Component {
    float elapsed = 0.0f;
    void Update() override { elapsed += Time::DeltaTime(); }
};

// A loop like the hand-over and payment loops: wakes up every quarter second.
Routine Wait(float period) {
    for (;;) co_await WaitForSeconds(period);
}

struct Scene {
    World world;
    std::vector<GameObject*> objects;

    Scene(int objectCount, int tweenCount, int routineCount) {
        objects.reserve(objectCount);
        for (int i = 0; i < objectCount; ++i) {
            GameObject* go = world.CreateGameObject("Object");
            go->GetTransform().SetLocalPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
            go->AddComponent<Ticker>();
            objects.push_back(go);
        }
        for (int i = 0; i < tweenCount; ++i) {
            // Bound tweens on objects, endless so that they keep running; varied lengths and kinds.
            Transform& t = objects[static_cast<size_t>(i) % objects.size()]->GetTransform();
            const float duration = 0.5f + 0.01f * static_cast<float>(i % 50);
            switch (i % 4) {
                case 0: Tweens::LocalMove(t, t.LocalPosition() + Math::Up, duration).SetLoops(-1, LoopType::Yoyo); break;
                case 1: Tweens::Scale(t, 1.5f, duration).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
                case 2: Tweens::LocalRotate(t, {0.0f, 360.0f, 0.0f}, duration, RotateMode::FastBeyond360).SetLoops(-1); break;
                default: Tweens::LocalJump(t, t.LocalPosition(), 1.0f, 2, duration).SetLoops(-1); break;
            }
        }
        for (int i = 0; i < routineCount; ++i) {
            Component* owner = objects[static_cast<size_t>(i) % objects.size()]->GetComponent<Ticker>();
            owner->StartRoutine(Wait(0.25f + 0.001f * static_cast<float>(i % 100)));
        }
        // Starts run and lists settle before measuring.
        for (int i = 0; i < 3; ++i) world.Step(Dt);
    }
};

void Frame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const size_t allocationsBefore = allocationCount;
    for (auto _ : state) scene.world.Step(Dt);
    state.counters["allocs/frame"] = static_cast<double>(allocationCount - allocationsBefore) /
                                     static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["tweens"] = static_cast<double>(scene.world.GetSystem<TweenSystem>().ActiveCount());
    state.counters["routines"] = static_cast<double>(scene.world.Routines().RunningCount());
}

}  // namespace

// objects, tweens, routines
BENCHMARK(Frame)
    ->ArgNames({"objects", "tweens", "routines"})
    ->Args({10000, 1000, 1000})
    ->Args({10000, 0, 0})
    ->Args({10000, 1000, 0})
    ->Args({10000, 0, 1000})
    ->Args({20000, 2000, 2000})
    ->Unit(benchmark::kMicrosecond);

namespace {

// Objects with an Update only, from a cafe's worth to far more than any scene: the cost per object
// should stay flat once the objects no longer fit the caches.
void FrameScaling(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Scene scene(count, 0, 0);
    for (auto _ : state) scene.world.Step(Dt);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(FrameScaling)->ArgName("objects")->Arg(10000)->Arg(40000)->Arg(80000)->Arg(160000)->Unit(benchmark::kMicrosecond);
// A fixed number of frames, for instruction and cache counts on a busy machine:
//   valgrind --tool=callgrind --toggle-collect='Engine::World::Step*' bench_EngineFrame
//            --benchmark_filter=FrameScalingCounted/objects:160000/   (then divide by 103 frames)
BENCHMARK(FrameScaling)->Name("FrameScalingCounted")->ArgName("objects")->Arg(10000)->Arg(160000)->Iterations(100)->Unit(benchmark::kMicrosecond);
