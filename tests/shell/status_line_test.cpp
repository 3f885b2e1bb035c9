/*
 * Checks what the status line says while the pointer moves and commands are given, and what
 * closing the window asks. The tests move the pointer or send a command through the fixture's
 * window, then read the status fields from the backend. Where a point is shown, its text is turned
 * back into numbers and compared with a surface pick made directly at the same pixel, so the
 * expected values come from the picking code and not from a table.
 */
#include "shell/status_line.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>

#include "resources/menu_ids.h"
#include "shell/message_catalogue.h"
#include "surface/graph_surface.h"
#include "tests/real_near.h"
#include "tests/shell/surface_window_fixture.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

// Starts at zero, but ReadPointText returns one only when all three numbers have been read.
struct ReadPoint {
  Real x = 0;
  Real y = 0;
  Real z = 0;
};

// The numbers of a point text "x = … y = … z = …".
std::optional<ReadPoint> ReadPointText(const std::string& text) {
  Real values[3];
  std::size_t at = 0;
  for (const char* name : {"x = ", "y = ", "z = "}) {
    // Each search goes on from where the last number ended, so the coordinates must stand in the
    // order x, y, z. A label that is not found gives no point at all.
    at = text.find(name, at);
    if (at == std::string::npos) return std::nullopt;
    // Steps over the four characters of the label. The number must begin right there, as
    // from_chars does not skip spaces and would report an error.
    at += 4;
    // The letters x, y and z follow one another in the character set, so the difference gives the
    // indexes 0, 1 and 2.
    Real& value = values[name[0] - 'x'];
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
  }
  return ReadPoint{values[0], values[1], values[2]};
}

class StatusLineTest : public SurfaceWindowTest {
 protected:
  // The cursor's position and the mouse message are separate in the backend, and both are set to
  // the same pixel as they would be with a real mouse.
  void MovePointer(PixelPoint to) {
    backend.MoveCursor(to);
    window.Handle(WindowMessage::Of(MessageKind::kMouseMove, to));
  }
  void ChooseCommand(std::int16_t id) {
    // The pointer is parked off the surface first, so the point field is empty and the expected
    // fields need to name only the tool, the side and the depth.
    backend.MoveCursor(kAboveTheSurface);
    Command(id);
  }
};

TEST_F(StatusLineTest, ShowsTheToolSideAndDepthInForceAfterEveryCommand) {
  MovePointer(kAboveTheSurface);
  EXPECT_EQ(backend.status(), (StatusFields{"Curvaturas", "Encima", "Profundidad 1", ""}));
  struct Case {
    std::int16_t command;
    StatusFields shown;
  };
  // The rows are cumulative: 21 changes only the side and keeps the geodesic tool of the row
  // before, and so on down to the surface switch.
  const Case cases[] = {
      {24, {"Geodésica", "Encima", "Profundidad 1", ""}},
      {21, {"Geodésica", "Debajo", "Profundidad 1", ""}},
      {33, {"Geodésica", "Debajo", "Profundidad 3", ""}},
      {22, {"Líneas Asintóticas", "Debajo", "Profundidad 3", ""}},
      {23, {"Lineas de Curvatura", "Debajo", "Profundidad 3", ""}},
      {25, {"Líneas Coordenadas", "Debajo", "Profundidad 3", ""}},
      {20, {"Líneas Coordenadas", "Encima", "Profundidad 3", ""}},
      {menu_id::kTransparent, {"Curvaturas", "Encima", "Profundidad 1", ""}},  // the options are reset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ChooseCommand(c.command);
    EXPECT_EQ(backend.status(), c.shown);
  }
}

TEST_F(StatusLineTest, ShowsThePointOfTheNearestSheetUnderThePointerAndNothingOffTheSurface) {
  for (const auto& [x, y] : {std::pair{0.3L, -0.2L}, std::pair{-0.5L, 0.6L}, std::pair{0.6L, -0.6L}}) {
    SCOPED_TRACE(x);
    const PixelPoint pixel = PixelOf(x, y);
    MovePointer(pixel);
    const std::optional<ReadPoint> shown = ReadPointText(backend.status().point);
    ASSERT_TRUE(shown) << backend.status().point;
    GraphSurface graph(program.state().formula, program.surface().sample);
    ToolSurface surface{graph, program.surface(), program.state().metrics.clientW};
    // The last argument asks for the nearest sheet, the one the status line is meant to show.
    const PickOutcome nearest = PickSurfacePoint(surface, pixel.x, pixel.y, 1);
    ASSERT_EQ(nearest.result, PickResult::kHit);
    EXPECT_REAL_NEAR(shown->x, nearest.point.x, 1e-4L);
    EXPECT_REAL_NEAR(shown->y, nearest.point.y, 1e-4L);
    EXPECT_REAL_NEAR(shown->z, program.state().formula.EvalSurface(nearest.point.x, nearest.point.y), 1e-4L);
    // The tolerance is wider here because a pixel covers a small area of the surface: the point
    // picked at it lies near the (x, y) that was projected, not exactly on it.
    EXPECT_REAL_NEAR(shown->x, x, 0.05L) << "the pixel of the point shows the point";
  }
  Command(34);  // the depth of the tools does not change the sheet shown
  const PixelPoint pixel = PixelOf(0.3L, -0.2L);
  MovePointer(pixel);
  GraphSurface graph(program.state().formula, program.surface().sample);
  ToolSurface surface{graph, program.surface(), program.state().metrics.clientW};
  EXPECT_REAL_NEAR(ReadPointText(backend.status().point)->x, PickSurfacePoint(surface, pixel.x, pixel.y, 1).point.x,
                   1e-4L);

  // Besides a pixel above the surface, these try the left edge of the window, negative coordinates
  // and a position far to the right.
  for (const PixelPoint off : {kAboveTheSurface, PixelPoint{0, 200}, PixelPoint{-5, -5}, PixelPoint{2000, 100}}) {
    MovePointer(off);
    EXPECT_EQ(backend.status().point, "") << off.x << "," << off.y;
  }
}

// On a rectangle 1e400 wide the point's numbers keep to their field, with an
// exponent, and still read back as the point.
TEST_F(StatusLineTest, AHugeCoordinateIsWrittenWithAnExponent) {
  // A 1 followed by 400 zeros lies beyond the range of a 64-bit double, whose largest value is
  // about 1.8e308, so the text can be read back only into a wider type.
  const std::string side = "1" + std::string(400, '0');
  ASSERT_EQ(ReadFormula(program.state(), "x+y"), 0);
  ASSERT_EQ(ReadDomainEntries(program.state(), {"0", "0", side, side, "", "", ""}), 0);
  program.canvas().EndRecording();
  ASSERT_EQ(program.Recompute(), 0);
  // A pixel where the pick hits the plane.
  GraphSurface graph(program.state().formula, program.surface().sample);
  ToolSurface surface{graph, program.surface(), program.state().metrics.clientW};
  std::optional<std::pair<PixelPoint, Vector2>> hit;
  // The grid is searched in steps of 5 pixels, and both loops stop at the first hit.
  for (std::int16_t y = 100; y < 300 && !hit; y += 5) {
    for (std::int16_t x = 200; x < 400 && !hit; x += 5) {
      const PickOutcome pick = PickSurfacePoint(surface, x, y, 1);
      if (pick.result == PickResult::kHit) hit.emplace(PixelPoint{x, y}, pick.point);
    }
  }
  ASSERT_TRUE(hit);
  const auto& [pixel, nearest] = *hit;
  MovePointer(pixel);
  const std::string text = backend.status().point;
  // Written out in full, the digits of one coordinate could run to 400 characters, so this limit
  // holds only if an exponent is used.
  EXPECT_LT(text.size(), 60u) << text;
  const std::optional<ReadPoint> shown = ReadPointText(text);
  ASSERT_TRUE(shown) << text;
  // Quotients are compared with 1, because a fixed difference such as 1e-4 means nothing between
  // numbers of this size.
  EXPECT_REAL_NEAR(shown->x / nearest.x, 1, 1e-4L) << text;
  EXPECT_REAL_NEAR(shown->y / nearest.y, 1, 1e-4L) << text;
  EXPECT_REAL_NEAR(shown->z / (nearest.x + nearest.y), 1, 1e-4L) << text;
}

TEST_F(StatusLineTest, AMissOfAToolLeavesTheNoticeAndAHitNone) {
  Command(25);
  Press(kAboveTheSurface);
  ASSERT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.statusNotices()[0].text, kNoSurfaceNotice);
  // The second press hits the surface. The count must stay at 1: a hit adds no notice of its own.
  Press(PixelOf(0.3L, -0.2L));
  EXPECT_EQ(backend.statusNotices().size(), 1u);
}

TEST_F(StatusLineTest, ClosingTheWindowAsksAsSalirDoes) {
  backend.AnswerYesNo(false);
  window.Handle(WindowMessage::Of(MessageKind::kClose));
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages()[0].text, kExitQuestion);
  EXPECT_EQ(backend.PendingMessage(), nullptr) << "no: the program goes on";
  backend.AnswerYesNo(true);
  window.Handle(WindowMessage::Of(MessageKind::kClose));
  // Looking at the pending message leaves it in the queue, so the next line can ask for its kind.
  ASSERT_NE(backend.PendingMessage(), nullptr);
  EXPECT_EQ(backend.PendingMessage()->kind, MessageKind::kQuit);
}

}  // namespace
}  // namespace tremolas
