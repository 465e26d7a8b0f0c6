#!/usr/bin/env python3
"""Writes assets/images/bg_topo.svg: contour lines of an invented terrain, 1920 × 1080.

The terrain is a fixed sum of smooth hills and long waves, so the file comes out the same on
every run; the lines are traced on a grid with marching squares and joined into paths. The
console draws the result in white at 8 % behind its shell.

    python3 tools/assets/make_topo.py
"""

import math
import pathlib
import random

WIDTH, HEIGHT = 1920, 1080
STEP = 8
LEVELS = 32
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "images" / "bg_topo.svg"


def terrain():
    rng = random.Random(20240611)
    hills = [(rng.uniform(-200, WIDTH + 200), rng.uniform(-200, HEIGHT + 200),
              rng.uniform(140, 420), rng.uniform(-1.0, 1.0)) for _ in range(26)]
    waves = [(rng.uniform(0.0015, 0.004), rng.uniform(0, math.tau), rng.uniform(0, math.tau),
              rng.uniform(0.15, 0.35)) for _ in range(4)]

    def height(x, y):
        h = 0.0
        for hx, hy, r, a in hills:
            d2 = ((x - hx) ** 2 + (y - hy) ** 2) / (r * r)
            h += a * math.exp(-d2)
        for f, angle, phase, a in waves:
            h += a * math.sin(f * (x * math.cos(angle) + y * math.sin(angle)) + phase)
        return h

    return height


def trace(grid, cols, rows, level):
    """Segments where the field crosses level, one cell at a time."""
    segments = []

    def point(i0, j0, i1, j1):
        a, b = grid[j0][i0], grid[j1][i1]
        t = 0.5 if a == b else (level - a) / (b - a)
        return (round((i0 + (i1 - i0) * t) * STEP, 1), round((j0 + (j1 - j0) * t) * STEP, 1))

    for j in range(rows - 1):
        for i in range(cols - 1):
            corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            inside = [grid[cj][ci] > level for ci, cj in corners]
            edges = []
            for k in range(4):
                if inside[k] != inside[(k + 1) % 4]:
                    (i0, j0), (i1, j1) = corners[k], corners[(k + 1) % 4]
                    edges.append(point(i0, j0, i1, j1))
            if len(edges) == 2:
                segments.append((edges[0], edges[1]))
            elif len(edges) == 4:
                segments.append((edges[0], edges[1]))
                segments.append((edges[2], edges[3]))
    return segments


def chain(segments):
    """Joins segments that share ends into polylines."""
    ends = {}
    for index, (a, b) in enumerate(segments):
        ends.setdefault(a, []).append(index)
        ends.setdefault(b, []).append(index)
    used = [False] * len(segments)
    lines = []
    for start in range(len(segments)):
        if used[start]:
            continue
        used[start] = True
        line = list(segments[start])
        for forward in (True, False):
            while True:
                tip = line[-1] if forward else line[0]
                nxt = next((k for k in ends.get(tip, []) if not used[k]), None)
                if nxt is None:
                    break
                used[nxt] = True
                a, b = segments[nxt]
                other = b if a == tip else a
                if forward:
                    line.append(other)
                else:
                    line.insert(0, other)
        lines.append(line)
    return lines


def path_data(line):
    def fmt(p):
        return f"{p[0]:g} {p[1]:g}"
    return "M" + fmt(line[0]) + "L" + " ".join(fmt(p) for p in line[1:])


def main():
    height = terrain()
    cols, rows = WIDTH // STEP + 1, HEIGHT // STEP + 1
    grid = [[height(i * STEP, j * STEP) for i in range(cols)] for j in range(rows)]
    low = min(min(r) for r in grid)
    high = max(max(r) for r in grid)
    paths = []
    for n in range(1, LEVELS + 1):
        level = low + (high - low) * n / (LEVELS + 1)
        # Every fifth line is an index contour, drawn heavier as on a survey map.
        width = "1.6" if n % 5 == 0 else "1"
        data = " ".join(path_data(line) for line in chain(trace(grid, cols, rows, level))
                        if len(line) > 3)
        paths.append(f'<path stroke-width="{width}" d="{data}"/>')
    OUT.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"'
        f' viewBox="0 0 {WIDTH} {HEIGHT}"><g fill="none" stroke="#FFFFFF"'
        f' stroke-linejoin="round" stroke-linecap="round">' + "".join(paths) + "</g></svg>\n",
        encoding="utf-8")


if __name__ == "__main__":
    main()
