#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvex::ui {

// Information boxes of the program. Tests switch them to a recording mode, so no modal box waits for a
// click that never comes.
class MessageBox {
public:
    static void information(QWidget* parent, const QString& text);

    static void setRecording(bool recording);
    static const QStringList& recorded() { return s_recorded; }
    static QStringList takeRecorded();

private:
    static bool s_recording;
    static QStringList s_recorded;
};

} // namespace quorvex::ui
