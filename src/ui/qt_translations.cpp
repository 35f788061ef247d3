/*
 * Installs or removes one translator on the application to match the language last applied; the
 * destructor takes it out before it is destroyed.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quorvex::ui {

QtTranslations::~QtTranslations() {
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
    }
}

bool QtTranslations::apply(Language language) {
    // Repeating a language loads nothing again: after a failed Russian load the answer stays false
    // until another language has been applied in between.
    if (m_applied == language) {
        return language != Language::Russian || m_installed;
    }
    m_applied = language;
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    if (language != Language::Russian) {
        return true;
    }
    if (!m_translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

} // namespace quorvex::ui
