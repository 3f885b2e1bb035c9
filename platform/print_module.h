#pragma once

#include <memory>

#include "picture/module_stamp.h"
#include "platform/print_support.h"

namespace tremolas {

// The module that brings the system's print support to a program that does
// not link it: its file, and the function it exports, which makes a print
// support the caller owns.
inline constexpr char kPrintModuleFile[] = "libtremolas-print.so";
inline constexpr char kPrintModuleEntry[] = "tremolas_new_print_support";
using PrintModuleEntry = PrintSupport* (*)();
inline constexpr ModuleInterface kPrintModuleInterface{
    "tremolas_print_stamp", ModuleStamp<PrintSupport, PrintDestination, PaperSheet, Picture, PictureRecord, ClientSize,
                                        std::unique_ptr<PrintSupport>>()};

}  // namespace tremolas
