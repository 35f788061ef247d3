#pragma once

#include "texts/localized_text.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvex::ui {

// The answers to the question asked before unsaved work would be thrown away.
enum class SaveAnswer { Save, Discard, Cancel };

// Information boxes and Yes/No questions of the program. Tests switch them to a recording mode, so no
// modal box waits for a click that never comes: texts are recorded and questions take the queued answers
// (Yes, and Discard, when none is queued).
class MessageBox {
public:
    static void information(QWidget* parent, const QString& text);
    static bool question(QWidget* parent, const QString& text);
    // Save / Discard / Cancel with the buttons' captions in the program's language; Esc and closing the
    // box are Cancel.
    static SaveAnswer askToSave(QWidget* parent, const QString& text, const QStringList& buttonCaptions);

    // The language of the boxes' titles; the window sets it with every retranslation.
    static void setLanguage(Language language);
    static void setRecording(bool recording);
    static void setNextAnswer(bool yes);
    static void setNextSaveAnswer(SaveAnswer answer);
    static const QStringList& recorded() { return s_recorded; }
    static QStringList takeRecorded();

private:
    static Language s_language;
    static bool s_recording;
    static QStringList s_recorded;
    static QList<bool> s_answers;
    static QList<SaveAnswer> s_saveAnswers;
};

} // namespace quorvex::ui
