#!/usr/bin/env python3
"""Draws Kaleidra's pictures into the data tree.

    python3 tools/art/make_art.py --out TREE --cache CACHEDIR --convert-tool PATH [--jobs N]

Only pictures whose SVG changed, or whose file is missing, are rendered again.
"""

import argparse
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kaleidra_art import all_outputs  # noqa: E402
from kaleidra_art.common import ArtError, build  # noqa: E402


def main() -> int:
    ap = argparse.ArgumentParser(description="Draws Kaleidra's pictures.")
    ap.add_argument("--out", required=True, type=Path, help="data tree root")
    ap.add_argument("--cache", required=True, type=Path, help="where SVG sources are kept")
    ap.add_argument("--convert-tool", required=True,
                    help="run as TOOL in.png out.png|out.jpg to write each picture")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()

    start = time.monotonic()
    try:
        outputs = all_outputs()
        rendered, fresh = build(outputs, args.out, args.cache, args.convert_tool,
                                max(1, args.jobs))
    except ArtError as e:
        print(f"make_art: error:\n{e}", file=sys.stderr)
        return 1
    print(f"make_art: {rendered} rendered, {fresh} up to date "
          f"({time.monotonic() - start:.2f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
