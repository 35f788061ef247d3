/*
 * Asks for a file name through Qt's dialogs or, while recording, logs the request and answers from
 * a queue without opening a window; switch, queue and log are static, so all callers share them.
 */
#include "ui/file_dialog.h"

#include "texts/main_window_texts.h"

#include <QFileDialog>

namespace quorvex::ui {
namespace {
const QString textFileFilter = QString::fromUtf8(texts::textFileFilter);
} // namespace

bool FileDialog::s_recording = false;
QStringList FileDialog::s_fileNames;
QList<FileDialog::Request> FileDialog::s_requests;

// Queued names go out oldest first: with only "a.txt" queued, the first call returns it and the
// second an empty string, like a cancel.
QString FileDialog::answer(const QString& title, const QString& folder) {
    s_requests << Request{title, folder};
    return s_fileNames.isEmpty() ? QString() : s_fileNames.takeFirst();
}

QString FileDialog::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& types) {
    if (s_recording) {
        return answer(title, folder);
    }
    return QFileDialog::getOpenFileName(parent, title, folder, types.isEmpty() ? textFileFilter : types);
}

QString FileDialog::saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& types, const QString& suffix) {
    if (s_recording) {
        return answer(title, folder);
    }
    // Built as an object because the static getSaveFileName() has no parameter for a default
    // suffix.
    QFileDialog dialog(parent, title, folder, types.isEmpty() ? textFileFilter : types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void FileDialog::setRecording(bool recording) {
    s_recording = recording;
}

void FileDialog::setNextFileName(const QString& fileName) {
    s_fileNames << fileName;
}

QList<FileDialog::Request> FileDialog::takeRequests() {
    // Swapping empties the log, so each request is handed out once.
    QList<Request> requests;
    requests.swap(s_requests);
    return requests;
}

} // namespace quorvex::ui
