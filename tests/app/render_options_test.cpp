/*
 * Checks how ParseRenderCommandLine turns arguments, given without the program's name, into
 * RenderOptions or a refusal in Spanish, and how RenderUsage lays out its text. A refused command
 * line has no options: a malformed argument fills usageError, while well-formed arguments that
 * contradict each other fill dataRefusal and leave usageError empty. Options that describe the
 * surface or the output size set fields, and those that act on the picture are appended to actions
 * in the order typed. Refusals are compared whole, so a reworded message has to be changed here as
 * well.
 */
#include "app/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/menu_ids.h"
#include "shell/program_state.h"
#include "shell/tool_descriptor.h"

namespace tremolas {
namespace {

// One command line and the exact text it must be refused with. The test that owns the table
// decides whether that text is expected in usageError or in dataRefusal.
struct Refusal {
  std::vector<std::string> arguments;
  std::string reason;
};

// A reason names the option as it was typed: -oa.bmp blames -o, and --output=a blames --output. An
// unknown option is quoted without its value, so --formul=x is told as --formul, and a bundle by
// the letter at fault, so -xh is told as -x. The letter of -ñ takes two bytes in UTF-8 and must be
// quoted whole, since cutting it after one byte would leave invalid text in the message.
TEST(ParseRenderCommandLine, RefusesWithTheReason) {
  // Many rows sit just past a limit. A side of 16385 is refused, and with --smooth the limit
  // applies to the product: 4096 by a scale of 8 is 32768, one more than 32767. Coordinates must
  // be finite, so inf, nan and 1e5000, which overflows even an 80-bit long double, are refused
  // like any other bad text. A drag and a px: position take whole pixels, hence the refusals of
  // 1.5. The --tex-width rows keep spaces, braces and other TeX commands out of the length.
  const Refusal cases[] = {
      {{"--bogus"}, "opción desconocida: --bogus"},
      {{"x", "y"}, "sobra «y»: solo se da una función"},
      {{"--stats=on"}, "--stats no lleva valor"},
      {{"--formul=x"}, "opción desconocida: --formul"},
      {{"--formula=x", "-x"}, "opción desconocida: -x"},
      {{"-xh"}, "opción desconocida: -x"},
      {{"-ñ"}, "opción desconocida: -ñ"},
      {{"--output"}, "--output necesita un valor"},
      {{"--eval=1"}, "--eval espera X,Y y no «1»"},
      {{"-oa.bmp"}, "-o: el nombre ha de acabar en .wmf, .svg, .png, .pdf o .tex: «a.bmp»"},
      {{"--output=a"}, "--output: el nombre ha de acabar en .wmf, .svg, .png, .pdf o .tex: «a»"},
      {{"--formula"}, "--formula necesita un valor"},
      {{"-o"}, "-o necesita un valor"},
      {{"--curves"}, "--curves necesita un valor"},
      {{"--depth"}, "--depth necesita un valor"},
      {{"--geodesic"}, "--geodesic necesita un valor"},
      {{"--eval", "1"}, "--eval espera X,Y y no «1»"},
      {{"--eval", "1,2,3"}, "--eval espera X,Y y no «1,2,3»"},
      {{"--eval", "1,a"}, "--eval espera X,Y y no «1,a»"},
      {{"--eval", "inf,inf"}, "--eval espera X,Y y no «inf,inf»"},
      {{"--eval", "0,nan"}, "--eval espera X,Y y no «0,nan»"},
      {{"--eval", "1e5000,0"}, "--eval espera X,Y y no «1e5000,0»"},
      {{"--readout", "-infinity,0"}, "--readout espera X,Y o px:COL,FILA y no «-infinity,0»"},
      {{"--centre", "1"}, "--centre espera dos números separados por una coma"},
      {{"--sides", "1,2,3"}, "--sides espera dos números separados por una coma"},
      {{"--viewpoint", "1,2"}, "--viewpoint espera tres números separados por comas"},
      {{"--size", "0x10"}, "--size espera ANCHOxALTO en píxeles y no «0x10»"},
      {{"--size", "16385x10"}, "--size espera ANCHOxALTO en píxeles y no «16385x10»"},
      {{"--size", "640"}, "--size espera ANCHOxALTO en píxeles y no «640»"},
      {{"--scale", "0"}, "--scale espera un número entero de 1 a 8 y no «0»"},
      {{"--scale", "9"}, "--scale espera un número entero de 1 a 8 y no «9»"},
      {{"--scale", "2.5"}, "--scale espera un número entero de 1 a 8 y no «2.5»"},
      {{"--smooth", "--size", "4096x100", "--scale", "8"},
       "--smooth dibuja como mucho 32767 píxeles de lado (el tamaño por --scale)"},
      {{"--tex-width", "8"}, "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «8»"},
      {{"--tex-width", "8 cm"}, "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «8 cm»"},
      {{"--tex-width", "cm"}, "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «cm»"},
      {{"--tex-width", "0.5\\"}, "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «0.5\\»"},
      {{"--tex-width", "1cm}"}, "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «1cm}»"},
      {{"--tex-width", "1\\input"}, "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «1\\input»"},
      {{"--width", "12"}, "--width espera una longitud de 1 cm a 200 in (12cm, 4.5in, 340pt) y no «12»"},
      {{"--width", "0.5\\linewidth"},
       "--width espera una longitud de 1 cm a 200 in (12cm, 4.5in, 340pt) y no «0.5\\linewidth»"},
      {{"--line-width", "0"}, "--line-width espera un grosor en puntos de 0.05 a 20 y no «0»"},
      {{"--caption-size", "9mm"}, "--caption-size espera un tamaño en puntos de 5 a 72 y no «9mm»"},
      {{"-o", "a.bmp"}, "-o: el nombre ha de acabar en .wmf, .svg, .png, .pdf o .tex: «a.bmp»"},
      {{"--depth", "0"}, "--depth espera 1, 2, 3 o 4 y no «0»"},
      {{"--depth", "x"}, "--depth espera 1, 2, 3 o 4 y no «x»"},
      {{"--mesh", "7"}, "--mesh espera 1, 2, 3, 4, 6, 8, 10, 12, 15, 20, 30 o 50 y no «7»"},
      {{"--readout", "px:1.5,2"}, "--readout espera X,Y o px:COL,FILA y no «px:1.5,2»"},
      {{"--asymptotic", "1,2,3"}, "--asymptotic espera X,Y o px:COL,FILA y no «1,2,3»"},
      {{"--geodesic", "0.3,0.2"}, "--geodesic espera X,Y,DX,DY o px:COL,FILA,DX,DY y no «0.3,0.2»"},
      {{"--geodesic", "0,0,1.5,2"}, "--geodesic espera X,Y,DX,DY o px:COL,FILA,DX,DY y no «0,0,1.5,2»"},
      // The first fault is the one told.
      {{"--depth", "9", "--bogus"}, "--depth espera 1, 2, 3 o 4 y no «9»"},
      {{"--turn", "40"}, "--turn espera AZ,EL o AZ,EL,ZOOM (grados y un factor positivo) y no «40»"},
      {{"--turn", "40,10,0"}, "--turn espera AZ,EL o AZ,EL,ZOOM (grados y un factor positivo) y no «40,10,0»"},
      {{"--turn", "40,inf"}, "--turn espera AZ,EL o AZ,EL,ZOOM (grados y un factor positivo) y no «40,inf»"},
      {{"--turn", "1,2,3,4"}, "--turn espera AZ,EL o AZ,EL,ZOOM (grados y un factor positivo) y no «1,2,3,4»"},
      {{"--magnify", "0"}, "--magnify espera un factor positivo y no «0»"},
      {{"--magnify", "-2"}, "--magnify espera un factor positivo y no «-2»"},
      {{"--magnify", "inf"}, "--magnify espera un factor positivo y no «inf»"},
      {{"--magnify", "2x"}, "--magnify espera un factor positivo y no «2x»"},
      {{"--pan", "10"}, "--pan espera DX,DY en píxeles y no «10»"},
      {{"--pan", "10,nan"}, "--pan espera DX,DY en píxeles y no «10,nan»"},
  };
  for (const Refusal& c : cases) {
    const ParsedCommandLine parsed = ParseRenderCommandLine(c.arguments);
    // A reason never comes with options, so a caller that tests options alone cannot go on with a
    // half-read command line.
    EXPECT_FALSE(parsed.options) << c.reason;
    EXPECT_EQ(parsed.usageError, c.reason);
  }
}

// What a command line came to, in short: the request, the formula and the
// actions in order (a write by its path), or the refusal.
std::string Outcome(const std::vector<std::string>& arguments) {
  const ParsedCommandLine parsed = ParseRenderCommandLine(arguments);
  // Only usageError is shown, so a command line refused for its data would come out as "refused: "
  // with nothing after it.
  if (!parsed.options) return "refused: " + parsed.usageError;
  const RenderOptions& options = *parsed.options;
  // Help and version leave at once, without formula or actions; a render request goes on to the
  // description below.
  switch (options.request) {
    case RenderRequest::kHelp: return "help";
    case RenderRequest::kVersion: return "version";
    case RenderRequest::kRender: break;
  }
  std::string outcome = "formula «" + options.formula + "»";
  for (const RenderAction& action : options.actions) {
    // Actions other than writes are reduced to the word "action", which is enough to show their
    // place among the writes.
    outcome += action.kind == RenderAction::Kind::kWrite ? " write " + action.path : " action";
  }
  return outcome;
}

TEST(ParseRenderCommandLine, TakesTheGnuForms) {
  // After "--" nothing is an option, so --help there becomes the formula and replaces x. Whatever
  // follows the letter in -o is its value, dashes included: -o--.pdf writes to --.pdf. The letters
  // of a bundle are read from left to right and the first request wins, so -hV gives help and -Vh
  // gives the version. A fault ahead of a request is still told, as --bogus before --help shows.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--formula=x*y"}, "formula «x*y»"},
      {{"--formula", "x*y"}, "formula «x*y»"},
      {{"--formula=a=b"}, "formula «a=b»"},  // the value runs from the first '='
      {{"--formula="}, "formula «»"},
      {{"--formula", "-x"}, "formula «-x»"},  // a value may begin with a dash
      {{"x-y"}, "formula «x-y»"},
      {{"--", "-x^2"}, "formula «-x^2»"},
      {{"--formula=x", "--", "--help"}, "formula «--help»"},
      {{"-", "--formula", "y"}, "formula «y»"},  // the last one counts
      {{"--"}, "formula «x*y*(x*y+0.7)»"},
      {{"-o", "a.svg", "--mesh", "10", "-ob.png", "--output=c.tex", "--output", "d.wmf"},
       "formula «x*y*(x*y+0.7)» write a.svg action write b.png write c.tex write d.wmf"},
      {{"-o", "-x.svg"}, "formula «x*y*(x*y+0.7)» write -x.svg"},
      {{"-o--.pdf"}, "formula «x*y*(x*y+0.7)» write --.pdf"},
      {{"-h"}, "help"},
      {{"-V"}, "version"},
      {{"--version"}, "version"},
      {{"-hV"}, "help"},
      {{"-Vh"}, "version"},
      // The first request answers at once: what follows is not read.
      {{"--help", "--bogus"}, "help"},
      {{"-V", "--size=0x0"}, "version"},
      {{"--bogus", "--help"}, "refused: opción desconocida: --bogus"},
  };
  for (const auto& [arguments, outcome] : cases) EXPECT_EQ(Outcome(arguments), outcome) << outcome;
}

TEST(ParseRenderCommandLine, NoArgumentsKeepTheDefaults) {
  const ParsedCommandLine parsed = ParseRenderCommandLine({});
  ASSERT_TRUE(parsed.options);
  const RenderOptions& options = *parsed.options;
  EXPECT_EQ(options.formula, "x*y*(x*y+0.7)");
  // The domain's sides and centre are held as text, so the defaults are compared as strings.
  EXPECT_EQ(options.sideX, "1.5");
  EXPECT_EQ(options.centreY, "0");
  // An unset viewpoint is distinct from one given as three texts.
  EXPECT_FALSE(options.viewpoint);
  EXPECT_EQ(options.size, (ClientSize{640, 452}));
  EXPECT_EQ(options.pixelScale, 1);
  // Without actions no picture is needed; the command line of ActionsKeepTheirOrder shows the
  // opposite.
  EXPECT_FALSE(options.needsPicture());
}

TEST(ParseRenderCommandLine, DataOptionsSetTheirFields) {
  // Options with and without a value are mixed on purpose: --tokens and --stats must not swallow
  // the word after them. --formula appears at both ends to show that the later one replaces the
  // earlier.
  const ParsedCommandLine parsed = ParseRenderCommandLine(
      {"--formula", "x-y",     "--tokens", "--eval",      "1,-2.5",    "--eval", "0,0",     "--centre",
       "1,abc",     "--sides", "2,3",      "--viewpoint", "4,5,6",     "--size", "800x600", "--scale",
       "8",         "--stats", "--curves", "c.json",      "--formula", "x+y"});
  ASSERT_TRUE(parsed.options) << parsed.usageError;
  const RenderOptions& options = *parsed.options;
  EXPECT_EQ(options.formula, "x+y");  // the last one counts
  EXPECT_TRUE(options.tokens);
  // Unlike --formula, a repeated --eval adds a point and keeps the earlier ones, in the order
  // typed. The assertion on the size also guards the indexing below.
  ASSERT_EQ(options.evalPoints.size(), 2u);
  EXPECT_EQ(options.evalPoints[0].x, 1);
  // This value, like the other fractions compared in these tests, is exact in binary, so equality
  // needs no tolerance.
  EXPECT_EQ(options.evalPoints[0].y, -2.5L);
  // The domain stays text, checked later as the dialog checks it.
  EXPECT_EQ(options.centreX, "1");
  EXPECT_EQ(options.centreY, "abc");
  EXPECT_EQ(options.sideX, "2");
  EXPECT_EQ(options.sideY, "3");
  EXPECT_EQ(options.viewpoint, (std::vector<std::string>{"4", "5", "6"}));
  EXPECT_EQ(options.size, (ClientSize{800, 600}));
  EXPECT_EQ(options.pixelScale, 8);
  EXPECT_TRUE(options.stats);
  EXPECT_EQ(options.curvesPath, "c.json");
  // --curves names a file but only sets curvesPath. It takes no place among the actions, whereas
  // -o does.
  EXPECT_TRUE(options.actions.empty());
}

TEST(ParseRenderCommandLine, ActionsKeepTheirOrder) {
  using Kind = RenderAction::Kind;
  // Sixteen words give twelve actions, since four options here take their value from the next
  // word.
  const ParsedCommandLine parsed = ParseRenderCommandLine(
      {"--transparent", "-o", "a.SVG", "--below", "--depth", "3", "--mesh", "15", "--scaffold", "--geodesic",
       "0.5,-1,40,-10", "--readout", "px:300,250", "--above", "--opaque", "--restore", "--print"});
  ASSERT_TRUE(parsed.options) << parsed.usageError;
  const std::vector<RenderAction>& actions = parsed.options->actions;
  ASSERT_EQ(actions.size(), 12u);
  EXPECT_EQ(actions[0].kind, Kind::kTransparent);
  EXPECT_EQ(actions[1].kind, Kind::kWrite);
  // The extension is matched whatever its case, while the path keeps the case it was typed in.
  EXPECT_EQ(actions[1].path, "a.SVG");
  EXPECT_EQ(actions[1].format, PictureFileFormat::Svg);
  // Menu items are numbered from the first choice, so depth 3 is kFirstDepth + 2. Meshes go by
  // their place in the list of accepted values (1, 2, 3, 4, 6, 8, 10, 12, 15 and so on), where 15
  // has index 8. A mesh needs two commands, one to choose its size and one to paint it, and they
  // must stay in that order.
  const std::vector<std::int16_t> commands[] = {
      {menu_id::kLinesBelow},
      {static_cast<std::int16_t>(menu_id::kFirstDepth + 2)},
      {static_cast<std::int16_t>(menu_id::kFirstMesh + 8), menu_id::kPaintMesh},
      {menu_id::kScaffold},
  };
  // The four menu actions follow --transparent and -o, so commands[i] belongs to actions[2 + i].
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(actions[2 + i].kind, Kind::kCommands);
    EXPECT_EQ(actions[2 + i].commands, commands[i]);
  }
  // The four numbers of --geodesic split in two: 0.5,-1 is the starting point in the coordinates
  // of the surface, and 40,-10 is the drag in pixels.
  const RenderAction& geodesic = actions[6];
  EXPECT_EQ(geodesic.kind, Kind::kTool);
  EXPECT_EQ(geodesic.commands, std::vector<std::int16_t>{menu_id::kGeodesic});
  EXPECT_FALSE(geodesic.point.isPixel);
  EXPECT_EQ(geodesic.point.x, 0.5L);
  EXPECT_EQ(geodesic.point.y, -1);
  EXPECT_EQ(geodesic.drag, (PixelPoint{40, -10}));
  const RenderAction& readout = actions[7];
  EXPECT_EQ(readout.commands, std::vector<std::int16_t>{menu_id::kCurvatureReadout});
  // The px: prefix is what makes the point a pixel. The numbers then go to point.pixel instead of
  // x and y.
  EXPECT_TRUE(readout.point.isPixel);
  EXPECT_EQ(readout.point.pixel, (PixelPoint{300, 250}));
  EXPECT_EQ(actions[8].commands, std::vector<std::int16_t>{menu_id::kLinesAbove});
  EXPECT_EQ(actions[9].kind, Kind::kOpaque);
  EXPECT_EQ(actions[10].kind, Kind::kRestore);
  EXPECT_EQ(actions[11].kind, Kind::kPrint);
  EXPECT_TRUE(parsed.options->needsPicture());
}

TEST(ParseRenderCommandLine, TurnsAreActionsInTheirPlace) {
  // Values that begin with a dash, such as -5,0,1.25, are taken as the value of --turn and not
  // read as options.
  const ParsedCommandLine parsed =
      ParseRenderCommandLine({"--asymptotic", "0.3,0.2", "--turn", "40,-10.5", "--undo", "--turn", "-5,0,1.25"});
  ASSERT_TRUE(parsed.options) << parsed.usageError;
  const std::vector<RenderAction>& actions = parsed.options->actions;
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[1].kind, RenderAction::Kind::kTurn);
  EXPECT_EQ(actions[1].turn.aroundDegrees, 40);
  EXPECT_EQ(actions[1].turn.upDegrees, -10.5L);
  // The third number of --turn may be left out, and the distance is then multiplied by 1, which
  // leaves it unchanged.
  EXPECT_EQ(actions[1].turn.distanceFactor, 1);
  // --undo stays between the two turns as a menu command, so it is carried out in its turn like
  // the rest.
  EXPECT_EQ(actions[2].commands, std::vector<std::int16_t>{menu_id::kUndo});
  EXPECT_EQ(actions[3].turn.aroundDegrees, -5);
  EXPECT_EQ(actions[3].turn.distanceFactor, 1.25L);
}

TEST(ParseRenderCommandLine, MagnificationsAndPansAreActionsInTheirPlace) {
  // A factor below 1 is accepted, as 0.5 shows; the refusals above draw the line at zero. --pan
  // takes fractions of a pixel, which the drag of a tool does not.
  const ParsedCommandLine parsed =
      ParseRenderCommandLine({"--magnify", "8", "--pan", "-120.5,40", "--turn", "10,0", "--magnify", "0.5"});
  ASSERT_TRUE(parsed.options) << parsed.usageError;
  const std::vector<RenderAction>& actions = parsed.options->actions;
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[0].kind, RenderAction::Kind::kMagnify);
  EXPECT_EQ(actions[0].factor, 8);
  EXPECT_EQ(actions[1].kind, RenderAction::Kind::kPan);
  EXPECT_EQ(actions[1].panX, -120.5L);
  EXPECT_EQ(actions[1].panY, 40);
  EXPECT_EQ(actions[2].kind, RenderAction::Kind::kTurn);
  EXPECT_EQ(actions[3].factor, 0.5L);
}

TEST(ParseRenderCommandLine, EveryToolSelectsItsMenuItem) {
  // The pairs are written out by hand, so a tool tied to the wrong menu item is caught here. The
  // test that walks ToolDescriptors cannot see that, because it takes its expected item from the
  // same descriptor.
  const std::pair<const char*, std::int16_t> tools[] = {
      {"--asymptotic", menu_id::kAsymptoticLines},
      {"--curvature-lines", menu_id::kCurvatureLines},
      {"--coordinate-lines", menu_id::kCoordinateLines},
      {"--readout", menu_id::kCurvatureReadout},
  };
  for (const auto& [name, item] : tools) {
    const ParsedCommandLine parsed = ParseRenderCommandLine({name, "0.25,-0.75"});
    ASSERT_TRUE(parsed.options) << name;
    // Asserted rather than expected, because the next line indexes the first element.
    ASSERT_EQ(parsed.options->actions.size(), 1u);
    const RenderAction& action = parsed.options->actions[0];
    EXPECT_EQ(action.commands, std::vector<std::int16_t>{item}) << name;
    EXPECT_EQ(action.point.x, 0.25L) << name;
    EXPECT_EQ(action.point.y, -0.75L) << name;
    // These tools are pressed at a point without dragging, so the drag keeps its default.
    EXPECT_EQ(action.drag, PixelPoint{}) << name;
  }
}

// Each tool's option is listed with the value its gesture takes, presses
// the tool's item there and, given the other shape of value, says which it
// expects.
TEST(ParseRenderCommandLine, EveryToolOptionPressesItsItemWithTheValueOfItsGesture) {
  const std::string usage = RenderUsage();
  // Walking the descriptors means that a tool added to them is tested without touching this file,
  // provided that its option follows the two shapes of value used here.
  for (const ToolDescriptor& tool : ToolDescriptors()) {
    const std::string option(tool.option);
    const bool dragged = tool.gesture == ToolGesture::kDrag;
    // The six spaces stand where a short name would be. The space after the value matters too:
    // without it, "=P" would also match the start of "=P,DX,DY" and a dragged tool could pass as a
    // pressed one.
    EXPECT_NE(usage.find("      " + option + (dragged ? "=P,DX,DY " : "=P ")), std::string::npos) << option;
    const ParsedCommandLine parsed = ParseRenderCommandLine({option, dragged ? "px:10,20,3,-4" : "px:10,20"});
    ASSERT_TRUE(parsed.options) << option << ": " << parsed.usageError;
    ASSERT_EQ(parsed.options->actions.size(), 1u) << option;
    const RenderAction& action = parsed.options->actions[0];
    EXPECT_EQ(action.kind, RenderAction::Kind::kTool) << option;
    EXPECT_EQ(action.commands, std::vector<std::int16_t>{tool.menuItem}) << option;
    EXPECT_TRUE(action.point.isPixel) << option;
    EXPECT_EQ(action.point.pixel, (PixelPoint{10, 20})) << option;
    EXPECT_EQ(action.drag, (dragged ? PixelPoint{3, -4} : PixelPoint{})) << option;
    // The value is well formed for the other gesture: a dragged tool gets a point without a drag,
    // and a pressed one gets two numbers too many.
    const std::string other = dragged ? "1,2" : "1,2,3,4";
    EXPECT_EQ(ParseRenderCommandLine({option, other}).usageError,
              option + (dragged ? " espera X,Y,DX,DY o px:COL,FILA,DX,DY" : " espera X,Y o px:COL,FILA") + " y no «" +
                  other + "»");
  }
}

TEST(ParseRenderCommandLine, AParametricSurfaceIsTypedOrTakenFromTheGallery) {
  // The three formulas are parted by semicolons and the ends of an interval by a comma. The ends
  // stay as text, so -2*pi is kept as typed and not worked out here.
  const ParsedCommandLine typed =
      ParseRenderCommandLine({"--parametric", "v*cos(u);v*sin(u);u/2", "--u=-2*pi,2*pi", "--v", "-2,2"});
  // Both the options and the parametric definition inside them may be absent, so both are tested
  // before either is dereferenced.
  ASSERT_TRUE(typed.options && typed.options->parametric);
  EXPECT_EQ(*typed.options->parametric,
            (ParametricDefinition{{"v*cos(u)", "v*sin(u)", "u/2"}, "-2*pi", "2*pi", "-2", "2"}));
  // The gallery fills the same definition as typed formulas do, and --viewpoint may go with it.
  const ParsedCommandLine torus = ParseRenderCommandLine({"--surface", "toro", "--viewpoint", "8,6,5"});
  ASSERT_TRUE(torus.options && torus.options->parametric);
  EXPECT_EQ(torus.options->parametric->formulas[0], "(2+cos(v))*cos(u)");
  EXPECT_EQ(torus.options->parametric->vTo, "2*pi");
  // A graph of the gallery is a graph, with its rectangle.
  const ParsedCommandLine saddle = ParseRenderCommandLine({"--surface=silla-de-mono", "--centre", "1,0"});
  ASSERT_TRUE(saddle.options);
  EXPECT_FALSE(saddle.options->parametric);
  EXPECT_EQ(saddle.options->formula, "x^3-3*x*y^2");
  EXPECT_EQ(saddle.options->sideX, "2");
  EXPECT_EQ(saddle.options->centreX, "1");
}

TEST(ParseRenderCommandLine, SurfacesGivenInWaysThatDoNotGoTogetherAreRefusedAsData) {
  // The rows show that the order of the options does not matter: --surface is blamed whether it
  // comes before or after the option it clashes with. A formula given as a bare word is told as
  // --formula, as for x*y. A lone --v is refused even though its interval is well formed, because
  // nothing uses it without --parametric.
  const Refusal cases[] = {
      {{"--parametric", "u;v;0", "--u", "0,1", "--v", "0,1", "--formula", "x"},
       "--formula es de una gráfica z = f(x,y): no va con una superficie paramétrica"},
      {{"x*y", "--parametric", "u;v;0", "--u", "0,1", "--v", "0,1"},
       "--formula es de una gráfica z = f(x,y): no va con una superficie paramétrica"},
      {{"--surface", "toro", "--sides", "1,1"},
       "--sides es de una gráfica z = f(x,y): no va con una superficie paramétrica"},
      {{"--parametric", "u;v;0", "--u", "0,1"}, "--parametric necesita también --u y --v"},
      {{"--v", "0,1", "--stats"}, "--v es de una superficie paramétrica: falta --parametric"},
      {{"--surface", "esfera", "--parametric", "u;v;0"}, "--surface ya da la superficie: no va con --parametric"},
      {{"--formula", "x", "--surface", "silla-de-mono"}, "--surface ya da la superficie: no va con --formula"},
  };
  for (const Refusal& c : cases) {
    const ParsedCommandLine parsed = ParseRenderCommandLine(c.arguments);
    EXPECT_FALSE(parsed.options) << c.reason;
    // The empty usageError is what lets a caller tell options that contradict each other from an
    // argument that cannot be read.
    EXPECT_EQ(parsed.usageError, "");
    EXPECT_EQ(parsed.dataRefusal, c.reason);
  }
  // These values are wrong in themselves, whatever else is on the command line, so they are usage
  // errors: two formulas instead of three, one end instead of two, and a name that the gallery
  // does not have.
  const Refusal usage[] = {
      {{"--parametric", "u;v"}, "--parametric espera X;Y;Z, tres fórmulas de u y v separadas por «;», y no «u;v»"},
      {{"--u", "0"}, "--u espera los dos extremos del intervalo separados por una coma"},
      {{"--surface", "cono"},
       "--surface espera esfera, toro, helicoide, catenoide, moebius, pseudoesfera, enneper, silla-de-mono o "
       "paraboloide-hiperbolico y no «cono»"},
  };
  for (const Refusal& c : usage) EXPECT_EQ(ParseRenderCommandLine(c.arguments).usageError, c.reason);
}

TEST(RenderUsage, FitsSeventyNineColumnsWithTheShortNamesBesideTheLongOnes) {
  const std::string usage = RenderUsage();
  std::size_t start = 0;
  for (std::size_t end = usage.find('\n'); end != std::string::npos; end = usage.find('\n', start)) {
    const std::string line = usage.substr(start, end - start);
    std::size_t characters = 0;
    // Counts characters and not bytes by skipping UTF-8 continuation bytes, whose top two bits are
    // 10. The letter ó is C3 B3: C3 masks to C0 and counts, B3 masks to 80 and does not, which
    // gives one column.
    for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    EXPECT_LE(characters, 79u) << line;
    start = end + 1;
  }
  // The newline in front ties each entry to the start of a line. An option without a short name is
  // indented by six, two for the margin and four for the missing "-o, ", so that the long names
  // line up.
  for (const char* entry :
       {"\n  -o, --output=ARCHIVO ", "\n  -h, --help ", "\n  -V, --version ", "\n      --formula=TEXTO "}) {
    EXPECT_NE(usage.find(entry), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace tremolas
