#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "picture/picture.h"

namespace tremolas::testing {

// The first text of the picture that starts with `start`; empty when none.
inline std::string CaptionLine(const Picture& picture, std::string_view start) {
  for (const PictureRecord& record : picture.Records()) {
    const auto* text = std::get_if<TextRecord>(&record);
    if (text && text->text.starts_with(start)) return text->text;
  }
  return {};
}

}  // namespace tremolas::testing
