#include "filters/catalogue/family.h"

namespace quorvex::catalogue {

std::optional<FamilyResult> staticFilter(int, const FilterTable&, const FilterContext&) { return std::nullopt; }

} // namespace quorvex::catalogue
