#include "test_support.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using quorvex::testing::TemporaryFolder;
using quorvex::testing::writeText;

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    static void copyShippedData(const TemporaryFolder& folder) {
        std::filesystem::copy(std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd", folder / "bd",
                              std::filesystem::copy_options::recursive);
    }
    static QStringList headings(const QTableWidget* grid) {
        QStringList labels;
        for (int column = 0; column < grid->columnCount(); ++column) {
            labels << grid->horizontalHeaderItem(column)->text();
        }
        return labels;
    }

private slots:
    void initTestCase() { quorvex::ui::MessageBox::setRecording(true); }

    void startsOnTheShippedSixOf45InEnglish() {
        TemporaryFolder folder;
        copyShippedData(folder);
        quorvex::ui::MainWindow window(QString::fromStdString(folder.path().string()));
        window.show();
        QCOMPARE(window.objectName(), QString("TForm1"));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Quorvex - лото 5.6.2 "));
        QCOMPARE(window.findChild<QLabel*>("StaticText108")->text(), QString("6 / 45"));
        QCOMPARE(window.findChild<QLabel*>("StaticText14")->text(), QString("Lottery"));
        const auto* grid = window.findChild<QTableWidget*>("StringGrid1");
        QCOMPARE(grid->columnCount(), 9);
        QCOMPARE(grid->rowCount(), 50);
        QCOMPARE(headings(grid), (QStringList{"#", "", " Date ", "1st", "2nd", "3d", "4th", "5th", "6th"}));
        QVERIFY(grid->isColumnHidden(1));
        QCOMPARE(grid->item(49, 0)->text(), QString("50"));
        QCOMPARE(grid->item(49, 2)->text(), QString("22.08.2026"));
        QCOMPARE(grid->item(49, 8)->text(), QString("42"));
        QTest::qWait(10);
        QVERIFY(quorvex::ui::MessageBox::takeRecorded().isEmpty());
    }

    void aFiveNumberLotteryInRussianHasEightColumns() {
        TemporaryFolder folder;
        copyShippedData(folder);
        writeText(folder / "bd/dat.ini", "5361");
        quorvex::ui::MainWindow window(QString::fromStdString(folder.path().string()));
        QCOMPARE(window.findChild<QLabel*>("StaticText108")->text(), QString::fromUtf8("5 из 36"));
        QCOMPARE(window.findChild<QLabel*>("StaticText14")->text(), QString::fromUtf8("Лотерея"));
        const auto* grid = window.findChild<QTableWidget*>("StringGrid1");
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(headings(grid).first(), QString::fromUtf8("N п/п"));
        QCOMPARE(headings(grid).last(), QString::fromUtf8("5-е"));
        QCOMPARE(grid->rowCount(), 50);
    }

    void aDamagedDrawFileIsReportedAndTheWindowStaysUsable() {
        TemporaryFolder folder;
        writeText(folder / "bd/dat.ini", "6452");
        writeText(folder / "bd/6_45/bd_statist/bd_statist.txt", "broken\r\n");
        quorvex::ui::MainWindow window(QString::fromStdString(folder.path().string()));
        window.show();
        QTRY_COMPARE(quorvex::ui::MessageBox::recorded().size(), 1);
        const QString message = quorvex::ui::MessageBox::takeRecorded().first();
        QVERIFY2(message.contains("bd_statist.txt, line 1: 0 fields, at least 8 needed"),
                 qPrintable(message));
        QCOMPARE(window.findChild<QTableWidget*>("StringGrid1")->rowCount(), 0);
        QCOMPARE(
            QString::fromStdString(quorvex::testing::readText(folder / "bd/6_45/bd_statist/bd_statist.txt")),
            QString("broken\r\n"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
