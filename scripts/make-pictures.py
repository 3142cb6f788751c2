#!/usr/bin/env python3
"""Draws the dialer's small pictures into .ico files in the given folder:
tray0..tray4.ico, the tray icon's states (two screens: idle, receiving, sending, both, no connection),
and msgbox1..msgbox9.ico, the message box's 48-pixel emblem cut into nine 16-pixel tiles."""
import math, os, struct, sys

FRAME, LIT, DARK, GREY, RED = (40, 40, 40), (255, 200, 64), (112, 80, 48), (160, 160, 160), (40, 40, 220)


def tray(state, size):
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(int(y0 * size), int(y1 * size)):
            for x in range(int(x0 * size), int(x1 * size)):
                px[y][x] = colour + (255,)

    def screen(x0, y0, lit):
        rect(x0, y0, x0 + 0.56, y0 + 0.44, FRAME)
        rect(x0 + 0.07, y0 + 0.07, x0 + 0.49, y0 + 0.37, GREY if state == 4 else LIT if lit else DARK)
        rect(x0 + 0.22, y0 + 0.44, x0 + 0.34, y0 + 0.5, FRAME)
        rect(x0 + 0.12, y0 + 0.5, x0 + 0.44, y0 + 0.56, FRAME)

    screen(0.0, 0.0, state in (2, 3))   # far side: lit while sending
    screen(0.44, 0.44, state in (1, 3))  # this computer: lit while receiving
    if state == 4:
        w = max(1.0, size / 10)
        for y in range(size):
            for x in range(size):
                u, v = x - size * 0.5, y - size * 0.5
                if abs(u) < size * 0.3 and abs(v) < size * 0.3 and (abs(u - v) < w or abs(u + v) < w):
                    px[y][x] = RED + (255,)
    return px


def emblem(size=48):
    # a blue disc with a white "i"
    px = []
    c, r = (size - 1) / 2, size * 0.45
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c)
            a = max(0.0, min(1.0, r - d + 0.5))
            colour = (200 - y * 2, 110 - y, 30)
            dot = math.hypot(x - c, y - size * 0.28) < size * 0.07
            stem = abs(x - c) < size * 0.06 and size * 0.4 < y < size * 0.78
            if dot or stem:
                colour = (255, 255, 255)
            row.append(colour + (int(a * 255),))
        px.append(row)
    return px


def dib(px):
    size = len(px)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''.join(bytes(p) for row in reversed(px) for p in row)
    stride = ((size + 31) // 32) * 4
    return header + xor + b'\0' * (stride * size)


def write_ico(path, images):
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = [dib(px) for px in images]
    for px, blob in zip(images, blobs):
        n = len(px)
        out += struct.pack('<BBBBHHII', n % 256, n % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    open(path, 'wb').write(out + b''.join(blobs))


folder = sys.argv[1]
for state in range(5):
    write_ico(os.path.join(folder, f'tray{state}.ico'), [tray(state, 16), tray(state, 32)])
big = emblem()
for i in range(9):
    tile = [row[(i % 3) * 16:(i % 3) * 16 + 16] for row in big[(i // 3) * 16:(i // 3) * 16 + 16]]
    write_ico(os.path.join(folder, f'msgbox{i + 1}.ico'), [tile])
