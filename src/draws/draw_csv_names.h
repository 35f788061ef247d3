#pragma once

#include "draws/draw_csv.h"

#include <optional>
#include <string_view>

// The names the command line's JSON and the import preview give to what the reader of a history found.
namespace quorvex {

std::string_view encodingName(TextEncoding encoding);
// "dmy" or "mdy", as `--date-order` takes them.
std::string_view dateOrderName(DateOrder order);
std::optional<DateOrder> dateOrderNamed(std::string_view name);
std::string_view columnRoleName(ColumnRole role);

} // namespace quorvex
