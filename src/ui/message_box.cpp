#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvex::ui {

bool MessageBox::s_recording = false;
QStringList MessageBox::s_recorded;

void MessageBox::information(QWidget* parent, const QString& text) {
    if (s_recording) {
        s_recorded << text;
        return;
    }
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

void MessageBox::setRecording(bool recording) {
    s_recording = recording;
}

QStringList MessageBox::takeRecorded() {
    QStringList recorded;
    recorded.swap(s_recorded);
    return recorded;
}

} // namespace quorvex::ui
