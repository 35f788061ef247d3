/*
 * Shows the program's modal boxes, or stands in for them while recording is on. The three box
 * methods check the shared recording flag first: when it is set they store the text and return
 * before a QMessageBox is built, and the two questions take their answer from the front of a
 * queue. Otherwise they build a box titled in the shared language and run it through one helper
 * that turns markup off.
 */
#include "ui/message_box.h"

#include "texts/main_window_texts.h"

#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace quorvex::ui {
namespace {

QString titleIn(Language language) {
    return QString::fromStdString(texts::messageBoxTitle().in(language));
}

// The texts name files and folders as they are: a "<u>" in a folder's name is part of the name, not markup.
int execPlain(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

Language MessageBox::s_language = Language::English;
bool MessageBox::s_recording = false;
QStringList MessageBox::s_recorded;
QList<bool> MessageBox::s_answers;
QList<SaveAnswer> MessageBox::s_saveAnswers;

void MessageBox::information(QWidget* parent, const QString& text) {
    if (s_recording) {
        s_recorded << text;
        return;
    }
    QMessageBox box(QMessageBox::Information, titleIn(s_language), text, QMessageBox::Ok, parent);
    execPlain(box);
}

bool MessageBox::question(QWidget* parent, const QString& text) {
    if (s_recording) {
        s_recorded << text;
        // Each call uses up one queued answer, oldest first: after a single setNextAnswer(false)
        // the next question returns false and the one after it true again.
        return s_answers.isEmpty() ? true : s_answers.takeFirst();
    }
    QMessageBox box(QMessageBox::Question, titleIn(s_language), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    return execPlain(box) == QMessageBox::Yes;
}

SaveAnswer MessageBox::askToSave(QWidget* parent, const QString& text, const QStringList& buttonCaptions) {
    if (s_recording) {
        s_recorded << text;
        return s_saveAnswers.isEmpty() ? SaveAnswer::Discard : s_saveAnswers.takeFirst();
    }
    QMessageBox box(QMessageBox::Warning, titleIn(s_language), text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QMessageBox::Save);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    const std::array<QPushButton*, 3> buttons{save, discard, cancel};
    // Captions go by position, Save, Discard, Cancel: with two captions Cancel keeps Qt's own
    // text, and a fourth would be ignored.
    for (int index = 0; index < static_cast<int>(buttons.size()) && index < buttonCaptions.size(); ++index) {
        buttons[static_cast<std::size_t>(index)]->setText(buttonCaptions[index]);
    }
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    execPlain(box);
    if (box.clickedButton() == save) {
        return SaveAnswer::Save;
    }
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

void MessageBox::setLanguage(Language language) {
    s_language = language;
}

void MessageBox::setRecording(bool recording) {
    // Only the flag changes: texts recorded and answers queued so far stay as they are.
    s_recording = recording;
}

void MessageBox::setNextAnswer(bool yes) {
    s_answers << yes;
}

void MessageBox::setNextSaveAnswer(SaveAnswer answer) {
    s_saveAnswers << answer;
}

QStringList MessageBox::takeRecorded() {
    // The swap leaves the shared list empty, so the next call returns only texts recorded since
    // this one.
    QStringList recorded;
    recorded.swap(s_recorded);
    return recorded;
}

} // namespace quorvex::ui
