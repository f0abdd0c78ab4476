#!/usr/bin/env python3
"""Writes the game's placeholder sprites into assets/: small plain PNG pictures, one per
sprite name the tables and settings ask for (currencies, the contents' kinds, fish, upgrade
kinds, manager grades), so that the screen shows a coloured shape where the art would be.
Each kind of sprite has its shape and each sprite its own shade; the output is the same on
every run.

    tools/placeholder_sprites.py [ASSETS]
"""
import pathlib
import struct
import sys
import zlib

SIZE = 64

# (shape, colour) by sprite name.
SPRITES = {
    "icon_gold": ("circle", (240, 190, 40)),
    "Icon_MHeart": ("heart", (230, 70, 90)),
    "Icon_Heart": ("heart", (230, 70, 90)),
    "Icon_MGem": ("diamond", (70, 200, 230)),
    "Icon_BigGem": ("diamond", (70, 200, 230)),
    "Shop_Gem04": ("diamond", (40, 160, 220)),
}
for number in range(1, 7):
    shade = 40 * (number - 1)
    SPRITES[f"icon_fishingspot_{number:02d}"] = ("square", (40, 110 + shade // 2, 220 - shade))
    SPRITES[f"icon_stall_{number:02d}"] = ("square", (235, 140 - shade // 3, 50 + shade // 2))
    SPRITES[f"icon_fish_{number:02d}"] = ("circle", (120 + shade // 2, 170, 210 - shade // 2))
for index, kind in enumerate(["stall_product", "stall_process", "transporter_transport", "transporter_move",
                              "transporter_process", "ship_transport", "ship_move", "ship_process", "ship_hire"]):
    SPRITES[f"icon_upgrade_{kind}"] = ("arrow", (60 + 20 * index, 190 - 10 * index, 90))
for index, grade in enumerate(["common", "uncommon", "rare", "legendary"]):
    SPRITES[f"icon_grade_{grade}"] = ("diamond", [(190, 190, 190), (90, 200, 90), (70, 130, 240), (240, 170, 40)][index])


def inside(shape, x, y):
    """Whether the pixel centre (x, y), in -1..1 with y up, is in the shape."""
    if shape == "circle":
        return x * x + y * y <= 0.85
    if shape == "diamond":
        return abs(x) + abs(y) <= 0.9
    if shape == "square":
        return max(abs(x), abs(y)) <= 0.8
    if shape == "heart":
        lobes = (x - 0.4) ** 2 + (y - 0.35) ** 2 <= 0.2 or (x + 0.4) ** 2 + (y - 0.35) ** 2 <= 0.2
        return lobes or (y <= 0.4 and abs(x) <= 0.85 * (y + 0.85) / 1.25 and y >= -0.85)
    if shape == "arrow":
        return (abs(x) <= 0.25 and -0.8 <= y <= 0.2) or (y > 0.0 and abs(x) <= 0.8 - y)
    raise ValueError(shape)


def png(shape, colour):
    rows = bytearray()
    for row in range(SIZE):
        rows.append(0)  # no filter
        y = 1.0 - (row + 0.5) * 2.0 / SIZE
        for column in range(SIZE):
            x = (column + 0.5) * 2.0 / SIZE - 1.0
            rows.extend(bytes(colour) + b"\xff" if inside(shape, x, y) else b"\0\0\0\0")

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "assets")
    for name, (shape, colour) in sorted(SPRITES.items()):
        (assets / f"{name}.png").write_bytes(png(shape, colour))
    print(f"{len(SPRITES)} sprites written to {assets}")


if __name__ == "__main__":
    main()
