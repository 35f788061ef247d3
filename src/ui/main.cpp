#include "base/dat_ini.h"
#include "base/signal_cleanup.h"
#include "texts/main_window_texts.h"
#include "ui/data_folder_guard.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

// The language the folder's dat.ini names, for a message before the window reads it.
quorvex::Language folderLanguage(const std::filesystem::path& folder) {
    auto setting = quorvex::readDatIni(folder / "bd" / "dat.ini");
    return setting ? setting.value().language : quorvex::defaultDatIni.language;
}

} // namespace

int main(int argc, char** argv) {
    quorvex::removeTemporariesOnSignals();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quorvex::texts::applicationTitle));
    QApplication::setOrganizationName(QStringLiteral("Quorvex"));
    // The menu entry's icon, built in; drawn by Qt's SVG plugin (libqt6svg6).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvex.svg")));
    // The program folder is the current directory at start-up; one window at a time works in it.
    const std::filesystem::path folder = QDir::currentPath().toStdString();
    const auto hold = quorvex::ui::holdDataFolder(folder);
    if (const auto* refusal = std::get_if<quorvex::LocalizedText>(&hold)) {
        const quorvex::Language language = folderLanguage(folder);
        quorvex::ui::MessageBox::setLanguage(language);
        quorvex::ui::MessageBox::information(nullptr, QString::fromStdString(refusal->in(language)));
        return 1;
    }
    quorvex::ui::MainWindow window(QDir::currentPath());
    window.rememberWindowPlace();
    window.show();
    return QApplication::exec();
}
