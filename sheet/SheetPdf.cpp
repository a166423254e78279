// SPDX-License-Identifier: MIT
#include "SheetPdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace tavrelin {

bool exportSheetPdf(const Sheet &sheet, const QString &path, const QString &fontFamily, QString *error,
                    const QPageSize &pageSize, SheetLayout *layoutUsed)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    // Made in memory, then written in one go: the PDF writer stops at a failed write without
    // saying so, and a write that stops short (a disk filling up) is not an error to Qt's file
    // classes either, so what reached the disk is compared with what was made.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.title);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                         QMarginsF(sheetMarginMm, sheetMarginMm, sheetMarginMm, sheetMarginMm),
                                         QPageLayout::Millimeter));
        const SheetLayout layout = printSheet(writer, sheet, fontFamily, &painted);
        if (layoutUsed)
            *layoutUsed = layout;
    } // the writer finishes the document here
    if (!painted) {
        file.cancelWriting();
        return fail(QStringLiteral("无法生成 PDF"));
    }
    const QByteArray &bytes = pdf.data();
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                     : QStringLiteral("文件未能完整写入（磁盘空间不足？）");
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace tavrelin
