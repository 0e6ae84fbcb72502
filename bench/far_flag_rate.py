#!/usr/bin/env python3
"""How often prenos_parametru --interval flags a catchment as far from the
gauged ones (daleko), on a hold-out of CANOPEX (bench/data): SIZE catchments
picked at random (random.Random(SEED)) among all 5,797, whatever their
calibration, are held out as ungauged; every other catchment is gauged, with
the model's efficiency table and settings_darci.txt 0.6 0.6 5. The transfer
applies 1 2 3 6 (area, latitude, longitude, elevation), settings
1 2.0 1 1.3 1 0.9 0.1 1 0, normalisation 6, --interval 0.9. The flag compares
a catchment's smallest distance with the scored gauged targets' (NSE >= 0.6),
so its 5 % holds for catchments like them: it prints the share flagged among
all held-out catchments, among those whose own calibration meets the rule
(NSE >= 0.6, like the scored ones) and among the others (below 0.6, or
without an efficiency).

    bench/far_flag_rate.py [build folder [model [size [seed]]]]

Defaults: build/release, hmets (or gr4jcn), 300, 20261215.
"""
import os
import random
import shutil
import subprocess
import sys

repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "build", "release"))
model = sys.argv[2] if len(sys.argv) > 2 else "hmets"
size = int(sys.argv[3]) if len(sys.argv) > 3 else 300
seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20261215
data = os.path.join(repo, "bench", "data")
work = os.environ.get("BENCH_DIR", os.path.join(repo, "build", "far_flag_rate"))


def lines(name):
    return [line for line in open(os.path.join(data, name)) if line.strip()]


descriptors = {line.split()[0]: line for line in lines("nenorm_deskriptory_povodi.txt")}
parameters = {line.split()[0]: line for line in lines("parametry_modelu_%s.txt" % model)}
nse = {line.split()[0]: float(line.split()[1]) for line in lines("nse_%s.txt" % model)}
ids = sorted(parameters, key=int)
held = set(random.Random(seed).sample(ids, size))

shutil.rmtree(work, ignore_errors=True)
for sub in ("settings", "input_data", "errors"):
    os.makedirs(os.path.join(work, sub))


def write(name, text):
    with open(os.path.join(work, name), "w") as out:
        out.write(text)


write("input_data/parametry_modelu.txt", "".join(parameters[i] for i in ids if i not in held))
write("input_data/nenorm_deskriptory_povodi.txt", "".join(descriptors[i] for i in ids if i not in held))
write("input_data/nenorm_deskriptory_nepozorovanych_povodi.txt", "".join(descriptors[i] for i in ids if i in held))
write("input_data/ucinnost_kalibrace.txt", "".join(lines("nse_%s.txt" % model)))
write("settings/settings_clus.txt", "1 2.0 1 1.3 1 0.9 0.1 1 0\n")
write("settings/settings_deskriptory.txt", "4 6\n")
write("settings/kombinace_deskriptoru.txt", "1\t2\t3\t6\n")
write("settings/settings_darci.txt", "0.6\n0.6\n5\n")
run = subprocess.run([os.path.join(build, "prenos_parametru"), "--kombinace", "1", "--interval", "0.9"], cwd=work,
                     capture_output=True, text=True)
if run.returncode != 0:
    sys.exit(run.stderr)
rows = open(os.path.join(work, "output_data", "prenos_MD_kombinace_1", "vzdalenost_od_pozorovanych_MD.txt"))
far = {line.split("\t")[0]: line.split("\t")[3].strip() == "1" for line in list(rows)[1:]}
print("%s, %d held out of %d (seed %d), settings_darci.txt 0.6 0.6 5, --interval 0.9, descriptors 1 2 3 6"
      % (model, size, len(ids), seed))
print(next(line for line in run.stdout.splitlines() if line.startswith("povodi daleko")))
for name, members in (("all held out", held), ("NSE >= 0.6", {i for i in held if nse[i] >= 0.6}),
                      ("the others", {i for i in held if not nse[i] >= 0.6})):
    flagged = sum(far[i] for i in members)
    print("%-13s %4d catchments, %3d flagged (%.1f %%)" % (name, len(members), flagged, 100.0 * flagged / len(members)))
