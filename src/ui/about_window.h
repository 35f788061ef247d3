#pragma once

#include "texts/localized_text.h"

#include <QDialog>

class QLabel;

namespace quorvex::ui {

class ClickableLabel;

// The About window `TForm2`: a small borderless blue window with a picture, the program's name and version,
// the copyright, the maker's e-mail address, a link to the user guide and a wish. Its texts follow the
// language it was last given, each time it is shown; the guide line opens the guide of that language, "X"
// closes it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    void setLanguage(Language language);
    Language language() const { return m_language; }
    // The click on `StaticText106`: the texts of `language`, centred on the main window, in front.
    void popUp(Language language);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyTexts();
    void centreOnMainWindow();

    Language m_language = Language::English;
    QLabel* m_programName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_copyright = nullptr;
    QLabel* m_email = nullptr;
    ClickableLabel* m_guide = nullptr;
    QLabel* m_wish = nullptr;
    ClickableLabel* m_close = nullptr;
};

} // namespace quorvex::ui
