"""Gives the press to the file handed over, and our writer writing the same workbook, as ratios to
their floor, libxlsxwriter alone writing it, from one run of the schedule's benchmark: the median
of each where the run repeated them, else their one time.
Usage: python3 scripts/ratios-to-floor.py RESULTS.json"""
import json
import statistics
import sys

FLOOR = "XlsxFloor"
ABOVE = ("PressToHandOver", "WriteXlsxOfAPress")

runs = json.load(open(sys.argv[1], encoding="utf-8"))["benchmarks"]
times = {}
for run in runs:
    if run.get("run_type") == "iteration":
        times.setdefault(run["run_name"], []).append(run["real_time"])
if FLOOR in times:
    floor = statistics.median(times[FLOOR])
    print(f"{FLOOR}: {floor:.1f} ms (median of {len(times[FLOOR])})")
    for name in ABOVE:
        if name in times:
            time = statistics.median(times[name])
            print(f"{name}: {time:.1f} ms, {time / floor:.2f} x {FLOOR}")
