#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/readout_window.h"

namespace tremolas {

// The readout window of the headless backend: what it would show, kept for
// whoever looks afterwards. The texts stay readable after it closes.
class HeadlessReadout final : public ReadoutWindow {
 public:
  void Open(PixelPoint topLeft, ClientSize size) override {
    open_ = true;
    ++openings_;
    topLeft_ = topLeft;
    size_ = size;
    texts_.clear();
  }
  void SetItemText(std::int16_t id, std::string_view text) override { texts_[id] = std::string(text); }
  void Close() override { open_ = false; }

  bool open() const { return open_; }
  int openings() const { return openings_; }
  PixelPoint topLeft() const { return topLeft_; }
  ClientSize size() const { return size_; }
  // The text of an item; empty when none was written.
  std::string Text(std::int16_t id) const {
    const auto text = texts_.find(id);
    return text == texts_.end() ? std::string() : text->second;
  }

 private:
  bool open_ = false;
  int openings_ = 0;
  PixelPoint topLeft_;
  ClientSize size_;
  std::map<std::int16_t, std::string> texts_;
};

}  // namespace tremolas
