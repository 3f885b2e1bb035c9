#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "picture/module_stamp.h"
#include "picture/pdf_writer.h"
#include "picture/smooth_render.h"

namespace tremolas {

// What is drawn through cairo, gathered in a module for a program that loads
// it only when it writes a PDF or a smooth picture, so that its other runs
// map no cairo, fontconfig or X11 library: the module's file, the function
// it exports, and the drawing functions that one gives.
struct CairoFunctions {
  decltype(&EncodePdf) encodePdf;
  decltype(&RenderSmoothPicture) renderSmoothPicture;
  decltype(&PaintSmoothLines) paintSmoothLines;
};
inline constexpr char kCairoModuleFile[] = "libtremolas-cairo.so";
inline constexpr char kCairoModuleEntry[] = "tremolas_cairo_functions";
using CairoModuleEntry = const CairoFunctions* (*)();

// The functions as linked with these objects, in a program or in the module.
[[nodiscard]] const CairoFunctions* LinkedCairoFunctions();
inline constexpr ModuleInterface kCairoModuleInterface{
    "tremolas_cairo_stamp", ModuleStamp<CairoFunctions, Picture, PictureRecord, ClientSize, PixelCanvas, PixelBox,
                                        std::optional<PixelCanvas>, std::vector<std::uint8_t>, std::string_view>()};

}  // namespace tremolas
