#include "surface/surface_gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "surface/parametric_definition.h"

namespace tremolas {
namespace {

TEST(SurfaceGallery, HoldsTheNamedSurfacesWithLabelsOfTheirOwn) {
  std::vector<std::string_view> names;
  std::set<std::string_view> labels;
  for (const GalleryEntry& entry : SurfaceGallery()) {
    names.push_back(entry.name);
    EXPECT_TRUE(labels.insert(entry.label).second) << entry.label;
    EXPECT_EQ(FindGalleryEntry(entry.name), &entry);
  }
  const std::vector<std::string_view> expected{"esfera",    "toro",          "helicoide",
                                               "catenoide", "moebius",       "pseudoesfera",
                                               "enneper",   "silla-de-mono", "paraboloide-hiperbolico"};
  EXPECT_EQ(names, expected);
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
    ASSERT_NE(reading.surface, nullptr) << entry.name;
    const auto joins = std::ranges::find(expected, entry.name, &ExpectedJoins::name);
    ASSERT_NE(joins, std::end(expected)) << entry.name;
    const ParameterDomain& d = reading.surface->domain();
    EXPECT_EQ(d.uLow, joins->uLow) << entry.name;
    EXPECT_EQ(d.uHigh, joins->uHigh) << entry.name;
    EXPECT_EQ(d.vLow, joins->vLow) << entry.name;
    EXPECT_EQ(d.vHigh, joins->vHigh) << entry.name;
  }
  EXPECT_EQ(parametric, std::size(expected));
}

}  // namespace
}  // namespace tremolas
