// SPDX-License-Identifier: MIT
// The sheet from the window: Ctrl+P and the print dialog, and exporting a PDF.
#include "Application.h"
#include "SearchBar.h"
#include "SheetDialogs.h"
#include "Unit1.h"
#include "message_box_watch.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the print dialog offered before the helper cancelled it, if one opened.
struct SeenPrintDialog
{
    // Copied from what watchForModal returns for the trigger, so it is false when no print dialog
    // turned up within the wait.
    bool shown = false;
    bool selectionOffered = false;
};

SeenPrintDialog watchForPrintDialog(const std::function<void()> &trigger, int waitMs = 3000)
{
    SeenPrintDialog seen;
    seen.shown = watchForModal<QPrintDialog>(
        trigger,
        [&](QPrintDialog *dialog) {
            // The option is read while the dialog is still open; reject() then closes it, so the
            // test goes on without anyone answering the dialog.
            seen.selectionOffered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            dialog->reject();
        },
        waitMs);
    return seen;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and each of its data rows, so every case starts from a new
    // window with no row picked and no search bar.
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

    // Ctrl+P from the list, the text area and the search words; the dialog's Selection range is
    // there only while a category's table is on show.
    void ctrlPOpensThePrintDialog_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("selection");
        // A picked row of -1 leaves the list alone. The last row picks a category too but expects
        // no Selection, because the typed search words put results in the text area in place of
        // the category's table.
        QTest::newRow("list, nothing picked") << "ListBox1" << -1 << false;
        QTest::newRow("list, a category shown") << "ListBox1" << 2 << true;
        QTest::newRow("text area") << "Memo1" << 5 << true;
        QTest::newRow("search words, results shown") << "words" << 2 << false;
    }

    void ctrlPOpensThePrintDialog()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows' print dialog is the system's own, outside Qt's widgets");
#endif
        QFETCH(QString, from);
        QFETCH(int, picked);
        QFETCH(bool, selection);
        // setCurrentRow alone does not load the category, so ListBox1Click is called as a click on
        // the row would call it.
        if (picked >= 0) {
            m_form->ListBox1->setCurrentRow(picked);
            m_form->ListBox1Click(m_form->ListBox1);
        }
        // "words" names no child, so target is null here until it is replaced by the search bar's
        // word field below.
        QWidget *target = m_form->findChild<QWidget *>(from);
        if (from == QLatin1String("words")) {
            m_form->openSearch();
            QTest::keyClicks(m_form->searchBar()->wordField(), QStringLiteral("ctrl"));
            target = m_form->searchBar()->wordField();
        }
        target->setFocus();
        const SeenPrintDialog seen = watchForPrintDialog([target] { QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.selectionOffered, selection);
    }

    // The key field takes Ctrl+P as a combination to look for, not as a command.
    void keyFieldKeepsCtrlP()
    {
        m_form->openSearch();
        QWidget *keys = m_form->searchBar()->keyField();
        keys->setFocus();
        // No dialog is expected, so a shorter 500 ms wait keeps the check quick.
        const SeenPrintDialog seen = watchForPrintDialog([keys] { QTest::keyClick(keys, Qt::Key_P, Qt::ControlModifier); }, 500);
        QVERIFY(!seen.shown);
        QCOMPARE(m_form->searchBar()->keyField()->text(), QStringLiteral("Ctrl+P"));
    }

    void exportWritesThePdf()
    {
        QTemporaryDir folder;
        // A non-ASCII file name checks that the export writes to such paths.
        const QString path = folder.filePath(QStringLiteral("表.pdf"));
        // Success is checked inside the trigger, and no message box may appear within 200 ms.
        const SeenBox box = watchForMessageBox([&] { QVERIFY(tavrelin::exportSheetTo(m_form.get(), path)); }, 200);
        QVERIFY(!box.shown);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF file begins with these five bytes.
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // A failed export says why in a box over the window; nothing is written.
    void exportErrorShowsTheReason()
    {
        QTemporaryDir folder;
        // The subfolder is never created, so the export has nowhere to write. The last check shows
        // that nothing at all appeared in the temporary folder.
        const QString path = folder.filePath(QStringLiteral("没有/表.pdf"));
        bool written = true;
        const SeenBox box = watchForMessageBox([&] { written = tavrelin::exportSheetTo(m_form.get(), path); });
        QVERIFY(!written);
        QVERIFY(box.shown);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.owner, m_form.get());
        // The path is expected in the platform's own separators; if the check fails, the box's
        // text is printed.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void proposesTheDocumentsFolder()
    {
        // Only the file name is compared, since the folder depends on the user running the test.
        QCOMPARE(QFileInfo(tavrelin::proposedPdfPath()).fileName(), QStringLiteral("Tavrelin快捷键.pdf"));
    }

private:
    // Made in init and destroyed in cleanup, so no window outlives its test case.
    std::unique_ptr<TForm1> m_form;
};

int main(int argc, char **argv)
{
    tavrelin::Application application(argc, argv);
    TestPrinting test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printing.moc"
