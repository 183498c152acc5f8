#!/usr/bin/env python3
"""Peak memory of a headless program running a long script, from its path and on standard input.

    bench/headless/long_script.py build/demos/windemo/windemo-headless [LINES]

Writes a script of LINES lines (10**6 by default) of pointer moves, waits and keys that ends
with Alt+X, runs the program on it in a scratch folder holding the fonts beside the program, and
prints the peak resident set size of each run.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile


def peak_kb(command, stdin):
    """Runs `command` and returns its exit status and peak RSS in KB. GNU time measures it: a
    child forked from Python would count Python's own pages, which it had before the exec."""
    with tempfile.NamedTemporaryFile("r") as figure:
        status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", figure.name] + command,
                                stdin=stdin, stdout=subprocess.DEVNULL).returncode
        return status, int(figure.read().split()[-1])


def main():
    program = os.path.abspath(sys.argv[1])
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 10**6
    with tempfile.TemporaryDirectory() as scratch:
        for font in glob.glob(os.path.join(os.path.dirname(program), "*.pgx")):
            shutil.copy(font, scratch)
        script = os.path.join(scratch, "long.script")
        commands = ["move 100 100", "wait 1", "key right", "move 200 220"]
        with open(script, "w") as out:
            for i in range(lines - 2):
                out.write(commands[i % len(commands)] + "\n")
            out.write("key alt+x\nexpect ended\n")
        os.chdir(scratch)
        status, kb = peak_kb([program, script], subprocess.DEVNULL)
        print(f"{lines} lines from the path: status {status}, peak RSS {kb} KB")
        with open(script) as stdin:
            status, kb = peak_kb([program], stdin)
        print(f"{lines} lines on standard input: status {status}, peak RSS {kb} KB")


if __name__ == "__main__":
    main()
