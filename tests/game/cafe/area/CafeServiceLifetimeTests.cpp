#include "../AreaTestSupport.h"

#include "game/cafe/area/CafeService.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Area::BaseArea;
using Content::Scripts::Cafe::Area::CafeService;
using Content::Scripts::Cafe::Markers::EMarkerState;

namespace {

// The cafe service belongs to the cafe scene; the experience service it listens to lives on in
// the sea scene and beyond. A level reached after the cafe closed must not reach the old service.
TEST(CafeServiceLifetime, AClosedCafeHearsNothingOfALaterLevelUp) {
    CafeTest::CafeFixture f;
    BaseArea* terrace = f.MakeArea(f.Config("Terrace", 10, 2));
    auto* service = f.tw.Create("Cafe")->AddComponent<CafeService>();
    service->SetData(nullptr, {terrace});
    service->Construct(f.Experience(), *f.storage);
    service->LoadCafe();
    ASSERT_EQ(terrace->BuyMarker()->CurrentState(), EMarkerState::Locked);
    const size_t listeners = f.Experience().OnLevelChanged.Count();

    f.tw.World().Destroy(&service->GetGameObject());
    f.tw.Step();
    EXPECT_EQ(f.Experience().OnLevelChanged.Count(), listeners - 1);
    // Shown level 2: an open cafe would offer the terrace now; the closed one is not called (a
    // call would reach freed memory, which the address sanitizer of the test build reports).
    f.Experience().Add(100);
    EXPECT_EQ(f.Experience().CurrentLevel(), 1);
    EXPECT_EQ(terrace->BuyMarker()->CurrentState(), EMarkerState::Locked);
}

}  // namespace
