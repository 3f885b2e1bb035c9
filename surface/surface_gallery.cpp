#include "surface/surface_gallery.h"

#include <algorithm>
#include <string>

namespace tremolas {
namespace {

// The intervals show the closed surfaces whole (the sphere, the torus, the
// Möbius band, the catenoid's and the pseudosphere's full turns) and of the
// others a piece with their character: a turn of the helicoid, the
// catenoid's waist, the pseudosphere from its rim (where its v-tangent
// vanishes) to where it is thin, Enneper's surface with its
// self-intersections.
constexpr std::array kGallery{
    GalleryEntry{"esfera", "Esfera",
                 GalleryParametric{{"cos(u)*cos(v)", "sin(u)*cos(v)", "sin(v)"}, "0", "2*pi", "-pi/2", "pi/2"}},
    GalleryEntry{"toro", "Toro",
                 GalleryParametric{{"(2+cos(v))*cos(u)", "(2+cos(v))*sin(u)", "sin(v)"}, "0", "2*pi", "0", "2*pi"}},
    GalleryEntry{"helicoide", "Helicoide", GalleryParametric{{"v*cos(u)", "v*sin(u)", "u/2"}, "-pi", "pi", "-1", "1"}},
    GalleryEntry{"catenoide", "Catenoide",
                 GalleryParametric{{"cosh(v)*cos(u)", "cosh(v)*sin(u)", "v"}, "0", "2*pi", "-1", "1"}},
    GalleryEntry{
        "moebius", "Cinta de Möbius",
        GalleryParametric{
            {"(1+(v/2)*cos(u/2))*cos(u)", "(1+(v/2)*cos(u/2))*sin(u)", "(v/2)*sin(u/2)"}, "0", "2*pi", "-1", "1"}},
    GalleryEntry{"pseudoesfera", "Pseudoesfera",
                 GalleryParametric{{"cos(u)/cosh(v)", "sin(u)/cosh(v)", "v-tanh(v)"}, "0", "2*pi", "0", "4"}},
    GalleryEntry{"enneper", "Superficie de Enneper",
                 GalleryParametric{{"u-u^3/3+u*v^2", "v-v^3/3+v*u^2", "u^2-v^2"}, "-1.5", "1.5", "-1.5", "1.5"}},
    GalleryEntry{"silla-de-mono", "Silla de mono", GalleryGraph{"x^3-3*x*y^2", 0, 0, 2, 2}},
    GalleryEntry{"paraboloide-hiperbolico", "Paraboloide hiperbólico", GalleryGraph{"x^2-y^2", 0, 0, 2, 2}},
};

}  // namespace

ParametricDefinition GalleryParametric::Definition() const {
  return {{std::string(formulas[0]), std::string(formulas[1]), std::string(formulas[2])},
          std::string(uFrom),
          std::string(uTo),
          std::string(vFrom),
          std::string(vTo)};
}

std::span<const GalleryEntry> SurfaceGallery() { return kGallery; }

const GalleryEntry* FindGalleryEntry(std::string_view name) {
  const auto* entry = std::ranges::find(kGallery, name, &GalleryEntry::name);
  return entry == kGallery.end() ? nullptr : entry;
}

}  // namespace tremolas
