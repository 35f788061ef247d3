#pragma once

#include <QString>
#include <QStringList>

namespace quorvex::ui {

// Hands a file or an address to the system's default handler (the browser for the HTML pages). Tests
// switch it to a recording mode, so no browser starts.
class Shell {
public:
    static void open(const QString& fileOrAddress);

    static void setRecording(bool recording);
    static QStringList takeOpened();

private:
    static bool s_recording;
    static QStringList s_opened;
};

} // namespace quorvex::ui
