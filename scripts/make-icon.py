#!/usr/bin/env python3
"""Draws the application icon (a blue disc with a white link arc and a green 'online' dot) into an .ico."""
import math, struct, sys

def draw(size):
    px = []
    c = (size - 1) / 2.0
    r = size * 0.46
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c)
            a = max(0.0, min(1.0, r - d + 0.5))          # antialiased disc edge
            t = y / max(1, size - 1)
            b, g, rr = int(200 - 60 * t), int(120 - 50 * t), int(30 - 10 * t)
            # white arc: a ring segment over the top half, like a signal
            ring = abs(d - size * 0.27) < size * 0.06 and y < c + size * 0.05
            stem = abs(x - c) < size * 0.06 and c - size * 0.05 < y < c + size * 0.3
            if ring or stem:
                b, g, rr = 255, 255, 255
            dot = math.hypot(x - (c + size * 0.24), y - (c + size * 0.24)) < size * 0.11
            if dot:
                b, g, rr, a = 60, 200, 60, 1.0
            row.append((b, g, rr, int(a * 255)))
        px.append(row)
    return px

def dib(size):
    px = draw(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''.join(bytes(p) for row in reversed(px) for p in row)
    stride = ((size + 31) // 32) * 4
    andmask = b'\0' * (stride * size)
    return header + xor + andmask

sizes = [16, 32, 48]
images = [dib(s) for s in sizes]
out = struct.pack('<HHH', 0, 1, len(sizes))
offset = 6 + 16 * len(sizes)
for s, img in zip(sizes, images):
    out += struct.pack('<BBBBHHII', s, s, 0, 0, 1, 32, len(img), offset)
    offset += len(img)
out += b''.join(images)
open(sys.argv[1], 'wb').write(out)
