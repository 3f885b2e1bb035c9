/*
 * Checks the gallery of ready-made surfaces: its names and labels, that each entry can be read,
 * and that it is the surface its name promises. An entry holds either a graph or a parametric
 * definition, so the tests ask the variant which one it is and take the matching reader. Shape is
 * checked in two ways: by the joins found at the edges of the domain, and by comparing points with
 * separately written closed forms.
 */
#include "surface/surface_gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "parametric_test_surfaces.h"
#include "surface/parametric_definition.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

TEST(SurfaceGallery, HoldsTheNamedSurfacesWithLabelsOfTheirOwn) {
  std::vector<std::string_view> names;
  std::set<std::string_view> labels;
  for (const GalleryEntry& entry : SurfaceGallery()) {
    names.push_back(entry.name);
    // insert reports false in second when the label is already in the set, so two entries sharing
    // a label fail here.
    EXPECT_TRUE(labels.insert(entry.label).second) << entry.label;
    // Compares addresses: the lookup must return the gallery's own entry, not an equal copy. It
    // also fails if an earlier entry has the same name.
    EXPECT_EQ(FindGalleryEntry(entry.name), &entry);
  }
  const std::vector<std::string_view> expected{"esfera",    "toro",          "helicoide",
                                               "catenoide", "moebius",       "pseudoesfera",
                                               "enneper",   "silla-de-mono", "paraboloide-hiperbolico"};
  // The order counts as well as the names, so moving an entry within the gallery fails this test.
  EXPECT_EQ(names, expected);
  // The lookup tells capitals from small letters: "toro" is an entry, "Toro" is not.
  EXPECT_EQ(FindGalleryEntry("Toro"), nullptr);
  EXPECT_EQ(FindGalleryEntry(""), nullptr);
}

TEST(SurfaceGallery, EachGraphIsReadAsTheProgramReadsAGraph) {
  for (const GalleryEntry& entry : SurfaceGallery()) {
    const auto* graph = std::get_if<GalleryGraph>(&entry.surface);
    if (graph == nullptr) continue;
    Formula formula;
    EXPECT_EQ(formula.Read(graph->formula), 0) << entry.name;
    EXPECT_GT(graph->sideX, 0) << entry.name;
    EXPECT_GT(graph->sideY, 0) << entry.name;
  }
}

struct ExpectedJoins {
  std::string_view name;
  EdgeJoin uLow, uHigh, vLow, vHigh;
};

// Each parametric entry is read without fault and closes where its surface
// closes: the joins found are those of the surface it names.
TEST(SurfaceGallery, EachParametricSurfaceIsReadWithTheJoinsOfItsShape) {
  constexpr EdgeJoin kBorder = EdgeJoin::kBorder;
  constexpr EdgeJoin kSeam = EdgeJoin::kSeam;
  // A new parametric entry needs a row here, or the search below ends the test.
  const ExpectedJoins expected[] = {
      {"esfera", kSeam, kSeam, EdgeJoin::kCollapsed, EdgeJoin::kCollapsed},
      {"toro", kSeam, kSeam, kSeam, kSeam},
      {"helicoide", kBorder, kBorder, kBorder, kBorder},
      {"catenoide", kSeam, kSeam, kBorder, kBorder},
      {"moebius", EdgeJoin::kReversedSeam, EdgeJoin::kReversedSeam, kBorder, kBorder},
      {"pseudoesfera", kSeam, kSeam, kBorder, kBorder},
      {"enneper", kBorder, kBorder, kBorder, kBorder},
  };
  std::size_t parametric = 0;
  for (const GalleryEntry& entry : SurfaceGallery()) {
    const auto* definition = std::get_if<GalleryParametric>(&entry.surface);
    if (definition == nullptr) continue;
    ++parametric;
    const ParametricReading reading = ReadParametricDefinition(definition->Definition());
    // Must stop the test on failure, since the surface is dereferenced below.
    ASSERT_NE(reading.surface, nullptr) << entry.name;
    const auto joins = std::ranges::find(expected, entry.name, &ExpectedJoins::name);
    ASSERT_NE(joins, std::end(expected)) << entry.name;
    const ParameterDomain& d = reading.surface->domain();
    EXPECT_EQ(d.uLow, joins->uLow) << entry.name;
    EXPECT_EQ(d.uHigh, joins->uHigh) << entry.name;
    EXPECT_EQ(d.vLow, joins->vLow) << entry.name;
    EXPECT_EQ(d.vHigh, joins->vHigh) << entry.name;
  }
  // The loop shows that each parametric entry has a row; equal counts, with names that do not
  // repeat, show that each row has its entry.
  EXPECT_EQ(parametric, std::size(expected));
}

// The pictures' tests check the outline of the gallery against closed forms
// of their own: those must be the gallery's surfaces, over its intervals.
TEST(SurfaceGallery, IsWhatThePicturesTestsTakeItToBe) {
  const std::vector<testing::TestSurface> closedForms = testing::TestGallery();
  // Equal sizes, together with the lookup by name for each closed form, catch a gallery entry that
  // has no closed form.
  ASSERT_EQ(closedForms.size(), SurfaceGallery().size());
  for (const testing::TestSurface& closed : closedForms) {
    const GalleryEntry* entry = FindGalleryEntry(closed.name);
    ASSERT_NE(entry, nullptr) << closed.name;
    const ParameterDomain& want = closed.domain;
    // Both branches below fill this with their own way of computing a point, so that one loop can
    // compare either kind of surface.
    std::function<Point3(Vector2)> pointAt;
    // The reading and the formula are declared outside the branches because pointAt captures them
    // by reference and is called after the branch has ended.
    ParametricReading reading;
    Formula formula;
    if (const auto* parametric = std::get_if<GalleryParametric>(&entry->surface)) {
      reading = ReadParametricDefinition(parametric->Definition());
      ASSERT_NE(reading.surface, nullptr) << closed.name;
      const ParameterDomain& d = reading.surface->domain();
      EXPECT_EQ((std::array{d.uLow, d.uHigh, d.vLow, d.vHigh}),
                (std::array{want.uLow, want.uHigh, want.vLow, want.vHigh}))
          << closed.name;
      // The ends are computed from text on one side and written in code on the other, so they may
      // differ by rounding, whereas the joins must be equal.
      EXPECT_REAL_NEAR(d.uMin, want.uMin, 1e-18L) << closed.name;
      EXPECT_REAL_NEAR(d.uMax, want.uMax, 1e-18L) << closed.name;
      EXPECT_REAL_NEAR(d.vMin, want.vMin, 1e-18L) << closed.name;
      EXPECT_REAL_NEAR(d.vMax, want.vMax, 1e-18L) << closed.name;
      pointAt = [&](Vector2 uv) { return reading.surface->PointAt(uv); };
    } else {
      const auto& graph = std::get<GalleryGraph>(entry->surface);
      ASSERT_EQ(formula.Read(graph.formula), 0) << closed.name;
      // A graph is stored as centre and side, so its ends lie half a side away: centre 0 and side
      // 2 would give -1 and 1.
      EXPECT_REAL_NEAR(graph.centreX - graph.sideX / 2, want.uMin, 1e-18L) << closed.name;
      EXPECT_REAL_NEAR(graph.centreX + graph.sideX / 2, want.uMax, 1e-18L) << closed.name;
      EXPECT_REAL_NEAR(graph.centreY - graph.sideY / 2, want.vMin, 1e-18L) << closed.name;
      EXPECT_REAL_NEAR(graph.centreY + graph.sideY / 2, want.vMax, 1e-18L) << closed.name;
      // A graph is treated as a parametric surface with u = x and v = y.
      pointAt = [&](Vector2 uv) { return Point3{uv.x, uv.y, formula.EvalSurface(uv.x, uv.y)}; };
    }
    for (int i = 0; i <= 16; ++i) {
      for (int j = 0; j <= 16; ++j) {
        // i and j run from 0 to 16 inclusive, which gives 17 × 17 = 289 points with the edges
        // among them, where seams and poles lie.
        const Vector2 uv{want.uMin + (want.uMax - want.uMin) * i / 16, want.vMin + (want.vMax - want.vMin) * j / 16};
        const Point3 difference = pointAt(uv) - closed.map(uv.x, uv.y);
        // The bound is on the sum of the three components' absolute differences, not on each one
        // apart.
        EXPECT_LE(L1Length(difference), 1e-15L) << closed.name << " at " << i << ", " << j;
      }
    }
  }
}

}  // namespace
}  // namespace tremolas
