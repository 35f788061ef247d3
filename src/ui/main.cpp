#include "texts/main_window_texts.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quorvex::texts::applicationTitle));
    // The program folder is the current directory at start-up.
    quorvex::ui::MainWindow window(QDir::currentPath());
    window.show();
    return QApplication::exec();
}
