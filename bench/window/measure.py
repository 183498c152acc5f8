#!/usr/bin/env python3
"""Measures a program in the SDL window host under a virtual X server.

    measure.py PROGRAM

PROGRAM must paint its desktop in colour 3 (RGB 0, 170, 170) and end on Alt+X, as the hello
example does. Prints the time from start to the first frame that shows the desktop, the CPU used
while idle over 10 s, and the peak resident memory.

The first frame is found by reading one pixel of the root window through Xlib every millisecond:
the window is centred on the screen, so a point below and right of the screen's centre, near the
window's bottom-right corner, lies on the desktop (clear of windemo's dialogs) and of the pointer,
which the program draws at the centre.
Needs python3, xvfb-run, xdotool and libX11.
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

DESKTOP = 0x00AAAA
IDLE_SECONDS = 10
SCREEN = "1024x768x24"


class RootPixel:
    """Reads single pixels of the root window."""

    ALL_PLANES = 0xFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self):
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XGetPixel.restype = ctypes.c_ulong
        x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("measure.py: cannot open the display")
        self.root = x11.XDefaultRootWindow(self.display)
        self.width = x11.XDisplayWidth(self.display, 0)
        self.height = x11.XDisplayHeight(self.display, 0)

    def __call__(self, x, y):
        image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, self.ALL_PLANES,
                                   self.Z_PIXMAP)
        value = self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(image)
        return value


def first_frame(process, pixel, started):
    x, y = pixel.width // 2 + 250, pixel.height // 2 + 200
    while pixel(x, y) != DESKTOP:
        if process.poll() is not None:
            sys.exit("measure.py: the program ended before its first frame")
        if time.monotonic() - started > 10:
            sys.exit("measure.py: no frame with the desktop colour within 10 s")
        time.sleep(0.001)
    return time.monotonic() - started


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime, fields 14 and 15 of the whole line
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def end_with_alt_x(process, name):
    window = subprocess.run(["xdotool", "search", "--name", f"^{name}$"], capture_output=True,
                            text=True).stdout.split()
    if window:
        # The program may end before the last key release is sent; xdotool then complains.
        subprocess.run(["xdotool", "key", "--window", window[0], "alt+x"], capture_output=True)
    try:
        return process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        return None


def measure(program):
    pixel = RootPixel()
    started = time.monotonic()
    process = subprocess.Popen([program])
    frame = first_frame(process, pixel, started)
    time.sleep(1)  # let start-up work settle
    before = cpu_seconds(process.pid)
    time.sleep(IDLE_SECONDS)
    idle = (cpu_seconds(process.pid) - before) / IDLE_SECONDS
    peak = peak_memory_kb(process.pid)
    status = end_with_alt_x(process, os.path.basename(program))
    print(f"first frame: {frame * 1000:.1f} ms")
    print(f"idle CPU:    {idle * 100:.2f} % of one core")
    print(f"peak memory: {peak / 1024:.1f} MB (VmHWM)")
    print(f"ended on Alt+X with status {status}" if status is not None
          else "did not end on Alt+X (killed)")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        measure(sys.argv[2])
    elif len(sys.argv) == 2:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN}",
                               sys.executable, os.path.abspath(__file__), "--inside",
                               os.path.abspath(sys.argv[1])])
    else:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM")


if __name__ == "__main__":
    main()
