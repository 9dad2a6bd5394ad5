"""The small and middling fish of the reef."""

import math

from fishing.anatomy import STIFF, blade, crescent, fan, forked, paddle, reef_fish, spindle, veil
from fishing.pen import SHARP, both_halves, frames, oval, placed

INK = "#1B1B2E"


def anchovy(pen):
    reef_fish(pen, 13, "#E4F3F7", forked(17), ("#8FC4D8", "#F2FBFF"),
              lambda: pen.line([(44, 0), (0, 0), (-44, 0)], "#3C96B8", 8), fin=(21, 11))


def neon(pen):
    def markings():
        pen.patch(oval(-28, 0, 36, 30), "#FF2E4D")
        for y in (8, -8):
            pen.line([(36, y), (5, y * 1.1), (-34, y * 0.3)], "#35FBFF", 6)

    reef_fish(pen, 17, "#2547C9", forked(19), ("#FF4D66", "#FFD6DC"), markings, fin=(22, 13), eye=6.2)


def guppy(pen):
    reef_fish(pen, 15, "#8BE04A", fan(35, -92), ("#FFC828", "#F0329A"), lambda: pen.spots(20, -30, 11, 4, 3.6, "#FFF36B"),
              eye=6.4)
    pen.spots(-58, -84, 25, 5, 3, "#5A1470")


def damsel(pen):
    def markings():
        pen.patch(oval(-48, 0, 26, 30), "#FFDD22")
        pen.spots(28, -16, 18, 7, 2, "#9FEBFF")

    reef_fish(pen, 24, "#1F62FF", forked(23), ("#FFC400", "#FFF27A"), markings, nose=0.55, eye=6.6)


def clownfish(pen):
    reef_fish(pen, 24, "#FF7A14", fan(20), ("#FF8A1E", "#FFC15E"), lambda: pen.bands((20, -7, -34), 8.5, "#FFF", INK),
              nose=0.58, eye=6.4)


def tang(pen):
    def markings():
        for y in (-17, -6, 6, 17):
            pen.line([(28, y * 0.9), (8, y * 1.1), (-16, y * 0.8), (-42, y * 0.15)], "#FFE45C", 3.2)

    reef_fish(pen, 26, "#8438E0", crescent(29), ("#19C8D8", "#B8FFF4"), markings, eye=6)


def butterflyfish(pen):
    def markings():
        pen.patch(oval(48, 0, 27, 40), "#FFFFFF")
        pen.bands((12, 3, -6, -15), 1.8, "#D98A00")
        pen.bands((33,), 9, INK)
        for side in (1, -1):
            pen.dot(-14, side * 15, 6, INK, 'stroke="#FFF" stroke-width="2"')

    pen.limb([(44, 0), (54, 0), (62, 0)], 11, 4, "#FFB02E")
    reef_fish(pen, 31, "#FFDF1F", fan(17, -66), ("#FFD21F", "#FFFBE0"), markings, nose=0.36)


def puffer(pen):
    pen.swim(6)
    size = 39 + 2.5 * pen.beat()
    pen.fin(fan(17, -66), "#E8A93A", "#FFF0B0")
    for i in range(20):
        spine = [(size - 5, 5, SHARP), (size + 10, 0, SHARP), (size - 5, -5, SHARP)]
        pen.fin(placed(spine, 4, 0, 9 + 18 * i), "#E8D49A", "#FFFFFF", rays=False, opacity=1)
    pen.fins(paddle(22, 17), 12, size - 4, 70, "#FF9A2E", "#FFE98A", flap=26)

    def markings():
        pen.patch(oval(-2, 0, 34, 26), "#8DBB3A")
        pen.spots(16, -30, 23, 7, 3.8, "#3F6A1C")

    pen.solid(oval(4, 0, size + 2, size), "#F6E9A6", 15, markings, [(16, 0), (-6, 0)])
    pen.solid(oval(size + 6, 0, 5, 8), "#FF7F6B", 3)
    pen.eyes(27, 19, 9)


def angelfish(pen):
    pen.swim(11)
    streamer = [(0, -4), (-8, 14), (-34, 27), (-78, 27, SHARP), (-44, 16), (-36, -6)]
    pen.fins(streamer, 14, 17, 0, "#2B2B48", "#F4F8FF", flap=6)
    reef_fish(pen, 23, "#F4F6FA", crescent(20), ("#C9D3E6", "#FFFFFF"),
              lambda: (pen.patch(oval(50, 0, 24, 30), "#FFB91F"), pen.bands((16, -6, -28), 9, INK)), nose=0.36, fin=(14, 9))


def flying_fish(pen):
    pen.swim(7)
    wing = [(0, 0), (-20, 13), (-48, 13), (-66, 0, SHARP), (-52, -10), (-40, -19), (-22, -18)]
    pen.fin(forked(18), "#2C74D6", "#BDF0FF")
    pen.fins(paddle(25, 15), -18, 6, 38, "#3FA9F5", "#F5C8FF", lag=1)
    pen.fins(wing, 26, 8, 52, "#27B5F0", "#FFD9F6", flap=13, opacity=0.85)
    pen.solid(spindle(12), "#1E56C4", 6, lambda: pen.scales(28, -36, 12, 6, "#9FE3FFA0"), [(40, 0), (-25, 0)])
    pen.eyes(38, 8, 4.6)


def lionfish(pen):
    pen.swim(8)
    for i in range(7):
        for side in (1, -1):
            turn = -112 + 15 * i - 7 * pen.beat(i * 0.5)
            reach = 48 - abs(i - 3) * 3
            pen.fin(placed(paddle(reach, 9), 20 - 5 * i, 9, turn, side), "#FFF1E0", "#FFD5C2", rays=False)
            for along in (0.42, 0.64, 0.86):
                bar = [(-reach * along, 3.6), (-reach * along, -2.6)]
                pen.line(placed(bar, 20 - 5 * i, 9, turn, side), "#C4241C", 4.2)
    reef_fish(pen, 17, "#C9281E", fan(17), ("#E8604A", "#FFF1E0"),
              lambda: pen.bands(range(40, -44, -11), 3.8, "#FFF1E0"), nose=0.55, fin=(10, 6), eye=4.8)


def goldfish(pen):
    def markings():
        pen.patch(oval(-14, 0, 16, 30), "#FFF3DC")
        pen.scales(22, -36, 26, 7, "#FFD86BD0")

    reef_fish(pen, 26, "#F5381C", veil(37), ("#FF5A24", "#FFF0D8"), markings, nose=0.62, fin=(36, 20), eye=7.4)


def anglerfish(pen):
    pen.swim(8)
    pen.fin(fan(19, -68), "#4A2F86", "#37E0C8")
    pen.fins(paddle(26, 20), 6, 27, 50, "#4A2F86", "#37E0C8", flap=18)
    pen.solid(oval(27, 0, 27 + 2 * pen.beat(), 29), "#A8203C", 7)
    for i in range(-4, 5):
        tooth = [(19, 3.4, SHARP), (33 + pen.beat(), 0, SHARP), (19, -3.4, SHARP)]
        pen.fin(placed(tooth, 26, 0, i * 19), "#D8D8C8", "#FFFFFF", rays=False, opacity=1)
    body = both_halves([(45, 0), (40, 20), (20, 32), (-4, 27), (-24, 12), (-42, 4), (-46, 0)])
    pen.solid(body, "#4B3590", 13, lambda: pen.spots(14, -32, 20, 8, 2.2, "#5DFFE0"), [(28, 0), (-12, 0)])
    pen.eyes(29, 16, 6.4, "#D9FF6B")
    tip = 5 * pen.beat(1)
    pen.limb([(22, 0), (46, -tip / 2), (70, tip)], 4, 2, "#7B62C9")
    pen.reached.append(86)
    for radius, glow in ((15, "#FFF27A30"), (11, "#FFF27A60"), (7, "#FFF7A8"), (4, "#FFF")):
        pen.dot(72, tip, radius, glow)


def moray(pen):
    pen.sway = lambda x: (1 + (50 - x) / 22) * pen.beat((50 - x) * 0.085)
    along = range(38, -50, -6)

    def outline(girth):
        return both_halves([(52, 0), (49, 3), (44, 5.2)] + [(x, girth * math.sqrt((x + 54) / 92)) for x in along] + [(-54, 0)])

    pen.fin(outline(8), "#FFD23F", "#FF9A1F", rays=False)
    pen.solid(outline(5.6), "#3FA83A", 3, lambda: pen.spots(40, -46, 4, 20, 1.3, "#F4F27A"), [(x, 0) for x in along])
    pen.eyes(46, 3.2, 1.9, "#FFE45C")


def swordfish(pen):
    pen.swim(7)
    pen.limb([(44, 0), (66, 0), (92, 0)], 5.5, 0.8, "#C9DAEA")
    pen.fin(crescent(24), "#173E9C", "#35B8F0", **STIFF)
    pen.fins(blade(29, 8), 24, 9, 50, "#173E9C", "#35B8F0", flap=7, **STIFF)
    pen.fins([(0, 0), (-9, 11), (-24, 13), (-42, 7), (-50, -3)], 16, 7, 0, "#5A2FD0", "#3FD8FF", flap=3)
    pen.solid(spindle(12.5, 0.36), "#1A4FC0", 6, lambda: pen.bands(range(22, -36, -7), 1.6, "#7FE8FF"), [(42, 0), (-25, 0)])
    pen.eyes(37, 7, 2.8)


def pictures():
    for number, length, draw in ((0, 60, anchovy), (1, 60, neon), (2, 70, guppy), (3, 66, damsel), (4, 74, clownfish),
                                 (6, 86, tang), (7, 88, butterflyfish), (8, 88, puffer), (9, 98, angelfish),
                                 (11, 104, flying_fish), (13, 112, lionfish), (15, 122, goldfish),
                                 (16, 124, anglerfish), (17, 200, moray), (21, 230, swordfish)):
        yield from frames(number, length, draw)
