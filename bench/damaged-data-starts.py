#!/usr/bin/env python3
"""Start-up on stored files that once stopped the app: the time to the first frames and the peak resident
memory of a headless start on each, beside a start on an empty data folder measured in the same run.

  toggling autosave   autoSave.avatar that lists the hair's part 1 100,000 times (200 KB)
  SlotsCount 100000   settings.json with "SlotsCount" = 100000
  SlotsCount 2e9      settings.json with "SlotsCount" = 2000000000

Each start runs under an address-space limit (2 GiB by default), so that a start that allocates without
end is stopped and reported instead of exhausting the machine.

Usage: bench/damaged-data-starts.py [--binary build/src/avatar-maker] [--runs 3] [--limit-mib 2048]
"""

import argparse
import json
import os
import resource
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def toggling_autosave(data):
    parts = ", ".join(["1"] * 100000)
    with open(os.path.join(data, "autoSave.avatar"), "w") as file:
        file.write('{"parts" : [{"title" : "hair", "parts" : [%s]}], "colors" : []}' % parts)


def slots_count(count):
    def write(data):
        with open(os.path.join(data, "settings.json"), "w") as file:
            json.dump({"SlotsCount": count}, file)
    return write


CASES = [("empty data folder", lambda data: None), ("toggling autosave", toggling_autosave),
         ("SlotsCount 100000", slots_count(100000)), ("SlotsCount 2e9", slots_count(2000000000))]


def start(binary, prepare, limit_bytes):
    """One headless start that runs two frames and quits: seconds, peak MiB, and whether it ended well."""
    with tempfile.TemporaryDirectory(prefix="avatar-start-") as work:
        data = os.path.join(work, "data")
        os.makedirs(data)
        prepare(data)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as file:
            file.write("frames 2\nquit\n")

        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (limit_bytes, limit_bytes))

        began = time.monotonic()
        process = subprocess.Popen([binary, "--headless", "--region", "US", "--data-dir", data, "--script", script],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=limit)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.monotonic() - began
        return seconds, usage.ru_maxrss / 1024, os.waitstatus_to_exitcode(status) == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "src", "avatar-maker"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--limit-mib", type=int, default=2048)
    arguments = parser.parse_args()
    print("%-20s %10s %10s %10s  %s" % ("start on", "seconds", "x empty", "peak MiB", "median of %d" % arguments.runs))
    baseline = None
    for name, prepare in CASES:
        runs = [start(arguments.binary, prepare, arguments.limit_mib << 20) for _ in range(arguments.runs)]
        seconds = statistics.median(r[0] for r in runs)
        peak = statistics.median(r[1] for r in runs)
        baseline = baseline or seconds
        failed = sum(1 for r in runs if not r[2])
        note = "" if not failed else "%d of %d stopped at the %d MiB limit or failed" % (
            failed, arguments.runs, arguments.limit_mib)
        print("%-20s %10.3f %10.1f %10.1f  %s" % (name, seconds, seconds / baseline, peak, note))


if __name__ == "__main__":
    main()
