// The outline of surfaces p(u, v) against a ground truth that does not use
// the program's method: a z-buffer of a very fine tessellation of the
// surface's closed form, whose outline pixels are where the surface meets
// the background or a surface point farther behind (a jump in depth).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <future>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "parametric_test_surfaces.h"
#include "recording_canvas.h"
#include "surface/parametric_picture.h"
#include "surface/surface_drawing.h"
#include "surface/visible_segment.h"

namespace tremolas {
namespace {

using testing::AnalyticSurface;
using testing::RecordingCanvas;
using testing::TestGallery;
using testing::TestSurface;

// Quads of the truth's tessellation along each side of the rectangle.
constexpr int kTruthQuads = 1000;
// Two pixels count as one place of the outline within this many pixels
// along both axes.
constexpr int kBand = 2;
// Two neighbouring pixels lie on different sheets where their surface points
// lie farther apart than this many times the pixel's size at their depth: a
// sheet seen at a grazing angle spreads its points apart between neighbouring
// pixels too, but this far only within a pixel or two of its contour.
constexpr double kJumpInPixels = 20;

struct Image {
  int width;
  int height;
  std::vector<char> on;

  Image(int w, int h) : width(w), height(h), on(static_cast<std::size_t>(w) * h, 0) {}
  char& At(int x, int y) { return on[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] char At(int x, int y) const { return on[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Whether a pixel of `other` is on within the band about (x, y).
  [[nodiscard]] bool NearOn(int x, int y) const {
    for (int dy = -kBand; dy <= kBand; ++dy) {
      for (int dx = -kBand; dx <= kBand; ++dx) {
        if (Inside(x + dx, y + dy) && At(x + dx, y + dy) != 0) return true;
      }
    }
    return false;
  }
};

// The z-buffer's outline: the surface's closed form on kTruthQuads² quads,
// two triangles each, sampled at the pixels' centres.
Image TruthOutline(const TestSurface& s, const ViewSetup& view, int width, int height) {
  const ParameterDomain& d = s.domain;
  constexpr int n = kTruthQuads;
  struct Projected {
    double x;
    double y;
    double depth;  // the distance from the viewer
    Point3 p;
    bool ok;
  };
  std::vector<Projected> grid(static_cast<std::size_t>(n + 1) * (n + 1));
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      const Point3 p = s.map(d.uMin + (d.uMax - d.uMin) * i / n, d.vMin + (d.vMax - d.vMin) * j / n);
      const std::optional<RealScreenPoint> at = view.ProjectFarPoint(p);
      const Point3 r = p - view.viewpoint;
      grid[static_cast<std::size_t>(j) * (n + 1) + i] = {at ? double(at->x) : 0, at ? double(at->y) : 0,
                                                         double(std::sqrt(Dot(r, r))), p, at.has_value()};
    }
  }
  constexpr double kEmpty = std::numeric_limits<double>::infinity();
  std::vector<double> depth(static_cast<std::size_t>(width) * height, kEmpty);
  std::vector<Point3> point(depth.size());
  const auto triangle = [&](const Projected& a, const Projected& b, const Projected& c) {
    if (!a.ok || !b.ok || !c.ok) return;
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) return;
    const int x0 = std::max(0, static_cast<int>(std::ceil(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const double wa = ((b.x - x) * (c.y - y) - (c.x - x) * (b.y - y)) / area;
        const double wb = ((c.x - x) * (a.y - y) - (a.x - x) * (c.y - y)) / area;
        const double wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const double z = wa * a.depth + wb * b.depth + wc * c.depth;
        const std::size_t k = static_cast<std::size_t>(y) * width + x;
        if (z < depth[k]) {
          depth[k] = z;
          point[k] = Real(wa) * a.p + Real(wb) * b.p + Real(wc) * c.p;
        }
      }
    }
  };
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const auto& p00 = grid[static_cast<std::size_t>(j) * (n + 1) + i];
      const auto& p10 = grid[static_cast<std::size_t>(j) * (n + 1) + i + 1];
      const auto& p01 = grid[static_cast<std::size_t>(j + 1) * (n + 1) + i];
      const auto& p11 = grid[static_cast<std::size_t>(j + 1) * (n + 1) + i + 1];
      triangle(p00, p10, p11);
      triangle(p00, p11, p01);
    }
  }
  // A unit of length at the distance D spans |e1|·|k0| / D pixels.
  const double pixelsAtUnitDistance = double(std::sqrt(Dot(view.e1, view.e1)) * std::fabs(view.k0));
  Image outline(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t k = static_cast<std::size_t>(y) * width + x;
      if (depth[k] == kEmpty) continue;
      const double pixel = depth[k] / pixelsAtUnitDistance;
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        if (!outline.Inside(x + dx, y + dy)) continue;
        const std::size_t q = static_cast<std::size_t>(y + dy) * width + x + dx;
        const Point3 gap = point[q] - point[k];
        if (depth[q] == kEmpty || (depth[q] > depth[k] && double(std::sqrt(Dot(gap, gap))) > kJumpInPixels * pixel)) {
          outline.At(x, y) = 1;
        }
      }
    }
  }
  return outline;
}

// The program's outline as drawn, every line sampled each quarter pixel.
Image DrawnOutline(const std::vector<testing::RecordedPictureLine>& lines, int width, int height) {
  Image drawn(width, height);
  constexpr double kUnits = PicturePoint::kUnitsPerPixel;
  for (const auto& line : lines) {
    const double ax = line.from.x / kUnits;
    const double ay = line.from.y / kUnits;
    const double bx = line.to.x / kUnits;
    const double by = line.to.y / kUnits;
    const int steps = 1 + static_cast<int>(4 * (std::fabs(bx - ax) + std::fabs(by - ay)));
    for (int k = 0; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      const int x = static_cast<int>(std::lround(ax + t * (bx - ax)));
      const int y = static_cast<int>(std::lround(ay + t * (by - ay)));
      if (drawn.Inside(x, y)) drawn.At(x, y) = 1;
    }
  }
  return drawn;
}

struct Score {
  double precision;  // of the drawn pixels, those near a true outline pixel
  double recall;     // of the true outline pixels, those near a drawn one
};

Score Compare(const Image& drawn, const Image& truth) {
  std::size_t drawnCount = 0;
  std::size_t drawnNear = 0;
  std::size_t truthCount = 0;
  std::size_t truthNear = 0;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      if (drawn.At(x, y) != 0) {
        ++drawnCount;
        if (truth.NearOn(x, y)) ++drawnNear;
      }
      if (truth.At(x, y) != 0) {
        ++truthCount;
        if (drawn.NearOn(x, y)) ++truthNear;
      }
    }
  }
  return {drawnCount == 0 ? 0 : double(drawnNear) / drawnCount, truthCount == 0 ? 0 : double(truthNear) / truthCount};
}

// Eight views about the box's centre: four azimuths twice, from above and
// from below, at distances of two and three of the box's diagonals.
std::vector<Point3> EightViews(const ParametricSample& sample) {
  const Point3 span = sample.highest - sample.lowest;
  const Real diagonal = std::sqrt(Dot(span, span));
  std::vector<Point3> views;
  for (int k = 0; k < 8; ++k) {
    const Real azimuth = testing::kPi * (0.15L + k * 0.25L);
    const Real elevation = (k % 2 == 0 ? 1 : -1) * testing::kPi * (k % 4 < 2 ? 0.17L : 0.3L);
    const Real distance = (k < 4 ? 2 : 3) * diagonal;
    views.push_back(sample.target + distance * Point3{std::cos(elevation) * std::cos(azimuth),
                                                      std::cos(elevation) * std::sin(azimuth), std::sin(elevation)});
  }
  return views;
}

// A share with four decimals and a decimal point under any locale.
std::string Fixed(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 4).ptr;
  return {text.data(), end};
}

struct SurfaceScores {
  std::string name;
  std::vector<Score> views;
};

SurfaceScores ScoreSurface(const TestSurface& s) {
  constexpr ClientRect kClient{0, 0, 640, 452};
  const ClientMetrics metrics = ClientMetrics::FromClientRect(kClient);
  WorkerPool pool(1);
  AnalyticSurface surface(s.map, s.domain);
  SurfaceScores scores{s.name, {}};
  for (const Point3& v : EightViews(SampleParametricSurface(surface))) {
    ParametricPicture picture;
    if (ComputeParametricPicture(surface, v, metrics, {}, picture, pool) != ParametricOutcome::kReady) {
      scores.views.push_back({0, 0});
      continue;
    }
    RecordingCanvas canvas;
    {
      VisibleSegmentDrawer drawer(surface, picture.view, picture.visibility, canvas);
      DrawSurface(picture.contour, drawer, SurfaceMode::kOpaque);
    }
    const Image drawn = DrawnOutline(canvas.pictureLines, metrics.clientW + 1, metrics.clientH);
    const Image truth = TruthOutline(s, picture.view, metrics.clientW + 1, metrics.clientH);
    scores.views.push_back(Compare(drawn, truth));
  }
  return scores;
}

// Precision at least 0.98 and recall at least 0.97 of the outline's pixels,
// within two pixels, in every view of every surface of the gallery.
TEST(ParametricOutlineTruthTest, TheGalleryFromEightViewsMatchesAZBufferOfAFineTessellation) {
  std::vector<std::future<SurfaceScores>> running;
  for (const TestSurface& s : TestGallery()) running.push_back(std::async(std::launch::async, ScoreSurface, s));
  for (auto& r : running) {
    const SurfaceScores scores = r.get();
    SCOPED_TRACE(scores.name);
    double worstPrecision = 1;
    double worstRecall = 1;
    for (std::size_t k = 0; k < scores.views.size(); ++k) {
      const Score& score = scores.views[k];
      EXPECT_GE(score.precision, 0.98) << "view " << k;
      EXPECT_GE(score.recall, 0.97) << "view " << k;
      worstPrecision = std::min(worstPrecision, score.precision);
      worstRecall = std::min(worstRecall, score.recall);
    }
    std::cout << scores.name << ": worst precision " << Fixed(worstPrecision) << ", worst recall " << Fixed(worstRecall)
              << " over " << scores.views.size() << " views\n";
  }
}

}  // namespace
}  // namespace tremolas
