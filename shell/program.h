#pragma once

#include <optional>
#include <utility>

#include "picture/pixel_canvas.h"
#include "platform/cursor_display.h"
#include "platform/menu_display.h"
#include "platform/message_display.h"
#include "platform/window_system.h"
#include "shell/canvas.h"
#include "shell/computation_progress.h"
#include "shell/program_state.h"
#include "shell/typed_viewpoint.h"
#include "shell/view_move.h"
#include "surface/available_processors.h"
#include "surface/client_metrics.h"
#include "surface/graph_surface.h"
#include "surface/kept_heights.h"
#include "surface/parametric_picture.h"
#include "surface/surface_picture.h"
#include "surface/view_turn.h"
#include "surface/visible_segment.h"
#include "surface/worker_pool.h"
#include "tools/tool_surface.h"

namespace tremolas {

// What "Nuevos datos" does with the marks drawn on the last surface: kept
// for another viewpoint of the same surface, dropped for another surface.
enum class MarksAfterNewData : std::uint8_t { kKept, kDropped };

// The running program: its state, the results of the last computation and
// the canvas, over the screen, cursors and message boxes of a window system
// (a real one or the headless backend). The window's procedure, the
// command line and the tests all drive it through these operations.
class Program {
 public:
  // With no menu to keep in step with the options; the computations are
  // shared out among `workers` threads (the calling one included).
  Program(PixelCanvas& screen, CursorDisplay& cursors, MessageDisplay& messages,
          unsigned workers = AvailableProcessors());
  // On the screen, cursors, message boxes and menu of the main window.
  explicit Program(WindowSystem& window, unsigned workers = AvailableProcessors());

  ProgramState& state() { return state_; }
  const ProgramState& state() const { return state_; }
  // The last picture computed: for a parametric surface, its outline, its
  // view and its parameter rectangle's measures as the tools read them.
  SurfacePicture& surface() { return surface_; }
  const SurfacePicture& surface() const { return surface_; }
  // The kind of surface the picture shows; the state's may be another's,
  // given but not yet drawn.
  [[nodiscard]] SurfaceKind ShownKind() const { return parametric_ ? SurfaceKind::kParametric : SurfaceKind::kGraph; }
  // The picture of the parametric surface shown; none for a graph's.
  [[nodiscard]] const ParametricPicture* ShownParametricPicture() const {
    return parametric_ ? &parametric_->picture : nullptr;
  }
  // Runs use(surface, drawer) with the surface the picture shows and a
  // drawer of pieces of curves on it with their hidden parts left out, as
  // the picture's own rule hides them, on `canvas`; its result.
  template <typename Use>
  decltype(auto) WithShownSurface(DrawingContext& canvas, Use use);
  // What the tools work on: `surface`, the one WithShownSurface gives, with
  // the picture.
  ToolSurface ToolsOn(Surface& surface) {
    return {surface, surface_, state_.metrics.clientW,
            parametric_ ? SheetSearch::kLineOfSight : SheetSearch::kVisibilityMap};
  }
  Canvas& canvas() { return canvas_; }

  // Takes the client rectangle of the main window: metrics and screen size.
  // `pixelRatio`: the screen's device pixels to a pixel of the drawing.
  void ComputeClientMetrics(const ClientRect& rect, std::int32_t pixelRatio = 1);

  // Computes and records the opaque base picture for the accepted inputs.
  // A figure partly behind the viewer (130), too tall (128) or too many
  // overflows (129) stop it with the message shown; the code is returned as
  // well.
  ErrorCode RunPipeline();
  // Computes again for a new window size, with the options, the surface mode
  // and the marks on the surface kept for the new picture; a refusal leaves
  // no picture, since the last one was for another window. The caller has
  // ended the recording and cleared the screen.
  ErrorCode Recompute();
  // Computes the data the dialog accepted ("Nuevos datos"), drawing the kept
  // marks on the new picture or dropping them, and setting every option back
  // to its default. A refusal, shown, keeps the last picture, its surface,
  // marks and options, as an abandoned computation does; the state keeps
  // the refused inputs, for the caller to put back or correct.
  ErrorCode ComputeNewData(MarksAfterNewData marks);
  // Whether the user abandoned the last computation (Escape): the picture,
  // the surface and the state stayed as they were before it, bar the inputs
  // that the caller gave it.
  [[nodiscard]] bool LastComputationAbandoned() const { return abandoned_; }
  // Puts back the state as it was before new data were given, after their
  // computation was abandoned.
  void RestoreState(const ProgramState& before);

  // The picture from a typed viewpoint: the outline computed for it, the
  // base picture of the surface mode and the marks drawn on it; the options
  // stay. The state holds the viewpoint as typed. A refusal of the
  // computation is shown and leaves the last picture and viewpoint; its code
  // is returned.
  ErrorCode ShowFromViewpoint(const TypedViewpoint& viewpoint);
  // Whether a typed viewpoint gives a picture: its foot outside the enlarged
  // rectangle and a view set-up the computation accepts (every point of the
  // figure in front of the viewer, not too tall, few overflows).
  [[nodiscard]] bool ViewpointAllowed(const Point3& viewpoint);
  // Turns the viewpoint in force by `turn`, each step stopped at the last
  // allowed position, and shows the picture from there. Not moved when
  // there is no surface to turn or the viewpoint stays where it was.
  ViewMove TurnView(const ViewTurn& turn);
  // The picture magnified `by` times more about the client point (x, y),
  // within 1 and 64 times the fitted picture, computed again for it.
  ViewMove MagnifyView(Real by, Real x, Real y);
  // The picture moved dx client pixels right and dy down, never wholly off
  // the window.
  ViewMove PanView(Real dx, Real dy);
  // Back to the view of the data: the viewpoint last typed in the dialog or
  // chosen automatically, with no magnification and no pan.
  ViewMove ShowHomeView();
  // The viewpoint raised, at its distance, as high over the target as the
  // picture allows, from the side of lower y (x then grows to the right and
  // y up the window, as on a map).
  ViewMove LookFromAbove();
  // After memory ran out part-way through anything: drops the computation and
  // every picture, clears the screen and enables the menu, so that the
  // program goes on as after a refused figure (new data, a smaller window).
  void DropComputation();
  // Disables the menu items while a computation runs.
  void DisableMenus();
  // Enables every menu item the marks allow and sets every option and check
  // mark back to its default.
  void ResetOptions();
  // Moves the check mark of an option group from the item `from` to `to`.
  void MoveCheckMark(std::int16_t from, std::int16_t to);

  // The surface commands of the menu: "Restaurar", "Opaca", "Transparente".
  void Restore();
  void ShowOpaque() { ShowSurface(SurfaceMode::kOpaque); }
  void ShowTransparent() { ShowSurface(SurfaceMode::kTransparent); }
  // "Ocultas a trazos": the hidden outline and curves dashed.
  void ShowDashed() { ShowSurface(SurfaceMode::kDashed); }
  // The current picture drawn again from its base with the marks as they
  // stand now.
  void RedrawMarks() { ReplayWithMarks(); }
  // "Deshacer": the picture without the last mark drawn on the surface.
  void UndoMark();
  // Keeps a mark drawn on the current picture.
  void KeepMark(SurfaceMark mark);
  // Whether a scaffold is among the marks: another is not put.
  [[nodiscard]] bool ScaffoldKept() const;
  // Forgets every mark, as for another surface.
  void DropMarks();
  // The clock the watch over a long computation reads: the machine's unless
  // a test sets its own.
  void SetProgressClock(ComputationProgress::Clock clock) { progressClock_ = std::move(clock); }

 private:
  SurfaceInputs Inputs() const;
  CaptionInputs Caption() const;
  // Draws the surface with its caption into `base`. With a watch (on the
  // window, see Progress) a long drawing may be abandoned: false then, and
  // `base` is left as it was.
  bool DrawSurfaceInto(Picture& base, SurfaceMode mode, ComputationWatch* watch = nullptr);
  struct ChosenViewpoint;
  // Puts `chosen` in force as the viewpoint of the state, with its texts.
  void TakeViewpoint(const ChosenViewpoint& chosen);
  // Whether the base picture of `mode` is recorded for the current surface.
  [[nodiscard]] bool BaseRecorded(SurfaceMode mode) const;
  // Switches the picture to `mode`, recording its base first when it is not
  // recorded yet, and moves the surface check mark to its item.
  void ShowSurface(SurfaceMode mode);
  // The watch over a long computation or drawing of the window, showing its
  // progress, which Escape abandons; none without a window.
  std::optional<ComputationProgress> Progress();
  // After a drawing was abandoned: the surface computed before is the one in
  // force again, with its view, and the computation counts as abandoned.
  void KeepLastSurface();
  // Samples, sets up the view and, unless that is refused, computes the
  // outline for the inputs in force; the refusal's code, not shown. On the
  // window a long computation shows its progress and Escape abandons it.
  ErrorCode ComputeSurface();
  // The same for the parametric surface in force.
  ErrorCode ComputeParametricSurface();
  // "Deshacer" is enabled while there is a mark to remove, and "Poner
  // andamio" while no scaffold is kept.
  void ShowWhatTheMarksAllow();
  // Enables the menu items as they were before a computation.
  void EnableMenus();
  // Opens the current picture with the base of the surface mode, recorded
  // for the transparent mode when it is in force, and the marks over it.
  // On the window Escape may abandon it: false then, as ShowWithMarks.
  bool ShowBaseWithMarks();
  // Opens the current picture with `base`, replayed onto the screen (cleared
  // first when `refresh` says so), and the marks over it. With a watch the
  // screen is drawn on a copy that becomes the screen once the picture is
  // whole; a long replay may then be abandoned: false, and the screen, the
  // pictures and the recording (none open) are as they were.
  bool ShowWithMarks(const Picture& base, ScreenRefresh refresh, ComputationWatch* watch);
  struct CommandStart;
  // After a computed picture's showing was abandoned: the state, pictures
  // and home view as the command found them, and the surface computed
  // before in force again.
  void AbandonShowing(const CommandStart& start);
  // Forgets the transparent base and the current picture, which another
  // computation or viewpoint makes anew.
  void DiscardOverlayPictures();
  // Draws the marks over the current picture for the view in force.
  void DrawMarks();
  // Starts the current picture again from the base of the surface mode
  // with the marks on it.
  void ReplayWithMarks();

  // Computes the picture for the inputs, viewpoint and magnification in
  // force and shows it with the marks, as ShowFromViewpoint says.
  ErrorCode ShowCurrentView();
  // Shows the picture at the magnification `to` unless it is the one shown.
  ViewMove ShowMagnified(const LimitedMagnification& to);

  // Where the last turn ended, and the typed viewpoint shown for it.
  struct TurnEnd {
    Point3 reached;
    Point3 shown;
  };
  // A viewpoint as the user chose it: automatic, or typed with its texts.
  struct ChosenViewpoint {
    bool autoViewpoint = true;
    Point3 viewpoint;
    std::string viewpointXText;
    std::string viewpointYText;
    std::string viewpointZText;
  };

  // A picture of a parametric surface: the surface and what its pipeline
  // computed; the outline and view are also in the SurfacePicture.
  struct ShownParametric {
    std::shared_ptr<ParametricSurface> surface;
    ParametricPicture picture;
  };

  // What a command found in force when it started.
  struct CommandStart {
    ProgramState state;
    PictureState pictures;
    ChosenViewpoint home;
    std::string description;
  };

  ProgramState state_;
  std::optional<TurnEnd> lastTurn_;
  ChosenViewpoint home_;     // the viewpoint of the data last drawn
  std::string description_;  // the picture's, as the window was last told it
  WorkerPool workers_;
  ComputationProgress::Clock progressClock_ = ComputationProgress::MachineTime;
  KeptHeights keptHeights_;
  SurfacePicture surface_;
  SurfacePicture pending_;                       // the computation in hand, until it is complete
  std::unique_ptr<ShownParametric> parametric_;  // the picture's, when it shows a parametric surface
  std::unique_ptr<ShownParametric> parametricPending_;
  bool abandoned_ = false;
  Canvas canvas_;
  CursorDisplay& cursors_;
  MessageDisplay& messages_;
  MenuDisplay& menu_;
  WindowSystem* window_ = nullptr;  // the window's, for a long computation's progress; none without one
};

template <typename Use>
decltype(auto) Program::WithShownSurface(DrawingContext& canvas, Use use) {
  if (parametric_) {
    VisibleSegmentDrawer drawer(*parametric_->surface, surface_.view, parametric_->picture.visibility, canvas);
    return use(static_cast<Surface&>(*parametric_->surface), drawer);
  }
  GraphSurface graph(state_.formula, surface_.sample);
  VisibleSegmentDrawer drawer(graph, surface_.view, surface_.map, canvas);
  return use(static_cast<Surface&>(graph), drawer);
}

}  // namespace tremolas
