#pragma once

#include "texts/localized_text.h"

#include <QTranslator>

#include <optional>

namespace quorvex::ui {

// Qt's own texts (standard buttons, the file dialog, the print preview) in the program's language: the
// Russian translation Qt ships (qtbase_ru, Debian's qt6-translations-l10n) is installed while the language
// is Russian and taken out again for English.
class QtTranslations {
public:
    QtTranslations() = default;
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;
    ~QtTranslations();

    // False when Russian is asked for and Qt's translation cannot be found: Qt's texts stay English then.
    bool apply(Language language);

private:
    QTranslator m_translator;
    bool m_installed = false;
    std::optional<Language> m_applied;
};

} // namespace quorvex::ui
