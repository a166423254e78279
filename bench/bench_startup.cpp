// SPDX-License-Identifier: MIT
// Start-up benchmark: time from process start to the first painted window, and resident memory
// once shown, for Tavrelin and for a floor program (a bare Qt window of the same size with one
// line of Chinese text), alternated in one run. Prints medians and the ratios to the floor, and
// beside them how long `PROGRAM --export-pdf FILE` takes from start to exit.
//
// Usage (on an X display with nothing else mapped, e.g. a fresh Xvfb):
//   bench_startup PROGRAM FLOOR [RUNS] [WIDTHxHEIGHT]
// The size is that of the X window to wait for (674x508, the client area, unless a window
// manager or Wine frames it otherwise).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double startupMs = 0;
    double rssMiB = 0;
};

unsigned windowWidth = 674, windowHeight = 508;

// A viewable window of the given size below `parent`, looking a few levels down (a window
// manager's frame, Wine's own window around the client area), or 0.
Window findWindowBelow(Display *display, Window parent, unsigned width, unsigned height, int depth)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (unsigned(a.width) == width && unsigned(a.height) == height)
            found = children[i];
        else if (depth > 0)
            found = findWindowBelow(display, children[i], width, height, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

Window findWindow(Display *display, unsigned width, unsigned height)
{
    return findWindowBelow(display, DefaultRootWindow(display), width, height, 3);
}

// Painted: a pixel inside the window is no longer the black of the empty screen.
// Read off the screen (the root window), which works whatever the window's own visual is.
bool painted(Display *display, Window window)
{
    const Window root = DefaultRootWindow(display);
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, root, 20, 20, &x, &y, &child))
        return false;
    XImage *image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel != BlackPixel(display, DefaultScreen(display));
}

double residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

int silentErrors(Display *, XErrorEvent *)
{
    return 0;
} // windows may vanish mid-query

Sample runOnce(Display *display, const char *program)
{
    Sample sample;
    const auto start = Clock::now();
    pid_t pid = 0;
    char *argv[] = { const_cast<char *>(program), nullptr };
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        std::exit(1);
    }
    const auto deadline = start + std::chrono::seconds(20);
    Window window = 0;
    while (Clock::now() < deadline) {
        if (!window)
            window = findWindow(display, windowWidth, windowHeight);
        if (window && painted(display, window))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    sample.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // settle before reading memory
    sample.rssMiB = residentMiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Let the server forget the window before the next start.
    while (findWindow(display, windowWidth, windowHeight))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return sample;
}

// From start to exit of `program --export-pdf FILE`.
double exportOnce(const char *program, const std::string &file)
{
    const auto start = Clock::now();
    pid_t pid = 0;
    char option[] = "--export-pdf";
    char *argv[] = { const_cast<char *>(program), option, const_cast<char *>(file.c_str()), nullptr };
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s --export-pdf %s failed\n", program, file.c_str());
        std::exit(1);
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR [RUNS] [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be at least 1\n");
        return 2;
    }
    if (argc > 4 && std::sscanf(argv[4], "%ux%u", &windowWidth, &windowHeight) != 2) {
        std::fprintf(stderr, "size %s is not WIDTHxHEIGHT\n", argv[4]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(silentErrors);

    runOnce(display, argv[1]); // warm the file cache for both
    runOnce(display, argv[2]);
    char folder[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "cannot make a scratch folder\n");
        return 2;
    }
    const std::string pdf = std::string(folder) + "/sheet.pdf";
    exportOnce(argv[1], pdf);
    std::vector<double> programMs, floorMs, programMiB, floorMiB, exportMs;
    for (int i = 0; i < runs; ++i) {
        const Sample p = runOnce(display, argv[1]);
        const Sample f = runOnce(display, argv[2]);
        exportMs.push_back(exportOnce(argv[1], pdf));
        programMs.push_back(p.startupMs);
        programMiB.push_back(p.rssMiB);
        floorMs.push_back(f.startupMs);
        floorMiB.push_back(f.rssMiB);
    }
    const double pMs = median(programMs), fMs = median(floorMs), pMiB = median(programMiB), fMiB = median(floorMiB);
    std::printf("runs: %d each, alternated; medians\n", runs);
    std::printf("start to first paint: tavrelin %.1f ms, floor %.1f ms, ratio %.2fx (goal: at most 1.2x)\n", pMs, fMs,
                pMs / fMs);
    std::printf("resident memory:      tavrelin %.1f MiB, floor %.1f MiB, ratio %.2fx (goal: at most 1.1x)\n", pMiB,
                fMiB, pMiB / fMiB);
    const double eMs = median(exportMs);
    std::printf("--export-pdf:         tavrelin %.1f ms, %.2fx its start to first paint (goal: at most 1x)\n", eMs,
                eMs / pMs);
    std::remove(pdf.c_str());
    rmdir(folder);
    // How far one pair of starts strays from the next on this machine: the spread of the time
    // ratio over the alternated pairs, to judge how much one run's ratio can be trusted.
    std::vector<double> pairRatios;
    for (int i = 0; i < runs; ++i)
        pairRatios.push_back(programMs[i] / floorMs[i]);
    std::sort(pairRatios.begin(), pairRatios.end());
    std::printf("time ratio per pair:  quartiles %.2fx, %.2fx, %.2fx\n", pairRatios[runs / 4],
                median(pairRatios), pairRatios[(3 * runs) / 4]);
    XCloseDisplay(display);
    return 0;
}
