// SPDX-License-Identifier: MIT
// Search as the reader feels it: from a keystroke in the word field to the text area repainted
// with the results, against only putting the same results into a plain text editor and
// repainting it. Offscreen platform, real widgets, alternated samples in one run; prints the
// medians and their ratio. The keystroke must stay well inside one 60 Hz frame (16.7 ms).
#include "Application.h"
#include "SearchBar.h"
#include "Unit1.h"

#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void key(QWidget *to, int code, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tavrelin::Application application(argc, argv);
    TForm1 form;
    form.show();
    form.openSearch();
    QLineEdit *words = form.searchBar()->wordField();
    key(words, Qt::Key_C, QStringLiteral("c"));
    key(words, Qt::Key_T, QStringLiteral("t"));
    key(words, Qt::Key_R, QStringLiteral("r"));
    QApplication::processEvents();

    // The broadest word there is: "ctrl" matches 41 lines in three categories.
    const int samples = argc > 1 ? std::atoi(argv[1]) : 300;
    std::vector<double> keystroke, plain;
    QString results;
    QElapsedTimer timer;
    for (int i = 0; i < samples; ++i) {
        timer.start();
        key(words, Qt::Key_L, QStringLiteral("l"));
        form.Memo1->viewport()->repaint();
        keystroke.push_back(timer.nsecsElapsed() / 1e6);
        results = form.Memo1->toPlainText();

        key(words, Qt::Key_Backspace, QString()); // back to "ctr", not measured
        form.Memo1->viewport()->repaint();

        timer.start();
        form.Memo1->setPlainText(results);
        form.Memo1->viewport()->repaint();
        plain.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double k = median(keystroke), p = median(plain);
    std::printf("results: %lld lines\n", static_cast<long long>(results.count(u'\n') + 1));
    std::printf("keystroke to repainted results: median %.3f ms (one 60 Hz frame: 16.7 ms)\n", k);
    std::printf("setPlainText + repaint of the same results: median %.3f ms\n", p);
    std::printf("ratio: %.2fx\n", k / p);
    return 0;
}
