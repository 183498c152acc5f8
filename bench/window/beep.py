#!/usr/bin/env python3
"""Measures the window host's sound as SDL's disk audio driver records it.

    beep.py BUILD_DIR [BEEPS]

1. windemo under a virtual X server: Alt+E opens the modal "Exec" dialog and each F6 then beeps
   for 100 ms; prints the length of each beep as recorded.
2. BUILD_DIR/bench/tone_probe (when built): sounds tones through the host's audio at host times
   it prints; prints for each tone its recorded length beside the length the probe timed, and the
   delay from each change's time stamp to the sample where the recording shows it.

A beep's length runs from its first non-zero sample to the first sample of its fall below the
plateau: the change points themselves, independent of the 5 ms ramps. Lengths are in samples of
the nominal 48 kHz.

The disk driver writes each buffer to SDL_DISKAUDIOFILE after the callback has filled it and then
sleeps for the buffer's length in whole milliseconds (21 ms for 1,024 samples, so it runs about
1 % fast). The file here is a FIFO that a thread reads as it is written, noting the time (the
same monotonic clock as the host's) of each arrival. The driver writes through stdio, whose
4,096-byte buffer holds two audio buffers and is flushed by the write of the third: an arrival
that ends at sample S tells when the buffer starting at S was filled. Interpolated between these
points, the arrivals give the time at which the driver took each sample; a sample's delay is that
time minus the change's time stamp, as if the device played each buffer as it took it (a real
device adds the audio it still holds).
Needs python3, xvfb-run, xdotool and libX11.
"""

import bisect
import os
import subprocess
import sys
import tempfile
import threading
import time
from array import array

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import SCREEN, RootPixel, end_with_alt_x, first_frame  # noqa: E402

RATE = 48000
BUFFER = 1024  # the host's callback buffer, in samples


class Recording:
    """The disk driver's output through a FIFO, with the arrival time of each read."""

    def __init__(self, command, cwd):
        self.folder = tempfile.TemporaryDirectory()
        path = os.path.join(self.folder.name, "audio.raw")
        os.mkfifo(path)
        self.data = bytearray()
        self.arrivals = []  # (bytes received so far, monotonic seconds)
        # Opening a FIFO for reading waits for its writer, which appears when the device opens.
        self.reader = threading.Thread(target=self._read, args=(path,), daemon=True)
        self.reader.start()
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=path)
        self.process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def _read(self, path):
        fd = os.open(path, os.O_RDONLY)
        while chunk := os.read(fd, 1 << 16):
            now = time.monotonic()
            self.data += chunk
            self.arrivals.append((len(self.data), now))
        os.close(fd)

    def finish(self):
        self.reader.join(timeout=5)
        samples = array("h")
        samples.frombytes(bytes(self.data[:len(self.data) // 2 * 2]))
        return samples


def beeps(samples):
    """(first sample, first sample of the fall) of each run of non-zero samples."""
    found, i, n = [], 0, len(samples)
    while i < n:
        if samples[i] == 0:
            i += 1
            continue
        start = i
        while i < n and samples[i] != 0:
            i += 1
        peak = max(abs(s) for s in samples[start:i])
        top = next(k for k in range(start, i) if abs(samples[k]) == peak)
        fall = next((k for k in range(top, i) if abs(samples[k]) < peak), i)
        found.append((start, fall))
    return found


def sample_clock(arrivals):
    """A function from sample index to the monotonic time the driver took that sample, interpolated
    between the arrivals; the driver's rate; the largest difference between two periods."""
    # The last arrival is the flush at the file's close, not the write of a buffer.
    points = [(end // 2, t) for end, t in arrivals[:-1]]
    periods = [t2 - t1 for (_, t1), (_, t2) in zip(points, points[1:])]
    rate = (points[-1][0] - points[0][0]) / (points[-1][1] - points[0][1])

    def at(sample):
        i = bisect.bisect_right([s for s, _ in points], sample) - 1
        (s1, t1), (s2, t2) = points[max(0, min(i, len(points) - 2)):][:2]
        return t1 + (sample - s1) * (t2 - t1) / (s2 - s1)

    return at, rate, max(periods) - min(periods)


def ms(samples):
    return samples * 1000 / RATE


def windemo(build, count):
    program = os.path.join(build, "demos", "windemo", "windemo")
    pixel = RootPixel()
    started = time.monotonic()
    recording = Recording([program], os.path.dirname(program))
    first_frame(recording.process, pixel, started)
    time.sleep(1)  # the device opens at the first frame
    name = os.path.basename(program)
    window = subprocess.run(["xdotool", "search", "--name", f"^{name}$"], capture_output=True,
                            text=True).stdout.split()[0]
    subprocess.run(["xdotool", "key", "--window", window, "alt+e"])
    time.sleep(0.5)
    for _ in range(count):
        subprocess.run(["xdotool", "key", "--window", window, "F6"])
        time.sleep(0.37)  # not a multiple of the buffer's length
    subprocess.run(["xdotool", "key", "--window", window, "Escape"])
    time.sleep(0.3)
    end_with_alt_x(recording.process, name)
    lengths = [ms(fall - start) for start, fall in beeps(recording.finish())]
    print(f"windemo, {len(lengths)} beeps of 100 ms:", " ".join(f"{x:.2f}" for x in lengths),
          "ms")


def probe(build):
    program = os.path.join(build, "bench", "tone_probe")
    recording = Recording([program], build)
    stamps = [tuple(int(v) for v in line.split()) for line in recording.process.stdout]
    recording.process.wait()
    samples = recording.finish()
    found = beeps(samples)
    if len(found) != len(stamps):
        sys.exit(f"beep.py: {len(stamps)} tones sounded, {len(found)} recorded")
    at, rate, spread = sample_clock(recording.arrivals)
    print(f"tone_probe: the driver took {rate:.0f} samples/s, its periods of two buffers "
          f"within {spread * 1000:.2f} ms of each other")
    print("  timed ms  recorded ms  start delay ms  end delay ms")
    for (on, off), (start, fall) in zip(stamps, found):
        print(f"  {(off - on) / 1000:8.2f}  {ms(fall - start):11.2f}  "
              f"{(at(start) - on / 1e6) * 1000:14.2f}  {(at(fall) - off / 1e6) * 1000:12.2f}")


def main():
    if len(sys.argv) in (3, 4) and sys.argv[1] == "--inside":
        build = sys.argv[2]
        windemo(build, int(sys.argv[3]) if len(sys.argv) == 4 else 8)
        if os.path.exists(os.path.join(build, "bench", "tone_probe")):
            probe(build)
    elif len(sys.argv) in (2, 3):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN}", sys.executable,
                               os.path.abspath(__file__), "--inside",
                               os.path.abspath(sys.argv[1])] + sys.argv[2:])
    else:
        sys.exit(f"usage: {sys.argv[0]} BUILD_DIR [BEEPS]")


if __name__ == "__main__":
    main()
