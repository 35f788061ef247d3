#pragma once

#include "texts/localized_text.h"

#include <QPixmap>

namespace quorvex::ui {

// The small flag pictures of the two language switches, painted at run time.
QPixmap flagPixmap(Language language);

} // namespace quorvex::ui
