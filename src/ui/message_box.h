#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvex::ui {

// Information boxes and Yes/No questions of the program. Tests switch them to a recording mode, so no
// modal box waits for a click that never comes: texts are recorded and questions take the queued answers
// (Yes when none is queued).
class MessageBox {
public:
    static void information(QWidget* parent, const QString& text);
    static bool question(QWidget* parent, const QString& text);

    static void setRecording(bool recording);
    static void setNextAnswer(bool yes);
    static const QStringList& recorded() { return s_recorded; }
    static QStringList takeRecorded();

private:
    static bool s_recording;
    static QStringList s_recorded;
    static QList<bool> s_answers;
};

} // namespace quorvex::ui
