#!/usr/bin/env bash
# How fast `avatar-maker render` makes the default avatar's picture, against general image tools given
# the same part pictures at the same places (`vips composite` of libvips-tools, and Pillow's
# alpha_composite in the system python), each as a whole process, interleaved over several rounds;
# then a batch of 100 random avatars on one job against one job per processor. Prints the median
# times and the ratios. Targets: the renderer at most 0.5x the wall time of vips; the batch at least
# 0.8 x processors times faster than one job.
#
# Usage: bench/render-speed.sh [BUILD_DIR] [ROUNDS] [PROCESSORS]    (defaults: build, 9, all)
# With PROCESSORS, the batch runs on that many processors (taskset), its one job on the first of them:
# on a machine that others share, a few processors are more often free than all of them.
# Needs the app and the bench programs built in BUILD_DIR; installs libvips-tools and python3-pil with
# apt-get when they are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${2:-9}"
processors="${3:-0}"

missing=()
command -v vips >/dev/null || missing+=(libvips-tools)
/usr/bin/python3 -c 'import PIL' 2>/dev/null || missing+=(python3-pil)
if ((${#missing[@]})); then
    echo "installing ${missing[*]}"
    # A machine whose package lists were never read needs them first.
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
        { apt-get update >/dev/null && apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null; }
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$build/bench/DefaultAvatarParts" >"$scratch/parts.txt"

exec /usr/bin/python3 - "$build" "$scratch" "$rounds" "$processors" <<'PYTHON'
import os, resource, statistics, subprocess, sys, time

build, scratch, rounds, processors = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
binary = os.path.join(build, "src", "avatar-maker")
assets = os.path.join(build, "assets")

# The export blends its base picture once more over itself; the tools get each part picture once.
parts = []
for line in open(os.path.join(scratch, "parts.txt")):
    file, x, y = line.split()
    if not parts or parts[-1] != (file, int(x), int(y)):
        parts.append((file, int(x), int(y)))

pillow_script = os.path.join(scratch, "pillow_compose.py")
with open(pillow_script, "w") as out:
    out.write(
        "import sys\nfrom PIL import Image\n"
        "parts = [(f, int(x), int(y)) for f, x, y in zip(*[iter(sys.argv[2:])] * 3)]\n"
        "canvas = Image.open(parts[0][0]).convert('RGBA')\n"
        "for f, x, y in parts[1:]:\n"
        "    canvas.alpha_composite(Image.open(f).convert('RGBA'), (x, y))\n"
        "canvas.save(sys.argv[1])\n")

commands = {
    "renderer": [binary, "render", os.path.join(assets, "avatars", "default.avatar"), "-o",
                 os.path.join(scratch, "renderer.png"), "--assets", assets],
    "vips": ["vips", "composite", " ".join(f for f, _, _ in parts), os.path.join(scratch, "vips.png"),
             " ".join(["2"] * (len(parts) - 1)),  # 2: "over"
             "--x", " ".join(str(x) for _, x, _ in parts[1:]), "--y", " ".join(str(y) for _, _, y in parts[1:])],
    "pillow": ["/usr/bin/python3", pillow_script, os.path.join(scratch, "pillow.png")] +
              [str(v) for part in parts for v in part],
}

def run(command):
    """Wall and CPU seconds of one whole process."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)

for command in commands.values():  # once each to warm the file cache
    run(command)
times = {name: [] for name in commands}
for _ in range(rounds):
    for name, command in commands.items():
        times[name].append(run(command))

def median(name, index):
    return statistics.median(t[index] for t in times[name])

print(f"default avatar, {len(parts)} part pictures, median of {rounds} interleaved rounds:")
for name in commands:
    print(f"  {name:9s} wall {median(name, 0) * 1000:7.1f} ms   cpu {median(name, 1) * 1000:7.1f} ms")
for tool in ("vips", "pillow"):
    print(f"  renderer / {tool}: wall {median('renderer', 0) / median(tool, 0):.2f}x, "
          f"cpu {median('renderer', 1) / median(tool, 1):.2f}x")
print("  target: renderer / vips wall at most 0.50x")

available = sorted(os.sched_getaffinity(0))
used = available[:processors] if processors > 0 else available
cores = len(used)
# The renderer makes one thread per processor it may run on.
def on(cpus):
    return ["taskset", "-c", ",".join(str(cpu) for cpu in cpus)]
batch = {}
for jobs in (1, 0, 1, 0, 1, 0):  # interleaved: one job, then one per processor
    folder = os.path.join(scratch, f"batch-{jobs}")
    command = on(used[:1] if jobs else used) + [binary, "render", "--random", "100", "--seed", "1", "-o", folder,
                                                "--size", "1024", "--assets", assets]
    batch.setdefault(jobs, []).append(run(command)[0])
    subprocess.run(["rm", "-rf", folder], check=True)
one, every = statistics.median(batch[1]), statistics.median(batch[0])

# What the machine gives to work that needs no coordination at all, in the same minutes: on a machine
# that others use too, the batch cannot beat it. Each sum is one process that only computes.
def sums(count):
    start = time.perf_counter()
    cpus = used[:1] if count == 1 else used
    runs = [subprocess.Popen(on(cpus) + ["/usr/bin/python3", "-c", "sum(range(40_000_000))"]) for _ in range(count)]
    for process in runs:
        process.wait()
    return time.perf_counter() - start
alone = statistics.median(sums(1) for _ in range(3))
together = statistics.median(sums(cores) for _ in range(3))
machine = cores * alone / together

print(f"batch of 100 random avatars: one job {one:.2f} s, {cores} jobs {every:.2f} s")
print(f"  speed-up {one / every:.2f}x on {cores} processors = {one / every / cores:.2f} x processors "
      f"(target at least 0.80)")
print(f"  {cores} independent sums ran {machine:.2f}x faster than one after another now; the batch "
      f"reached {one / every / machine:.2f} of that")
PYTHON
