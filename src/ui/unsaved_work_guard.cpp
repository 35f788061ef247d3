/*
 * Asks one question before unsaved draw edits or settings would be lost, and runs the saves the
 * answer calls for. settle() gathers what is unsaved from the session and the draw table and, on
 * Save, writes the focus file through saveFocusFileAs() and then the draw edits. The outcome of
 * the focus file save goes out as signals, while m_savedFile carries the chosen path back to
 * settle(), which publishes it through settledInto().
 */
#include "ui/unsaved_work_guard.h"

#include "texts/main_window_texts.h"
#include "ui/draw_table_panel.h"
#include "ui/figure_labels.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QStringList>

namespace quorvex::ui {

UnsavedWorkGuard::UnsavedWorkGuard(Session& session, DrawTablePanel* drawTable, FigureLabels& figures,
                                   QWidget* window)
    : QObject(window), m_session(session), m_drawTable(drawTable), m_figures(figures), m_window(window) {}

QString UnsavedWorkGuard::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_session.state().language));
}

// Only a completed write sets m_savedFile and returns true. A cancelled dialog yields an empty
// file name and emits an empty focusFileNamed; a failed write emits saveFailed alone. The progress
// figures are cleared on all three paths.
bool UnsavedWorkGuard::saveFocusFileAs() {
    const auto folder = m_session.focusFileFolder();
    const QString fileName = FileDialog::saveFileName(m_window, text(texts::focusFileSaveDialogTitle()),
                                                      QString::fromStdString(folder.string()));
    bool saved = false;
    if (fileName.isEmpty()) {
        MessageBox::information(m_window, text(texts::focusFileSaveCancelled()));
        emit focusFileNamed({});
    } else if (const Status written = m_session.saveFocusFile(fileName.toStdString()); !written) {
        emit saveFailed(written.error());
    } else {
        m_savedFile = fileName.toStdString();
        MessageBox::information(m_window, text(texts::focusFileSaved()));
        emit focusFileNamed(QFileInfo(fileName).fileName());
        saved = true;
    }
    m_figures.clearProgress();
    return saved;
}

bool UnsavedWorkGuard::settle(Scope scope) {
    // True while a save started further down is still running: a nested call lets its action go on
    // without a second question and leaves m_settledInto alone.
    if (m_settling) {
        return true;
    }
    m_settledInto.clear();
    // With SettingsOnly, edited draw cells are neither mentioned in the question nor saved.
    const bool draws = scope == Scope::DrawsAndSettings && m_drawTable->hasUnsavedEdits();
    const bool settings = m_session.setupUnsaved();
    const Session::UnsavedSetup setup = m_session.unsavedSetup();
    if (!draws && !settings) {
        return true;
    }
    QStringList buttons;
    for (const LocalizedText& caption : texts::unsavedWorkButtons()) {
        buttons << text(caption);
    }
    const SaveAnswer answer =
        MessageBox::askToSave(m_window,
                              text(texts::unsavedWorkQuestion({.drawEdits = draws,
                                                               .filterSettings = setup.filterSettings,
                                                               .numbers = setup.numbers,
                                                               .luckDates = setup.luckDates,
                                                               .notebook = setup.notebook})),
                              buttons);
    if (answer != SaveAnswer::Save) {
        // Discard lets the action go on but clears nothing here; any other answer stops it.
        return answer == SaveAnswer::Discard;
    }
    // The settings first: the draws' save reloads, which would read the focus file again.
    const QScopedValueRollback settling(m_settling, true);
    if (settings && !saveFocusFileAs()) {
        return false;
    }
    if (settings) {
        // Set before the draws are saved, so it names the written file even if saveEdits() then
        // fails.
        m_settledInto = m_savedFile;
    }
    return !draws || m_drawTable->saveEdits();
}

} // namespace quorvex::ui
