/*
 * Hands a file or address to the desktop's default handler or, while recording, only notes it in a
 * static list that takeOpened() returns and empties.
 */
#include "ui/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quorvex::ui {

bool Shell::s_recording = false;
QStringList Shell::s_opened;

void Shell::open(const QString& fileOrAddress) {
    if (s_recording) {
        s_opened << fileOrAddress;
        return;
    }
    // Text without "://" counts as a file path and is made absolute against the working directory.
    const bool address = fileOrAddress.contains("://");
    QDesktopServices::openUrl(address ? QUrl(fileOrAddress)
                                      : QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath()));
}

void Shell::setRecording(bool recording) {
    s_recording = recording;
}

QStringList Shell::takeOpened() {
    QStringList opened;
    opened.swap(s_opened);
    return opened;
}

} // namespace quorvex::ui
