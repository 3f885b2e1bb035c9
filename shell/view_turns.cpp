#include "shell/view_turns.h"

#include <cmath>

namespace tremolas {

PixelPoint ViewTurns::ToClient(PixelPoint messagePoint) const { return messagePoint - window_.ClientOrigin(); }

void ViewTurns::OnRightButtonDown(PixelPoint messagePoint) {
  if (program_.surface().contour.empty()) return;
  held_ = ToClient(messagePoint);
}

void ViewTurns::OnMouseMove(PixelPoint messagePoint) {
  if (!held_) return;
  // Moves that came while the last position was drawn: only the latest counts.
  while (const WindowMessage* next = window_.PendingMessage()) {
    if (next->kind != MessageKind::kMouseMove) break;
    messagePoint = window_.PeekMessage()->point;
  }
  DragTo(ToClient(messagePoint));
}

void ViewTurns::OnRightButtonUp(PixelPoint messagePoint) {
  if (!held_) return;
  DragTo(ToClient(messagePoint));
  held_.reset();
}

void ViewTurns::DragTo(PixelPoint client) {
  const int dx = client.x - held_->x;
  const int dy = client.y - held_->y;
  if (dx == 0 && dy == 0) return;
  held_ = client;
  // Dragging right turns the surface to the right, so the viewpoint goes the other way round.
  program_.TurnView({-kTurnDegreesPerPixel * dx, kTurnDegreesPerPixel * dy, 1});
}

void ViewTurns::OnWheel(int notches) {
  // Notches that came while the last position was drawn are taken together.
  while (const WindowMessage* next = window_.PendingMessage()) {
    if (next->kind != MessageKind::kWheel) break;
    notches += window_.PeekMessage()->wheelNotches;
  }
  if (notches != 0) program_.TurnView({0, 0, std::pow(kZoomFactorPerStep, static_cast<Real>(-notches))});
}

void ViewTurns::OnKey(ViewKey key) {
  switch (key) {
    case ViewKey::kLeft: program_.TurnView({kTurnDegreesPerKey, 0, 1}); break;
    case ViewKey::kRight: program_.TurnView({-kTurnDegreesPerKey, 0, 1}); break;
    case ViewKey::kUp: program_.TurnView({0, kTurnDegreesPerKey, 1}); break;
    case ViewKey::kDown: program_.TurnView({0, -kTurnDegreesPerKey, 1}); break;
    case ViewKey::kNearer: program_.TurnView({0, 0, 1 / kZoomFactorPerStep}); break;
    case ViewKey::kFarther: program_.TurnView({0, 0, kZoomFactorPerStep}); break;
  }
}

}  // namespace tremolas
