#include "shell/view_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/headless/headless_backend.h"
#include "shell/domain_entries.h"
#include "shell/gallery_examples.h"
#include "shell/program.h"
#include "shell/read_formula.h"

namespace tremolas {
namespace {

// The picture point of P from the frame alone, as the manual tells a user
// to compute it: the image of P on the plane through the target across the
// line of sight, along the plane's unit axes, scaled and offset.
std::optional<Vector2> PictureOf(const ViewFrame& frame, const Point3& viewpoint, const Point3& p) {
  const Point3 toViewer = viewpoint - frame.target;
  const Real distance = std::sqrt(Dot(toViewer, toViewer));
  const Point3 n = toViewer * (1 / distance);
  const Real across = std::hypot(n.x, n.y);
  const Point3 right{-n.y / across, n.x / across, 0};
  const Point3 down{right.y * n.z - right.z * n.y, right.z * n.x - right.x * n.z, right.x * n.y - right.y * n.x};
  const Real ahead = Dot(viewpoint - p, n);
  if (!(ahead > 0)) return std::nullopt;
  const Point3 image = viewpoint + (p - viewpoint) * (distance / ahead);
  return Vector2{frame.scale * Dot(image - frame.target, right) + frame.offsetX,
                 frame.scale * Dot(image - frame.target, down) + frame.offsetY};
}

struct ViewCase {
  std::string name;
  std::string formula;
  DomainFieldTexts fields;
  Real magnifyBy = 1;  // about the client point (200, 150)
  Real panX = 0;
};

class ViewFrameTest : public testing::TestWithParam<ViewCase> {};

// The frame redoes the projection the picture was drawn with, for points of
// the surface and points off it, nearer and farther than the target.
TEST_P(ViewFrameTest, RedoesTheProjectionOfAnyPoint) {
  const ViewCase& c = GetParam();
  HeadlessBackend backend({640, 452});
  Program program(backend.screen(), backend, backend);
  ASSERT_EQ(ReadFormula(program.state(), c.formula), error::kNone);
  ASSERT_EQ(ReadDomainEntries(program.state(), c.fields), error::kNone);
  program.ComputeClientMetrics({0, 0, 640, 452});
  ASSERT_EQ(program.Recompute(), error::kNone);
  if (c.magnifyBy != 1) program.MagnifyView(c.magnifyBy, 200, 150);
  if (c.panX != 0) program.PanView(c.panX, 7);
  const ViewSetup& view = program.surface().view;
  const ViewFrame frame = ViewFrameOf(view, program.surface().sample.target);
  const Point3 viewpoint = program.state().viewpoint;
  for (const Point3& p : {Point3{0, 0, 0}, Point3{0.7, -0.3, 0.2}, Point3{-2, 1.5, -1}, Point3{0.1, 0.6, 3},
                          program.surface().sample.target}) {
    const std::optional<RealScreenPoint> drawn = view.ProjectFarPoint(p);
    const std::optional<Vector2> redone = PictureOf(frame, viewpoint, p);
    ASSERT_TRUE(drawn && redone);
    EXPECT_NEAR(static_cast<double>(redone->x), static_cast<double>(drawn->x), 1e-9);
    EXPECT_NEAR(static_cast<double>(redone->y), static_cast<double>(drawn->y), 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewFrameTest,
    testing::Values(ViewCase{"automatic", "x*y*(x*y+0.7)", {"0", "0", "1.5", "1.5", "", "", ""}},
                    ViewCase{"typed_off_centre", "sin(x)*cos(y)", {"1", "-0.5", "2", "3", "6", "-4", "3"}},
                    ViewCase{"magnified_and_panned", "x^2-y^2", {"0", "0", "2", "2", "", "", ""}, 2.5, 40}),
    [](const testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

// A parametric surface's view aims at the centre of its box.
TEST(ViewFrame, RedoesTheProjectionOfAParametricSurfacesPicture) {
  HeadlessBackend backend({640, 452});
  Program program(backend.screen(), backend, backend);
  ASSERT_EQ(TakeGalleryEntry(program.state(), *FindGalleryEntry("moebius")), error::kNone);
  program.ComputeClientMetrics({0, 0, 640, 452});
  ASSERT_EQ(program.Recompute(), error::kNone);
  const ViewSetup& view = program.surface().view;
  const ViewFrame frame = ViewFrameOf(view, program.surface().sample.target);
  for (const Vector2 uv : {Vector2{0, 0}, Vector2{1, 0.5L}, Vector2{4, -0.9L}}) {
    const Point3 p = program.state().parametricSurface->PointAt(uv);
    const std::optional<RealScreenPoint> drawn = view.ProjectFarPoint(p);
    const std::optional<Vector2> redone = PictureOf(frame, program.state().viewpoint, p);
    ASSERT_TRUE(drawn && redone);
    EXPECT_NEAR(static_cast<double>(redone->x), static_cast<double>(drawn->x), 1e-9);
    EXPECT_NEAR(static_cast<double>(redone->y), static_cast<double>(drawn->y), 1e-9);
  }
}

}  // namespace
}  // namespace tremolas
