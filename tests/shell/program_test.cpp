/*
 * Drives Program on a headless backend from typed entries to recorded pictures. A formula and the
 * domain's fields are read into the state, the client metrics are computed, and Recompute then
 * either records the opaque picture or returns the code of a refusal and shows its message.
 * ShowTransparent is a separate step that records a second picture, and the tests compare the two
 * recordings, the screen and the options kept in the state. The last test sends random formulas
 * and domains through the same path.
 */
#include "shell/program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include "formula/fixed_point_text.h"
#include "platform/headless/headless_backend.h"
#include "shell/domain_entries.h"
#include "shell/read_formula.h"

namespace tremolas {
namespace {

class ProgramTest : public testing::Test {
 protected:
  // The one backend serves as the screen's owner and fills both of the other roles Program asks
  // for.
  ProgramTest() : backend_({640, 452}), program_(backend_.screen(), backend_, backend_) {}

  // Accepts a formula and the default domain, and computes as start-up does.
  ErrorCode Compute(const std::string& formula, DomainFieldTexts fields = {"0", "0", "1.5", "1.5", "", "", ""}) {
    // A refused entry marks the test as failed but does not stop it; the code of Recompute goes
    // back to the caller, since some tests expect a refusal.
    EXPECT_EQ(ReadFormula(program_.state(), formula), 0);
    EXPECT_EQ(ReadDomainEntries(program_.state(), fields), 0);
    program_.ComputeClientMetrics({0, 0, 640, 452});
    return program_.Recompute();
  }

  // The caption's lines are kept as TextRecord among the picture's other records, so this count is
  // the number of its lines.
  std::size_t TextRecords(const Picture& picture) {
    std::size_t texts = 0;
    for (const PictureRecord& record : picture.Records()) texts += std::holds_alternative<TextRecord>(record);
    return texts;
  }

  // Declared before program_, because members are built in this order and program_ is given the
  // backend's screen; it is also destroyed after it.
  HeadlessBackend backend_;
  Program program_;
};

TEST_F(ProgramTest, RecordsTheOpaqueSurfaceWithItsCaption) {
  ASSERT_EQ(Compute("x*y*(x*y+0.7)"), 0);
  const Picture& base = program_.canvas().Pictures().opaqueBase;
  EXPECT_GT(base.RecordCount(), 300u);
  EXPECT_EQ(TextRecords(base), 3u);
  EXPECT_EQ(backend_.cursor(), CursorRole::Default);
  EXPECT_TRUE(backend_.messages().empty());
  EXPECT_NE(program_.state().viewpoint, Point3{});  // the automatic one
}

// The computation is shared out among threads; the screen and the recorded
// pictures do not depend on how many.
TEST(ProgramWorkersTest, ThePictureIsTheSameWhateverTheNumberOfWorkers) {
  // Several kinds of formula, among them one with abs and a fractional power, so that the sharing
  // out is tried on more than smooth polynomials.
  for (const char* formula : {"x*y*(x*y+0.7)", "tanh(3*x*y)+abs(x)^0.5*0.1", "sin(3*x)*cos(2*y)"}) {
    struct Run {
      explicit Run(unsigned workers) : backend({800, 600}), program(backend.screen(), backend, backend, workers) {}
      HeadlessBackend backend;
      Program program;
    };
    const auto computed = [&](unsigned workers) {
      // Held by pointer so that the backend and the program keep their addresses when the lambda
      // returns them.
      auto run = std::make_unique<Run>(workers);
      EXPECT_EQ(ReadFormula(run->program.state(), formula), 0);
      EXPECT_EQ(ReadDomainEntries(run->program.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
      run->program.ComputeClientMetrics({0, 0, 800, 600});
      EXPECT_EQ(run->program.Recompute(), 0);
      // Puts the transparent picture on the screen as well, so both bases are recorded before the
      // comparison.
      run->program.ShowTransparent();
      return run;
    };
    const auto one = computed(1);
    const auto many = computed(6);
    // The screen shows the transparent surface by now; the opaque one is compared through its
    // records below, which also reveal differences that leave the same pixels.
    EXPECT_TRUE(one->backend.screen() == many->backend.screen()) << formula;
    const PictureState& a = one->program.canvas().Pictures();
    const PictureState& b = many->program.canvas().Pictures();
    EXPECT_EQ(a.opaqueBase.Records(), b.opaqueBase.Records()) << formula;
    EXPECT_EQ(a.transparentBase.Records(), b.transparentBase.Records()) << formula;
  }
}

// Computed again for another window size, the figure refused leaves no
// picture and keeps the options.
TEST_F(ProgramTest, ATooTallFigureLeavesAnEmptyPictureAndTheOptions) {
  // Set to something other than 1, the value a change of surface mode gives it, so that an
  // unwanted reset would show.
  program_.state().depth = 3;
  // A side of 1.5 centred on 0 takes x from -0.75 to 0.75, so the figure runs from -75 to 75 in
  // height.
  EXPECT_EQ(Compute("100x"), 128);
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_EQ(backend_.messages()[0].title, "¡¡¡ ERROR !!!");
  EXPECT_TRUE(program_.canvas().Pictures().opaqueBase.Empty());
  EXPECT_TRUE(program_.surface().contour.empty());
  EXPECT_EQ(program_.state().depth, 3);
}

// Data that no dialog checked, as a resize computes them again.
TEST_F(ProgramTest, AFigurePartlyBehindTheViewerIsRefusedWithItsMessage) {
  ProgramState& state = program_.state();
  // The peak at the origin is 1/0.02 = 50, while at the corners of the 2 by 2 domain the height is
  // 1/2.02, about 0.5. The viewpoint below has a z of 15, so the figure reaches well above the eye
  // as well as below it.
  ASSERT_EQ(ReadFormula(state, "1/(0.02+x^2+y^2)"), 0);
  ASSERT_EQ(ReadDomainEntries(state, {"0", "0", "2", "2", "", "", ""}), 0);
  state.autoViewpoint = false;
  state.viewpoint = {4, 3, 15};
  program_.ComputeClientMetrics({0, 0, 640, 452});
  EXPECT_EQ(program_.Recompute(), error::kFigureBehindViewer);
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_EQ(backend_.messages()[0].text,
            "Parte de la figura queda detrás del punto de mira. Aléjelo de la superficie o reduzca el dominio");
  EXPECT_TRUE(program_.canvas().Pictures().opaqueBase.Empty());
}

TEST_F(ProgramTest, TheTransparentBaseIsRecordedOncePerComputation) {
  ASSERT_EQ(Compute("x^2-y^2"), 0);
  const std::size_t opaqueRecords = program_.canvas().Pictures().opaqueBase.RecordCount();
  program_.ShowTransparent();
  const std::size_t transparentRecords = program_.canvas().Pictures().transparentBase.RecordCount();
  EXPECT_GT(transparentRecords, opaqueRecords);  // nothing hidden, every segment twice
  EXPECT_EQ(program_.state().surfaceMode, SurfaceMode::kTransparent);

  // The count of evaluations is taken once both pictures exist; if it has not moved after going to
  // opaque and back, the transparent picture was reused and not computed again.
  const std::uint64_t evaluations = program_.state().formula.evaluationCount();
  program_.ShowOpaque();
  EXPECT_EQ(program_.state().surfaceMode, SurfaceMode::kOpaque);
  program_.ShowTransparent();
  EXPECT_EQ(program_.state().formula.evaluationCount(), evaluations);
  EXPECT_EQ(program_.canvas().Pictures().transparentBase.RecordCount(), transparentRecords);

  // "Restaurar" in transparent mode shows the transparent surface.
  program_.Restore();
  std::size_t current = 0;
  // The callback receives the picture being shown. Its number of records tells which base it is,
  // as the two counts were found to differ above.
  program_.canvas().RefreshPicture(ScreenRefresh::kOverIt,
                                   [&](const Picture& picture) { current = picture.RecordCount(); });
  EXPECT_EQ(current, transparentRecords);
}

TEST_F(ProgramTest, ChoosingOpaqueWhenOpaqueKeepsTheOptions) {
  ASSERT_EQ(Compute("x*y"), 0);
  program_.state().depth = 2;
  // The mode does not change here, so depth stays at 2; the switch to transparent below does
  // change it and puts depth back to 1.
  program_.ShowOpaque();
  EXPECT_EQ(program_.state().depth, 2);
  program_.ShowTransparent();
  EXPECT_EQ(program_.state().depth, 1);
}

// A formula of the language from a small grammar.
std::string RandomFormula(std::mt19937& rng, int depth) {
  // "3x" and "x y" are there to try factors written side by side with no sign between them; the
  // blank among the operators does the same for larger parts.
  static const char* const kLeaves[] = {"x", "y", "2", "0.5", "pi", "3x", "x y"};
  static const char* const kFunctions[] = {"sin", "exp", "ln", "sqrt",   "abs",  "tan",
                                           "cot", "ch",  "th", "arcsin", "atanh"};
  static const char* const kOperators[] = {"+", "-", "*", "/", "^", " "};
  // At depth 0 the choice is forced to a leaf, which ends the recursion. Above it, 3 draws in 10
  // give a leaf, 2 a function and 5 an operator with its two operands in brackets.
  const unsigned choice = depth <= 0 ? 0 : rng() % 10;
  if (choice < 3) return kLeaves[rng() % std::size(kLeaves)];
  if (choice < 5)
    return std::string(kFunctions[rng() % std::size(kFunctions)]) + "(" + RandomFormula(rng, depth - 1) + ")";
  return "(" + RandomFormula(rng, depth - 1) + kOperators[rng() % std::size(kOperators)] +
         RandomFormula(rng, depth - 1) + ")";
}

// Random accepted data, through the whole pipeline: each computation ends
// with a picture or with message 128, 129 or 130, within bounded work.
TEST(ProgramProperty, EveryAcceptedDataSetEndsWithAPictureOrARefusal) {
  // A fixed seed, so that a formula that fails is met again on the next run.
  std::mt19937 rng(7);
  // Draws the logarithm evenly, so that from 0.001 to 1000 each factor of ten is equally likely;
  // an even draw of the value itself would almost never fall below 1. Both limits have to be
  // positive.
  auto logUniform = [&](double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng));
  };
  int pictures = 0;
  int refusals = 0;
  for (int run = 0; run < 2000; ++run) {
    HeadlessBackend backend({64, 48});
    Program program(backend.screen(), backend, backend);
    const std::string formula = RandomFormula(rng, 3);
    ASSERT_EQ(ReadFormula(program.state(), formula), 0) << formula;
    const double centre = logUniform(1e-3, 1e3) * (rng() % 2 ? 1 : -1);
    const double side = logUniform(1e-3, 1e3);
    // The rectangle ends half a side from its centre, so a factor of at least 0.6 puts the foot
    // outside it in x. With centre 10, side 2 and factor 0.6, the foot is at 11.2 and the edge at
    // 11.
    const double foot = centre + side * logUniform(0.6, 20) * (rng() % 2 ? 1 : -1);
    ProgramState& state = program.state();
    state.autoViewpoint = rng() % 2 == 0;
    // Six decimals, as a user would type them (std::to_string would write
    // the locale's decimal comma).
    const auto text = [](double value) { return FixedPointText(value, 0, 6); };
    // In order: the centre's x and y, the two sides, and the viewpoint's x, y and z.
    const DomainFieldTexts fields{text(centre),
                                  "0",
                                  text(side),
                                  text(logUniform(1e-3, 1e3)),
                                  text(foot),
                                  text(foot),
                                  text(logUniform(1e-3, 1e3))};
    ErrorCode entries = ReadDomainEntries(state, fields);
    // A foot near the rectangle may be refused once and taken when given again, so the same
    // entries are read a second time. Data still refused are left out of both counts.
    if (entries == error::kViewpointFootClose) entries = ReadDomainEntries(state, fields);
    if (entries != 0) continue;
    // The remainder leaves out the upper limit: widths go from 64 to 3839 and heights from 48 to
    // 2159, which fit in 16 bits. They are independent of the backend's small screen.
    const auto width = static_cast<std::int16_t>(64 + rng() % (3840 - 64));
    const auto height = static_cast<std::int16_t>(48 + rng() % (2160 - 48));
    program.ComputeClientMetrics({0, 0, width, height});
    const ErrorCode code = program.Recompute();
    ASSERT_TRUE(code == 0 || code == 128 || code == 129 || code == 130) << formula << " gave " << code;
    (code == 0 ? pictures : refusals) += 1;
  }
  // Without these two lower bounds the test would also pass if nearly all the runs were skipped,
  // or if they all ended the same way.
  EXPECT_GT(pictures, 500);
  EXPECT_GT(refusals, 0);
}

}  // namespace
}  // namespace tremolas
