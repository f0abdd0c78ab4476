#!/usr/bin/env python3
"""Refuses includes that go against the layer order.

Every `#include "..."` in engine/, framework/, game/, app/, tests/, bench/ and fuzz/ is read. A
source of one layer may include its own layer and those below it:

    engine < framework/core < framework/data < framework/ui < game/data < game/field
           < game/screens < app

tests/<layer>/... count as the layer they test; bench/ and fuzz/ stand on app. Inside a
layer that lists its concept folders in order (game/data), a folder includes only itself and
the folders before it. Prints one line per refusal (file:line: reason) and exits 1 if any.

    tools/layer_check.py [ROOT]
"""
import pathlib
import re
import sys

LAYERS = ["engine", "framework/core", "framework/data", "framework/ui",
          "game/data", "game/field", "game/screens", "app"]

# Concept folders in the order they may include one another; a file directly in the layer
# folder, or in a folder not listed, is not ordered.
FOLDER_ORDER = {
    "engine": ["base", "objects", "runtime", "assets", "ui", "motion", "audio", "services",
               "display"],
    "game/data": ["kinds", "settings", "tables", "services", "loading", "ports", "text", "timers",
                  "events", "records", "ads", "rules", "tutorial"],
}

SOURCE_ROOTS = ["engine", "framework", "game", "app", "tests", "bench", "fuzz"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The layer index of a repository path and the rest of the path below the layer."""
    for index in range(len(LAYERS) - 1, -1, -1):
        prefix = LAYERS[index] + "/"
        if path.startswith(prefix):
            return index, path[len(prefix):]
    return None, None


def folder_rank(layer, rest):
    order = FOLDER_ORDER.get(LAYERS[layer])
    if not order or "/" not in rest:
        return None
    folder = rest.split("/", 1)[0]
    return order.index(folder) if folder in order else None


def owner_of(path):
    """The layer a source file belongs to, with its path as its layer sees it."""
    if path.startswith("tests/"):
        return layer_of(path[len("tests/"):])
    if path.startswith(("bench/", "fuzz/")):
        return len(LAYERS) - 1, None
    return layer_of(path)


def check(root):
    root = pathlib.Path(root)
    refusals = []
    for top in SOURCE_ROOTS:
        base = root / top
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            if file.suffix not in (".h", ".cpp") or not file.is_file():
                continue
            path = file.relative_to(root).as_posix()
            if path.startswith("tests/support/") or path.startswith("bench/support/"):
                owner, owner_rest = 0, None
                if path.startswith("bench/"):
                    owner = len(LAYERS) - 1
            else:
                owner, owner_rest = owner_of(path)
            if owner is None:
                continue
            for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target.startswith("fuzz/") and not path.startswith("fuzz/"):
                    refusals.append(f"{path}:{number}: includes fuzz code {target}")
                    continue
                if target.startswith("tests/"):
                    target_layer, target_rest = owner_of(target)
                    if target.startswith("tests/support/"):
                        continue
                    if not path.startswith(("tests/", "bench/")):
                        refusals.append(f"{path}:{number}: includes test code {target}")
                        continue
                else:
                    target_layer, target_rest = layer_of(target)
                if target_layer is None:
                    continue
                if target_layer > owner:
                    refusals.append(f"{path}:{number}: {LAYERS[owner]} includes {target} "
                                    f"of the higher layer {LAYERS[target_layer]}")
                    continue
                if target_layer == owner and owner_rest is not None and target_rest is not None:
                    mine = folder_rank(owner, owner_rest)
                    theirs = folder_rank(owner, target_rest)
                    if mine is not None and theirs is not None and theirs > mine:
                        order = FOLDER_ORDER[LAYERS[owner]]
                        refusals.append(f"{path}:{number}: {LAYERS[owner]}/{order[mine]} includes "
                                        f"{target} of the later folder {order[theirs]}")
    return refusals


def main():
    refusals = check(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    for refusal in refusals:
        print(refusal)
    if refusals:
        print(f"layer check: {len(refusals)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
