#pragma once

#include "session/import_preview.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorvex::ui {

// What an import of a history file would store, shown before anything changes: the file's columns,
// encoding and date order, the lottery check, the draws kept and every line refused. Import is offered only
// for a reading the session would take; a history that looks like another lottery's needs "import anyway".
class ImportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    // The same file read again with the date order the user picked.
    using Reader = std::function<ImportPreview(std::optional<DateOrder>)>;

    ImportPreviewDialog(ImportPreview preview, Reader readAgain, Language language, QWidget* parent);

    // Modal until Import or Cancel: Accepted when preview().reading is to be imported.
    int ask();
    const ImportPreview& preview() const { return m_preview; }
    // "Import anyway" ticked: the import is forced past the lottery check.
    bool forced() const;
    void retranslate(Language language);

    // The next ask() shows the dialog and hands it to `answer` instead of waiting for a user; a dialog
    // still open afterwards is cancelled. For tests, which have no one to click.
    static void setNextAnswer(std::function<void(ImportPreviewDialog&)> answer);

private:
    QWidget* buildFacts();
    QWidget* buildTables();
    void readAgain();
    void showPreview();
    void updateImportButton();
    void fitToScreen();
    QString text(const LocalizedText& localized) const;

    ImportPreview m_preview;
    Reader m_readAgain;
    Language m_language;
    QLabel* m_fileCaption = nullptr;
    QLineEdit* m_file = nullptr;
    QLabel* m_encodingCaption = nullptr;
    QLabel* m_encoding = nullptr;
    QLabel* m_headerCaption = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_dateOrderCaption = nullptr;
    QComboBox* m_dateOrder = nullptr;
    QLabel* m_dateOrderNote = nullptr;
    QLabel* m_lotteryCaption = nullptr;
    QLabel* m_lotteryCheck = nullptr;
    QLabel* m_drawsCaption = nullptr;
    QLabel* m_drawCount = nullptr;
    QGroupBox* m_columnsBox = nullptr;
    QTableWidget* m_columns = nullptr;
    QGroupBox* m_storedBox = nullptr;
    QTableWidget* m_stored = nullptr;
    QGroupBox* m_refusedBox = nullptr;
    QTableWidget* m_refused = nullptr;
    QLabel* m_verdict = nullptr;
    QCheckBox* m_anyway = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    static std::function<void(ImportPreviewDialog&)> s_nextAnswer;
};

} // namespace quorvex::ui
