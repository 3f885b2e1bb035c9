// The parametric surfaces in the main window: "Ejemplos ->", "Superficie
// paramétrica..." and "Nuevos datos" with the dialog of the surface in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "resources/menu_ids.h"
#include "shell/gallery_examples.h"
#include "shell/message_catalogue.h"
#include "tests/shell/surface_window_fixture.h"

namespace tremolas {
namespace {

using Action = HeadlessBackend::DialogAction;

class ParametricWindowTest : public SurfaceWindowTest {
 protected:
  ParametricWindowTest() { backend.ShowExamples(ExampleLabels()); }

  // The item of "Ejemplos ->" of the gallery's entry of that name.
  static std::int16_t ExampleItem(std::string_view name) {
    const std::span<const GalleryEntry> gallery = SurfaceGallery();
    for (std::size_t i = 0; i < gallery.size(); ++i) {
      if (gallery[i].name == name) return static_cast<std::int16_t>(menu_id::kFirstExample + i);
    }
    ADD_FAILURE() << name;
    return 0;
  }

  // The caption's lines as the base picture holds them.
  std::vector<std::string> CaptionTexts() {
    std::vector<std::string> texts;
    for (const PictureRecord& record : program.canvas().Pictures().opaqueBase.Records()) {
      if (const auto* text = std::get_if<TextRecord>(&record)) texts.push_back(text->text);
    }
    return texts;
  }
};

TEST_F(ParametricWindowTest, TheExamplesMenuHoldsTheGalleryInItsOrder) {
  std::vector<std::string> labels;
  for (const GalleryEntry& entry : SurfaceGallery()) labels.emplace_back(entry.label);
  EXPECT_EQ(backend.examples(), labels);
  ASSERT_GE(labels.size(), 9u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_TRUE(backend.HasMenuItem(static_cast<std::int16_t>(menu_id::kFirstExample + i)));
  }
}

TEST_F(ParametricWindowTest, AnExampleIsDrawnAtOnceWithItsCaptionAndNoBorderForTheTorus) {
  Command(ExampleItem("toro"));
  EXPECT_TRUE(backend.messages().empty());
  EXPECT_TRUE(backend.dialogs().empty());
  EXPECT_EQ(program.ShownKind(), SurfaceKind::kParametric);
  EXPECT_GT(program.surface().contour.contourSegmentCount(), 100u);
  EXPECT_EQ(program.surface().contour.borderSegmentCount(), 0u);
  const std::vector<std::string> caption = CaptionTexts();
  ASSERT_EQ(caption.size(), 3u);
  EXPECT_EQ(caption[0], "Superficie  x= (2+cos(v))*cos(u),  y= (2+cos(v))*sin(u),  z= sin(v),");
  EXPECT_EQ(caption[1], "con  0 < u < 2*pi,  0 < v < 2*pi ,");
  EXPECT_NE(Repainted(), surfaceOnly);
  EXPECT_TRUE(backend.MenuItemEnabled(ExampleItem("esfera")));
  // Turned, it is drawn again from the new viewpoint.
  const Point3 before = program.state().viewpoint;
  EXPECT_TRUE(program.TurnView({30, 10, 1}).moved);
  EXPECT_NE(program.state().viewpoint, before);
  EXPECT_EQ(program.ShownKind(), SurfaceKind::kParametric);
  // A graph of the gallery is a graph again.
  Command(ExampleItem("silla-de-mono"));
  EXPECT_EQ(program.ShownKind(), SurfaceKind::kGraph);
  EXPECT_EQ(program.state().formulaText, "x^3-3*x*y^2");
  EXPECT_EQ(CaptionTexts()[0], "Gráfica de la función  z= x^3-3*x*y^2,");
}

// A geodesic on the torus goes on across its seams, stays on the picture
// through a turn, and "Deshacer" takes it away.
TEST_F(ParametricWindowTest, AGeodesicAcrossTheTorusSeamIsKeptThroughATurnAndUndone) {
  Command(ExampleItem("toro"));
  Command(menu_id::kGeodesic);
  const Point3 p = program.state().parametricSurface->PointAt({0.8L, 0.3L});
  const ScreenPoint at = *program.surface().view.ProjectPoint(p);
  const PixelPoint start{at.x, at.y};
  const PixelPoint end{static_cast<std::int16_t>(start.x + 40), static_cast<std::int16_t>(start.y + 2)};
  Queue(MessageKind::kMouseMove, end);
  Queue(MessageKind::kButtonUp, end);
  Press(start);
  ASSERT_EQ(program.state().marks.size(), 1u);
  const auto& curve = std::get<CurveMark>(program.state().marks[0]);
  // Its points come back to the rectangle across the seams: both ends of u are reached.
  Real lowest = 10;
  Real highest = -10;
  for (const auto& run : curve.runs) {
    for (const SurfacePoint& point : run) {
      lowest = std::min(lowest, point.uv.x);
      highest = std::max(highest, point.uv.x);
    }
  }
  EXPECT_LT(lowest, 0.5L);
  EXPECT_GT(highest, 5.8L);
  const PixelCanvas withGeodesic = Repainted();
  EXPECT_NE(withGeodesic, surfaceOnly);
  ASSERT_TRUE(program.TurnView({40, 10, 1}).moved);
  EXPECT_EQ(program.state().marks.size(), 1u);
  const PixelCanvas turned = Repainted();
  Command(menu_id::kUndo);
  EXPECT_TRUE(program.state().marks.empty());
  EXPECT_NE(Repainted(), turned) << "the geodesic is gone from the turned picture";
}

// The scaffold stands under the surface's box: posts rise from each corner
// of its floor to the box's lowest corner above it.
TEST_F(ParametricWindowTest, TheScaffoldOfAParametricSurfaceStandsUnderItsBox) {
  Command(ExampleItem("toro"));
  const PixelCanvas torus = Repainted();
  Command(menu_id::kScaffold);
  EXPECT_TRUE(program.ScaffoldKept());
  const CornerPoints& corners = program.surface().corners;
  for (std::size_t k = 0; k < corners.floorCorners.size(); ++k) {
    ASSERT_TRUE(corners.floorCorners[k] && corners.surfaceCorners[k]);
    EXPECT_GT(corners.floorCorners[k]->y, corners.surfaceCorners[k]->y);
  }
  EXPECT_NE(Repainted(), torus);
}

// The Möbius band has no upper side of its own: its lines go on both.
TEST_F(ParametricWindowTest, TheMoebiusBandsLinesGoOnBothSides) {
  Command(ExampleItem("moebius"));
  EXPECT_EQ(program.state().linesSide, LinesSide::kBothSides);
  EXPECT_TRUE(backend.MenuItemChecked(menu_id::kLinesBothSides));
  EXPECT_FALSE(backend.MenuItemChecked(menu_id::kLinesAbove));
  Command(ExampleItem("toro"));
  EXPECT_EQ(program.state().linesSide, LinesSide::kAbove);
}

TEST_F(ParametricWindowTest, NewDataOpensTheDialogOfTheSurfaceInForce) {
  Command(menu_id::kNewData);
  ASSERT_EQ(backend.dialogs().size(), 1u);
  EXPECT_EQ(backend.dialogs().back().kind, DialogKind::kDataEntry);
  Command(ExampleItem("toro"));
  Command(menu_id::kNewData);
  ASSERT_EQ(backend.dialogs().size(), 2u);
  EXPECT_EQ(backend.dialogs().back().kind, DialogKind::kParametricEntry);
  EXPECT_EQ(backend.dialogs().back().texts.at(130), "(2+cos(v))*cos(u)");
  // Left with "Cancelar": the torus stays.
  EXPECT_EQ(program.ShownKind(), SurfaceKind::kParametric);
  EXPECT_EQ(program.state().surfaceKind, SurfaceKind::kParametric);
}

// The sphere seen from inside: the computation refuses it, the dialog opens
// again on the viewpoint, and leaving it keeps the graph drawn before.
TEST_F(ParametricWindowTest, ARefusedParametricSurfaceKeepsThePictureAndTheDataInForce) {
  backend.AnswerDialog(
      {Action::Press(113), Action::Type(20, "0.1"), Action::Type(21, "0"), Action::Type(22, "0"), Action::Press(1)});
  Command(menu_id::kParametricSurface);
  ASSERT_EQ(backend.dialogs().size(), 2u);
  EXPECT_EQ(backend.dialogs()[0].kind, DialogKind::kParametricEntry);
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages()[0].text, MessageText(error::kFigureBehindViewer));
  EXPECT_EQ(backend.dialogs()[1].focus, 20);
  EXPECT_EQ(program.ShownKind(), SurfaceKind::kGraph);
  EXPECT_EQ(program.state().surfaceKind, SurfaceKind::kGraph);
  EXPECT_EQ(program.state().parametricSurface, nullptr);
  EXPECT_EQ(Repainted(), surfaceOnly);
}

TEST_F(ParametricWindowTest, TheParametricDialogDrawsWhatIsTypedInIt) {
  backend.AnswerDialog({Action::Type(130, "v*cos(u)"), Action::Type(131, "v*sin(u)"), Action::Type(132, "u/2"),
                        Action::Type(133, "-2*pi"), Action::Type(134, "2*pi"), Action::Type(135, "-2"),
                        Action::Type(136, "2"), Action::Press(1)});
  Command(menu_id::kParametricSurface);
  EXPECT_TRUE(backend.messages().empty());
  EXPECT_EQ(program.ShownKind(), SurfaceKind::kParametric);
  // The helicoid has a border on every edge.
  EXPECT_GT(program.surface().contour.borderSegmentCount(), 0u);
  EXPECT_EQ(CaptionTexts()[1], "con  -2*pi < u < 2*pi,  -2 < v < 2 ,");
}

}  // namespace
}  // namespace tremolas
