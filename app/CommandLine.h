// SPDX-License-Identifier: MIT
// The command line: --export-pdf FILE, --help and --version; the window when none is given.
#pragma once

#include "CheatSheet.h"

#include <QString>
#include <QStringList>

namespace tavrelin {

struct CommandLineRequest
{
    enum class Action { ShowWindow, ExportPdf, Help, Version, Error };
    Action action = Action::ShowWindow;
    QString pdfPath; // ExportPdf: the file to write, as given
    QString text;    // Help and Version: what to print; Error: the message and a hint
};

// Reads the arguments (the program's name first) that are left once Qt has taken its own.
CommandLineRequest parseCommandLine(const QStringList &arguments);

// Whether any argument is an option other than Qt's own (-platform, -style, ...): ours are done
// without a window, and a mistake is reported without one, so no window system is needed.
// Looked at before the application object exists.
bool asksForNoWindow(int argc, const char *const *argv);

// Does what a windowless request asks and returns the exit status: 0 when done, 1 when the
// export failed, 2 when the command line was wrong. Needs a Gui application object.
int runWindowless(const CommandLineRequest &request);

// The sheet of the program's own eight texts, titled with its name and version. Throws
// ResourceNotFound when a text is missing.
Sheet programSheet();

// Exports the program's sheet to `path`, in the layout's font (its substitutes installed);
// on failure `error` holds one line naming the file and the reason.
bool exportProgramSheet(const QString &path, QString *error);

// Text for the console the program was started from, also when it is a Windows GUI program.
void writeStandardOutput(const QString &text);
void writeStandardError(const QString &text);

} // namespace tavrelin
