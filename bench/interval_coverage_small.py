#!/usr/bin/env python3
"""Whether the intervals of prenos_parametru --interval hold their probability
on small folders, where the count n of leave-one-out errors is small: many
random working folders drawn from CANOPEX GR4J-CN (bench/data), each of m + 1
catchments picked at random (random.Random(SEED)) among those whose
calibration has NSE >= 0.6, m from 5 to 40; one of them, picked at random, is
held out as ungauged. Every catchment is then alike (exchangeable), so the
held-out catchment's calibrated value should lie within its interval with
probability at least P. The transfer applies latitude and longitude
(descriptors 2 3, normalisation 1), settings 1 2.0 1 1.3 1 0.9 0.1 1 0 and
--nahradni-darci, so that every target receives parameters, with
--interval P, twice: with the default feasible range (the folder's gauged
calibrated values) and with settings/meze_parametru.txt holding the bounds
the CANOPEX calibration searched within (X1 1..750, X2 -10..10, X3 1..400, X4
0.5..10, CemaNeige X1 0..10, CemaNeige X2 0..1). For n < 19 and n >= 19 (n:
the errors of p1) it prints the share of held-out values within their
intervals per parameter and over all six (with its standard error over the
folders), and the share of the cut intervals within their feasible range
(n < 19 stands for the n whose ranks fall outside 1..n: n < 9 at P 0.8).

The range of the m gauged values holds a further value like them with
probability (m - 1) / (m + 1) only, so the cut to it takes 1/(m + 1) of each
side's (1 - P) / 2 and the errors' ranks the rest; where m + 1 < 2 / (1 - P)
the interval is not cut (docs/prenos_parametru.md, "Intervals"), and only
the cut intervals are weighed against their range.

    bench/interval_coverage_small.py [build folder [folders [P [seed]]]]

Defaults: build/release, 600 folders, P 0.9, seed 20261217. Ends with status 1
when a group's coverage lies more than two standard errors below P, or a cut
interval leaves its feasible range.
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
folders = int(sys.argv[2]) if len(sys.argv) > 2 else 600
level = float(sys.argv[3]) if len(sys.argv) > 3 else 0.9
seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20261217
data = os.path.join(repo, "bench", "data")
work = os.environ.get("BENCH_DIR", os.path.join(repo, "build", "interval_coverage_small"))


def table(path):
    return {line.split()[0]: line.rstrip("\n") for line in open(path) if line.strip()}


parameters = table(os.path.join(data, "parametry_modelu_gr4jcn.txt"))
descriptors = table(os.path.join(data, "nenorm_deskriptory_povodi.txt"))
nse = {i: float(line.split()[1]) for i, line in table(os.path.join(data, "nse_gr4jcn.txt")).items()}
good = sorted((i for i in parameters if nse.get(i, -math.inf) >= 0.6), key=int)
rng = random.Random(seed)

model_bounds = [(1, 750), (-10, 10), (1, 400), (0.5, 10), (0, 10), (0, 1)]
variants = ("calibrated range", "meze_parametru.txt")
shutil.rmtree(work, ignore_errors=True)
# per variant and group, per folder: (the held-out value within its interval per parameter, m)
def ranks_within(n):
    lower = math.floor((n + 1) * (1 - level) / 2 + 1e-9)
    upper = math.ceil((n + 1) * (1 + level) / 2 - 1e-9)
    return lower >= 1 and upper <= n


# The smallest n whose ranks lie within 1..n (19 at P 0.9).
threshold = next(n for n in range(1, 100000) if ranks_within(n))
names = ("n < %d" % threshold, "n >= %d" % threshold)
groups = {(v, g): [] for v in variants for g in names}
inside = {v: 0 for v in variants}
total = {v: 0 for v in variants}


def write(folder, name, text):
    with open(os.path.join(folder, name), "w") as out:
        out.write(text)


def transfer(folder):
    run = subprocess.run([os.path.join(build, "prenos_parametru"), "--kombinace", "1", "--nahradni-darci",
                          "--interval", repr(level)], cwd=folder, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("folder %s: %s" % (folder, run.stderr))
    n = int(next(line for line in run.stdout.splitlines() if line.startswith("interval ")).split(": ")[1].split()[1])
    lines = open(os.path.join(folder, "output_data", "prenos_MD_kombinace_1", "intervaly_parametru_MD.txt")).read()
    return n, [float(v) for v in lines.splitlines()[1].split("\t")[1:]]


for k in range(folders):
    folder = os.path.join(work, "F%d" % k)
    for sub in ("settings", "input_data", "errors"):
        os.makedirs(os.path.join(folder, sub))
    chosen = rng.sample(good, rng.randint(5, 40) + 1)
    held = chosen.pop(rng.randrange(len(chosen)))
    write(folder, "input_data/parametry_modelu.txt", "".join(parameters[i] + "\n" for i in chosen))
    write(folder, "input_data/nenorm_deskriptory_povodi.txt", "".join(descriptors[i] + "\n" for i in chosen))
    write(folder, "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt", descriptors[held] + "\n")
    write(folder, "settings/settings_clus.txt", "1 2.0 1 1.3 1 0.9 0.1 1 0\n")
    write(folder, "settings/settings_deskriptory.txt", "2 1\n")
    write(folder, "settings/kombinace_deskriptoru.txt", "2\t3\n")
    truth = [float(v) for v in parameters[held].split()[1:]]
    gauged = [[float(v) for v in parameters[i].split()[1:]] for i in chosen]
    for variant in variants:
        if variant == variants[1]:
            write(folder, "settings/meze_parametru.txt",
                  "".join("%d %g %g\n" % (h + 1, lo, hi) for h, (lo, hi) in enumerate(model_bounds)))
            feasible = model_bounds
        else:
            feasible = [(min(g[h] for g in gauged), max(g[h] for g in gauged)) for h in range(6)]
        n, bounds = transfer(folder)
        if math.isnan(bounds[0]):
            continue  # no parameters (no candidate)
        # The calibrated range of the m gauged values cuts only where it
        # holds a further value with at least P.
        cut = variant == variants[1] or 1.0 / (len(chosen) + 1) <= (1 - level) / 2 + 1e-9
        within = []
        for h, value in enumerate(truth):
            lower, upper = bounds[2 * h], bounds[2 * h + 1]
            within.append(lower <= value <= upper)
            if cut:
                inside[variant] += feasible[h][0] <= lower <= upper <= feasible[h][1]
                total[variant] += 1
        groups[(variant, names[0] if n < threshold else names[1])].append((within, len(chosen)))
    shutil.rmtree(folder)

status = 0
print("%d random folders of 6 to 41 catchments, P %g, seed %d" % (folders, level, seed))
for variant in variants:
    print()
    print("== intervals cut to the %s" % variant)
    print("%-8s %7s %s %9s %8s %9s" % ("", "folders", " ".join("%6s" % ("p%d" % (h + 1)) for h in range(6)), "all",
                                       "s.e.", "expected"))
    for name in names:
        rows = groups[(variant, name)]
        if not rows:
            continue
        per_folder = [sum(r) / len(r) for r, _ in rows]
        coverage = statistics.mean(per_folder)
        error = statistics.stdev(per_folder) / math.sqrt(len(rows)) if len(rows) > 1 else 0.0
        expected = level
        shares = " ".join("%5.1f%%" % (100.0 * sum(r[h] for r, _ in rows) / len(rows)) for h in range(6))
        print("%-8s %7d %s %8.1f%% %7.1f%% %8.1f%%" % (name, len(rows), shares, 100.0 * coverage, 100.0 * error,
                                                     100.0 * expected))
        if coverage < expected - 2 * error:
            status = 1
    print("cut intervals within their feasible range: %d of %d (%.1f%%)"
          % (inside[variant], total[variant], 100.0 * inside[variant] / max(total[variant], 1)))
    if inside[variant] != total[variant]:
        status = 1
sys.exit(status)
