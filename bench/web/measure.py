#!/usr/bin/env python3
"""windemo's page measured in headless Chromium, served from 127.0.0.1.

    bench/web/measure.py [WEB_BUILD]      (default build-web, made by scripts/web --build)

Prints the size of windemo.wasm and windemo.js, the time from the start of the page's load to
its first frame (five loads), the idle tab's CPU over 10 s (the page's main thread, from the
DevTools metrics, and every Chromium process, from /proc), and the whole-screen repaint against
a memset of the frame inside the browser (bench/web/RepaintBench.cpp).
"""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from browser import Browser, Server, find_chromium  # noqa: E402

PAGE = "demos/windemo/windemo.html"
BENCH = "bench/web/web_repaint_bench.html"


def process_tree_cpu(root):
    """User and system seconds of `root` and every process below it."""
    ticks = os.sysconf("SC_CLK_TCK")
    children = {}
    stats = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(pid))
        stats[int(pid)] = (int(fields[11]) + int(fields[12])) / ticks
    total, todo = 0.0, [root]
    while todo:
        pid = todo.pop()
        total += stats.get(pid, 0.0)
        todo += children.get(pid, [])
    return total


def task_seconds(browser):
    metrics = browser.page("Performance.getMetrics")["metrics"]
    return {m["name"]: m["value"] for m in metrics}["TaskDuration"]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    folder = os.path.join(build, os.path.dirname(PAGE))
    wasm = os.path.getsize(os.path.join(folder, "windemo.wasm"))
    js = os.path.getsize(os.path.join(folder, "windemo.js"))
    print(f"windemo.wasm {wasm} bytes, windemo.js {js} bytes: {(wasm + js) / 1e6:.3f} MB together")

    server = Server(build)
    browser = Browser(find_chromium())
    try:
        firsts = []
        for _ in range(5):
            browser.open(server.url(PAGE))
            firsts.append(browser.wait_for("the first frame", lambda: browser.evaluate(
                "typeof Bevel == 'object' && Bevel.firstFrame")))
        print("first frame after " + ", ".join(f"{t:.0f}" for t in firsts) + " ms")

        browser.page("Performance.enable")
        time.sleep(2)
        task, cpu, start = task_seconds(browser), process_tree_cpu(browser.process.pid), time.time()
        time.sleep(10)
        elapsed = time.time() - start
        task = task_seconds(browser) - task
        cpu = process_tree_cpu(browser.process.pid) - cpu
        print(f"idle for {elapsed:.1f} s: the page's main thread {100 * task / elapsed:.2f} % of "
              f"a core, all of Chromium {100 * cpu / elapsed:.2f} %")

        for _ in range(3):
            browser.open(server.url(BENCH))
            r = browser.wait_for("the repaint figures", lambda: browser.evaluate(
                "typeof Bevel == 'object' && Bevel.bench"), timeout=60)
            print(f"whole windemo screen repainted: {r['repaintMs']:.3f} ms, memset of the frame "
                  f"{r['memsetMs']:.4f} ms, ratio {r['ratio']:.1f}")
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
