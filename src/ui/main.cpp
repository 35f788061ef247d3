#include "base/signal_cleanup.h"
#include "texts/main_window_texts.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char** argv) {
    quorvex::removeTemporariesOnSignals();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quorvex::texts::applicationTitle));
    QApplication::setOrganizationName(QStringLiteral("Quorvex"));
    // The menu entry's icon, built in; drawn by Qt's SVG plugin (libqt6svg6).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvex.svg")));
    // The program folder is the current directory at start-up.
    quorvex::ui::MainWindow window(QDir::currentPath());
    window.rememberWindowPlace();
    window.show();
    return QApplication::exec();
}
