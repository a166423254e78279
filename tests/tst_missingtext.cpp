// SPDX-License-Identifier: MIT
// The window over a build that lacks the text of category 5: picking it shows the error box,
// the text area keeps what it had, and the program goes on.
#include "Application.h"
#include "CategoryText.h"
#include "Unit1.h"
#include "message_box_watch.h"

#include <QTest>

class TestMissingText : public QObject
{
    Q_OBJECT

private slots:
    void pickingTheMissingCategory();
};

void TestMissingText::pickingTheMissingCategory()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QListWidget *list = form.ListBox1;
    const auto clickRow = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };

    clickRow(3);
    const QString before = form.Memo1->toPlainText();
    const SeenBox box = watchForMessageBox([&] { clickRow(4); });
    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("Resource Resource_5 not found."));
    QCOMPARE(box.title, QStringLiteral("Tavrelin"));
    QCOMPARE(box.owner, &form);
    QCOMPARE(form.Memo1->toPlainText(), before);

    // And the program goes on: the next pick works.
    clickRow(5);
    QCOMPARE(form.Memo1->toPlainText(), tavrelin::loadCategoryEditorText(5));
}

int main(int argc, char **argv)
{
    tavrelin::Application application(argc, argv);
    application.setTitle(QStringLiteral("Tavrelin"));
    TestMissingText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missingtext.moc"
