/*
 * Turns mouse drags, wheel notches and view keys into turns, pans and magnifications of the
 * program's view. A button press stores the drag's kind and position, each move applies the step
 * since the last position, and the release of the same button applies the last step and ends the
 * drag. Moves or notches already waiting are merged first, so the view is asked to change once for
 * them. The program's ViewMove goes back to the caller.
 */
#include "shell/view_turns.h"

#include <cmath>

namespace tremolas {

PixelPoint ViewTurns::ToClient(PixelPoint messagePoint) const { return messagePoint - window_.ClientOrigin(); }

ViewMove ViewTurns::StartDrag(Drag drag, PixelPoint messagePoint) {
  // A set held_ means that a drag is under way, so a second button pressed meanwhile changes
  // neither its kind nor its position.
  if (program_.surface().contour.empty() || held_) return {};
  drag_ = drag;
  held_ = ToClient(messagePoint);
  return {};
}

ViewMove ViewTurns::EndDrag(Drag drag, PixelPoint messagePoint) {
  // Releasing the other button leaves the drag going.
  if (!held_ || drag_ != drag) return {};
  // The step up to the release point comes before the reset, since DragTo measures from held_.
  const ViewMove move = DragTo(ToClient(messagePoint));
  held_.reset();
  return move;
}

ViewMove ViewTurns::OnRightButtonDown(PixelPoint messagePoint) { return StartDrag(Drag::kTurn, messagePoint); }
ViewMove ViewTurns::OnMiddleButtonDown(PixelPoint messagePoint) { return StartDrag(Drag::kPan, messagePoint); }
ViewMove ViewTurns::OnRightButtonUp(PixelPoint messagePoint) { return EndDrag(Drag::kTurn, messagePoint); }
ViewMove ViewTurns::OnMiddleButtonUp(PixelPoint messagePoint) { return EndDrag(Drag::kPan, messagePoint); }

ViewMove ViewTurns::OnMouseMove(PixelPoint messagePoint) {
  if (!held_) return {};
  // Moves that came while the last position was drawn: only the latest counts.
  while (const WindowMessage* next = window_.PendingMessage()) {
    // Merging stops at the first message of another kind, so a button release keeps its place
    // after the moves before it.
    if (next->kind != MessageKind::kMouseMove) break;
    messagePoint = window_.PeekMessage()->point;
  }
  return DragTo(ToClient(messagePoint));
}

// Needs a drag under way. From (100, 50) to (110, 45) the step is (10, -5), and the next one is
// measured from (110, 45). The position advances even when the view stops at a limit, so movement
// past it does not pile up.
ViewMove ViewTurns::DragTo(PixelPoint client) {
  const int dx = client.x - held_->x;
  const int dy = client.y - held_->y;
  if (dx == 0 && dy == 0) return {};
  held_ = client;
  if (drag_ == Drag::kPan) return program_.PanView(dx, dy);
  // Dragging right turns the surface to the right, so the viewpoint goes the other way round.
  return program_.TurnView({-kTurnDegreesPerPixel * dx, kTurnDegreesPerPixel * dy, 1});
}

int ViewTurns::WithWaitingNotches(int notches, MessageKind kind) {
  // Notches that came while the last position was drawn are taken together.
  while (const WindowMessage* next = window_.PendingMessage()) {
    // Plain and control notches mean different changes, so a run ends where the kind differs.
    if (next->kind != kind) break;
    notches += window_.PeekMessage()->wheelNotches;
  }
  return notches;
}

ViewMove ViewTurns::OnWheel(int notches, PixelPoint messagePoint) {
  notches = WithWaitingNotches(notches, MessageKind::kWheel);
  // Notches in opposite directions can cancel out: 2 and -2 leave nothing to do.
  if (notches == 0) return {};
  const PixelPoint at = ToClient(messagePoint);
  return program_.MagnifyView(std::pow(kMagnificationPerStep, static_cast<Real>(notches)), at.x, at.y);
}

ViewMove ViewTurns::OnControlWheel(int notches) {
  notches = WithWaitingNotches(notches, MessageKind::kControlWheel);
  if (notches == 0) return {};
  // The third number is a factor on the distance, where 1 keeps it. It is a power of the step, so
  // n notches and then -n multiply to 1.
  return program_.TurnView({0, 0, std::pow(kDistanceFactorPerStep, static_cast<Real>(-notches))});
}

// Steps of 1 and -1 give reciprocal factors.
ViewMove ViewTurns::MagnifyAboutCentre(int steps) {
  const FittedCentre c = FittedCentre::Of(program_.state().metrics);
  return program_.MagnifyView(std::pow(kMagnificationPerStep, static_cast<Real>(steps)), c.x, c.y);
}

ViewMove ViewTurns::OnKey(ViewKey key) {
  switch (key) {
    case ViewKey::kLeft: return program_.TurnView({kTurnDegreesPerKey, 0, 1});
    case ViewKey::kRight: return program_.TurnView({-kTurnDegreesPerKey, 0, 1});
    case ViewKey::kUp: return program_.TurnView({0, kTurnDegreesPerKey, 1});
    case ViewKey::kDown: return program_.TurnView({0, -kTurnDegreesPerKey, 1});
    case ViewKey::kMagnify: return MagnifyAboutCentre(1);
    case ViewKey::kReduce: return MagnifyAboutCentre(-1);
    case ViewKey::kHome: return program_.ShowHomeView();
    case ViewKey::kFromAbove: return program_.LookFromAbove();
  }
  return {};
}

}  // namespace tremolas
