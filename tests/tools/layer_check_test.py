#!/usr/bin/env python3
"""The layer check refuses an include of a higher layer or a later concept folder, and only that."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "layer_check.py"

CASES = [
    # name, {file: text}, expected refusals (file:line prefixes)
    ("UpwardAndLegalLayer", {
        "game/data/rules/Helper.cpp": '#include "game/data/rules/Helper.h"\n#include "game/screens/main/UIMainWindow.h"\n',
        "game/field/root/CoreGame.cpp": '#include "game/data/records/DBHelper.h"\n#include "engine/base/Log.h"\n',
    }, ["game/data/rules/Helper.cpp:2:"]),
    ("LaterConceptFolder", {
        "game/data/tables/StallTable.h": '#include "game/data/kinds/eGrade.h"\n#include "game/data/records/DBHelper.h"\n',
    }, ["game/data/tables/StallTable.h:2:"]),
    ("TestsStandOnTheirLayer", {
        "tests/game/field/CoreGameTest.cpp": '#include "game/field/root/CoreGame.h"\n#include "tests/game/data/RecordsFixture.h"\n#include "game/screens/manager/UIGameWindow.h"\n',
        "bench/harbour.cpp": '#include "app/main/App.h"\n',
    }, ["tests/game/field/CoreGameTest.cpp:3:"]),
    ("ProductIncludesTestCode", {
        "app/scenes/PlayScene.cpp": '#include "tests/game/data/RecordsFixture.h"\n',
    }, ["app/scenes/PlayScene.cpp:1:"]),
    ("FuzzStandsOnApp", {
        "fuzz/save_record.cpp": '#include "app/main/App.h"\n#include "fuzz/support/FuzzEnvironment.h"\n',
        "game/data/records/Loader.cpp": '#include "fuzz/support/FuzzEnvironment.h"\n',
    }, ["game/data/records/Loader.cpp:1:"]),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return result.returncode, [line for line in result.stdout.splitlines() if line]


def main():
    failures = 0
    for name, files, expected in CASES:
        code, lines = run(files)
        ok = code == (1 if expected else 0) and len(lines) == len(expected) and all(
            line.startswith(prefix) for line, prefix in zip(lines, expected))
        print(("ok   " if ok else "FAIL ") + name + ("" if ok else f": exit {code}, {lines}"))
        failures += not ok
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
