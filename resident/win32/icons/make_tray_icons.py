#!/usr/bin/env python3
"""Draws the sixteen tray icons: four cells S 1 / C A, each filled with its
colour while its state holds (Shift, setting 1, Ctrl, Alt) and grey
otherwise; the setting's cell shows 2 in setting 2. Each icon holds the sizes
the notification area asks for at 100, 125, 150 and 200 % (16, 20, 24 and
32 pixels), drawn pixel for pixel, so that the shell never scales the letters.
Run it from this folder; it writes tray00.ico .. tray15.ico."""
import struct

GLYPHS = {
    "S": ["01110", "10001", "10000", "01110", "00001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
}
ON = {"S": (255, 140, 0), "1": (0, 170, 60), "C": (40, 100, 230), "A": (230, 200, 0)}
GREY = (150, 150, 150)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
SIZES = (16, 20, 24, 32)


def ink_on(fill):
    """Black letters on the light fills, white on the dark ones."""
    r, g, b = fill
    return BLACK if 0.299 * r + 0.587 * g + 0.114 * b > 140 else WHITE


def draw_cell(image, left, top, side, column, row, letter, fill):
    for y in range(side):
        for x in range(side):
            image[top + y][left + x] = fill
    # 5 x 7 letters: one pixel a dot up to 24 pixels (bold at 24), two at 32.
    scale = 2 if side >= 16 else 1
    bold = side == 12
    width, height = 5 * scale + bold, 7 * scale
    # Nudged apart: the left and top cells' letters lean left and up.
    dx = left + (side - width + column) // 2
    dy = top + (side - height + row) // 2
    ink = ink_on(fill)
    for gy, bits in enumerate(GLYPHS[letter]):
        for gx, bit in enumerate(bits):
            if bit != "1":
                continue
            for sy in range(scale):
                for sx in range(scale + bold):
                    image[dy + gy * scale + sy][dx + gx * scale + sx] = ink


def pixels(size, shift, setting1, ctrl, alt):
    side = size // 2
    image = [[None] * size for _ in range(size)]
    cells = [("S", shift, "S"), ("1", setting1, "1" if setting1 else "2"), ("C", ctrl, "C"), ("A", alt, "A")]
    for index, (key, lit, letter) in enumerate(cells):
        column, row = index % 2, index // 2
        draw_cell(image, column * side, row * side, side, column, row, letter, ON[key] if lit else GREY)
    return image


def dib(image):
    size = len(image)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes((b, g, r, 255)) for row in reversed(image) for (r, g, b) in row)
    mask = bytes((size + 31) // 32 * 4 * size)  # every pixel opaque
    return header + xor + mask


def ico(images):
    bodies = [dib(image) for image in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for image, body in zip(images, bodies):
        size = len(image)
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    return directory + b"".join(bodies)


for index in range(16):
    shift, ctrl, alt, setting2 = index & 1, index & 2, index & 4, index & 8
    states = (bool(shift), not setting2, bool(ctrl), bool(alt))
    with open("tray%02d.ico" % index, "wb") as out:
        out.write(ico([pixels(size, *states) for size in SIZES]))
