#!/usr/bin/env python3
"""Draws the sixteen tray icons: four letter cells S 1 / C A, each coloured
while its state holds (Shift, setting 1, Ctrl, Alt) and grey otherwise.
Run it from this folder; it writes tray00.ico .. tray15.ico."""
import struct

GLYPHS = {
    "S": ["01110", "10001", "10000", "01110", "00001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
}
ON = {"S": (255, 140, 0), "1": (0, 170, 60), "C": (40, 100, 230), "A": (230, 200, 0)}
GREY = (150, 150, 150)
CELLS = [("S", 0, 0), ("1", 16, 0), ("C", 0, 16), ("A", 16, 16)]


def pixels(shift, setting1, ctrl, alt):
    lit = {"S": shift, "1": setting1, "C": ctrl, "A": alt}
    image = [[None] * 32 for _ in range(32)]
    for letter, cx, cy in CELLS:
        colour = ON[letter] if lit[letter] else GREY
        for y in range(16):
            for x in range(16):
                edge = x in (0, 15) or y in (0, 15)
                image[cy + y][cx + x] = colour if edge else (255, 255, 255)
        for gy, row in enumerate(GLYPHS[letter]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for dy in range(2):
                        for dx in range(2):
                            image[cy + 1 + gy * 2 + dy][cx + 3 + gx * 2 + dx] = colour
    return image


def ico(image):
    size = 32
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes((b, g, r, 255)) for row in reversed(image) for (r, g, b) in row)
    mask = bytes(4 * size)  # every pixel opaque
    dib = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(dib), 22)
    return directory + dib


for index in range(16):
    shift, ctrl, alt, setting2 = index & 1, index & 2, index & 4, index & 8
    with open("tray%02d.ico" % index, "wb") as out:
        out.write(ico(pixels(bool(shift), not setting2, bool(ctrl), bool(alt))))
