// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "CategoryText.h"
#include "Look.h"
#include "SheetPdf.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <exception>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

namespace tavrelin {

namespace {

// Long name of the export option, given as --export-pdf with a file name as its value.
const QString exportOption = QStringLiteral("export-pdf");

// Built anew for each parse: the parser together with the options it knows, so that isSet() can be
// asked about each of them.
struct Options
{
    QCommandLineParser parser;
    // Declared after parser. Members are built in declaration order, so the parser already exists
    // when the constructor's initializers call addHelpOption() and addVersionOption().
    QCommandLineOption help;
    QCommandLineOption version;
    // The third argument is the value name shown in the help text, which makes the option take a
    // value.
    QCommandLineOption exportPdf{ exportOption, QStringLiteral("将全部快捷键表保存为 PDF 文件 <文件>，不打开窗口。"),
                                  QStringLiteral("文件") };

    Options() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QStringLiteral("Tavrelin：键盘快捷键速查。不带选项时打开窗口。"));
        parser.addOption(exportPdf);
    }
};

// Appended to every error text, on the line after it.
QString hint()
{
    return QStringLiteral("运行“tavrelin --help”查看可用的选项。");
}

#ifdef Q_OS_WIN
// A GUI program has no console of its own: its text goes where its handles were redirected, or
// else to the console of the program that started it.
HANDLE standardHandle(DWORD which)
{
    // A valid handle means the output was redirected to a file or pipe, and it is used as it is.
    const HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE)
        return handle;
    // Static, so attaching is tried only once per process and later calls reuse the result.
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!attached)
        return nullptr;
    // Opened once and kept for the life of the process. Standard output and standard error both go
    // to this one console buffer.
    static const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

void writeTo(DWORD which, const QString &text)
{
    const HANDLE handle = standardHandle(which);
    if (!handle)
        return;
    DWORD mode = 0, written = 0;
    // A console takes UTF-16 through WriteConsoleW, and text.size() counts UTF-16 units as that
    // call expects. A file or pipe gets UTF-8 bytes instead.
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
}
#endif

// Adds a line break only when one is missing, so text that already ends in one gets no blank line
// after it.
QString withNewline(const QString &text)
{
    return text.endsWith(u'\n') ? text : text + u'\n';
}

} // namespace

namespace {

void writeLine(bool toError, const QString &text)
{
#ifdef Q_OS_WIN
    writeTo(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE, withNewline(text));
#else
    std::FILE *stream = toError ? stderr : stdout;
    // Uses the locale's 8-bit encoding. The flush makes the text appear even if the process exits
    // right after.
    std::fputs(withNewline(text).toLocal8Bit().constData(), stream);
    std::fflush(stream);
#endif
}

} // namespace

void writeStandardOutput(const QString &text)
{
    writeLine(false, text);
}

void writeStandardError(const QString &text)
{
    writeLine(true, text);
}

// Skips arguments without a leading dash. For example, "-style=fusion" yields the name "style"
// (length 5) with its value attached. "--style fusion" also skips the following "fusion".
// "--export-pdf out.pdf" matches nothing of Qt's and returns true.
bool asksForNoWindow(int argc, const char *const *argv)
{
    // Qt's own options need the window system and are left to it; any other option is ours,
    // or a mistake reported without a window.
    static const char *const qtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
                                                      "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                                      "qwindowicon", "icon", "session", "display", "name",
                                                      "style", "stylesheet", "visual" };
    static const char *const qtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync", "testability" };
    const auto named = [](const char *name, size_t length, const auto &options) {
        return std::any_of(std::begin(options), std::end(options), [&](const char *option) {
            return std::strlen(option) == length && std::strncmp(name, option, length) == 0;
        });
    };
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] != '-')
            continue;
        const char *name = arg + (arg[1] == '-' ? 2 : 1); // Qt takes -style and --style alike
        const size_t length = std::strcspn(name, "=");
        if (named(name, length, qtOptionsWithValue)) {
            if (name[length] != '=')
                ++i; // the value follows
        } else if (!named(name, length, qtFlags) && std::strncmp(name, "qmljsdebugger", 13) != 0) {
            return true;
        }
    }
    return false;
}

// The checks run in a fixed order: parse error, help, version, stray positional arguments, export.
// So --help wins over --export-pdf. When nothing applies, the request keeps its
// default-constructed values.
CommandLineRequest parseCommandLine(const QStringList &arguments)
{
    Options options;
    CommandLineRequest request;
    if (!options.parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Error;
        request.text = options.parser.errorText() + u'\n' + hint();
        return request;
    }
    if (options.parser.isSet(options.help)) {
        request.action = CommandLineRequest::Action::Help;
        request.text = options.parser.helpText();
        return request;
    }
    if (options.parser.isSet(options.version)) {
        request.action = CommandLineRequest::Action::Version;
        request.text = sheetTitle();
        return request;
    }
    if (!options.parser.positionalArguments().isEmpty()) {
        request.action = CommandLineRequest::Action::Error;
        request.text = QStringLiteral("多余的参数：%1\n").arg(options.parser.positionalArguments().join(u' ')) + hint();
        return request;
    }
    if (options.parser.isSet(options.exportPdf)) {
        const QStringList paths = options.parser.values(options.exportPdf);
        // isSet() guarantees at least one value, so first() is valid here. Giving "--export-pdf a
        // --export-pdf b" yields two values and is refused, as is an empty value.
        if (paths.size() > 1 || paths.first().isEmpty()) {
            request.action = CommandLineRequest::Action::Error;
            request.text = QStringLiteral("--export-pdf 只接受一个文件名。\n") + hint();
            return request;
        }
        request.action = CommandLineRequest::Action::ExportPdf;
        request.pdfPath = paths.first();
    }
    return request;
}

// Holds one text per category, for indices 0 up to categoryCount - 1, in that order.
Sheet programSheet()
{
    QStringList texts;
    for (int i = 0; i < categoryCount; ++i)
        texts.append(loadCategoryText(i));
    return makeSheet(sheetTitle(), texts);
}

bool exportProgramSheet(const QString &path, QString *error)
{
    QString reason;
    bool done = false;
    // Failures while building or writing the sheet become the reason text, so no exception leaves
    // this function.
    try {
        done = exportSheetPdf(programSheet(), path, layoutFontFamily(), &reason);
    } catch (const std::exception &failure) {
        reason = QString::fromUtf8(failure.what());
    }
    // The error is written only on failure, and only when a target was given.
    if (!done && error)
        *error = QStringLiteral("无法导出 PDF 到“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
    return done;
}

// Exit codes: 0 for help, version or a successful export; 2 for a misused command line; 1 for a
// failed export. ShowWindow does nothing here and returns 0.
int runWindowless(const CommandLineRequest &request)
{
    switch (request.action) {
    case CommandLineRequest::Action::Help:
    case CommandLineRequest::Action::Version:
        writeStandardOutput(request.text);
        return 0;
    case CommandLineRequest::Action::Error:
        writeStandardError(QStringLiteral("tavrelin: ") + request.text);
        return 2;
    case CommandLineRequest::Action::ExportPdf: {
        QString error;
        if (exportProgramSheet(request.pdfPath, &error))
            return 0;
        writeStandardError(QStringLiteral("tavrelin: ") + error);
        return 1;
    }
    case CommandLineRequest::Action::ShowWindow:
        break;
    }
    return 0;
}

} // namespace tavrelin
