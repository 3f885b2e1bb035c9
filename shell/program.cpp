#include "shell/program.h"

#include "shell/show_error.h"
#include "surface/surface_drawing.h"
#include "surface/visible_segment.h"

namespace tremolas {
namespace {

// More overflows than this while sampling and setting up the view refuse
// the formula.
constexpr std::int32_t kMostOverflows = 5;

// The menu ids that a computation disables and ResetOptions enables; an id
// naming no item is ignored. Printing (15) and leaving (16) stay enabled.
constexpr std::int16_t kFirstFileItem = 11;
constexpr std::int16_t kLastFileItem = 14;
constexpr std::int16_t kFirstOptionItem = 17;
constexpr std::int16_t kLastItem = 90;

// The menu of a program that has none.
class NoMenu final : public MenuDisplay {
 public:
  void EnableMenuItem(std::int16_t, bool) override {}
  void CheckMenuItem(std::int16_t, bool) override {}
};

MenuDisplay& NoMenuDisplay() {
  static NoMenu none;
  return none;
}

}  // namespace

Program::Program(PixelCanvas& screen, CursorDisplay& cursors, MessageDisplay& messages)
    : canvas_(screen, cursors), cursors_(cursors), messages_(messages), menu_(NoMenuDisplay()) {}

Program::Program(WindowSystem& window)
    : canvas_(window.Screen(), window), cursors_(window), messages_(window), menu_(window) {}

void Program::ComputeClientMetrics(const ClientRect& rect) {
  state_.metrics = ClientMetrics::FromClientRect(rect);
  canvas_.Screen().Resize({rect.right - rect.left, rect.bottom - rect.top});
  canvas_.Screen().ResetAttributes();
}

SurfaceInputs Program::Inputs() const {
  return {state_.centreX, state_.centreY, state_.sideX, state_.sideY, state_.viewpoint, state_.autoViewpoint};
}

CaptionInputs Program::Caption() const {
  return {state_.formulaText,   surface_.sample.xmin, surface_.sample.ymin, state_.sideX,
          state_.sideY,         state_.viewpoint.x,   state_.viewpoint.y,   state_.viewpoint.z,
          state_.metrics.clientH};
}

ErrorCode Program::RunPipeline() {
  Formula& formula = state_.formula;
  formula.MarkConstantPowers();
  formula.ResetOverflowCount();
  state_.formulaChanged = false;
  state_.dataAccepted = false;
  state_.transparentRecorded = false;
  cursors_.ShowCursor(CursorRole::Wait);

  surface_.sample = SampleDomain(formula, Inputs());
  if (state_.autoViewpoint) state_.viewpoint = surface_.sample.viewpoint;
  surface_.view = ComputeViewSetup(formula, surface_.sample, state_.metrics);
  state_.proportionOk = surface_.view.proportionOk;
  ErrorCode refusal = error::kNone;
  if (!state_.proportionOk) {
    refusal = error::kFigureTooTall;
  } else if (formula.overflowCount() > kMostOverflows) {
    refusal = error::kTooManyOverflows;
  }
  if (refusal != error::kNone) {
    ShowError(messages_, refusal);
    return refusal;
  }
  ComputeOutline(formula, state_.metrics, surface_);
  DrawSurfaceInto(canvas_.Pictures().opaqueBase, true);
  return error::kNone;
}

void Program::DrawSurfaceInto(Picture& base, bool hideHidden) {
  canvas_.BeginRecording(base);
  VisibleSegmentDrawer drawer(state_.formula, surface_.view, surface_.map, canvas_);
  DrawSurface(surface_.contour, drawer, hideHidden);
  canvas_.DrawCaption(Caption());
  canvas_.EndRecording();
}

ErrorCode Program::Recompute() {
  DisableMenus();
  FreeContourList(surface_.contour);
  const ErrorCode code = RunPipeline();
  canvas_.ReplayBasePicture();
  ResetOptions();
  state_.formulaChanged = false;
  state_.dataAccepted = false;
  return code;
}

void Program::DisableMenus() {
  for (std::int16_t id = kFirstOptionItem; id <= kLastItem; ++id) menu_.EnableMenuItem(id, false);
  for (std::int16_t id = kFirstFileItem; id <= kLastFileItem; ++id) menu_.EnableMenuItem(id, false);
}

void Program::ResetOptions() {
  for (std::int16_t id = kFirstFileItem; id <= kLastFileItem; ++id) menu_.EnableMenuItem(id, true);
  for (std::int16_t id = kFirstOptionItem; id <= kLastItem; ++id) menu_.EnableMenuItem(id, true);
  for (std::int16_t id = kFirstFileItem; id <= kLastItem; ++id) menu_.CheckMenuItem(id, false);
  const ProgramState defaults;
  for (const std::int16_t id : {defaults.toolItem, defaults.surfaceItem, defaults.linesItem, defaults.depthItem,
                                defaults.meshItem}) {
    menu_.CheckMenuItem(id, true);
  }
  state_.toolMode = defaults.toolMode;
  state_.toolItem = defaults.toolItem;
  state_.surfaceMode = defaults.surfaceMode;
  state_.surfaceItem = defaults.surfaceItem;
  state_.linesSide = defaults.linesSide;
  state_.linesItem = defaults.linesItem;
  state_.depth = defaults.depth;
  state_.depthItem = defaults.depthItem;
  state_.meshItem = defaults.meshItem;
}

void Program::MoveCheckMark(std::int16_t& item, std::int16_t id) {
  menu_.CheckMenuItem(item, false);
  item = id;
  menu_.CheckMenuItem(id, true);
}

void Program::Restore() {
  PictureState& pictures = canvas_.Pictures();
  canvas_.EndRecording();
  pictures.pictureSlot[pictures.slotToggle] = Picture();
  canvas_.ClearPictureArea(state_.metrics.clientRect);
  cursors_.ShowCursor(CursorRole::Wait);
  canvas_.BeginRecording(pictures.pictureSlot[pictures.slotToggle]);
  canvas_.PlayPicture(pictures.Base(state_.surfaceMode));
  cursors_.ShowCursor(CursorRole::Default);
}

void Program::ShowOpaque() {
  if (state_.surfaceItem == menu_id::kTransparent) {
    PictureState& pictures = canvas_.Pictures();
    canvas_.EndRecording();
    pictures.pictureSlot[pictures.slotToggle] = Picture();
    cursors_.ShowCursor(CursorRole::Wait);
    canvas_.ClearPictureArea(state_.metrics.clientRect);
    canvas_.BeginRecording(pictures.pictureSlot[pictures.slotToggle]);
    canvas_.PlayPicture(pictures.opaqueBase);
    ResetOptions();
    cursors_.ShowCursor(CursorRole::Default);
  }
  MoveCheckMark(state_.surfaceItem, menu_id::kOpaque);
}

void Program::ShowTransparent() {
  if (state_.surfaceItem == menu_id::kOpaque) {
    PictureState& pictures = canvas_.Pictures();
    canvas_.EndRecording();
    pictures.pictureSlot[pictures.slotToggle] = Picture();
    if (!state_.transparentRecorded) {
      // Recorded without being drawn on the screen.
      cursors_.ShowCursor(CursorRole::Wait);
      canvas_.SuspendScreen();
      DrawSurfaceInto(pictures.transparentBase, false);
      canvas_.ResumeScreen();
    }
    canvas_.ClearPictureArea(state_.metrics.clientRect);
    canvas_.BeginRecording(pictures.pictureSlot[pictures.slotToggle]);
    canvas_.PlayPicture(pictures.transparentBase);
    state_.transparentRecorded = true;
    ResetOptions();
    state_.surfaceMode = 0;
    cursors_.ShowCursor(CursorRole::Default);
  }
  MoveCheckMark(state_.surfaceItem, menu_id::kTransparent);
}

}  // namespace tremolas
