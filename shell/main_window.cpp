/*
 * Receives the window's messages and turns them into work on the program, the tools and the view.
 * Handle wraps Dispatch, which sends menu items to OnCommand, mouse and key input to the tools and
 * view turns, and size changes to a recomputation. Most of what these handlers read or change is
 * the one ProgramState held by the program. New data and gallery examples are tried directly on
 * that state, with a copy taken beforehand to put back when they are refused or abandoned.
 */
#include "shell/main_window.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <string>

#include "resources/menu_ids.h"
#include "shell/about_dialog.h"
#include "shell/data_entry_dialog.h"
#include "shell/file_name_dialog.h"
#include "shell/gallery_examples.h"
#include "shell/help_text.h"
#include "shell/memory_guarded_dialog.h"
#include "shell/message_catalogue.h"
#include "shell/notices.h"
#include "shell/option_items.h"
#include "shell/overlay_commands.h"
#include "shell/parametric_entry_dialog.h"
#include "shell/print_picture.h"
#include "shell/save_picture.h"
#include "shell/settings_file.h"
#include "shell/show_error.h"
#include "shell/status_line.h"

namespace tremolas {
namespace {

// Holds a size within 0 to 32767: 40000 becomes 32767 instead of wrapping to a negative number.
std::int16_t ToInt16(std::int32_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, 0, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// Running out of memory ends the current message, not the program: the computation in hand is
// dropped before the error is shown. Other exceptions pass through.
void MainWindow::Handle(const WindowMessage& message) {
  try {
    Dispatch(message);
  } catch (const std::bad_alloc&) {
    program_.DropComputation();
    ShowError(window_, error::kOutOfMemory);
  }
}

void MainWindow::Dispatch(const WindowMessage& message) {
  ProgramState& state = program_.state();
  switch (message.kind) {
    case MessageKind::kMouseMove: {
      const PixelPoint cursor = window_.CursorClientPosition();
      if (cursor.x > 0 && cursor.y > 0) window_.ShowCursor(CursorRole::Default);
      TellViewLimit(turns_.OnMouseMove(message.point));
      break;
    }
    case MessageKind::kCommand: OnCommand(message.command); break;
    case MessageKind::kMove:
      // The first move message just sets the flag; refreshing the picture starts with the second.
      if (state.moveSeen) {
        program_.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
      } else {
        state.moveSeen = true;
      }
      break;
    // Painting, destruction and quitting return at once, while the cases that break go on to the
    // status line at the end.
    case MessageKind::kPaint:
      if (state.paintEnabled) program_.canvas().RefreshPicture(ScreenRefresh::kOverIt);
      return;
    case MessageKind::kSize: OnSize(message.size); break;
    case MessageKind::kClose: ConfirmExit(); break;
    case MessageKind::kDestroy: window_.PostQuit(0); return;
    case MessageKind::kButtonDown: tools_.OnButtonDown(message.point); break;
    case MessageKind::kRightButtonDown: TellViewLimit(turns_.OnRightButtonDown(message.point)); break;
    case MessageKind::kRightButtonUp: TellViewLimit(turns_.OnRightButtonUp(message.point)); break;
    case MessageKind::kMiddleButtonDown: TellViewLimit(turns_.OnMiddleButtonDown(message.point)); break;
    case MessageKind::kMiddleButtonUp: TellViewLimit(turns_.OnMiddleButtonUp(message.point)); break;
    case MessageKind::kWheel: TellViewLimit(turns_.OnWheel(message.wheelNotches, message.point)); break;
    case MessageKind::kControlWheel: TellViewLimit(turns_.OnControlWheel(message.wheelNotches)); break;
    case MessageKind::kKey: TellViewLimit(turns_.OnKey(message.key)); break;
    case MessageKind::kButtonUp:
    case MessageKind::kCancel:  // with no computation in hand, nothing to abandon
      break;
    case MessageKind::kQuit: return;
  }
  window_.ShowStatus(StatusOf(program_, window_.CursorClientPosition()));
}

void MainWindow::TellViewLimit(ViewMove move) {
  if (move.stoppedAtLimit) window_.ShowStatusNotice(kViewLimitNotice, kStatusNoticeTime);
}

// Anything laid out from state.metrics depends on this having run for the present client size.
void MainWindow::ComputeClientMetrics() {
  const ClientSize size = window_.MainClientSize();
  program_.ComputeClientMetrics({0, 0, ToInt16(size.width), ToInt16(size.height)}, window_.PixelRatio());
}

// An empty refusal opens the dialog normally; a code means the computation has just refused the
// data it shows.
void MainWindow::RunDataEntryDialog(std::optional<ErrorCode> refusal) {
  DataEntryDialog dialog(program_.state(), window_, refusal);
  RunMemoryGuardedDialog(window_, DialogKind::kDataEntry, dialog);
}

// The kind asked for picks the dialog, not the state's surfaceKind, so the parametric dialog can
// open while a graph is shown.
void MainWindow::RunSurfaceDialog(SurfaceKind kind, std::optional<ErrorCode> refusal) {
  if (kind == SurfaceKind::kGraph) {
    RunDataEntryDialog(refusal);
    return;
  }
  ParametricEntryDialog dialog(program_.state(), window_, refusal);
  RunMemoryGuardedDialog(window_, DialogKind::kParametricEntry, dialog);
}

// The first size message just sets the flag, and a size with a zero side leads to no
// recomputation. After an earlier message, 800 by 600 recomputes but 0 by 0 does not.
void MainWindow::OnSize(ClientSize size) {
  ProgramState& state = program_.state();
  if (size.width != 0 && size.height != 0 && state.sizeSeen) {
    RecomputeForSize();
  } else {
    state.sizeSeen = true;
  }
}

// The metrics come first because the clearing uses their new clientRect, and the picture is
// computed last, onto the cleared area.
void MainWindow::RecomputeForSize() {
  ComputeClientMetrics();
  Canvas& canvas = program_.canvas();
  canvas.EndRecording();
  canvas.ClearPictureArea(program_.state().metrics.clientRect);
  program_.Recompute();
}

// Single commands are matched by id. The groups (examples, line sides, tools, depths, mesh lines)
// are matched by lookups that give nothing for an id outside the group, so an unknown id falls
// through without effect.
void MainWindow::OnCommand(std::int16_t id) {
  using namespace menu_id;
  ProgramState& state = program_.state();
  if (id == kAbout) {
    AboutDialog about;
    RunMemoryGuardedDialog(window_, DialogKind::kAbout, about);
  } else if (id == kHelp) {
    window_.ShowHelp(kHelpTitle, HelpText());
  } else if (id == kSavePhoto) {
    // SavePicture runs only when a name was accepted, and the notice appears only when saving
    // succeeds too.
    if (FileSave(window_, state.photoFileName) && SavePicture(program_, window_)) {
      window_.ShowStatusNotice(kSavedNotice + state.photoFileName, kStatusNoticeTime);
    }
  } else if (id == kPrint) {
    PrintPicture(program_, window_, window_, window_, PrinterQuestion::kAsk);
  } else if (id == kPrintOn) {
    PrintPictureChoosingPrinter(program_, window_, window_, window_);
  } else if (id == kRestore) {
    program_.Restore();
  } else if (id == kUndo) {
    program_.UndoMark();
  } else if (id == kNewData) {
    NewData(state.surfaceKind);
  } else if (id == kParametricSurface) {
    NewData(SurfaceKind::kParametric);
  } else if (const GalleryEntry* example = ExampleOfItem(id)) {
    ShowExample(*example);
  } else if (id == kExit) {
    ConfirmExit();
  } else if (id == kOpaque) {
    program_.ShowOpaque();
  } else if (id == kTransparent) {
    program_.ShowTransparent();
  } else if (id == kDashed) {
    program_.ShowDashed();
  } else if (id == kScaffold) {
    PutScaffold(program_, window_);
  } else if (id == kSmoothLines) {
    ToggleSmoothLines();
  } else if (id == kPaintMesh) {
    PaintMesh(program_, window_);
  } else if (const std::optional<LinesSide> side = LinesSideOfItem(id)) {
    // The mark is moved before the state changes, because the item to unmark is worked out from
    // the old value. The branches below depend on the same order.
    program_.MoveCheckMark(OptionItem(state.linesSide), id);
    state.linesSide = *side;
  } else if (const std::optional<ToolMode> tool = ToolOfItem(id)) {
    program_.MoveCheckMark(OptionItem(state.toolMode), id);
    state.toolMode = *tool;
  } else if (const std::optional<std::int16_t> depth = DepthOfItem(id)) {
    program_.MoveCheckMark(DepthItem(state.depth), id);
    state.depth = *depth;
  } else if (const std::optional<std::int16_t> lines = MeshLinesOfItem(id)) {
    program_.MoveCheckMark(*MeshItem(state.meshLines), id);
    ChooseMeshLines(program_, *lines);
  }
}

// Data the computation refuses keep the last picture and everything about it,
// and the dialog opens again with them for correction; leaving it puts back
// the data of the picture shown.
namespace {

// Whether the state's surface is the one of `before`: the same formula and
// rectangle, or the same parametric surface as typed.
bool SameSurface(const ProgramState& state, const ProgramState& before) {
  // Formulas are compared as typed, so «x+y» and «x + y» count as different surfaces, while the
  // rectangle is compared by its numbers. The viewpoint is left out on purpose of the result:
  // changing it alone still gives true.
  if (state.surfaceKind != before.surfaceKind) return false;
  if (state.surfaceKind == SurfaceKind::kParametric) return state.parametricTexts == before.parametricTexts;
  const bool sameRectangle = std::array{state.centreX, state.centreY, state.sideX, state.sideY} ==
                             std::array{before.centreX, before.centreY, before.sideX, before.sideY};
  return state.formulaText == before.formulaText && sameRectangle;
}

}  // namespace

void MainWindow::NewData(SurfaceKind kind) {
  ProgramState& state = program_.state();
  // The copy is taken before the first dialog and stays the reference for the whole loop, however
  // many attempts are refused.
  const ProgramState before = state;
  state.dataEntry = {};
  std::optional<ErrorCode> refusal;
  for (;;) {
    RunSurfaceDialog(kind, refusal);
    // Neither flag set means that the dialog brought nothing to compute. After a refusal the state
    // still holds the refused data, so the copy goes back; without one there is nothing to undo.
    if (!state.formulaChanged && !state.dataAccepted) {
      if (refusal) program_.RestoreState(before);
      program_.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
      return;
    }
    // Another surface starts afresh; another viewpoint keeps what was drawn on it.
    const bool sameSurface = SameSurface(state, before);
    // The comparison is with the data of the picture shown, not with the last refused attempt.
    // Correcting a refused formula back to the original therefore keeps the marks.
    const ErrorCode code =
        program_.ComputeNewData(sameSurface ? MarksAfterNewData::kKept : MarksAfterNewData::kDropped);
    // Abandoned: the picture and the surface are the last ones, and so are their data.
    if (program_.LastComputationAbandoned()) {
      program_.RestoreState(before);
      return;
    }
    if (code == error::kNone) return;
    // The next turn of the loop opens the dialog with this code and with the refused data still in
    // the state.
    refusal = code;
  }
}

// A refused or abandoned example leaves the picture and data in force.
void MainWindow::ShowExample(const GalleryEntry& entry) {
  ProgramState& state = program_.state();
  const ProgramState before = state;
  // The entry is written straight into the state and may be refused halfway, which is why the copy
  // above comes first.
  const ErrorCode taken = TakeGalleryEntry(state, entry);
  // Nothing is computed when the entry itself was refused. The marks are dropped because they
  // belong to the earlier surface.
  const ErrorCode code = taken != error::kNone ? taken : program_.ComputeNewData(MarksAfterNewData::kDropped);
  if (taken != error::kNone) ShowError(window_, taken);
  // Abandonment needs its own test beside the code, and both outcomes restore the data and redraw
  // the picture.
  if (code != error::kNone || program_.LastComputationAbandoned()) {
    program_.RestoreState(before);
    program_.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
  }
}

// Without a settings file the state and the menu mark stay as they are. With one, both are set
// together so that they agree.
void MainWindow::LoadSettings() {
  if (!settingsFile_) return;
  const Settings settings = ReadSettings(*settingsFile_);
  program_.state().lineDrawing = settings.lineDrawing;
  window_.CheckMenuItem(menu_id::kSmoothLines, settings.lineDrawing == LineDrawing::kSmooth);
}

// A settings file that cannot be written leaves the option in force for this run.
void MainWindow::ToggleSmoothLines() {
  // A reference into the state, so the assignment below changes the option itself before the mark
  // and the file follow it.
  LineDrawing& drawing = program_.state().lineDrawing;
  drawing = drawing == LineDrawing::kSmooth ? LineDrawing::kExact : LineDrawing::kSmooth;
  window_.CheckMenuItem(menu_id::kSmoothLines, drawing == LineDrawing::kSmooth);
  if (settingsFile_) (void)WriteSettings(*settingsFile_, Settings{drawing});
}

// Serves both the window's close message and the exit item; answering no leaves everything
// running.
void MainWindow::ConfirmExit() {
  if (window_.AskYesNo(kProgramTitle, kExitQuestion, MessageIcon::Warning)) window_.PostQuit(0);
}

}  // namespace tremolas
