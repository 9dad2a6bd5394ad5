"""The creatures with shells or with arms."""

import math

from fishing.anatomy import paddle
from fishing.pen import SHARP, both_halves, frames, oval, placed, shade


def legs(pen, roots, reach, width, color):
    """Walking legs, each given by its x, its y and its angle from straight ahead."""
    for i, (x, y, degrees) in enumerate(roots):
        for side in (1, -1):
            leg = [(0, 0), (reach * 0.58, -reach * 0.1, SHARP), (reach, reach * 0.22)]
            pen.limb(placed(leg, x, y, degrees + 11 * pen.beat(i * 2.2 + side), side), width, width * 0.3, color)


def claws(pen, x, y, degrees, size, color):
    gape = 0.16 + 0.1 * pen.beat()
    claw = [(0, 0), (0.25, 0.34), (0.7, 0.33), (1.1, gape * 0.5, SHARP), (0.72, gape * 0.7), (0.52, 0, SHARP),
            (0.72, -gape * 0.7), (0.98, -gape, SHARP), (0.62, -0.3), (0.22, -0.28)]
    claw = [(p[0] * size, p[1] * size, *p[2:]) for p in claw]
    for side in (1, -1):
        pen.solid(placed(claw, x, y, degrees + 5 * pen.beat(), side), color, size * 0.14,
                  shine=placed([(size * 0.2, 0), (size * 0.4, 0)], x, y, degrees, side))


def prawn(pen, color, trim):
    pen.swim(7)
    for degrees in (-44, 44, -22, 22, 0):
        pen.fin(placed(paddle(21, 10), -40, 0, degrees * (1 + 0.2 * pen.beat())), color, trim)
    legs(pen, [(26 - 7 * i, 8, 62 + 17 * i) for i in range(4)], 22, 3.2, shade(color, 0.2))
    for side in (1, -1):
        wag = 3 * pen.beat(side)
        feeler = [(44, 3), (58, 11), (54, 26 + wag), (28, 35 + wag), (-4, 34 - wag)]
        pen.line(placed(feeler, 0, 0, 0, side), trim, max(pen.hair * 1.2, 1.3), counts=True)
    for i in range(6):
        x = -37 + i * 8.5
        pen.solid(oval(x, 0, 8, 6.5 + i * 1.3), color, 4, lambda: pen.bands((x - 6,), 2.4, trim))
    shell = both_halves([(55, 0, SHARP), (44, 5), (33, 12.5), (16, 14.5), (6, 10), (4, 0)])
    pen.solid(shell, color, 7, lambda: pen.spots(36, 10, 10, 5, 1.4, trim), [(40, 0), (14, 0)])
    pen.eyes(43, 7.5, 3.8)


def shrimp(pen):
    prawn(pen, "#FF5E57", "#FFE3D2")


def lobster(pen):
    for side in (1, -1):
        pen.limb(placed([(28, 9), (36, 23, SHARP), (52, 22)], 0, 0, 0, side), 6, 7, "#2468C8")
    prawn(pen, "#2A74DC", "#FFB347")
    claws(pen, 48, 22, -10, 37, "#3585EE")


def crab(pen):
    color = "#E8431F"
    legs(pen, [(8, 28, 84), (-2, 29, 104), (-11, 25, 124), (-18, 17, 146)], 33, 7, shade(color, 0.12))
    for side in (1, -1):
        pen.limb(placed([(12, 22), (20, 38, SHARP), (32, 35)], 0, 0, 0, side), 8, 9, color)
        pen.limb([(20, 9 * side), (31, 11 * side)], 4, 4, color)
    claws(pen, 28, 36, -32, 33, "#FF5A2A")
    shell = both_halves([(25, 0), (23, 15), (18, 25), (15, 32, SHARP), (9, 31), (4, 38, SHARP), (-6, 30), (-20, 19),
                         (-25, 0)])
    pen.solid(shell, color, 11, lambda: pen.spots(14, -16, 23, 6, 2.6, "#FFD2A0"), [(4, -12), (7, 0), (4, 12)])
    pen.eyes(32, 11, 5.4)


def trailing(pen, x, y, length, spread, wave, lag):
    """The line of an arm that trails from x, y."""
    return [(x - length * t, y + spread * t + wave * t * pen.beat(lag + 6 * t)) for t in (i / 7 for i in range(8))]


def jellyfish(pen):
    for i in range(-3, 4):
        pen.line(trailing(pen, 8, i * 8, 70, i * 1.5, 6, i), "#FFD9F6C0", 1.5, counts=True)
    for i in (-1.5, 1.5, -0.5, 0.5):
        pen.limb(trailing(pen, 14, i * 9, 64, i * 3, 8, i * 2), 9, 1.5, "#E879E8")
    girth, rim = 33 + 4 * pen.beat(), 4 + 3 * pen.beat()
    hem = [(rim - 4 * (i % 2), girth * (1 - i / 6)) for i in range(7)]

    def markings():
        for i in range(-2, 3):
            pen.line([(48, 0), (32, i * girth * 0.3), (rim, i * girth * 0.36)], "#FFFFFF80", 1.6)
        pen.spots(38, 12, 24, 5, 2.6, "#FFF0FB")

    pen.solid(both_halves([(50, 0), (44, girth * 0.55), (26, girth * 0.93)] + hem), "#FF8FD8", 10, markings,
              [(36, -12), (40, 0), (36, 12)])


def squid(pen):
    color = "#FFD9C4"
    for side in (1, -1):
        arm = trailing(pen, -20, 3 * side, 56, 9 * side, 6, side)
        pen.limb(arm, 3, 1.8, "#F2A08C")
        pen.solid(oval(*arm[-1], 7, 3.2), "#F2A08C", 2)
    for i in (-2.5, 2.5, -1.5, 1.5, -0.5, 0.5):
        pen.limb(trailing(pen, -18, i * 3, 38, i * (4 + 2 * pen.beat()), 4, i), 5.5, 1, color)
    pen.fin(both_halves([(58, 0, SHARP), (44, 13), (27, 27 + 4 * pen.beat(), SHARP), (17, 12), (12, 0)]), "#F2775E",
            "#FFE9DC")
    pen.solid(oval(-15, 0, 11, 11), color, 5)
    mantle = both_halves([(55, 0, SHARP), (40, 8), (14, 13.5), (-7, 13, SHARP), (-9, 0)])
    pen.solid(mantle, color, 7, lambda: pen.spots(44, -6, 10, 11, 1.9, "#D9483B"), [(42, 0), (2, 0)])
    pen.eyes(-16, 9.5, 5, "#BFF4FF")


def octopus(pen):
    color = "#B23FD9"
    for i in (-3.5, 3.5, -2.5, 2.5, -1.5, 1.5, -0.5, 0.5):
        side, heading = math.copysign(1, i), 180 - abs(i) * (21 + 4 * pen.beat())
        arm = [(4, abs(i) * 3.4)]
        for joint in range(10):
            heading += 4 + 11 * pen.beat(abs(i) * 0.5 + joint * 0.9) - (joint > 6) * 40
            step = 8.6 - joint * 0.42
            arm.append((arm[-1][0] + step * math.cos(math.radians(heading)),
                        arm[-1][1] + step * math.sin(math.radians(heading))))
        arm = placed(arm, 0, 0, 0, side)
        pen.limb(arm, 10, 1.4, color)
        for joint, (x, y) in enumerate(arm[2:9]):
            pen.dot(x, y, 2 - joint * 0.19, "#FFD3F2")
    head = both_halves([(54, 0), (48, 15), (31, 22), (14, 16), (2, 17), (-7, 10), (-9, 0)])
    pen.solid(head, color, 10, lambda: pen.spots(48, 18, 15, 6, 2.8, "#F09BFF"), [(42, 0), (22, 0)])
    pen.eyes(6, 10.5, 6, "#FFF3B0")


def pictures():
    for number, length, draw in ((5, 84, shrimp), (10, 100, jellyfish), (12, 90, crab), (14, 136, squid),
                                 (19, 164, lobster), (20, 164, octopus)):
        yield from frames(number, length, draw)
