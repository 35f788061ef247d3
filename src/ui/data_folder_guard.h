#pragma once

#include "texts/localized_text.h"

#include <QLockFile>

#include <filesystem>
#include <memory>
#include <variant>

namespace quorvex::ui {

// The window's hold on its data folder for as long as it is open: Qt's QLockFile on the file the command
// line locks too, so neither writes over what the other is editing. A lock of a program that is gone is
// taken over.
using DataFolderHold = std::variant<std::unique_ptr<QLockFile>, LocalizedText>;

// The lock held, or why not: which program holds it.
DataFolderHold holdDataFolder(const std::filesystem::path& dataFolder);

} // namespace quorvex::ui
