#include "ui/notebook_window.h"

#include "draws/code_page.h"
#include "session/session.h"
#include "texts/help_texts.h"
#include "ui/widget_helpers.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quorvex::ui {
namespace {

// The notebook text keeps every line followed by a line break, as the focus file stores its lines; the
// memo has the lines between line breaks. Only the last line's break is dropped for display, so empty
// lines at the end survive a round trip.
QString memoText(const std::string& notebook) {
    QString text = QString::fromStdString(notebook);
    if (text.endsWith("\n")) {
        text.chop(1);
    }
    return text;
}

std::string notebookText(const QString& memo) {
    if (memo.isEmpty()) {
        return {};
    }
    const QString text = memo + "\n";
    // The focus file stores the text in the 8-bit code page: what cannot be stored there is held as
    // the "?" the file will get.
    return codepage::cp1251ToUtf8(codepage::utf8ToCp1251(text.toStdString()));
}

} // namespace

NotebookWindow::NotebookWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("TForm3");
    setWindowTitle(QString::fromStdString(texts::notebookCaption()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("Memo1");
    layout->addWidget(m_memo);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &NotebookWindow::memoEdited);
    closeOnEscape(this, [this] { hide(); });
}

void NotebookWindow::setSession(Session* session) {
    m_session = session;
    loadFromState();
}

void NotebookWindow::loadFromState() {
    m_loading = true;
    m_memo->setPlainText(m_session != nullptr ? memoText(m_session->state().focus.notebook) : QString());
    m_loading = false;
}

void NotebookWindow::clear() {
    m_memo->clear();
    if (m_session != nullptr) {
        m_session->setNotebook({});
    }
}

void NotebookWindow::popUp() {
    if (!m_placed) {
        placeSmallWindow(this, parentWidget(), QSize(420, 320), Qt::BottomLeftCorner);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void NotebookWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_session != nullptr) {
        setWindowTitle(
            QString::fromStdString(texts::notebookCaptionForLottery(m_session->state().lotteryName)));
    }
}

void NotebookWindow::memoEdited() {
    if (m_loading || m_session == nullptr) {
        return;
    }
    m_session->setNotebook(notebookText(m_memo->toPlainText()));
}

} // namespace quorvex::ui
