#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvex::ui {

// The open and save dialogs of the focus files and the draw histories. Tests queue the file names the "user"
// picks (an empty name is a cancel) and read back the dialogs' titles and folders.
class FileDialog {
public:
    struct Request {
        QString title;
        QString folder;
    };

    // The chosen file's full path, or empty after a cancel. Without `types` (Qt's filter syntax) the dialogs
    // offer the focus files' text files; a saved name without a suffix gets `suffix`.
    static QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& types = {});
    static QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& types = {}, const QString& suffix = "txt");

    static void setRecording(bool recording);
    static void setNextFileName(const QString& fileName);
    static QList<Request> takeRequests();

private:
    static QString answer(const QString& title, const QString& folder);

    static bool s_recording;
    static QStringList s_fileNames;
    static QList<Request> s_requests;
};

} // namespace quorvex::ui
