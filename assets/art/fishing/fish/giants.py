"""The large swimmers, and the three bosses out of the old tales: the Lord Whale, the Golden Turtle and the Dragon King."""

import math

from fishing.anatomy import STIFF, blade, dorsal, flukes, paddle, reef_fish, shark, spindle, veil
from fishing.pen import SHARP, both_halves, frames, oval, placed, shade
from kit import drum

GOLD = "#FFC629"


def turtle_body(pen, skin, speckle):
    for side in (1, -1):
        for x, y, degrees, flipper in ((-25, 17, 38 - 14 * pen.beat(), paddle(25, 14)),
                                       (22, 19, 70 + 22 * pen.beat(), blade(45, 18))):
            def speckles():
                for i in range(1, 6):
                    pen.dot(*placed([(-6.5 * i, 2.5 * (-1) ** i)], x, y, -degrees, side)[0], 2.6 - i * 0.22, speckle)

            pen.solid(placed(flipper, x, y, -degrees, side), skin, 4, speckles)
    pen.limb([(-32, 0), (-42, pen.beat()), (-50, 3 * pen.beat(1))], 8, 1, skin)
    head = both_halves([(62, 0), (58, 7), (48, 10.5), (38, 8), (26, 10), (24, 0)])
    pen.solid(head, skin, 5, lambda: pen.spots(56, 38, 5, 4, 1.8, speckle), [(55, 0), (40, 0)])


def turtle(pen):
    def plates():
        for x, y in [(x, 0) for x in (-19, 0, 19)] + [(x, y) for x in (-28, -9.5, 9.5, 28) for y in (17, -17)]:
            plate = [(*corner, SHARP) for corner in placed(oval(0, 0, 10, 10, 6), x, y, 30)]
            pen.patch(plate, "#A8702A", 'stroke="#F2D58A" stroke-width="1.3"')
            pen.dot(x, y, 4.5, "#D29A3E")

    turtle_body(pen, "#6CC24A", "#2F7A32")
    pen.solid(oval(0, 0, 38, 31), "#D9B45E", 3)
    pen.solid(oval(0, 0, 34, 27), "#6E4418", 10, plates, [(14, 0), (-10, 0)])
    pen.eyes(53, 7, 3.2)


def manta(pen):
    span, sweep = 56 + 8 * pen.beat(), 6 * pen.beat(1.4)
    pen.limb([(-22 - 9 * i, i * pen.beat(i * 0.9)) for i in range(7)], 4.5, 0.7, "#27407A")
    for side in (1, -1):
        pen.limb([(32, 9 * side), (44, 11 * side), (51, 7 * side)], 7, 3, "#3A5AA0")
        pen.solid(oval(-26, 6 * side, 9, 5), "#27407A", 3)

    def markings():
        for side in (1, -1):
            pen.patch(placed([(27, 8), (20, 24), (6, 34, SHARP), (10, 18), (2, 7, SHARP)], 0, 0, 0, side), "#E6F4FF")
        pen.spots(0, -18, 30, 8, 1.7, "#8FD4FF")

    wings = both_halves([(37, 0), (36, 12), (27, 26), (13 + sweep / 2, span * 0.76), (-10 + sweep, span, SHARP),
                         (-9, span * 0.6), (-17, 17), (-27, 6), (-29, 0)])
    pen.solid(wings, "#2F4E96", 8, markings, [(28, 0), (-16, 0)])
    pen.eyes(32, 13, 2.7)


def cetacean(pen, girth, color, flipper, markings, nose=0.62):
    """Its flukes beat up and down, which from above shows as their spreading."""
    pen.swim(4)
    pen.fin(flukes(21 + 3 * pen.beat()), color, shade(color, 0.18), **STIFF)
    pen.fins(flipper, 20, girth * 0.75, 54, color, shade(color, 0.18), flap=10, **STIFF)
    pen.solid(spindle(girth, nose), color, girth * 0.45, markings, [(40, 0), (10, 0), (-28, 0)])
    pen.patch(oval(30, 0, 1.2, 2), shade(color, -0.6))
    dorsal(pen, 6, -18, 2.4, shade(color, -0.1))


def dolphin(pen):
    def flanks():
        for side in (1, -1):
            pen.line([(46, 8 * side), (22, 14 * side), (-6, 11.5 * side), (-34, 6 * side)], "#EAFBFF", 5)

    pen.solid(oval(52, 0, 11, 4.2), "#8FDCF7", 2.5)
    cetacean(pen, 14, "#3DB4EE", blade(22, 11), flanks)
    pen.eyes(39, 9, 2.4)


def orca(pen):
    def patches():
        for side in (1, -1):
            pen.patch(placed(oval(0, 0, 8, 3.4), 29, 12, -12, side), "#FFF")
            pen.patch(placed(oval(0, 0, 13, 4), -17, 12.5, 22, side), "#FFF")
            pen.line([(51, 2 * side), (47, 10 * side), (40, 15 * side)], "#FFF", 3)
        pen.patch([(-4, 0, SHARP), (-6, 8), (-15, 5), (-18, 0), (-15, -5), (-6, -8)], "#9AA6BD")

    cetacean(pen, 19, "#1E2436", paddle(25, 15), patches, 0.56)
    pen.eyes(40, 11.5, 1.7)


def hammerhead(pen):
    color = "#B0906A"
    shark(pen, 12.5, color, "#F4E8D4", lambda: pen.spots(14, -30, 8, 8, 1.1, "#6E5436"), eye=None)
    hammer = both_halves([(55, 0), (54, 10), (51, 20), (45, 21), (43, 12), (38, 7.5), (33, 0)])
    pen.solid(hammer, color, 3.5, shine=[(48, -14), (50, 0), (48, 14)])
    pen.eyes(48.5, 20.5, 2.6, "#FFE45C")


def white_shark(pen):
    def scars():
        for x in (2, -2, -6):
            pen.line([(x + 3, 5), (x - 2, 11)], "#E2ECF5", 0.8)

    shark(pen, 16, "#728CA8", "#FFFFFF", scars)


def golden_shark(pen):
    shark(pen, 15.5, GOLD, "#FFF6C9", lambda: pen.bands(range(12, -40, -8), 2.2, "#D9730D"), eye="#FF4433")
    pen.solid([(37, 0, SHARP), (31, 3.6, SHARP), (25, 0, SHARP), (31, -3.6, SHARP)], "#FF2E4D", 1.5)


def golden_carp(pen):
    def markings():
        for x, y, size in ((36, 0, 8), (8, 8, 11), (-16, -6, 9)):
            pen.patch(oval(x, y, size * 1.25, size, 7), "#F2421B")
        pen.scales(24, -42, 18, 4.6, "#FFF7CFD0")

    pen.swim(11)
    for side in (1, -1):
        pen.limb([(46, 4 * side), (54, 11 * side), (47, (19 + 2 * pen.beat()) * side)], 1.8, 0.6, "#FFE9A0")
    reef_fish(pen, 17, GOLD, veil(22), ("#FF9A1F", "#FFF8D6"), markings, nose=0.58, fin=(33, 19), eye=3.2)


def jewel(pen, x, y, radius, color):
    pen.dot(x, y, radius * 1.35, GOLD, pen.edge(GOLD))
    pen.dot(x, y, radius, color)
    pen.dot(x + radius * 0.3, y - radius * 0.3, radius * 0.35, "#FFFFFFD0")


def lord_whale(pen):
    color = "#2357B8"

    def regalia():
        for side in (1, -1):
            for groove in (0, 1.8, 3.6):
                flank = [(52, 5), (46, 14.5 - groove / 2), (30, 21 - groove), (8, 21.5 - groove), (-16, 14.5 - groove / 2)]
                pen.line(placed(flank, 0, 0, 0, side), "#CFEFFF", 1)
        pen.spots(48, 30, 11, 8, 0.9, "#BDF3FF")
        pen.spots(-10, -42, 7, 10, 0.8, "#7FE8FF")
        pen.bands((-14, -23, -31), 2.2, GOLD, None)
        pen.bands((11,), 9, "#B3202A")
        pen.bands((15.5, 6.5), 1.3, GOLD)

    pen.swim(4.5)
    pen.fin(flukes(25 + 3 * pen.beat()), color, "#6FE3FF", opacity=1, root=(-47, 0))
    pen.fins(blade(35, 13), 20, 16, 44, color, "#DFF8FF", flap=10, opacity=1)
    body = both_halves([(53, 0), (50, 10), (39, 18.5), (18, 22), (-6, 18), (-27, 9), (-43, 3.6), (-48, 0)])
    pen.solid(body, color, 8, regalia, [(44, 0), (10, 0), (-30, 0)])
    pen.stamp(11, 0, f'<circle r="13.5" fill="url(#gold)" {pen.edge(GOLD)}/>' + drum(0, 0, 12.6, "#8A4A0A", line=7))
    for x, size in ((-12, 2.2), (-21, 1.8), (-29, 1.4), (11, 2)):
        jewel(pen, x, 0, size, "#FF2E4D")
    crown = both_halves([(45, 0, SHARP), (37, 2.6, SHARP), (41, 7, SHARP), (34, 6.5, SHARP), (35, 11.5, SHARP),
                         (29, 8, SHARP), (30, 0)])
    pen.solid(crown, GOLD, 1.6)
    jewel(pen, 33.5, 0, 1.5, "#19D39A")
    pen.eyes(37, 16.5, 2.2, "#FFE98A")


def golden_turtle(pen):
    turtle_body(pen, "#F2B01E", "#B5560A")
    for i in range(18):
        spike = [(30, 5.5, SHARP), (42, 0, SHARP), (30, -5.5, SHARP)]
        if i not in (0, 9):
            pen.fin(placed(spike, -1, 0, 20 * i), "#C9851B", "#FFF6C9", **STIFF)
    pen.solid(oval(-1, 0, 36, 35), GOLD, 4)
    pen.solid(oval(-1, 0, 30, 29.5), "#0F9468", 8, lambda: pen.stamp(-1, 0, drum(0, 0, 28.5, "#FFE27A", line=5)))
    for i in range(12):
        jewel(pen, *placed([(32.6, 0)], -1, 0, 15 + 30 * i)[0], 1.5, "#FF2E4D")
    jewel(pen, -1, 0, 3.4, "#FF2E4D")
    # It carries the sword that was returned to it.
    sword = [(57, -16, SHARP), (59.3, -16, SHARP), (61.6, -16, SHARP), (61.6, 30, SHARP), (59.3, 38, SHARP), (57, 30, SHARP)]
    pen.solid(sword, "#E6F6FF", 1.2, lambda: pen.line([(59.3, -15), (59.3, 32)], "#6FB8E0", 0.6))
    pen.limb([(59.3, -16), (59.3, -27)], 3, 3, "#B3202A")
    pen.limb([(53, -14), (59.3, -16.5), (65.6, -14)], 2.6, 2.6, GOLD)
    jewel(pen, 59.3, -28, 1.7, "#19D39A")
    pen.solid(both_halves([(65, 0, SHARP), (60, 5.5), (52, 9), (46, 6), (44, 0)]), "#FFC93A", 3, shine=[(60, 0), (50, 0)])
    for side in (1, -1):
        pen.limb([(48, 5 * side), (42, 11 * side), (35, 13.5 * side)], 3.4, 0.6, "#FFF3C4")
    pen.eyes(54, 6, 2.4, "#FF5A3C")


def dragon_king(pen):
    color, flame = "#E0281E", ("#FF8A14", "#FFF27A")
    pen.sway = lambda x: min(max(44 - x, 0) / 5, 6.5) * pen.beat((50 - x) * 0.088)

    def girth(x):
        return 1.2 + 4.2 * math.sqrt(min((x + 53) / 60, 1))

    for degrees, reach in ((-36, 11), (36, 11), (-16, 15), (16, 15), (0, 18)):
        pen.fin(placed(blade(reach, 4.4), -48, 0, degrees), *flame)
    along = range(38, -52, -4)
    for x in along[1:]:
        pen.fins(blade(6.5, 2.8), x, girth(x) - 0.8, 36, *flame, flap=8, lag=x, **STIFF)
    for x in (20, -20):
        for side in (1, -1):
            swing = 22 * pen.beat(x + side)
            pen.limb(placed([(0, 0), (-4, 7.5, SHARP), (1.5, 11.5)], x, 2, swing, side), 4.6, 2.6, color)
            paw = placed([(1.5, 11.5)], x, 2, swing)[0]
            for toe in (-12, 36, 84):
                pen.limb(placed([(0, 0), (2.8, 0.5), (5, -0.3)], *paw, toe + swing, side), 1.7, 0.2, "#FFF3C4")
    body = both_halves([(44, 0)] + [(x, girth(x)) for x in along] + [(-53, 0)])
    pen.solid(body, color, 2.6, lambda: pen.scales(38, -50, 5, 2.2, "#FFC94D"), [(x, 0) for x in along])
    for x in along[2:]:
        pen.fin([(x + 2, 0, SHARP), (x, girth(x) * 0.25, SHARP), (x - 2.8, 0, SHARP), (x, -girth(x) * 0.25, SHARP)],
                GOLD, "#FFF6C9", **STIFF)

    for degrees, reach in ((78, 10), (58, 13), (38, 16), (18, 17)):
        pen.fins(blade(reach, 5), 43, 3, degrees, "#0FA877", "#B5FFD9", flap=6, lag=degrees)
    for side in (1, -1):
        wag = 1.6 * pen.beat(side)
        pen.limb(placed([(58, 3), (62, 8), (58, 13 + wag), (50, 15 - wag), (42, 19 + wag)], 0, 0, 0, side), 1.1, 0.3, GOLD)
        for x in (53, 56):
            pen.limb([(x, 3 * side), (x + 0.8, 6.2 * side)], 1.5, 0.2, "#FFFFFF")
    head = both_halves([(61, 0), (60.4, 3), (57.5, 4.3), (54, 3.8), (49, 6.8), (43, 7.6), (38, 4.6), (37, 0)])
    pen.solid(head, color, 2.4, lambda: pen.line([(59, 0), (48, 0)], GOLD, 1.3), [(57, 0), (42, 0)])
    for side in (1, -1):
        pen.dot(58.4, 2 * side, 0.7, "#4A0A0A")
        pen.limb([(38, 5.6 * side), (35.5, 10 * side)], 1.5, 0.4, "#FFE9A8")
        pen.limb([(44, 2.8 * side), (37, 5.6 * side), (28, 6.4 * side)], 2.4, 0.5, "#FFE9A8")
    pen.eyes(49.4, 4.2, 1.7, "#FFF27A")
    for side in (1, -1):
        pen.limb([(51.6, 1.8 * side), (47.6, 3 * side), (45, 6.8 * side)], 1.5, 0.5, GOLD)
    jewel(pen, 44.5, 0, 1.3, "#19D3FF")


def pictures():
    for number, length, draw in ((18, 136, turtle), (22, 190, manta), (23, 204, dolphin), (24, 236, hammerhead),
                                 (25, 252, white_shark), (27, 264, orca)):
        yield from frames(number, length, draw)
    for number, length, draw, aura in ((26, 224, golden_carp, "#FFD95E"), (28, 280, golden_shark, "#FFD95E"),
                                       (29, 440, lord_whale, "#8FF0FF"), (30, 360, golden_turtle, "#FFD95E"),
                                       (31, 540, dragon_king, "#FFB03A")):
        yield from frames(number, length, draw, aura)
