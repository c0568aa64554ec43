// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// map-moment COMMAND [ARG...]: starts COMMAND and prints, in milliseconds, when the X server
// mapped the first window onto its screen, then ends the command. The moment comes from the
// server's own notice, not from a program polling for the window, so it does not depend on
// how busy the machine is just after the window appears. Used by tools/perf.sh; the display
// (DISPLAY) should be one that only this run uses.
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>

#include <signal.h>
#include <stdio.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("Usage: map-moment COMMAND [ARG...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fputs("map-moment: no X display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        perror("map-moment");
        _exit(127);
    }
    const int fd = ConnectionNumber(display);
    double mapped = -1;
    int ended = 0;
    while (mapped < 0 && nowMs() - start < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped < 0) mapped = nowMs() - start;
        }
        if (mapped >= 0) break;
        if (waitpid(child, NULL, WNOHANG) == child) {
            ended = 1;
            break;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {0, 10000};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
    if (!ended) {
        kill(child, SIGTERM);
        waitpid(child, NULL, 0);
    }
    XCloseDisplay(display);
    if (mapped < 0) {
        fputs("map-moment: no window was mapped\n", stderr);
        return 1;
    }
    printf("%.1f\n", mapped);
    return 0;
}
