#!/usr/bin/env python3
"""Build Kaleidra's sounds and musics from their text recipes with sox.

    make_sounds.py --out TREE --cache CACHEDIR [--jobs N]

Sound effects come from effects.txt, musics from scores/*.txt (see
docs/sound.md).  Each output is kept in CACHEDIR under a hash of its recipe
and of this tool's code, so only changed or missing outputs are rendered;
TREE receives a copy.
"""

import argparse
import hashlib
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path, PurePosixPath

sys.dont_write_bytecode = True   # keep the source tree clean of __pycache__
import score as scores  # noqa: E402

HERE = Path(__file__).resolve().parent
EFFECTS = HERE / "effects.txt"
SCORES = HERE / "scores"
EFFECT_PEAK_DB = "-1"     # effects are short: leave a little room for the Vorbis encoder


class BuildError(Exception):
    pass


class Sox:
    """Runs sox commands, at most `jobs` at a time, and refuses any warning."""

    def __init__(self, jobs):
        self.slots = threading.BoundedSemaphore(jobs)

    def __call__(self, cmd):
        with self.slots:
            try:
                done = subprocess.run(cmd, capture_output=True, encoding="utf-8",
                                      errors="replace", timeout=300)
            except subprocess.TimeoutExpired:
                raise BuildError(f"sox ran for 5 minutes (a synth without a length?): "
                                 f"{shlex.join(cmd)}") from None
        # sox only speaks to warn or fail, sometimes with a zero status; a warning
        # (clipping, a pad or bend past the end...) is a recipe mistake too.
        if done.returncode != 0 or done.stderr.strip():
            raise BuildError(f"{shlex.join(cmd)}\n{done.stderr.strip()}")


def check_output_path(text, where):
    path = PurePosixPath(text)
    if path.is_absolute() or ".." in path.parts or path.suffix not in (".wav", ".ogg"):
        raise BuildError(f"{where}: output must be a relative .wav or .ogg path: {text!r}")
    return path


def output_format(path):
    if path.suffix == ".ogg":
        return ["-t", "vorbis", "-C", "6"]
    return ["-t", "wav", "-b", "16", "-e", "signed-integer"]


def read_effects(path):
    """effects.txt: a [path] header, then 'layer' and 'fx' lines (indent continues a line)."""
    effects, current = [], None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = scores.COMMENT_RE.sub("", raw).rstrip()
        where = f"{path.name}:{number}"
        if not line.strip():
            continue
        if line.startswith("["):
            if not line.endswith("]"):
                raise BuildError(f"{where}: a header is [path/to/sound.ogg]")
            current = {"output": check_output_path(line[1:-1], where), "lines": []}
            effects.append(current)
        elif current is None:
            raise BuildError(f"{where}: recipe line before any [path] header")
        elif line[0].isspace():
            if not current["lines"]:
                raise BuildError(f"{where}: continuation of nothing")
            current["lines"][-1] += " " + line.strip()
        else:
            current["lines"].append(line)
    for effect in effects:
        effect["layers"], effect["fx"] = [], []
        for line in effect["lines"]:
            word, _, rest = line.partition(" ")
            if word not in ("layer", "fx"):
                raise BuildError(f"{path.name}: [{effect['output']}]: lines start with "
                                 f"'layer' or 'fx', not {word!r}")
            effect["layers" if word == "layer" else "fx"].append(shlex.split(rest))
        if not effect["layers"]:
            raise BuildError(f"{path.name}: [{effect['output']}] has no layer")
        effect["recipe"] = "\n".join(effect["lines"])
    return effects


def render_effect(effect, out_file, work, run):
    inputs = []
    for i, layer in enumerate(effect["layers"]):
        raw = work / f"layer{i}.raw"
        run(["sox", "-R", "-r", str(scores.RATE), "-c", "1", "-n", *scores.RAW_MONO,
             str(raw), *layer])
        inputs += [*scores.RAW_MONO, "-v", "1", str(raw)]
    fx = [arg for chain in effect["fx"] for arg in chain]
    mixed = work / "mixed.raw"
    run(["sox", "-R", *(["-m"] if len(effect["layers"]) > 1 else []), *inputs,
         *scores.RAW_MONO, str(mixed), *fx])
    # Guard fades against clicks whatever the recipe does at its edges; the
    # highpass takes away the DC that noise and overdrive leave.
    run(["sox", "-R", *scores.RAW_MONO, str(mixed), *output_format(effect["output"]),
         str(out_file), "highpass", "-1", "15", "fade", "h", "0.002", "-0", "0.004",
         "gain", "-n", EFFECT_PEAK_DB])


def render_score(score, out_file, work, run, jobs):
    if out_file.suffix != ".wav":
        raise BuildError(f"{score.path.name}: musics are written as .wav")
    scores.render(score, out_file, work, run, jobs)


def code_hash():
    digest = hashlib.sha256()
    for name in ("make_sounds.py", "score.py"):
        digest.update((HERE / name).read_bytes())
    return digest.hexdigest()


def collect():
    """Every output as (relative path, recipe text, render function)."""
    jobs = []
    for effect in read_effects(EFFECTS):
        jobs.append((effect["output"], effect["recipe"],
                     lambda out, work, run, n, e=effect: render_effect(e, out, work, run)))
    for path in sorted(SCORES.glob("*.txt")):
        try:
            parsed = scores.parse(path)
        except scores.ScoreError as err:
            raise BuildError(str(err)) from None
        output = check_output_path(parsed.output, path.name)
        jobs.append((output, path.read_text(encoding="utf-8"),
                     lambda out, work, run, n, s=parsed: render_score(s, out, work, run, n)))
    seen = set()
    for output, _, _ in jobs:
        if output in seen:
            raise BuildError(f"two recipes write {output}")
        seen.add(output)
    return jobs


def install(cached, target):
    """Copy a cached file into the tree unless the same file is already there."""
    try:
        here, there = cached.stat(), target.stat()
        if here.st_size == there.st_size and here.st_mtime_ns == there.st_mtime_ns:
            return False
    except FileNotFoundError:
        pass
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(target.name + ".partial")
    shutil.copy2(cached, partial)
    os.replace(partial, target)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=Path, help="data tree root")
    parser.add_argument("--cache", required=True, type=Path, help="cache directory")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    jobs_n = max(1, args.jobs)
    if shutil.which("sox") is None:
        sys.exit("make_sounds: sox is missing (apt-get install sox libsox-fmt-all)")

    try:
        jobs = collect()
    except (BuildError, OSError) as err:
        sys.exit(f"make_sounds: {err}")
    cache = args.cache / "sounds"
    cache.mkdir(parents=True, exist_ok=True)
    for leftover in cache.glob("work-*"):   # from an interrupted run
        shutil.rmtree(leftover, ignore_errors=True)
    run = Sox(jobs_n)
    salt = code_hash()

    def build(job):
        output, recipe, render = job
        key = hashlib.sha256(f"{salt}\n{output}\n{recipe}".encode()).hexdigest()[:24]
        cached = cache / f"{key}{output.suffix}"
        state = "up to date"
        if not cached.exists():
            work = Path(tempfile.mkdtemp(prefix="work-", dir=cache))
            try:
                out = work / f"out{output.suffix}"
                render(out, work, run, jobs_n)
                os.replace(out, cached)
            finally:
                shutil.rmtree(work, ignore_errors=True)
            state = "built"
        if install(cached, args.out / output) and state == "up to date":
            state = "copied"
        return cached.name, f"{state:10} {output}"

    failures, keep = [], set()
    with ThreadPoolExecutor(jobs_n) as pool:
        futures = [(job[0], pool.submit(build, job)) for job in jobs]
        for output, future in futures:
            try:
                name, line = future.result()
                keep.add(name)
                print(line, flush=True)
            except (BuildError, scores.ScoreError, OSError) as err:
                failures.append(f"{output}: {err}")
    if failures:
        sys.exit("make_sounds: failed:\n" + "\n".join(failures))
    # Forget renders of recipes that no longer exist.
    for stale in cache.iterdir():
        if stale.is_file() and stale.name not in keep:
            stale.unlink()


if __name__ == "__main__":
    main()
