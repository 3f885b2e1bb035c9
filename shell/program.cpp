/*
 * Computes the surface's outline, records it as base pictures and shows one of them with the
 * user's marks over it, keeping menu, caption and viewpoint in step. ComputeSurface fills pending_
 * and swaps it with surface_, so the previous surface stays at hand for KeepLastSurface to bring
 * back. DrawSurfaceInto records a base from the outline, and ShowWithMarks replays it with the
 * marks into the current slot, whose recording stays open until a later command ends it. An
 * abandoned computation returns kNone just as a success does, so callers must test abandoned_ as
 * well as the code.
 */
#include "shell/program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/computation_progress.h"
#include "shell/gallery_examples.h"
#include "shell/option_items.h"
#include "shell/show_error.h"
#include "surface/graph_surface.h"
#include "surface/surface_drawing.h"
#include "surface/viewpoint_foot.h"
#include "surface/visible_segment.h"

namespace tremolas {
namespace {

// More overflows than this while sampling and setting up the view refuse
// the formula.
constexpr std::int32_t kMostOverflows = 5;

// Undoing, printing and leaving stay enabled while a computation runs.
bool StaysEnabled(std::int16_t id) { return id == menu_id::kUndo || id == menu_id::kPrint || id == menu_id::kExit; }

// The ids of the items of "Ejemplos ->".
std::vector<std::int16_t> ExampleItemIds() {
  // Example items have consecutive ids from kFirstExample, in the order of ExampleLabels: the
  // third label has the id kFirstExample + 2.
  std::vector<std::int16_t> ids;
  for (std::size_t i = 0; i < ExampleLabels().size(); ++i)
    ids.push_back(static_cast<std::int16_t>(menu_id::kFirstExample + i));
  return ids;
}

// Whether a seam joins the rectangle's edges in reverse, turning the upper
// side into the lower one.
bool OneSided(const ParameterDomain& domain) {
  // One reversed seam among the four edges is enough.
  return std::ranges::any_of(std::array{domain.uLow, domain.uHigh, domain.vLow, domain.vHigh},
                             [](EdgeJoin join) { return join == EdgeJoin::kReversedSeam; });
}

// The menu of a program that has none.
class NoMenu final : public MenuDisplay {
 public:
  // menu_ is a reference and must bind to something; with these empty overrides the rest of the
  // program can call it without asking whether there is a menu.
  void EnableMenuItem(std::int16_t, bool) override {}
  void CheckMenuItem(std::int16_t, bool) override {}
};

MenuDisplay& NoMenuDisplay() {
  // One shared instance serves each program built without a window; it holds no state, so sharing
  // it mixes nothing up.
  static NoMenu none;
  return none;
}

}  // namespace

// window_ stays null here, so Progress gives no watch and DrawSurfaceInto tells no window about
// the picture.
Program::Program(PixelCanvas& screen, CursorDisplay& cursors, MessageDisplay& messages, unsigned workers)
    : workers_(workers), canvas_(screen, cursors), cursors_(cursors), messages_(messages), menu_(NoMenuDisplay()) {}

// The one window plays all the display roles and is held by reference and pointer, so it must
// outlive the program.
Program::Program(WindowSystem& window, unsigned workers)
    : workers_(workers),
      canvas_(window.Screen(), window),
      cursors_(window),
      messages_(window),
      menu_(window),
      window_(&window) {}

void Program::ComputeClientMetrics(const ClientRect& rect, std::int32_t pixelRatio) {
  // The metrics come first, since Panned below measures the pan against them. A pan of (0, 0)
  // moves nothing by itself and serves just to apply the limits again.
  state_.metrics = ClientMetrics::FromClientRect(rect, pixelRatio);
  // A smaller window holds the pan within its own frame.
  state_.magnification = Panned(state_.magnification, 0, 0, state_.metrics).magnification;
  canvas_.Screen().Resize({rect.right - rect.left, rect.bottom - rect.top});
  canvas_.Screen().ResetAttributes();
  canvas_.Screen().SetPixelRatio(pixelRatio);
}

SurfaceInputs Program::Inputs() const {
  return {state_.centreX, state_.centreY, state_.sideX, state_.sideY, state_.viewpoint, state_.autoViewpoint};
}

CaptionInputs Program::Caption() const {
  std::optional<ParametricDefinition> parametric;
  // Follows the surface shown, not state_.surfaceKind, which may already name a surface given but
  // not yet drawn. The corner likewise comes from surface_, so a caption for new data has to be
  // built after ComputeSurface has swapped them in.
  if (parametric_) parametric = state_.parametricTexts;
  return {state_.formulaText,     surface_.sample.xmin,      surface_.sample.ymin,        state_.sideX,
          state_.sideY,           state_.viewpoint.x,        state_.viewpoint.y,          state_.viewpoint.z,
          state_.metrics.clientH, state_.metrics.pixelRatio, state_.magnification.factor, std::move(parametric)};
}

// The refusals are tested in order: a figure behind the viewer, then its proportion, then the
// overflows. The costly outline is computed when none applies. Until the swap at the end,
// surface_, parametric_ and the state's viewpoint are untouched.
ErrorCode Program::ComputeSurface() {
  if (state_.surfaceKind == SurfaceKind::kParametric) return ComputeParametricSurface();
  abandoned_ = false;
  Formula& formula = state_.formula;
  // The count must cover this computation alone, because it is compared with kMostOverflows below:
  // five overflows pass, the sixth refuses the formula.
  formula.ResetOverflowCount();
  // Computed aside: an abandoned computation leaves the last one in place.
  SurfacePicture& next = pending_;
  next.contour.Clear();
  const SurfaceInputs inputs = Inputs();
  next.sample = keptHeights_.Sample(formula, inputs);
  next.view =
      ComputeViewSetup(formula, next.sample, ViewpointOf(next.sample, inputs), state_.metrics, state_.magnification);
  ErrorCode refusal = error::kNone;
  if (next.view.behindViewer) {
    refusal = error::kFigureBehindViewer;
  } else if (!next.view.proportionOk) {
    refusal = error::kFigureTooTall;
  } else if (formula.overflowCount() > kMostOverflows) {
    refusal = error::kTooManyOverflows;
  } else {
    std::optional<ComputationProgress> progress = Progress();
    // ComputeOutline gives false when the watch stopped it, hence the negation. Without a window
    // it gets a null watch.
    abandoned_ = !ComputeOutline(formula, state_.metrics, next, workers_, keptHeights_.Outline(formula, inputs),
                                 progress ? &*progress : nullptr);
    if (abandoned_) {
      // Drops the partial outline; kNone is returned because abandoning is no error to show, and
      // abandoned_ carries the news.
      next.contour.Clear();
      return error::kNone;
    }
  }
  // A refused figure leaves the last one in place, as an abandoned one does.
  if (refusal != error::kNone) return refusal;
  // An automatic viewpoint is known once the view is set up; storing it lets later turns start
  // from the point really used.
  if (state_.autoViewpoint) state_.viewpoint = next.view.viewpoint;
  state_.proportionOk = next.view.proportionOk;
  std::swap(surface_, next);
  // A graph has no parametric surface. Emptying the pending one before the swap leaves parametric_
  // null and puts the previous one, if there was one, in parametricPending_, paired with the
  // previous outline now in pending_.
  parametricPending_.reset();
  std::swap(parametric_, parametricPending_);
  return error::kNone;
}

// Computes and records without showing: the opaque base is recorded whatever the surface mode, and
// the callers replay it. kNone is also returned when the user abandoned the run.
ErrorCode Program::RunPipeline() {
  // New data: their view becomes the home view, fitted to the window, once
  // their picture is drawn; refused or abandoned, the home view stays.
  std::optional<ChosenViewpoint> newHome;
  if (state_.formulaChanged || state_.dataAccepted) {
    // Copied before the computation, so for an automatic viewpoint the coordinates are still the
    // earlier ones. ShowHomeView doesn't compare them in that case.
    newHome = {state_.autoViewpoint, state_.viewpoint, state_.viewpointXText, state_.viewpointYText,
               state_.viewpointZText};
    state_.magnification = {};
  }
  // Both flags are used up here, even if the computation is then refused, so that running again
  // for the same data doesn't reset the magnification or the home view.
  state_.formulaChanged = false;
  state_.dataAccepted = false;
  cursors_.ShowCursor(CursorRole::Wait);
  const ErrorCode refusal = ComputeSurface();
  if (abandoned_) return error::kNone;
  if (refusal != error::kNone) {
    ShowError(messages_, refusal);
    return refusal;
  }
  std::optional<ComputationProgress> progress = Progress();
  if (!DrawSurfaceInto(canvas_.Pictures().opaqueBase, SurfaceMode::kOpaque, progress ? &*progress : nullptr)) {
    // ComputeSurface has already swapped the new surface in, so giving up at this point has to
    // swap it back.
    KeepLastSurface();
    return error::kNone;
  }
  if (newHome) home_ = std::move(*newHome);
  // The other bases belong to the previous surface, while the opaque one has just been recorded;
  // BaseRecorded reads both flags.
  state_.transparentRecorded = false;
  state_.opaqueRecordPending = false;
  return error::kNone;
}

// Each call starts a separate watch. Callers pass on its address, or null when the optional is
// empty, so the optional must outlive the work it watches.
std::optional<ComputationProgress> Program::Progress() {
  std::optional<ComputationProgress> progress;
  if (window_ != nullptr) progress.emplace(*window_, progressClock_);
  return progress;
}

// Valid only between a successful ComputeSurface and the next one, while pending_ and
// parametricPending_ still hold the previous surface. Swapping a second time would bring the
// abandoned one back.
void Program::KeepLastSurface() {
  std::swap(surface_, pending_);
  std::swap(parametric_, parametricPending_);
  pending_.contour.Clear();
  if (state_.autoViewpoint) state_.viewpoint = surface_.view.viewpoint;
  state_.proportionOk = surface_.view.proportionOk;
  abandoned_ = true;
}

void Program::DropComputation() {
  canvas_.DropScreenCopy();
  // The recording is closed before the pictures are replaced below, because it writes into one of
  // their slots.
  canvas_.EndRecording();
  canvas_.ResumeScreen();
  PictureState& pictures = canvas_.Pictures();
  pictures = PictureState{};
  // With the contour empty, turning, magnifying, panning and drawing marks all return at once.
  FreeContourList(surface_.contour);
  state_.proportionOk = false;
  state_.transparentRecorded = false;
  state_.opaqueRecordPending = false;
  canvas_.ClearPictureArea(state_.metrics.clientRect);
  canvas_.ReplayBasePicture();
  ResetOptions();
}

// Into the recording only: the base picture reaches the screen once, when
// it is replayed.
bool Program::DrawSurfaceInto(Picture& base, SurfaceMode mode, ComputationWatch* watch) {
  // Taken once, so that the recorded caption and the description given to the window come from the
  // same values.
  const CaptionInputs caption = Caption();
  Picture drawn;
  canvas_.SuspendScreen();
  canvas_.BeginRecording(drawn);
  bool whole = false;
  try {
    whole = WithShownSurface(canvas_, [&](Surface&, VisibleSegmentDrawer& drawer) {
      return DrawSurface(surface_.contour, drawer, mode, watch);
    });
    // An abandoned drawing is thrown away, so its caption isn't drawn; the recording is still
    // ended, since its target is the local `drawn`.
    if (whole) canvas_.DrawCaption(caption);
    canvas_.EndRecording();
  } catch (...) {
    // Memory ran out: the recording must not outlive `drawn`, its slot.
    canvas_.AbandonRecording();
    // The screen was suspended above and has to be resumed on this path too, or later drawing
    // would not reach it.
    canvas_.ResumeScreen();
    throw;
  }
  canvas_.ResumeScreen();
  if (!whole) return false;
  // The base is replaced only now that the drawing is whole, which keeps the old one intact after
  // an abandoned drawing or an exception.
  base = std::move(drawn);
  if (window_ != nullptr) {
    std::string description;
    for (const std::string& line : CaptionLines(caption)) {
      // Blank caption lines are skipped and the rest joined by line breaks: "a", "" and "b" give
      // two lines, with no break at the end.
      if (line.empty()) continue;
      if (!description.empty()) description += '\n';
      description += line;
    }
    window_->DescribePicture(description);
    description_ = std::move(description);
  }
  return true;
}

void Program::DiscardOverlayPictures() {
  PictureState& pictures = canvas_.Pictures();
  pictures.transparentBase = Picture();
  // Emptying the dashed base is also what marks it as not recorded, as BaseRecorded tests it for
  // emptiness.
  pictures.dashedBase = Picture();
  pictures.pictureSlot[pictures.slotToggle] = Picture();
}

// Unlike ComputeNewData, leaves the options alone and shows the base of the mode in force.
ErrorCode Program::Recompute() {
  DisableMenus();
  canvas_.EndRecording();
  // Copied after the recording is closed and before RunPipeline changes anything, so
  // AbandonShowing can put back everything the command found.
  const CommandStart start{state_, canvas_.Pictures(), home_, description_};
  const ErrorCode code = RunPipeline();
  if (!abandoned_) {
    PictureState& pictures = canvas_.Pictures();
    DiscardOverlayPictures();
    if (code != error::kNone) {
      // The last surface was for another window: nothing is left to show.
      FreeContourList(surface_.contour);
      state_.proportionOk = false;
      pictures.opaqueBase = Picture();
      canvas_.ReplayBasePicture();
    } else if (!ShowBaseWithMarks()) {
      // Sets abandoned_ through KeepLastSurface, so the test below covers a run abandoned while
      // computing and one abandoned while showing.
      AbandonShowing(start);
    }
  }
  // The screen was cleared for the new size: the last picture is shown again.
  if (abandoned_) canvas_.RefreshPicture(ScreenRefresh::kClearedFirst);
  EnableMenus();
  return abandoned_ ? error::kNone : code;
}

// Marks, overlay pictures and options are touched only once RunPipeline has succeeded; before
// that, leaving early needs nothing more than carrying on with the last picture.
ErrorCode Program::ComputeNewData(MarksAfterNewData marks) {
  DisableMenus();
  canvas_.EndRecording();
  const CommandStart start{state_, canvas_.Pictures(), home_, description_};
  const ErrorCode code = RunPipeline();
  if (abandoned_ || code != error::kNone) {
    // The screen still shows the last picture.
    canvas_.ContinuePicture();
    EnableMenus();
    return code;
  }
  // Done before showing, since ShowWithMarks draws whatever marks the state holds. If the showing
  // is abandoned, the copy in `start` brings them back.
  if (marks == MarksAfterNewData::kDropped) DropMarks();
  DiscardOverlayPictures();
  std::optional<ComputationProgress> progress = Progress();
  if (!ShowWithMarks(canvas_.Pictures().opaqueBase, ScreenRefresh::kClearedFirst, progress ? &*progress : nullptr)) {
    AbandonShowing(start);
    canvas_.ContinuePicture();
    // Follows AbandonShowing, so that the undo and scaffold items are set from the restored marks.
    EnableMenus();
    return error::kNone;
  }
  // Also enables the items DisableMenus turned off, which is why this path has no EnableMenus.
  ResetOptions();
  return code;
}

// RunPipeline recorded just the opaque base, so another mode's base is recorded here first. One
// watch covers both that drawing and the replay.
bool Program::ShowBaseWithMarks() {
  PictureState& pictures = canvas_.Pictures();
  std::optional<ComputationProgress> progress = Progress();
  ComputationWatch* watch = progress ? &*progress : nullptr;
  if (state_.surfaceMode == SurfaceMode::kTransparent) {
    if (!DrawSurfaceInto(pictures.transparentBase, SurfaceMode::kTransparent, watch)) return false;
    state_.transparentRecorded = true;
  } else if (state_.surfaceMode == SurfaceMode::kDashed) {
    if (!DrawSurfaceInto(pictures.dashedBase, SurfaceMode::kDashed, watch)) return false;
  }
  return ShowWithMarks(pictures.Base(state_.surfaceMode), ScreenRefresh::kOverIt, watch);
}

// On success the recording is left open, so whatever is drawn next joins the current picture; the
// commands end it before they touch the slots.
bool Program::ShowWithMarks(const Picture& base, ScreenRefresh refresh, ComputationWatch* watch) {
  PictureState& pictures = canvas_.Pictures();
  // Without a watch nothing abandons the replay: the screen itself is drawn.
  if (watch != nullptr) canvas_.DrawOnScreenCopy();
  if (refresh == ScreenRefresh::kClearedFirst) canvas_.ClearPictureArea(state_.metrics.clientRect);
  // Replaying while recording copies the base into the slot, and the marks follow it there; the
  // base itself stays free of marks for later replays.
  canvas_.BeginRecording(pictures.pictureSlot[pictures.slotToggle]);
  if (watch == nullptr) {
    canvas_.PlayPicture(base);
  } else if (!canvas_.PlayPicture(base, *watch)) {
    // The unfinished recording goes first, then the copy it was drawn on, so the visible screen
    // keeps the last picture.
    canvas_.AbandonRecording();
    canvas_.DropScreenCopy();
    return false;
  }
  DrawMarks();
  canvas_.KeepScreenCopy();
  cursors_.ShowCursor(CursorRole::Default);
  return true;
}

void Program::AbandonShowing(const CommandStart& start) {
  state_ = start.state;
  canvas_.Pictures() = start.pictures;
  home_ = start.home;
  // The window is told again only if the drawing had changed its description.
  if (window_ != nullptr && description_ != start.description) window_->DescribePicture(start.description);
  description_ = start.description;
  // Comes after the state is restored, because it reads the restored autoViewpoint to decide
  // whether to overwrite the viewpoint.
  KeepLastSurface();
}

void Program::TakeViewpoint(const ChosenViewpoint& chosen) {
  state_.autoViewpoint = chosen.autoViewpoint;
  state_.viewpoint = chosen.viewpoint;
  state_.viewpointXText = chosen.viewpointXText;
  state_.viewpointYText = chosen.viewpointYText;
  state_.viewpointZText = chosen.viewpointZText;
}

ErrorCode Program::ShowFromViewpoint(const TypedViewpoint& viewpoint) {
  // The computation reads its viewpoint from the state, so the new one must be put there
  // beforehand and the whole state kept to undo it.
  const ProgramState before = state_;
  TakeViewpoint({false, viewpoint.point, viewpoint.texts[0], viewpoint.texts[1], viewpoint.texts[2]});
  const ErrorCode code = ShowCurrentView();
  // Abandoned or refused: the last picture stays, from the last viewpoint.
  if (abandoned_ || code != error::kNone) state_ = before;
  return code;
}

ErrorCode Program::ShowCurrentView() {
  PictureState& pictures = canvas_.Pictures();
  canvas_.EndRecording();
  // On success this also replaces the surface, so each later way out that fails has to call
  // KeepLastSurface, directly or through AbandonShowing.
  const ErrorCode refusal = ComputeSurface();
  // Abandoned or refused: the last picture stays; the caller puts back its state.
  if (abandoned_ || refusal != error::kNone) {
    // The screen still shows the last picture.
    canvas_.ContinuePicture();
    if (refusal != error::kNone) ShowError(messages_, refusal);
    return refusal;
  }
  // Only the picture shown is recorded: a drag while transparent does not
  // hide the outline for each of its positions.
  Picture drawn;
  // DrawSurfaceInto replaces description_ with the new picture's, so the old text is saved here
  // for AbandonShowing.
  const std::string describedBefore = description_;
  std::optional<ComputationProgress> progress = Progress();
  if (!DrawSurfaceInto(drawn, state_.surfaceMode, progress ? &*progress : nullptr)) {
    KeepLastSurface();
    canvas_.ContinuePicture();
    return error::kNone;
  }
  // Copies the pictures before they are emptied below. The state copied already holds the new
  // view, which is why the caller still has to put back its own.
  const CommandStart start{state_, pictures, home_, describedBefore};
  pictures.opaqueBase = Picture();
  DiscardOverlayPictures();
  // Must follow the discarding, which would otherwise empty this very base in the transparent or
  // dashed mode.
  pictures.Base(state_.surfaceMode) = std::move(drawn);
  if (!ShowWithMarks(pictures.Base(state_.surfaceMode), ScreenRefresh::kClearedFirst,
                     progress ? &*progress : nullptr)) {
    AbandonShowing(start);
    canvas_.ContinuePicture();
    return error::kNone;
  }
  // Tells ShowSurface which bases are missing. After a turn in dashed mode the transparent one is
  // not recorded and the opaque one is pending, so each is drawn when first chosen.
  state_.transparentRecorded = state_.surfaceMode == SurfaceMode::kTransparent;
  state_.opaqueRecordPending = state_.surfaceMode != SurfaceMode::kOpaque;
  return error::kNone;
}

bool Program::ViewpointAllowed(const Point3& viewpoint) {
  if (state_.surfaceKind == SurfaceKind::kParametric) {
    // Without a parametric surface already computed there is no sample to test against, and the
    // answer is no.
    return parametric_ &&
           ComputeParametricViewSetup(parametric_->picture.sample, viewpoint, state_.metrics).proportionOk;
  }
  // The foot is tested first, as it needs no sampling of the formula.
  if (ViewpointFootPlace(state_.centreX, state_.centreY, state_.sideX, state_.sideY, viewpoint) == FootPlace::kInside) {
    return false;
  }
  Formula& formula = state_.formula;
  formula.ResetOverflowCount();
  // A copy with the viewpoint replaced, so asking about a point leaves the state's own viewpoint
  // as it is.
  SurfaceInputs inputs = Inputs();
  inputs.viewpoint = viewpoint;
  inputs.autoViewpoint = false;
  const DomainSample& sample = keptHeights_.Sample(formula, inputs);
  const ViewSetup view = ComputeViewSetup(formula, sample, viewpoint, state_.metrics);
  // The same limit of overflows as in ComputeSurface, on a view set up without the current
  // magnification.
  return view.proportionOk && formula.overflowCount() <= kMostOverflows;
}

ViewMove Program::TurnView(const ViewTurn& turn) {
  if (surface_.contour.empty()) return {};
  // The point itself as well as its typed form: rounding to the texts must
  // not let a stopped move creep along the limit.
  const auto allowed = [this](const Point3& p) {
    const std::optional<TypedViewpoint> typed = TypeViewpoint(p);
    return typed && ViewpointAllowed(p) && ViewpointAllowed(typed->point);
  };
  // Turns go on from where the last one ended, not from its rounding.
  const bool turnedLast = !state_.autoViewpoint && lastTurn_ && lastTurn_->shown == state_.viewpoint;
  const Point3 from = turnedLast ? lastTurn_->reached : state_.viewpoint;
  const LimitedTurn turned = TurnViewpointWithin(from, surface_.sample.target, turn, allowed);
  const Point3& to = turned.viewpoint;
  const std::optional<TypedViewpoint> typed = TypeViewpoint(to);
  // A turn too small to change the typed point draws nothing. From an automatic viewpoint it goes
  // on even if the point is equal, since the viewpoint then becomes a typed one.
  if (!typed || (!state_.autoViewpoint && typed->point == state_.viewpoint)) return {false, turned.stoppedAtLimit};
  ShowFromViewpoint(*typed);
  lastTurn_ = TurnEnd{to, typed->point};
  return {true, turned.stoppedAtLimit};
}

ViewMove Program::MagnifyView(Real by, Real x, Real y) {
  if (surface_.contour.empty()) return {};
  const LimitedMagnification to = MagnifiedAbout(state_.magnification, by, x, y, state_.metrics);
  return ShowMagnified(to);
}

ViewMove Program::PanView(Real dx, Real dy) {
  if (surface_.contour.empty()) return {};
  return ShowMagnified(Panned(state_.magnification, dx, dy, state_.metrics));
}

ViewMove Program::ShowMagnified(const LimitedMagnification& to) {
  // At a limit the magnification can come back unchanged: nothing is computed, but the caller
  // still learns that the limit stopped the move.
  if (to.magnification == state_.magnification) return {false, to.stoppedAtLimit};
  const Magnification before = state_.magnification;
  state_.magnification = to.magnification;
  // Both tests are needed, in this order: ShowCurrentView returns kNone when abandoned, and it is
  // the call that sets abandoned_.
  if (ShowCurrentView() != error::kNone || abandoned_) {
    state_.magnification = before;
    return {};
  }
  return {true, to.stoppedAtLimit};
}

ViewMove Program::ShowHomeView() {
  if (surface_.contour.empty()) return {};
  // An automatic home view matches any automatic viewpoint, so its coordinates are compared only
  // when it was typed.
  const bool atHome = state_.magnification == Magnification{} && state_.autoViewpoint == home_.autoViewpoint &&
                      (home_.autoViewpoint || state_.viewpoint == home_.viewpoint);
  if (atHome) return {};
  // The whole state is kept, as going home changes the viewpoint, its texts and the magnification
  // together.
  const ProgramState before = state_;
  TakeViewpoint(home_);
  state_.magnification = {};
  if (ShowCurrentView() != error::kNone || abandoned_) {
    state_ = before;
    return {};
  }
  return {true, false};
}

ViewMove Program::LookFromAbove() {
  if (surface_.contour.empty()) return {};
  const Point3 offset = state_.viewpoint - surface_.sample.target;
  constexpr Real kDegreesPerRadian = 180 / std::numbers::pi_v<Real>;
  // Around to the side of lower y, then up as far as the turns allow.
  const Real around = -90 - std::atan2(offset.y, offset.x) * kDegreesPerRadian;
  // The remainder picks the short way round: from the side of lower x the direction is 180
  // degrees, so -90 - 180 = -270 becomes 90. The 180 degrees upwards ask for more than can be
  // reached, leaving the allowed limit to end the climb.
  ViewMove move = TurnView({std::remainder(around, Real{360}), 180, 1});
  // The limit is where this move means to go: reaching it is no stop to tell.
  move.stoppedAtLimit = false;
  return move;
}

void Program::DrawMarks() {
  if (surface_.contour.empty()) return;
  // A parametric surface brings the visibility computed with its picture. A graph is built anew
  // from the formula and the sample shown, so state_.formula must be the one that sample was taken
  // from.
  if (parametric_) {
    DrawSurfaceMarks(state_.marks, *parametric_->surface, surface_, parametric_->picture.visibility, state_.metrics,
                     canvas_);
    return;
  }
  GraphSurface graph(state_.formula, surface_.sample);
  DrawSurfaceMarks(state_.marks, graph, surface_, state_.metrics, canvas_);
}

// Works without a watch, so it can't be abandoned, and needs the base of the mode in force to be
// recorded already.
void Program::ReplayWithMarks() {
  PictureState& pictures = canvas_.Pictures();
  canvas_.EndRecording();
  pictures.pictureSlot[pictures.slotToggle] = Picture();
  canvas_.ClearPictureArea(state_.metrics.clientRect);
  cursors_.ShowCursor(CursorRole::Wait);
  canvas_.BeginRecording(pictures.pictureSlot[pictures.slotToggle]);
  canvas_.PlayPicture(pictures.Base(state_.surfaceMode));
  DrawMarks();
  cursors_.ShowCursor(CursorRole::Default);
}

// Changes the list and the menu without drawing; the mark is expected on the picture already.
void Program::KeepMark(SurfaceMark mark) {
  state_.marks.push_back(std::move(mark));
  ShowWhatTheMarksAllow();
}

void Program::DropMarks() {
  state_.marks.clear();
  ShowWhatTheMarksAllow();
}

void Program::RestoreState(const ProgramState& before) {
  // Nothing is redrawn, but the marks may differ from those the menu was last set for.
  state_ = before;
  ShowWhatTheMarksAllow();
}

bool Program::ScaffoldKept() const {
  return std::ranges::any_of(state_.marks,
                             [](const SurfaceMark& mark) { return std::holds_alternative<ScaffoldMark>(mark); });
}

void Program::ShowWhatTheMarksAllow() {
  menu_.EnableMenuItem(menu_id::kUndo, !state_.marks.empty());
  menu_.EnableMenuItem(menu_id::kScaffold, !ScaffoldKept());
}

void Program::UndoMark() {
  if (state_.marks.empty()) return;
  // Marks are removed last in, first out: with A, B and C kept, the picture is replayed with A and
  // B.
  state_.marks.pop_back();
  ShowWhatTheMarksAllow();
  ReplayWithMarks();
}

void Program::DisableMenus() {
  for (const std::int16_t id : MenuItemIds()) {
    if (!StaysEnabled(id)) menu_.EnableMenuItem(id, false);
  }
  // The examples are handled apart from MenuItemIds, here and wherever the items are enabled
  // again.
  for (const std::int16_t id : ExampleItemIds()) menu_.EnableMenuItem(id, false);
}

void Program::EnableMenus() {
  for (const std::int16_t id : MenuItemIds()) menu_.EnableMenuItem(id, true);
  for (const std::int16_t id : ExampleItemIds()) menu_.EnableMenuItem(id, true);
  // Has to come last, as the loops above also enable the undo and scaffold items whatever the
  // marks.
  ShowWhatTheMarksAllow();
}

// Takes the defaults from a newly made ProgramState, so menu and state can't disagree about them.
// Marks, formula and view stay.
void Program::ResetOptions() {
  for (const std::int16_t id : MenuItemIds()) {
    menu_.EnableMenuItem(id, true);
    menu_.CheckMenuItem(id, false);
  }
  for (const std::int16_t id : ExampleItemIds()) menu_.EnableMenuItem(id, true);
  ShowWhatTheMarksAllow();
  ProgramState defaults;
  // A surface with no global upper side (a Möbius band) has its lines on both.
  if (parametric_ && OneSided(parametric_->surface->domain())) defaults.linesSide = LinesSide::kBothSides;
  for (const std::int16_t id :
       {OptionItem(defaults.toolMode), OptionItem(defaults.surfaceMode), OptionItem(defaults.linesSide),
        DepthItem(defaults.depth), *MeshItem(defaults.meshLines)}) {
    // The mesh item is dereferenced unchecked in the list above, so the default number of mesh
    // lines must be one that has a menu item.
    menu_.CheckMenuItem(id, true);
  }
  // The smooth lines setting is not reset: the loop above cleared its check mark, and this puts it
  // back from the state.
  menu_.CheckMenuItem(menu_id::kSmoothLines, state_.lineDrawing == LineDrawing::kSmooth);
  state_.toolMode = defaults.toolMode;
  state_.surfaceMode = defaults.surfaceMode;
  state_.linesSide = defaults.linesSide;
  state_.depth = defaults.depth;
  state_.meshLines = defaults.meshLines;
}

void Program::MoveCheckMark(std::int16_t from, std::int16_t to) {
  // Clearing before checking keeps the item checked when `from` and `to` are the same.
  menu_.CheckMenuItem(from, false);
  menu_.CheckMenuItem(to, true);
}

void Program::Restore() {
  // The marks go before the replay, which draws those still kept; the surface mode stays as it
  // was.
  DropMarks();
  ReplayWithMarks();
}

bool Program::BaseRecorded(SurfaceMode mode) const {
  switch (mode) {
    case SurfaceMode::kOpaque: return !state_.opaqueRecordPending;
    case SurfaceMode::kTransparent: return state_.transparentRecorded;
    // The dashed base has no flag of its own: an empty picture means it is not recorded.
    case SurfaceMode::kDashed: return !canvas_.Pictures().dashedBase.Empty();
  }
  return true;
}

// Uses the outline already computed, so changing mode computes no surface again. Choosing the mode
// in force skips the redrawing and leaves its item checked.
void Program::ShowSurface(SurfaceMode mode) {
  if (state_.surfaceMode != mode) {
    PictureState& pictures = canvas_.Pictures();
    canvas_.EndRecording();
    pictures.pictureSlot[pictures.slotToggle] = Picture();
    const bool record = !BaseRecorded(mode);
    // The opaque base is replayed under the wait cursor; the others show it
    // only while they record their base.
    if (record || mode == SurfaceMode::kOpaque) cursors_.ShowCursor(CursorRole::Wait);
    if (record) {
      // Recorded without a watch, so it can't be abandoned and the result needs no test.
      DrawSurfaceInto(pictures.Base(mode), mode);
      if (mode == SurfaceMode::kOpaque) state_.opaqueRecordPending = false;
      if (mode == SurfaceMode::kTransparent) state_.transparentRecorded = true;
    }
    canvas_.ClearPictureArea(state_.metrics.clientRect);
    canvas_.BeginRecording(pictures.pictureSlot[pictures.slotToggle]);
    canvas_.PlayPicture(pictures.Base(mode));
    DrawMarks();
    // Also sets state_.surfaceMode to its default and checks that item, so the check mark below
    // moves from the default to `mode`. Setting the mode before this call would lose it.
    ResetOptions();
    cursors_.ShowCursor(CursorRole::Default);
  }
  MoveCheckMark(OptionItem(state_.surfaceMode), OptionItem(mode));
  state_.surfaceMode = mode;
}

}  // namespace tremolas
