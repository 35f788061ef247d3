#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvex::ui {

bool MessageBox::s_recording = false;
QStringList MessageBox::s_recorded;
QList<bool> MessageBox::s_answers;

void MessageBox::information(QWidget* parent, const QString& text) {
    if (s_recording) {
        s_recorded << text;
        return;
    }
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

bool MessageBox::question(QWidget* parent, const QString& text) {
    if (s_recording) {
        s_recorded << text;
        return s_answers.isEmpty() ? true : s_answers.takeFirst();
    }
    return QMessageBox::question(parent, QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBox::setRecording(bool recording) {
    s_recording = recording;
}

void MessageBox::setNextAnswer(bool yes) {
    s_answers << yes;
}

QStringList MessageBox::takeRecorded() {
    QStringList recorded;
    recorded.swap(s_recorded);
    return recorded;
}

} // namespace quorvex::ui
