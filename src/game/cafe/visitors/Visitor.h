#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/cafe/visitors/AgentMovement.h"
#include "game/cafe/visitors/EmojiData.h"
#include "game/cafe/visitors/SkinChanger.h"
#include "game/cafe/visitors/VisitorAnimations.h"
#include "game/cafe/visitors/VisitorEmoji.h"
#include "game/cafe/visitors/VisitorWishView.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
}  // namespace Engine
namespace Content::Scripts::Cafe::View {
class Popup;
}
namespace Content::Scripts::Cafe::Area {
class SittingPlace;
}

namespace Content::Scripts::Cafe::Visitors {

// One cafe customer on the root of the visitor template: walks the navigation mesh, stands in
// line, walks to a seat and sits, shows what it still wants, eats, shows an emoji and leaves.
//
// The seat is anything with the seat's operations (the cafe's SittingPlace):
//   Engine::Transform* ArrivePoint(), SittingPoint();  void MoveIn(), MoveOut(), SetBusy(bool),
//   Init(Visitor&).  The seat operations are templates so this header needs only its name:
//   visitor.MoveToSittingPlace(*diningArea.EmptyPlace());
//
// The two delayed steps (settling on the seat 0.5 s after arriving, leaving 1.5 s after standing
// up) belong to the visitor's current life: CancelPending, called when it goes back to the pool,
// drops them and puts the visitor back on its feet, so a reused visitor never acts on an old seat.
class Visitor : public Engine::Component {
public:
    static constexpr float SitDownDelay = 0.5f;   // seconds from reaching the seat to being seated
    static constexpr float StandUpDelay = 1.5f;   // seconds from standing up to walking away

    struct Parts {
        Engine::NavMeshAgent* agent = nullptr;
        Engine::Animator* animator = nullptr;
        View::Popup* wishPopup = nullptr;
        Engine::ParticleSystem* emojiEffect = nullptr;
        std::vector<EmojiData> emojiData;
        std::vector<SkinData> femaleSkins;
        std::vector<SkinData> maleSkins;
    };
    // Template data.
    void SetData(Parts parts);

    template <class Seat = Area::SittingPlace>
    void MoveToSittingPlace(Seat& sittingPlace);
    template <class Seat = Area::SittingPlace>
    void SetFinishedState(Seat& sittingPlace, std::function<void()> callback);

    void PlayEmoji() { emojies.PlayEmoji(); }
    void SetNewSkin() { skinChanger.SetNewSkin(); }
    void ResetSkin() { skinChanger.ResetSkin(); }
    // Drops the delayed steps and the walk's callback and stands the visitor up, agent on.
    void CancelPending();
    // Straight onto a seat without walking (visitors restored into seats at load): agent off,
    // placed at the point facing its forward, sitting. SetFinishedState stands it up as usual.
    void SitAt(const Engine::Transform& sittingPoint);

    AgentMovement& Movement() { return movement; }
    VisitorWishView& WishView() { return wishView; }
    VisitorAnimations& Animations() { return animations; }
    SkinChanger& Skins() { return skinChanger; }
    VisitorEmoji& Emojies() { return emojies; }
    // A delayed step of this life is still to come.
    bool HasPendingCall() const { return pendingCall.IsRunning(); }

    void Update() override;

private:
    static const Engine::Transform* PointOf(const Engine::Transform* t) { return t; }
    static const Engine::Transform* PointOf(const Engine::Transform& t) { return &t; }

    // The arrival at a seat: agent off, sitting, the seat's sit-down animation, then `seated` after
    // the delay unless this life ends first.
    void SitDown(std::function<void()> moveIn, std::function<void()> seated);
    void StandUp(std::function<void()> moveOut, std::function<void()> callback);

    VisitorAnimations animations;
    AgentMovement movement;
    VisitorWishView wishView;
    SkinChanger skinChanger;
    VisitorEmoji emojies;
    Engine::RoutineHandle pendingCall;
};

template <class Seat>
void Visitor::MoveToSittingPlace(Seat& sittingPlace) {
    sittingPlace.SetBusy(true);
    const Engine::Transform* arrive = PointOf(sittingPlace.ArrivePoint());
    if (!arrive) return;
    Engine::Ref<Seat> seat(&sittingPlace);
    movement.MoveTo(arrive->Position(), arrive->Forward(), [this, seat] {
        SitDown(
            [seat] {
                if (Seat* s = seat.Get()) s->MoveIn();
            },
            [this, seat] {
                Seat* s = seat.Get();
                if (!s) return;
                if (const Engine::Transform* point = PointOf(s->SittingPoint())) GetTransform().SetForward(point->Forward());
                s->Init(*this);
            });
    });
}

template <class Seat>
void Visitor::SetFinishedState(Seat& sittingPlace, std::function<void()> callback) {
    Engine::Ref<Seat> seat(&sittingPlace);
    StandUp(
        [seat] {
            if (Seat* s = seat.Get()) s->MoveOut();
        },
        std::move(callback));
}

}  // namespace Content::Scripts::Cafe::Visitors
