// SPDX-License-Identifier: MIT
#include "SheetDialogs.h"

#include "CheatSheet.h"
#include "CommandLine.h"
#include "Look.h"
#include "SheetLayout.h"
#include "SheetPdf.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tavrelin {

namespace {

// Modal box in the application's name; it returns once the reader has pressed Ok.
void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

QString proposedPdfPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no documents folder reported (an empty path), the home folder stands in.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Tavrelin快捷键.pdf"));
}

bool exportSheetTo(QWidget *parent, const QString &path)
{
    QString error;
    // On failure exportProgramSheet leaves one line in `error` naming the file and the reason, and
    // the box shows just that.
    if (exportProgramSheet(path, &error))
        return true;
    showError(parent, error);
    return false;
}

QString exportSheetWithDialog(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("导出 PDF"), proposedPdfPath(), QStringLiteral("PDF 文件 (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Selecting the whole path also puts the file name in the dialog's name field, not only its
    // folder.
    dialog.selectFile(proposedPdfPath());
    // Cancelled, or accepted with no file chosen: an empty path, as when the export below fails.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    return exportSheetTo(parent, path) ? path : QString();
}

void printSheetWithDialog(QWidget *parent, int shownCategory)
{
    Sheet sheet;
    // When the sheet cannot be built, the reader gets a box and no print dialog opens.
    try {
        sheet = programSheet();
    } catch (const std::exception &failure) {
        showError(parent, QStringLiteral("无法打印：%1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.title);
    printer.setCreator(sheet.title);
    printer.setPageMargins(QMarginsF(sheetMarginMm, sheetMarginMm, sheetMarginMm, sheetMarginMm), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    // The Selection range is offered only for a real category: -1, the value while search results
    // show, or any out-of-range row leaves it greyed out.
    const bool categoryShown = shownCategory >= 0 && shownCategory < sheet.categories.size();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, categoryShown);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only a chosen Selection cuts the sheet down to that one category; any other range prints
    // every category.
    if (categoryShown && printer.printRange() == QPrinter::Selection)
        sheet.categories = { sheet.categories.at(shownCategory) };
    // printSheet sets `started` once printing has begun; left false, it reports the printer by
    // name.
    bool started = false;
    printSheet(printer, sheet, layoutFontFamily(), &started);
    if (!started)
        showError(parent, QStringLiteral("无法打印到“%1”。").arg(printer.printerName()));
}

} // namespace tavrelin
