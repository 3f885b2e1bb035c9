#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tremolas::menu_id {

// The command ids of the main menu's items.
constexpr std::int16_t kPrintOn = 9;             // "Imprimir en...", enabled as printing is
constexpr std::int16_t kUndo = 10;               // "Deshacer"
constexpr std::int16_t kAbout = 11;              // "Sobre tremolas..."
constexpr std::int16_t kSavePhoto = 12;          // "Guardar foto..."
constexpr std::int16_t kRestore = 13;            // "Restaurar"
constexpr std::int16_t kNewData = 14;            // "Nuevos datos"
constexpr std::int16_t kParametricSurface = 37;  // "Superficie paramétrica..."
constexpr std::int16_t kPrint = 15;              // "Imprimir Tremola"
constexpr std::int16_t kExit = 16;               // "Salir"
constexpr std::int16_t kOpaque = 17;
constexpr std::int16_t kTransparent = 18;
constexpr std::int16_t kDashed = 29;  // "Ocultas a trazos"

constexpr std::int16_t kScaffold = 19;  // "Poner andamio"
constexpr std::int16_t kLinesAbove = 20;
constexpr std::int16_t kLinesBelow = 21;
constexpr std::int16_t kLinesBothSides = 28;  // "Las dos caras"
constexpr std::int16_t kHelp = 30;            // "Ayuda", the help window
constexpr std::int16_t kAsymptoticLines = 22;
constexpr std::int16_t kCurvatureLines = 23;
constexpr std::int16_t kGeodesic = 24;
constexpr std::int16_t kCoordinateLines = 25;
constexpr std::int16_t kCurvatureReadout = 26;
constexpr std::int16_t kSmoothLines = 27;  // "Líneas suaves", checkable, remembered between runs
constexpr std::int16_t kPaintMesh = 35;    // "Pintar &Malla"

// "Profundidad ->": the items of depths 1, 2, ... follow each other.
constexpr std::int16_t kFirstDepth = 31;
constexpr std::int16_t kDeepest = 4;
constexpr std::array<std::int16_t, kDeepest> kDepths = [] {
  std::array<std::int16_t, kDeepest> depths{};
  for (std::size_t i = 0; i < depths.size(); ++i) depths[i] = static_cast<std::int16_t>(i + 1);
  return depths;
}();
// The depth every computation starts with.
constexpr std::int16_t kDefaultDepth = 1;

// "Nº de líneas ->": the mesh line counts of its items, which follow each
// other from kFirstMesh.
constexpr std::int16_t kFirstMesh = 41;
constexpr std::array<std::int16_t, 12> kMeshLineCounts{1, 2, 3, 4, 6, 8, 10, 12, 15, 20, 30, 50};
// The mesh line count every computation starts with.
constexpr std::int16_t kDefaultMeshLines = 20;

// "Ejemplos ->": the program gives its items, one for each entry of its
// gallery, with ids that follow each other from kFirstExample.
constexpr std::int16_t kFirstExample = 60;
constexpr std::int16_t kMostExamples = 20;

}  // namespace tremolas::menu_id
