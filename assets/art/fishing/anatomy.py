"""The bodies, tails and fins that many of the sea's creatures share."""

from fishing.pen import SHARP, both_halves, shade

# For a fin that is all one membrane: no rays, and nothing seen through it.
STIFF = {"rays": False, "opacity": 1}


def spindle(girth, nose=0.45):
    """A fish's body from x 50 to -46, `girth` to each side. A larger `nose` is blunter."""
    return both_halves([(50, 0), (45, girth * nose), (32, girth * 0.86), (13, girth), (-10, girth * 0.8),
                        (-29, girth * 0.3 + 2.2), (-42, 3.4), (-46, 0)])


def forked(span):
    return both_halves([(-34, 0), (-41, 4), (-53, span * 0.68), (-72, span, SHARP), (-64, span * 0.42), (-56, 0, SHARP)])


def crescent(span):
    return both_halves([(-36, 0), (-43, 4), (-50, span * 0.62), (-65, span, SHARP), (-58, span * 0.45), (-55, 0, SHARP)])


def fan(span, end=-72):
    return both_halves([(-34, 0), (-42, 5), (end * 0.45 - 22, span * 0.7), (end + 10, span), (end + 1, span * 0.55),
                        (end, 0)])


def veil(span):
    return both_halves([(-28, 0), (-38, 9), (-58, span * 0.8), (-88, span), (-98, span * 0.75), (-88, span * 0.5),
                        (-97, span * 0.25), (-78, 0, SHARP)])


def flukes(span):
    return both_halves([(-34, 0), (-45, 3), (-51, span * 0.6), (-63, span, SHARP), (-62, span * 0.5), (-61, 2.5),
                        (-58, 0, SHARP)])


def paddle(length, width):
    """A soft side fin that trails from the origin."""
    return [(0, 0), (-length * 0.45, width * 0.55), (-length * 0.9, width * 0.5), (-length, -width * 0.05),
            (-length * 0.7, -width * 0.5)]


def blade(length, width):
    """A stiff, swept side fin."""
    return [(2, 0), (-length * 0.2, width * 0.6), (-length * 0.65, width * 0.35), (-length, -width * 0.55, SHARP),
            (-length * 0.5, -width * 0.42), (-length * 0.1, -width * 0.6)]


def dorsal(pen, front, back, width, color):
    """The fin on the back, which leans to and fro."""
    lean = width * 0.9 * pen.beat(1.5)
    middle = (front + back) / 2
    pen.fin([(front, 0, SHARP), (middle, width + lean / 2), (back, lean, SHARP), (middle, lean / 2 - width)],
            shade(color, -0.2), shade(color, 0.25), rays=False)


def reef_fish(pen, girth, color, tail, fin_colors, markings=None, nose=0.45, fin=(27, 17), eye=5.6):
    pen.swim(11)
    pen.fin(tail, *fin_colors)
    pen.fins(paddle(fin[0] * 0.65, fin[1] * 0.6), -10, girth * 0.66, 28, *fin_colors, lag=1.5)
    pen.fins(paddle(*fin), 22, girth * 0.8, 48, *fin_colors, flap=17)
    pen.solid(spindle(girth, nose), color, girth * 0.5, markings, [(36, 0), (10, 0), (-18, 0)])
    dorsal(pen, 16, -26, 2.4, fin_colors[0])
    pen.eyes(35, girth * 0.62, eye)


def gills(pen, x, girth, color):
    for side in (1, -1):
        for slit in (x, x - 2.6, x - 5.2):
            pen.line([(slit + 1, side * girth * 0.5), (slit, side * girth * 0.72), (slit + 0.6, side * girth * 0.95)],
                     shade(color, -0.55), pen.hair)


def shark(pen, girth, color, belly, markings=None, eye="#F4F4E8"):
    def skin():
        for side in (1, -1):
            pen.line([(50, side * 3), (34, side * girth * 0.95), (10, side * girth * 1.08), (-30, side * 8)], belly, 4)
        gills(pen, 25, girth, color)
        if markings:
            markings()

    pen.swim(9)
    pen.fin(crescent(18), color, shade(color, -0.3), **STIFF)
    pen.fins(blade(13, 7), -16, girth * 0.5, 42, color, shade(color, -0.3), flap=4, **STIFF)
    pen.fins(blade(30, 14), 17, girth * 0.7, 62, color, shade(color, -0.35), flap=6, **STIFF)
    pen.solid(spindle(girth, 0.42), color, girth * 0.5, skin, [(42, 0), (10, 0), (-25, 0)])
    dorsal(pen, 12, -14, 2.6, shade(color, -0.2))
    if eye:
        pen.eyes(38, girth * 0.56, 2, eye)
