// tremolas-render: the program's main job from the command line, with no
// window: the picture of a surface drawn exactly as the window draws it,
// written to files.
#include <cstdio>
#include <string>
#include <vector>

#include "app/render_options.h"
#include "platform/headless/headless_backend.h"
#include "platform/print_support.h"
#include "shell/domain_entries.h"
#include "shell/print_picture.h"
#include "shell/program.h"
#include "shell/read_formula.h"
#include "shell/show_error.h"

namespace {

using namespace tremolas;

constexpr int kExitUsage = 1;
constexpr int kExitRefused = 2;
constexpr int kExitNotWritten = 3;

constexpr const char* kUsage =
    "uso: tremolas-render [--formula TEXTO] [--centre CX,CY] [--sides SX,SY] [--viewpoint VX,VY,VZ]\n"
    "                     [--size ANCHOxALTO] [--tokens] [--eval X,Y]... [--stats]\n"
    "                     [--transparent | --opaque | --restore | -o ARCHIVO | --print]...\n"
    "Las acciones se hacen en el orden dado tras el primer dibujo; -o escribe la foto\n"
    "actual en WMF, SVG o PNG según la extensión; --print la imprime en la impresora\n"
    "predeterminada.\n";

void PrintTokens(const Formula& formula) {
  std::printf("%s\n", formula.normalised().c_str());
  for (std::size_t i = 0; i < formula.constantCount(); ++i) {
    const char letter = static_cast<char>('a' + i);
    std::printf("%c=%.21Lg\n", letter, formula.slots()[letter]);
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

bool WriteCurrentPicture(Canvas& canvas, ClientSize size, const RenderAction& action) {
  bool written = false;
  canvas.RefreshPicture(false, [&](const Picture& picture) {
    written = WritePictureFile(picture, size, action.path, action.format);
  });
  return written;
}

std::size_t CurrentPictureRecords(Canvas& canvas) {
  std::size_t records = 0;
  canvas.RefreshPicture(false, [&](const Picture& picture) { records = picture.RecordCount(); });
  return records;
}

void PrintStats(Program& program) {
  const SurfacePicture& surface = program.surface();
  const Formula& formula = program.state().formula;
  const Point3& viewpoint = program.state().viewpoint;
  std::printf("blocks=%dx%d\n", surface.sample.blocksX, surface.sample.blocksY);
  std::printf("contour_segments=%zu\n", surface.contour.contourSegmentCount());
  std::printf("border_segments=%zu\n", surface.contour.borderSegmentCount());
  std::printf("evaluations=%llu\n", static_cast<unsigned long long>(formula.evaluationCount()));
  std::printf("overflows=%d\n", formula.overflowCount());
  std::printf("picture_records=%zu\n", CurrentPictureRecords(program.canvas()));
  std::printf("viewpoint=%.21Lg,%.21Lg,%.21Lg\n", viewpoint.x, viewpoint.y, viewpoint.z);
}

int Render(const RenderOptions& options) {
  HeadlessBackend backend(options.size);
  backend.OnMessage([](const HeadlessBackend::ShownMessage& message) {
    std::fprintf(stderr, "%s\n", message.text.c_str());
  });
  Program program(backend.screen(), backend, backend);
  ProgramState& state = program.state();

  if (const ErrorCode code = ReadFormula(state, options.formula); code != error::kNone) {
    ShowError(backend, code);
    return kExitRefused;
  }
  if (options.tokens) PrintTokens(state.formula);
  state.formula.MarkConstantPowers();
  for (const EvalPoint& point : options.evalPoints) {
    std::printf("%.21Lg\n", state.formula.EvalSurface(point.x, point.y));
  }
  if (!options.needsPicture()) return 0;

  if (AcceptDomain(program, backend, options) != error::kNone) return kExitRefused;
  program.ComputeClientMetrics({0, 0, static_cast<std::int16_t>(options.size.width),
                                static_cast<std::int16_t>(options.size.height)});
  const ErrorCode refusal = program.RunPipeline();
  program.canvas().ReplayBasePicture();
  program.ResetOptions();
  if (refusal != error::kNone) return kExitRefused;

  std::unique_ptr<PrintSupport> printing;
  for (const RenderAction& action : options.actions) {
    switch (action.kind) {
      case RenderAction::Kind::kTransparent: program.ShowTransparent(); break;
      case RenderAction::Kind::kOpaque: program.ShowOpaque(); break;
      case RenderAction::Kind::kRestore: program.Restore(); break;
      case RenderAction::Kind::kWrite:
        if (!WriteCurrentPicture(program.canvas(), options.size, action)) {
          std::fprintf(stderr, "No se ha podido escribir el archivo «%s»\n", action.path.c_str());
          return kExitNotWritten;
        }
        break;
      case RenderAction::Kind::kPrint:
        if (!printing) printing = SystemPrintSupport();
        if (!PrintPicture(program, *printing, backend, PrinterQuestion::kDoNotAsk)) return kExitRefused;
        break;
    }
  }
  if (options.stats) PrintStats(program);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseRenderCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "tremolas-render: %s\n%s", parsed.usageError.c_str(), kUsage);
    return kExitUsage;
  }
  return Render(*parsed.options);
}
