#pragma once

#include "base/error.h"
#include "session/session.h"
#include "texts/localized_text.h"

#include <QObject>
#include <QString>

#include <filesystem>

class QWidget;

namespace quorvex::ui {

class DrawTablePanel;
class FigureLabels;

// The Save / Discard / Cancel question asked before work not yet saved would be thrown away, and the
// focus-file save it may lead to. What is unsaved it asks the session (the settings) and the draw table
// panel (edited draw cells).
class UnsavedWorkGuard : public QObject {
    Q_OBJECT

public:
    enum class Scope { DrawsAndSettings, SettingsOnly };

    // `window` parents the question and the file dialog.
    UnsavedWorkGuard(Session& session, DrawTablePanel* drawTable, FigureLabels& figures, QWidget* window);

    // True when the action may go on (saved, discarded or nothing to lose); Cancel and a save that did not
    // happen leave all as it was.
    bool settle(Scope scope);
    // Writes the focus setup to a file the user picks; false when cancelled or not written.
    bool saveFocusFileAs();
    // The file the last settle() saved the setup to; empty when it saved none.
    const std::filesystem::path& settledInto() const { return m_settledInto; }

signals:
    // The name the top bar shows for the focus file: empty after a cancelled save.
    void focusFileNamed(const QString& name);
    void saveFailed(const Error& problem);

private:
    QString text(const LocalizedText& localized) const;

    Session& m_session;
    DrawTablePanel* m_drawTable;
    FigureLabels& m_figures;
    QWidget* m_window;
    bool m_settling = false; // the question's own saves ask nothing again
    std::filesystem::path m_settledInto;
    std::filesystem::path m_savedFile;
};

} // namespace quorvex::ui
