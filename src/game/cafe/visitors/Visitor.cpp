/*
 * Ties the visitor's walking, animation, wish bubble and look together. Each frame Update passes
 * the squared speed to the animator and then lets the movement report an arrival, which for a seat
 * leads to SitDown. Sitting down and standing up act at once and leave their last step to a
 * delayed call held in `pendingCall`, which CancelPending stops.
 */
#include "game/cafe/visitors/Visitor.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "game/cafe/view/Popup.h"

#include <utility>

namespace Content::Scripts::Cafe::Visitors {

void Visitor::SetData(Parts parts) {
    animations = VisitorAnimations(parts.animator);
    movement = AgentMovement(parts.agent);
    wishView = VisitorWishView(parts.wishPopup);
    skinChanger = SkinChanger(std::move(parts.femaleSkins), std::move(parts.maleSkins));
    emojies = VisitorEmoji(parts.emojiEffect, std::move(parts.emojiData));
}

void Visitor::Update() {
    animations.Move(movement.Velocity());
    movement.HandleMovement();
}

void Visitor::SitDown(std::function<void()> moveIn, std::function<void()> seated) {
    movement.SetEnabled(false);
    animations.SetSitting(true);
    if (moveIn) moveIn();
    pendingCall = Invoke(SitDownDelay, std::move(seated));
}

void Visitor::StandUp(std::function<void()> moveOut, std::function<void()> callback) {
    movement.SetEnabled(true);
    animations.SetSitting(false);
    if (moveOut) moveOut();
    pendingCall = Invoke(StandUpDelay, std::move(callback));
}

void Visitor::SitAt(const Engine::Transform& sittingPoint) {
    // A walk still under way must not report its arrival once the visitor is placed here, or
    // SitDown could run for another seat.
    movement.ClearCallback();
    movement.SetEnabled(false);
    GetTransform().SetPositionAndRotation(sittingPoint.Position(), sittingPoint.Rotation());
    animations.SetSitting(true);
}

void Visitor::CancelPending() {
    StopRoutine(pendingCall);
    movement.ClearCallback();
    // Whatever the last life left half done: back on its feet, walking allowed, no bubble.
    animations.SetSitting(false);
    animations.SetEating(false);
    movement.SetEnabled(true);
    wishView.Hide();
}

}  // namespace Content::Scripts::Cafe::Visitors
