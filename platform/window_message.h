#pragma once

#include <cstdint>

#include "picture/client_size.h"
#include "picture/pixel_point.h"

namespace tremolas {

// What the window system tells the main window.
enum class MessageKind : std::uint8_t {
  kPaint,             // the picture is to be redrawn
  kMove,              // the window moved
  kSize,              // the client area has a new size (zero when minimised)
  kCommand,           // a menu item was chosen
  kMouseMove,         // the mouse moved over the client area
  kButtonDown,        // the left button was pressed over the client area
  kButtonUp,          // the left button was released
  kRightButtonDown,   // the right button was pressed over the client area
  kRightButtonUp,     // the right button was released
  kMiddleButtonDown,  // the middle button, or the right one with Shift, was pressed over the client area
  kMiddleButtonUp,    // the button of kMiddleButtonDown was released
  kWheel,             // the mouse wheel turned over the client area
  kControlWheel,      // the mouse wheel turned over the client area with Ctrl held
  kKey,               // a key that moves the viewpoint was pressed
  kCancel,            // Escape was pressed: the computation in hand is to be abandoned
  kClose,             // the user asked to close the window
  kDestroy,           // the window is being closed
  kQuit,              // the program is to end
};

// The keys that move the view: the arrows, "+" and "-" (magnify, reduce),
// Home (the view of the data) and "T" (from above).
enum class ViewKey : std::uint8_t { kLeft, kRight, kUp, kDown, kMagnify, kReduce, kHome, kFromAbove };

// One message of the main window's queue.
struct WindowMessage {
  MessageKind kind = MessageKind::kPaint;
  std::int16_t command = 0;      // kCommand: the menu id
  ClientSize size;               // kSize: the new client size
  int exitCode = 0;              // kQuit: the program's exit code
  PixelPoint point;              // the cursor's screen position when the message was made
  PixelPoint client;             // mouse messages: the cursor in client coordinates
  int wheelNotches = 0;          // wheels: notches turned away from the user (negative: towards)
  ViewKey key = ViewKey::kLeft;  // kKey

  static WindowMessage Command(std::int16_t id) { return {MessageKind::kCommand, id, {}, 0, {}, {}, 0, {}}; }
  static WindowMessage Size(ClientSize size) { return {MessageKind::kSize, 0, size, 0, {}, {}, 0, {}}; }
  static WindowMessage Quit(int exitCode) { return {MessageKind::kQuit, 0, {}, exitCode, {}, {}, 0, {}}; }
  static WindowMessage Of(MessageKind kind, PixelPoint point = {}) { return {kind, 0, {}, 0, point, {}, 0, {}}; }
  static WindowMessage Mouse(MessageKind kind, PixelPoint point, PixelPoint client) {
    return {kind, 0, {}, 0, point, client, 0, {}};
  }
  // `kind` kWheel or kControlWheel, at the cursor's screen position `point`.
  static WindowMessage Wheel(int notches, PixelPoint point = {}, MessageKind kind = MessageKind::kWheel) {
    WindowMessage message = Of(kind, point);
    message.wheelNotches = notches;
    return message;
  }
  static WindowMessage Key(ViewKey key) {
    WindowMessage message = Of(MessageKind::kKey);
    message.key = key;
    return message;
  }
};

}  // namespace tremolas
