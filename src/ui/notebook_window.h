#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace quorvex {
class Session;
}

namespace quorvex::ui {

// The notebook `TForm3`: one memo that holds the notebook text of the focus file in use
// (`tekstBloknota`). Every edit the user makes goes straight into the state, so a focus file saved at
// any moment carries the text as it stands.
class NotebookWindow : public QWidget {
    Q_OBJECT

public:
    explicit NotebookWindow(QWidget* parent = nullptr);

    // The state whose notebook text the memo shows and edits; the memo gets that text at once.
    void setSession(Session* session);
    // The memo shows `tekstBloknota` again (a reload once the main window has been shown).
    void loadFromState();
    // Empties the memo and the notebook text (a lottery switch).
    void clear();
    // The click on `StaticText138`: shown and in front.
    void popUp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void memoEdited();

    Session* m_session = nullptr;
    QPlainTextEdit* m_memo = nullptr; // Memo1
    bool m_loading = false;
    bool m_placed = false; // placed on the screen at its first showing; after that where the user left it
};

} // namespace quorvex::ui
