#!/usr/bin/env python3
"""Whether the intervals of prenos_parametru --interval P hold the calibrated
value with probability at least P, on random folders whose catchments are
exchangeable by construction: each catchment's two descriptors x1, x2 and
three noise terms e1, e2, e3 are drawn uniformly on [0, 1], independently of
every other catchment (random.Random(SEED)), and its parameters follow them:

    p1 = 10^(3 (0.6 x1 + 0.4 e1))   within [1, 1000]   (positive: log scale)
    p2 = 10 (0.6 x2 + 0.4 e2) - 5   within [-5, 5]     (changes sign: additive)
    p3 = 0.5 x1 + 0.5 e3            within [0, 1]      (positive: log scale)

A folder holds m + 1 such catchments; the last is the ungauged one, the m
others are gauged, so its calibrated value is like theirs and the leave-one-out
errors of the m gauged targets are like its own. The transfer applies both
descriptors (normalisation 1, the Euclidean distance, MD with a limit of 10,
which every candidate passes) with x_multiple 1 (one donor: the nearest) or
3 (many donors: every catchment within three times the nearest distance),
with --interval P for P 0.5, 0.8, 0.9 and 0.95, once cut to the calibrated
range (the default) and once to the true bounds above (meze_parametru.txt).

For each donor rule and group of m it prints, per P and range, the share of
held-out values within their intervals over the folders and the three
parameters, with its standard error over the folders (each folder's share of
three is one observation). m is drawn uniformly within each group.

    bench/interval_coverage_exchangeable.py [build folder [folders per group [seed]]]

Defaults: build/release, 400 folders per group, seed 20261219. Ends with
status 1 when a cell's share lies more than two standard errors below P.
"""
import math
import os
import random
import shutil
import statistics
import subprocess
import sys

repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "build", "release"))
per_group = int(sys.argv[2]) if len(sys.argv) > 2 else 400
seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20261219
work = os.environ.get("BENCH_DIR", os.path.join(repo, "build", "interval_coverage_exchangeable"))

levels = (0.5, 0.8, 0.9, 0.95)
groups = ((3, 8), (9, 18), (19, 30), (31, 60))
rules = (("one donor", 1.0), ("many donors", 3.0))
ranges = ("calibrated range", "true bounds")
true_bounds = ((1, 1000), (-5, 5), (0, 1))


def catchment(rng):
    x1, x2, e1, e2, e3 = (rng.random() for _ in range(5))
    return (x1, x2), (10 ** (3 * (0.6 * x1 + 0.4 * e1)), 10 * (0.6 * x2 + 0.4 * e2) - 5, 0.5 * x1 + 0.5 * e3)


def write(folder, name, text):
    with open(os.path.join(folder, name), "w") as out:
        out.write(text)


def make_folder(folder, rng, m, x_multiple):
    for sub in ("settings", "input_data", "errors"):
        os.makedirs(os.path.join(folder, sub))
    drawn = [catchment(rng) for _ in range(m + 1)]
    row = lambda i, values: "%d\t%s\n" % (i + 1, "\t".join(repr(v) for v in values))
    write(folder, "input_data/parametry_modelu.txt", "".join(row(i, p) for i, (_, p) in enumerate(drawn[:m])))
    write(folder, "input_data/nenorm_deskriptory_povodi.txt", "".join(row(i, x) for i, (x, _) in enumerate(drawn[:m])))
    write(folder, "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt", row(m, drawn[m][0]))
    write(folder, "settings/settings_clus.txt", "1 2.0 1 %g 1 0.9 10 1 0\n" % x_multiple)
    write(folder, "settings/settings_deskriptory.txt", "2 1\n")
    write(folder, "settings/kombinace_deskriptoru.txt", "1\t2\n")
    return drawn[m][1]


def intervals(folder, level):
    run = subprocess.run([os.path.join(build, "prenos_parametru"), "--kombinace", "1", "--nahradni-darci",
                          "--interval", repr(level)], cwd=folder, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("folder %s: %s" % (folder, run.stderr))
    path = os.path.join(folder, "output_data", "prenos_MD_kombinace_1", "intervaly_parametru_MD.txt")
    values = [float(v) for v in open(path).read().splitlines()[1].split("\t")[1:]]
    return [(values[2 * h], values[2 * h + 1]) for h in range(3)]


rng = random.Random(seed)
shutil.rmtree(work, ignore_errors=True)
# (rule, group, range, level) -> per folder, the share of the three parameters within.
shares = {}
for rule, x_multiple in rules:
    for group in groups:
        for k in range(per_group):
            folder = os.path.join(work, "F")
            truth = make_folder(folder, rng, rng.randint(*group), x_multiple)
            for variant in ranges:
                if variant == ranges[1]:
                    write(folder, "settings/meze_parametru.txt",
                          "".join("%d %g %g\n" % (h + 1, lo, hi) for h, (lo, hi) in enumerate(true_bounds)))
                for level in levels:
                    bounds = intervals(folder, level)
                    within = [lower <= value <= upper for (lower, upper), value in zip(bounds, truth)]
                    shares.setdefault((rule, group, variant, level), []).append(sum(within) / 3)
            shutil.rmtree(folder)

status = 0
print("random exchangeable folders, %d per group of m (the gauged catchments, m drawn uniformly in the group), "
      "seed %d" % (per_group, seed))
print("share of held-out values within their interval (over 3 parameters), +- its standard error")
print("%-12s %-17s %-8s %s" % ("donors", "range", "m", "  ".join("%-14s" % ("P %g" % p) for p in levels)))
for rule, _ in rules:
    for variant in ranges:
        for group in groups:
            cells = []
            for level in levels:
                values = shares[(rule, group, variant, level)]
                mean = statistics.mean(values)
                error = statistics.stdev(values) / math.sqrt(len(values))
                cells.append("%5.1f%% +- %3.1f" % (100 * mean, 100 * error))
                if mean < level - 2 * error:
                    status = 1
            print("%-12s %-17s %-8s %s" % (rule, variant, "%d-%d" % group, "  ".join(cells)))
sys.exit(status)
