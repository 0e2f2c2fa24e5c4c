#!/usr/bin/env python3
"""Writes a sample more-games descriptor and its icons into a folder, for a loopback server.

    python3 tools/moreapps/sample.py DIR PORT

DIR gets MoreAppsLumirka.json (listing three made-up games under example packages) and
icon_0.png ... icon_2.png (flat coloured squares with a rim), all addressed at 127.0.0.1:PORT.
"""
import json
import os
import struct
import sys
import zlib


def png(size, fill, rim=(59, 42, 32)):
    """A square PNG: `fill` inside a rim of 8 px, without any imaging library."""
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y) < 8
            row += bytes(rim if edge else fill) + b"\xff"
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


GAMES = [("Весёлые фигуры", "Круг, квадрат и треугольник", (229, 57, 53)),
         ("Счёт до десяти", "Считаем звёздочки вместе", (67, 160, 71)),
         ("Звуки зверей", "Кто как говорит?", (30, 79, 216))]


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    base = f"http://127.0.0.1:{port}"
    items = []
    for i, (title, about, colour) in enumerate(GAMES):
        with open(os.path.join(folder, f"icon_{i}.png"), "wb") as f:
            f.write(png(180, colour))
        items.append({"AppTitle": title, "AppDescription": about, "IconUrl": f"{base}/icon_{i}.png",
                      "Id": f"com.example.raduga.sample{i + 1}"})
    with open(os.path.join(folder, "MoreAppsLumirka.json"), "w") as f:
        json.dump({"Version": 1, "AppsList-Android": items}, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
