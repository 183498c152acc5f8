#!/usr/bin/env python3
"""Input storms for the headless demos: seeded random input, written in the headless script
language, and a runner that drives a demo with it and checks that the demo survives.

    storm.py run PROGRAM --look win95|mac --events N [--seed S] [--work DIR]
    storm.py memory PROGRAM --look win95|mac --events N [--seed S] [--work DIR] [--bound KB]
    storm.py script --look win95|mac --events N [--seed S] [--segment K]

A storm is a sequence of segments, each one run of the program: random events, then Alt+X and
`expect ended`. The events are clicks and drags anywhere, drags of the title bars where the
windows were last seen, every key the toolkit reacts to, a held Shift, text copied on the
desktop, and waits from none to a minute. A run passes when every segment ends with the program
ended by its Alt+X (status 0), no run hangs, and the sanitizers (in a sanitizer build) report
nothing. A program that ends by itself (its Quit button, say) is started again with the rest of
the segment. The same seed always gives the same storm; a failure prints the seed and saves
the script that failed.

`memory` runs calm storms (no Alt+X, none of the keys that end a demo by itself) of N and 10 N
events and compares their peak resident memory: the program's and the host's state must not
grow with the length of a run. Their runs measure between 4.0 and 4.3 MB whatever their length
(a 640 x 480 screen, the fonts, the code), and one run's peak can lie 300 KB above another's of
the same length; the default bound of 512 KB stays clear of that spread and still catches any
growth of 60 bytes an event over 9,000 events.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 640, 480

# The windows at start, (left, top, width), bottom to top.
WINDOWS = {
    "win95": [(20, 20, 300), (50, 50, 300), (80, 80, 300)],
    "mac": [(20, 20, 320), (120, 40, 320), (50, 30, 320)],
}

# Every key the toolkit and the demos react to, and a few they do not.
KEYS = (["tab", "shift+tab", "up", "down", "left", "right", "home", "end", "del", "backspace",
         "enter", "space", "esc", "f6", "ctrl+c", "ctrl+x", "ctrl+v", "pgup", "ins", "f1"] +
        ["alt+" + chr(c) for c in range(ord("a"), ord("z") + 1) if c != ord("x")])
# Printable characters for `type`; `#` only ever follows another character (a `#` after a
# blank starts a comment).
PRINTABLE = [chr(c) for c in range(33, 127) if chr(c) != "#"]
# Text copied on the desktop: ASCII, characters code page 437 has, and some it lacks.
CLIPBOARD = PRINTABLE + [" ", "#", "é", "ü", "ß", "£", "½", "░", "€", "ł", "😀"]

# How often each kind of event comes, per hundred.
WEIGHTS = [
    ("click", 12), ("drag", 5), ("title", 6), ("key", 40), ("type", 8), ("shift", 4),
    ("clipboard", 2), ("short", 12), ("wait", 9), ("long", 1), ("quit", 1),
]
QUIT_SHARE = 0.001  # of the events: a restart about every thousand
# Keys that press a focused button or windemo's "Ok", which end the program; the storm for
# measuring memory leaves them out, so that one run of the program takes many events.
QUITTING_KEYS = {"enter", "space", "alt+o"}


class Storm:
    """The events of one storm, segment by segment, from one seed."""

    def __init__(self, look, seed, quits=True):
        self.rng = random.Random(seed)
        self.look = look
        self.quits = quits
        self.keys = KEYS if quits else [k for k in KEYS if k not in QUITTING_KEYS]
        kinds = [k for k, _ in WEIGHTS if k != "quit"]
        self.kinds, self.weights = kinds, [w for k, w in WEIGHTS if k != "quit"]
        self.start()

    def start(self):
        """A new run of the program: the windows where it puts them, nothing held."""
        self.windows = [list(w) for w in WINDOWS[self.look]]
        self.shift = False
        self.down = None

    def point(self):
        return self.rng.randrange(WIDTH), self.rng.randrange(HEIGHT)

    def segments(self, events):
        """Yields each segment's lines, with the number of events in it, until `events`."""
        left = events
        while left > 0:
            lines, count = [], 0
            while count < left:
                count += 1
                if self.quits and self.rng.random() < QUIT_SHARE:
                    break
                lines += self.event()
            lines += self.finish()
            left -= count
            yield lines, count
            self.start()

    def finish(self):
        lines = []
        if self.shift:
            lines.append("let lshift")
        # A window drag that began with its button already up moves the outline until the next
        # press and swallows keys, Alt+X among them: the click ends one. The program then has
        # half a second to finish what the last events started (a beep, a press it shows, a
        # quit of its own), and Alt+X must end it within the key's 30 ms.
        lines += ["up", "up right", "click %d %d" % self.point(), "wait 500", "key alt+x",
                  "expect ended"]
        return lines

    def event(self):
        kind = self.rng.choices(self.kinds, self.weights)[0]
        return getattr(self, "event_" + kind)()

    def event_click(self):
        return ["click %d %d" % self.point()]

    def event_drag(self):
        button = self.rng.choice(["", " right"])
        x, y = self.point()
        lines = ["move %d %d" % (x, y), "down" + button]
        for _ in range(self.rng.randrange(1, 6)):
            lines += ["wait %d" % self.rng.randrange(0, 80), "move %d %d" % self.point()]
        return lines + ["wait %d" % self.rng.randrange(0, 80), "up" + button]

    def event_title(self):
        # Where the window was last dragged to; raises and closes are not followed, so some
        # of these miss, which is input too.
        window = self.rng.choice(self.windows)
        left, top, width = window
        grab_x = min(left + self.rng.randrange(30, width - 60), WIDTH - 1)
        grab_y = min(top + self.rng.randrange(5, 15), HEIGHT - 1)
        x, y = self.point()
        window[0], window[1] = x, y  # the outline's corner follows the pointer
        lines = ["move %d %d" % (grab_x, grab_y), "down", "wait %d" % self.rng.randrange(20, 150)]
        for _ in range(self.rng.randrange(0, 4)):
            lines += ["move %d %d" % self.point(), "wait %d" % self.rng.randrange(1, 60)]
        return lines + ["move %d %d" % (x, y), "wait %d" % self.rng.randrange(1, 100), "up"]

    def event_key(self):
        return ["key " + self.rng.choice(self.keys)]

    def event_type(self):
        text = "".join(self.rng.choice(PRINTABLE) for _ in range(self.rng.randrange(1, 9)))
        if self.rng.random() < 0.1:
            text += "#"
        return ["type " + text]

    def event_shift(self):
        self.shift = not self.shift
        # A tick must see the Shift before the keys after it.
        return ["hold lshift" if self.shift else "let lshift", "wait 60"]

    def event_clipboard(self):
        n = self.rng.choice([0, 1, 5, 20, 70, 71, 120, 300])
        return ["clipboard " + "".join(self.rng.choice(CLIPBOARD) for _ in range(n))]

    def event_short(self):
        return ["wait %d" % self.rng.randrange(0, 6)]

    def event_wait(self):
        return ["wait %d" % self.rng.randrange(10, 300)]

    def event_long(self):
        return ["wait %d" % self.rng.randrange(1000, 60000)]


class Failure(Exception):
    pass


def run_once(program, script, work, timeout, rss):
    """Runs the program on `script` in `work`: its status, standard output and error, and its
    peak RSS in KB (with `rss`, else None)."""
    command = [program, script]
    figure = os.path.join(work, "rss")
    if rss:
        command = ["/usr/bin/time", "-f", "%M", "-o", figure] + command
    try:
        done = subprocess.run(command, cwd=work, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, errors="replace", timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "", "", None
    peak = int(open(figure).read().split()[-1]) if rss else None
    return done.returncode, done.stdout, done.stderr, peak


SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")
# The one failure of a run whose program quit by itself: the first line left, and the picture.
ENDED_EARLY = re.compile(r"line (\d+): the program ended at line \d+, before the script did"
                         r" \(the screen is in .*\)\n1 passed, 1 failed\n\Z")


def run_segment(program, lines, work, timeout, rss, describe):
    """Runs one segment, starting the program again whenever it ends by itself. Returns the
    number of runs, the most lines one run took, and the largest peak RSS."""
    first, runs, longest, peak = 0, 0, 0, 0
    while True:
        script = os.path.join(work, "segment.script")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n".join(lines[first:]) + "\n")
        status, stdout, stderr, kb = run_once(program, script, work, timeout, rss)
        runs += 1
        peak = max(peak, kb or 0)
        where = "%s, from line %d of the segment" % (describe, first + 1)
        if status is None:
            raise Failure("no end within %d s (%s)" % (timeout, where), script)
        if any(mark in stderr for mark in SANITIZER_MARKS) or status not in (0, 1):
            raise Failure("status %d (%s):\n%s%s" % (status, where, stdout, stderr[-4000:]),
                          script)
        if status == 0 and stdout.endswith("1 passed, 0 failed\n"):
            return runs, max(longest, len(lines) - first), peak
        early = ENDED_EARLY.match(stdout)
        line = int(early.group(1)) if early else 0
        if status == 1 and line > 1:
            first += line - 1  # the program quit by itself: start it again where it stopped
            longest = max(longest, line - 1)
            continue
        raise Failure("status %d (%s):\n%s%s" % (status, where, stdout, stderr[-4000:]), script)


def prepare(args):
    """The program's absolute path and a folder to run it in, with the fonts beside it."""
    program = os.path.abspath(args.program)
    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix="storm-")
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(os.path.dirname(program)):
        if name.endswith(".pgx"):
            shutil.copy(os.path.join(os.path.dirname(program), name), work)
    return program, work


def storm(program, work, args, events, calm):
    """Runs a storm of `events`; returns its segments, runs, longest run in lines and peak RSS.
    A calm storm has no Alt+X and none of the keys that end a demo by themselves."""
    segments = runs = longest = peak = 0
    for index, (lines, _) in enumerate(Storm(args.look, args.seed, quits=not calm)
                                       .segments(events)):
        describe = "seed %d, %d events, segment %d" % (args.seed, events, index)
        r, n, kb = run_segment(program, lines, work, args.timeout, calm, describe)
        segments, runs, longest, peak = segments + 1, runs + r, max(longest, n), max(peak, kb)
    return segments, runs, longest, peak


def report(failure, work, program, seed):
    message, script = failure.args
    kept = os.path.join(work, "failed-seed-%d.script" % seed)
    shutil.copy(script, kept)
    print("storm failed: %s\nrerun: cd %s && %s %s" % (message, work, program, kept))
    return 1


def run(args):
    program, work = prepare(args)
    try:
        segments, runs, _, _ = storm(program, work, args, args.events, False)
    except Failure as failure:
        return report(failure, work, program, args.seed)
    print("%s: %d events, seed %d: %d segments, %d runs" %
          (os.path.basename(program), args.events, args.seed, segments, runs))
    return 0


def memory(args):
    """Peak RSS of calm storms of N and 10 N events: the larger may exceed the smaller by at
    most the bound."""
    program, work = prepare(args)
    peaks = []
    for events in (args.events, 10 * args.events):
        try:
            _, runs, longest, peak = storm(program, work, args, events, True)
        except Failure as failure:
            return report(failure, work, program, args.seed)
        print("%s: %d calm events, seed %d: %d runs, the longest %d lines, peak RSS %d KB" %
              (os.path.basename(program), events, args.seed, runs, longest, peak))
        peaks.append(peak)
    if peaks[1] > peaks[0] + args.bound:
        print("memory grew: %d KB for %d events, %d KB for %d (bound %d KB), seed %d" %
              (peaks[0], args.events, peaks[1], 10 * args.events, args.bound, args.seed))
        return 1
    return 0


def script(args):
    for index, (lines, _) in enumerate(Storm(args.look, args.seed).segments(args.events)):
        if index == args.segment:
            sys.stdout.write("\n".join(lines) + "\n")
            return 0
    print("the storm has no segment %d" % args.segment, file=sys.stderr)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    for name in ("run", "memory", "script"):
        p = sub.add_parser(name)
        if name != "script":
            p.add_argument("program")
        p.add_argument("--look", choices=sorted(WINDOWS), required=True)
        p.add_argument("--events", type=int, required=True)
        p.add_argument("--seed", type=int, default=1)
        if name == "script":
            p.add_argument("--segment", type=int, default=0)
            continue
        p.add_argument("--work", help="the folder to run in (a new temporary one if absent)")
        p.add_argument("--timeout", type=int, default=300, help="seconds for one run")
        if name == "memory":
            p.add_argument("--bound", type=int, default=512, help="KB")
    args = parser.parse_args()
    return {"run": run, "memory": memory, "script": script}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
