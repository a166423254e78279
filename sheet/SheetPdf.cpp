// SPDX-License-Identifier: MIT
#include "SheetPdf.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace tavrelin {

bool exportSheetPdf(const Sheet &sheet, const QString &path, const QString &fontFamily, QString *error,
                    const QPageSize &pageSize, SheetLayout *layoutUsed)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.title);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                         QMarginsF(sheetMarginMm, sheetMarginMm, sheetMarginMm, sheetMarginMm),
                                         QPageLayout::Millimeter));
        const SheetLayout layout = printSheet(writer, sheet, fontFamily, &painted);
        if (layoutUsed)
            *layoutUsed = layout;
    } // the writer finishes the file here
    if (!painted) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("the PDF could not be started");
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tavrelin
