/*
 * Connects the gallery of surfaces to the menu, the text listings and the program state. Gallery
 * order ties them together: a label's position is also the offset of its menu id from
 * kFirstExample. A chosen entry passes through the readers, ReadParametricDefinition for a
 * parametric surface or ReadFormula and then ReadDomainEntries for a graph, and the caller still
 * has to compute the picture.
 */
#include "shell/gallery_examples.h"

#include <variant>

#include "formula/real_text.h"
#include "resources/menu_ids.h"
#include "shell/domain_entries.h"
#include "shell/read_formula.h"

namespace tremolas {

std::vector<std::string_view> ExampleLabels() {
  std::vector<std::string_view> labels;
  for (const GalleryEntry& entry : SurfaceGallery()) labels.push_back(entry.label);
  return labels;
}

const GalleryEntry* ExampleOfItem(std::int16_t id) {
  const std::span<const GalleryEntry> gallery = SurfaceGallery();
  const int at = id - menu_id::kFirstExample;
  // kMostExamples closes the range of ids set aside for examples, and the gallery's size keeps the
  // index valid when it holds fewer entries.
  if (at < 0 || at >= menu_id::kMostExamples || static_cast<std::size_t>(at) >= gallery.size()) return nullptr;
  return &gallery[static_cast<std::size_t>(at)];
}

std::string GalleryLine(const GalleryEntry& entry) {
  if (const auto* p = std::get_if<GalleryParametric>(&entry.surface)) {
    return "x = " + std::string(p->formulas[0]) + ", y = " + std::string(p->formulas[1]) +
           ", z = " + std::string(p->formulas[2]) + "; u de " + std::string(p->uFrom) + " a " + std::string(p->uTo) +
           ", v de " + std::string(p->vFrom) + " a " + std::string(p->vTo);
  }
  const auto& g = std::get<GalleryGraph>(entry.surface);
  // Centre and side become end points: centre 0 with side 2 reads «-1 a 1».
  return "z = " + std::string(g.formula) + "; x de " + RealText(g.centreX - g.sideX / 2) + " a " +
         RealText(g.centreX + g.sideX / 2) + ", y de " + RealText(g.centreY - g.sideY / 2) + " a " +
         RealText(g.centreY + g.sideY / 2);
}

// A refusal can leave the state partly changed, with autoViewpoint already set, so a caller that
// wants the old data back must keep a copy.
ErrorCode TakeGalleryEntry(ProgramState& state, const GalleryEntry& entry) {
  state.autoViewpoint = true;
  if (const auto* parametric = std::get_if<GalleryParametric>(&entry.surface)) {
    ParametricReading reading = ReadParametricDefinition(parametric->Definition());
    if (reading.fault) return reading.fault->code;
    state.surfaceKind = SurfaceKind::kParametric;
    state.parametricTexts = parametric->Definition();
    state.parametricSurface = std::move(reading.surface);
    state.dataAccepted = true;
    return error::kNone;
  }
  const auto& graph = std::get<GalleryGraph>(entry.surface);
  if (const ErrorCode code = ReadFormula(state, graph.formula); code != error::kNone) return code;
  state.surfaceKind = SurfaceKind::kGraph;
  state.centreXText = RealText(graph.centreX);
  state.centreYText = RealText(graph.centreY);
  state.sideXText = RealText(graph.sideX);
  state.sideYText = RealText(graph.sideY);
  // The viewpoint texts are left empty, as autoViewpoint is on.
  return ReadDomainEntries(state, {state.centreXText, state.centreYText, state.sideXText, state.sideYText, {}, {}, {}});
}

}  // namespace tremolas
