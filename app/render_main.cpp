// tremolas-render: the program's main job from the command line, with no
// window: the picture of a surface drawn exactly as the window draws it,
// written to files.
#include <clocale>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/cairo_module_loader.h"
#include "app/malloc_arenas.h"
#include "app/print_module_loader.h"
#include "app/render_curves.h"
#include "app/render_options.h"
#include "formula/real_text.h"
#include "picture/atomic_file.h"
#include "picture/cairo_drawing.h"
#include "picture/memory_room.h"
#include "platform/headless/headless_backend.h"
#include "platform/print_support.h"
#include "resources/dialog_ids.h"
#include "shell/caption.h"
#include "shell/curvature_readout.h"
#include "shell/domain_entries.h"
#include "shell/field_number.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/print_picture.h"
#include "shell/program.h"
#include "shell/read_formula.h"
#include "shell/show_error.h"
#include "shell/text_prefix.h"
#include "shell/tool_clicks.h"
#include "shell/tool_descriptor.h"
#include "shell/view_frame.h"
#include "tools/surface_point_pick.h"

namespace {

using namespace tremolas;

constexpr int kExitDone = static_cast<int>(RenderExit::kDone);
constexpr int kExitUsage = static_cast<int>(RenderExit::kUsage);
constexpr int kExitRefused = static_cast<int>(RenderExit::kRefused);
constexpr int kExitNotWritten = static_cast<int>(RenderExit::kNotWritten);

constexpr const char* kMissText = "Ese punto no está sobre la superficie.";

// Says `text` on stderr as the program's own message, after its name.
void Tell(const std::string& text) { std::fprintf(stderr, "tremolas-render: %s\n", text.c_str()); }

void PrintTokens(const Formula& formula) {
  std::printf("%s\n", formula.normalised().c_str());
  for (std::size_t i = 0; i < formula.constantCount(); ++i) {
    const char letter = static_cast<char>('a' + i);
    std::printf("%c=%s\n", letter, RealText(formula.slots()[letter]).c_str());
  }
}

DomainFieldTexts FieldsOf(const RenderOptions& options) {
  DomainFieldTexts fields{options.centreX, options.centreY, options.sideX, options.sideY, {}, {}, {}};
  if (options.viewpoint) {
    fields.viewpointX = (*options.viewpoint)[0];
    fields.viewpointY = (*options.viewpoint)[1];
    fields.viewpointZ = (*options.viewpoint)[2];
  }
  return fields;
}

// Confirms the domain as the dialog's "Dibujar" does; a viewpoint close to
// the rectangle is taken as the second press would take it.
ErrorCode AcceptDomain(Program& program, MessageDisplay& messages, const RenderOptions& options) {
  ProgramState& state = program.state();
  state.autoViewpoint = !options.viewpoint.has_value();
  ErrorCode code = ReadDomainEntries(state, FieldsOf(options));
  if (code == error::kViewpointFootClose) {
    ShowError(messages, code);
    code = ReadDomainEntries(state, FieldsOf(options));
  }
  if (code != error::kNone) ShowError(messages, code);
  return code;
}

WriteOutcome WriteCurrentPicture(Program& program, const RenderOptions& options, const RenderAction& action) {
  WriteOutcome outcome = WriteOutcome::Failed(WriteFailure::kOther);
  const PictureFileSettings settings{.pixelScale = options.pixelScale,
                                     .smooth = options.smooth,
                                     .title = PictureTitle(program.state()),
                                     .paper = options.paper,
                                     .texWidth = options.texWidth};
  const auto write = [&](const Picture& picture) {
    outcome = WritePictureFile(picture, options.size, action.path, action.format, settings);
  };
  // The picture drawn so far is the one a refresh would replay: taken as it
  // is, it need not be played again onto the screen, which keeps no pixels.
  if (const std::optional<Picture> shown = program.canvas().PictureSoFar()) {
    write(*shown);
  } else {
    program.canvas().RefreshPicture(ScreenRefresh::kOverIt, write);
  }
  return outcome;
}

// Says which file was not written, and why; true when it was.
bool Written(const std::string& path, const WriteOutcome& outcome) {
  if (!outcome) Tell("No se ha podido escribir el archivo «" + path + "»" + WriteFailureDetail(outcome));
  return static_cast<bool>(outcome);
}

std::size_t CurrentPictureRecords(Canvas& canvas) {
  std::size_t records = 0;
  canvas.RefreshPicture(ScreenRefresh::kOverIt, [&](const Picture& picture) { records = picture.RecordCount(); });
  return records;
}

std::string PointText(const Point3& p) { return RealText(p.x) + "," + RealText(p.y) + "," + RealText(p.z); }

// What an edge of the parameter rectangle was found to be, as --stats writes it.
const char* JoinText(EdgeJoin join) {
  switch (join) {
    case EdgeJoin::kSeam: return "seam";
    case EdgeJoin::kReversedSeam: return "reversed_seam";
    case EdgeJoin::kCollapsed: return "pole";
    case EdgeJoin::kBorder: break;
  }
  return "border";
}

// A parametric surface's own figures: its texts and what its edges are.
void PrintParametricStats(const ProgramState& state) {
  const ParametricDefinition& texts = state.parametricTexts;
  std::printf("parametric=%s;%s;%s\n", texts.formulas[0].c_str(), texts.formulas[1].c_str(), texts.formulas[2].c_str());
  std::printf("u=%s,%s\n", texts.uFrom.c_str(), texts.uTo.c_str());
  std::printf("v=%s,%s\n", texts.vFrom.c_str(), texts.vTo.c_str());
  const ParameterDomain& domain = state.parametricSurface->domain();
  std::printf("edge_u_min=%s\nedge_u_max=%s\n", JoinText(domain.uLow), JoinText(domain.uHigh));
  std::printf("edge_v_min=%s\nedge_v_max=%s\n", JoinText(domain.vLow), JoinText(domain.vHigh));
}

void PrintStats(Program& program) {
  const SurfacePicture& surface = program.surface();
  const ProgramState& state = program.state();
  const Point3& viewpoint = state.viewpoint;
  const bool parametric = program.ShownKind() == SurfaceKind::kParametric;
  if (parametric) {
    PrintParametricStats(state);
  } else {
    std::printf("blocks=%dx%d\n", surface.sample.blocksX, surface.sample.blocksY);
  }
  std::printf("contour_segments=%zu\n", surface.contour.contourSegmentCount());
  std::printf("border_segments=%zu\n", surface.contour.borderSegmentCount());
  // A parametric surface's three formulas are evaluated at the same points.
  const Formula& formula = parametric ? state.parametricSurface->formulas()[0] : state.formula;
  std::printf("evaluations=%llu\n", static_cast<unsigned long long>(formula.evaluationCount()));
  std::printf("overflows=%d\n", parametric ? state.parametricSurface->overflowCount() : formula.overflowCount());
  std::printf("picture_records=%zu\n", CurrentPictureRecords(program.canvas()));
  std::printf("viewpoint=%s\n", PointText(viewpoint).c_str());
  const ViewFrame frame = ViewFrameOf(surface.view, surface.sample.target);
  std::printf("target=%s\n", PointText(frame.target).c_str());
  std::printf("scale=%s\n", RealText(frame.scale).c_str());
  std::printf("offset=%s,%s\n", RealText(frame.offsetX).c_str(), RealText(frame.offsetY).c_str());
}

// The client pixel of a tool's point: the pixel itself, or the one where the
// surface point over (x, y) is seen.
std::optional<PixelPoint> PixelOf(Program& program, const ToolPoint& point) {
  if (point.isPixel) return point.pixel;
  const std::optional<ScreenPoint> p =
      program.WithShownSurface(program.canvas(), [&](Surface& surface, VisibleSegmentDrawer&) {
        return program.surface().view.ProjectPoint(surface.PointAt({point.x, point.y}));
      });
  if (!p) return std::nullopt;
  return PixelPoint{p->x, p->y};
}

// What the readout window shows after the press, and the values behind it.
void PrintReadout(Program& program, const HeadlessReadout& readout, PixelPoint at) {
  ProgramState& state = program.state();
  const std::optional<ReadoutValues> seen = program.WithShownSurface(
      program.canvas(), [&](Surface& shown, VisibleSegmentDrawer&) -> std::optional<ReadoutValues> {
        ToolSurface surface = program.ToolsOn(shown);
        const PickOutcome pick = PickSurfacePoint(surface, at.x, at.y, state.depth);
        if (pick.result != PickResult::kHit) return std::nullopt;
        return CurvatureValuesAt(shown, program.surface().tracing, pick.point);
      });
  if (!seen) {
    std::printf("readout\tmiss\n");
    return;
  }
  std::printf("readout");
  for (std::int16_t i = 0; i < 7; ++i) {
    std::printf("\t%s", readout.Text(static_cast<std::int16_t>(readout_id::kFirstValue + i)).c_str());
  }
  const ReadoutValues& v = *seen;
  const Curvatures& c = v.curvatures;
  std::printf("\nvalues");
  std::vector<std::pair<const char*, Real>> values{{"x", v.x}, {"y", v.y}, {"z", v.z}};
  // A parametric surface's point is also told by its parameters.
  if (program.ShownKind() == SurfaceKind::kParametric) values.insert(values.end(), {{"u", v.u}, {"v", v.v}});
  values.insert(values.end(), {{"K", c.gauss}, {"H", c.mean}, {"k1", c.k1}, {"k2", c.k2}});
  for (const auto& [name, value] : values) std::printf("\t%s=%s", name, RealText(value).c_str());
  std::printf("\n");
}

// Prints the current picture through the print module, loaded the first
// time; false, once the reason is told, when it cannot.
bool PrintOnTheDefaultPrinter(Program& program, HeadlessBackend& backend, std::unique_ptr<PrintSupport>& printing) {
  if (!printing) printing = LoadSystemPrintSupport();
  if (!printing || !PrintPicture(program, *printing, backend, backend, PrinterQuestion::kDoNotAsk)) return false;
  // The notice that the window shows in its status line.
  Tell(backend.statusNotices().back().text);
  return true;
}

// The press of a tool at its point, as the window would get it: the drag of
// the geodesic or the release of the readout wait in the queue for the
// tool's own loop.
void RunTool(Program& program, HeadlessBackend& backend, MainWindow& window, ToolClicks& clicks,
             const RenderAction& action) {
  for (const std::int16_t id : action.commands) window.Handle(WindowMessage::Command(id));
  const std::optional<PixelPoint> at = PixelOf(program, action.point);
  if (!at) {
    Tell("El punto " + RealText(action.point.x) + "," + RealText(action.point.y) + " no se ve en la pantalla.");
    return;
  }
  const ToolGesture gesture = DescriptorOf(program.state().toolMode).gesture;
  const PixelPoint end = *at + action.drag;
  if (gesture == ToolGesture::kDrag) backend.Post(WindowMessage::Of(MessageKind::kMouseMove, end));
  backend.Post(WindowMessage::Of(MessageKind::kButtonUp, end));
  backend.MoveCursor(*at);
  const std::size_t notices = backend.statusNotices().size();
  const PickResult picked = clicks.OnButtonDown(*at);
  // A press that ran no loop leaves its release behind.
  while (backend.PeekMessage()) {
  }
  if (picked == PickResult::kMiss && gesture != ToolGesture::kHold) Tell(kMissText);
  for (std::size_t i = notices; i < backend.statusNotices().size(); ++i) {
    const std::string& notice = backend.statusNotices()[i].text;
    if (notice != kNoSurfaceNotice) Tell(notice);
  }
  if (gesture == ToolGesture::kHold) PrintReadout(program, backend.readout(), *at);
}

// Reads the formula as the data-entry field would, but refuses one longer
// than the field takes rather than cutting it to another function. False,
// once the reason is told, when it is refused.
bool ReadCommandLineFormula(ProgramState& state, HeadlessBackend& backend, const std::string& formula) {
  if (CharacterPrefix(formula, kFormulaFieldLength).size() < formula.size()) {
    Tell(std::string(kFormulaTooLongText) + ": se admiten hasta " + std::to_string(kFormulaFieldLength) +
         " caracteres");
    return false;
  }
  if (const ErrorCode code = ReadFormula(state, formula); code != error::kNone) {
    ShowError(backend, code);
    return false;
  }
  return true;
}

// Refuses, before anything is computed, files whose pixels would not fit in
// memory, by throwing std::bad_alloc as their allocation would.
void RequireMemoryForTheFiles(const RenderOptions& options) {
  const PictureFileSettings settings{.pixelScale = options.pixelScale, .smooth = options.smooth};
  for (const RenderAction& action : options.actions) {
    if (action.kind == RenderAction::Kind::kWrite) {
      RequirePictureMemory(PictureFileMemory(options.size, action.format, settings));
    }
  }
}

// Reads the graph's formula and domain, then answers --tokens and --eval;
// false, once the reason is told, when they are refused.
bool TakeGraph(Program& program, HeadlessBackend& backend, const RenderOptions& options) {
  ProgramState& state = program.state();
  if (!ReadCommandLineFormula(state, backend, options.formula)) return false;
  // The data are checked whole before anything is answered.
  if (AcceptDomain(program, backend, options) != error::kNone) return false;
  if (options.tokens) PrintTokens(state.formula);
  for (const EvalPoint& point : options.evalPoints) {
    std::printf("%s\n", RealText(state.formula.EvalSurface(point.x, point.y)).c_str());
  }
  return true;
}

// Reads the parametric surface and a typed viewpoint as its dialog does,
// refusing a formula longer than its field, then answers --tokens (each
// formula's) and --eval (x,y,z at U,V); false, once the reason is told, when
// they are refused.
bool TakeParametric(ProgramState& state, HeadlessBackend& backend, const RenderOptions& options) {
  const ParametricDefinition& typed = *options.parametric;
  for (const std::string& formula : typed.formulas) {
    if (CharacterPrefix(formula, kFormulaFieldLength).size() < formula.size()) {
      Tell(std::string(kFormulaTooLongText) + ": se admiten hasta " + std::to_string(kFormulaFieldLength) +
           " caracteres");
      return false;
    }
  }
  ParametricReading reading = ReadParametricDefinition(typed);
  if (reading.fault) {
    ShowError(backend, reading.fault->code);
    return false;
  }
  state.autoViewpoint = !options.viewpoint.has_value();
  if (options.viewpoint) {
    Real* coordinates[3] = {&state.viewpoint.x, &state.viewpoint.y, &state.viewpoint.z};
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<Real> value = ParseFieldNumber((*options.viewpoint)[i]);
      if (!value) {
        ShowError(backend, error::kBadFieldNumber);
        return false;
      }
      *coordinates[i] = *value;
    }
  }
  state.surfaceKind = SurfaceKind::kParametric;
  state.parametricTexts = typed;
  state.parametricSurface = std::move(reading.surface);
  state.dataAccepted = true;
  if (options.tokens) {
    for (const Formula& formula : state.parametricSurface->formulas()) PrintTokens(formula);
  }
  for (const EvalPoint& point : options.evalPoints) {
    const Point3 p = state.parametricSurface->PointAt({point.x, point.y});
    std::printf("%s,%s,%s\n", RealText(p.x).c_str(), RealText(p.y).c_str(), RealText(p.z).c_str());
  }
  return true;
}

int Render(const RenderOptions& options) {
  // Files are written from the recording: the screen needs no pixels.
  HeadlessBackend backend(options.size, CanvasStorage::kSizeOnly);
  backend.OnMessage([](const HeadlessBackend::ShownMessage& message) { Tell(message.text); });
  Program program(backend.screen(), backend, backend);
  ProgramState& state = program.state();

  const bool taken =
      options.parametric ? TakeParametric(state, backend, options) : TakeGraph(program, backend, options);
  if (!taken) return kExitRefused;
  if (!options.needsPicture()) return kExitDone;
  RequireMemoryForTheFiles(options);

  program.ComputeClientMetrics(
      {0, 0, static_cast<std::int16_t>(options.size.width), static_cast<std::int16_t>(options.size.height)});
  const ErrorCode refusal = program.RunPipeline();
  program.canvas().ReplayBasePicture();
  program.ResetOptions();
  if (refusal != error::kNone) return kExitRefused;

  std::unique_ptr<PrintSupport> printing;
  MainWindow window(program, backend);
  CurveLog logged;
  ShownCurves curves;
  ToolClicks clicks(program, backend, &logged);
  for (const RenderAction& action : options.actions) {
    switch (action.kind) {
      case RenderAction::Kind::kCommands:
        for (const std::int16_t id : action.commands) window.Handle(WindowMessage::Command(id));
        break;
      case RenderAction::Kind::kTool: RunTool(program, backend, window, clicks, action); break;
      case RenderAction::Kind::kTransparent: program.ShowTransparent(); break;
      case RenderAction::Kind::kOpaque: program.ShowOpaque(); break;
      case RenderAction::Kind::kDashed: program.ShowDashed(); break;
      case RenderAction::Kind::kRestore: program.Restore(); break;
      case RenderAction::Kind::kTurn: program.TurnView(action.turn); break;
      case RenderAction::Kind::kMagnify: {
        const FittedCentre centre = FittedCentre::Of(state.metrics);
        program.MagnifyView(action.factor, centre.x, centre.y);
        break;
      }
      case RenderAction::Kind::kPan: program.PanView(action.panX, action.panY); break;
      case RenderAction::Kind::kWrite:
        if (!Written(action.path, WriteCurrentPicture(program, options, action))) return kExitNotWritten;
        break;
      case RenderAction::Kind::kPrint:
        if (!PrintOnTheDefaultPrinter(program, backend, printing)) return kExitRefused;
        break;
    }
    curves.Follow(state.marks, logged);
  }
  if (options.curvesPath) {
    const std::string json = CurvesJson(curves.Passes());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    if (!Written(*options.curvesPath, WriteFileReplacing(*options.curvesPath, {bytes, json.size()}))) {
      return kExitNotWritten;
    }
  }
  if (options.stats) PrintStats(program);
  return kExitDone;
}

// Runs what was asked; running out of memory anywhere ends the run with the
// program's message instead of an abort.
int Run(const RenderOptions& options) {
  switch (options.request) {
    case RenderRequest::kHelp: std::fputs(RenderUsage().c_str(), stdout); return kExitDone;
    case RenderRequest::kVersion: std::fputs(RenderVersion().c_str(), stdout); return kExitDone;
    case RenderRequest::kRender: break;
  }
  try {
    return Render(options);
  } catch (const std::bad_alloc&) {
    Tell(MessageText(error::kOutOfMemory));
    return kExitRefused;
  }
}

}  // namespace

int main(int argc, char** argv) {
  OneHeapUnderAMemoryLimit();
  // PDF and smooth pictures are drawn by the module, loaded when first needed.
  SetCairoFunctionsSource(&LoadedCairoFunctions);
  // The C library's locale is taken from the environment at once, as a
  // library a module brings may take it; so every run meets the same locale
  // whether it prints or not, and no number may depend on it.
  std::setlocale(LC_ALL, "");
  const ParsedCommandLine parsed = ParseRenderCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.dataRefusal.empty()) {
    Tell(parsed.dataRefusal);
    return kExitRefused;
  }
  if (!parsed.options) {
    Tell(parsed.usageError + "\nPruebe «tremolas-render --help» para ver las opciones.");
    return kExitUsage;
  }
  return Run(*parsed.options);
}
