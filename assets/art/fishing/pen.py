"""The pen that sea creatures are drawn with.

A creature is seen from above, heading along +x, about a hundred units long around the origin. Outlines are lists of
points that the pen joins smoothly; a point with a third member is a corner. Everything drawn bends with the stroke.
"""

import math

from kit import Art

FRAMES = 8  # the fish templates count on this
SHARP = "corner"


def mirrored(points):
    return [(p[0], -p[1], *p[2:]) for p in points]


def both_halves(half):
    """The closed outline of which `half` runs along one side, from the axis back to the axis."""
    return half + mirrored(half[-2:0:-1])


def placed(points, x, y, degrees=0, side=1):
    """Turned about their origin and moved to x, y; on the other flank if `side` is -1."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(x + p[0] * c - p[1] * s, side * (y + p[0] * s + p[1] * c), *p[2:]) for p in points]


def oval(x, y, rx, ry, count=10):
    return [(x + rx * math.cos(math.tau * i / count), y + ry * math.sin(math.tau * i / count)) for i in range(count)]


def smooth(points, closed, pieces=5):
    count = len(points)

    def at(i):
        return complex(*points[i % count if closed else min(max(i, 0), count - 1)][:2])

    def tangent(i):
        return 0 if len(points[i % count]) > 2 else (at(i + 1) - at(i - 1)) / 6

    curve = []
    for i in range(count if closed else count - 1):
        a, b, c, d = at(i), at(i) + tangent(i), at(i + 1) - tangent(i + 1), at(i + 1)
        for t in (k / pieces for k in range(pieces)):
            curve.append((1 - t) ** 3 * a + 3 * t * (1 - t) * ((1 - t) * b + t * c) + t**3 * d)
    return curve if closed else curve + [at(count - 1)]


def shade(color, amount):
    """Lighter for a positive amount. For a negative one darker and also richer, so that gold never turns to mud."""
    channels = [int(color[i : i + 2], 16) / 255 for i in (1, 3, 5)]
    if amount > 0:
        channels = [c + (1 - c) * amount for c in channels]
    else:
        channels = [(c / max(channels)) ** (1 - amount * 1.6) * max(channels) * (1 + amount * 0.9) for c in channels]
    return "#" + "".join(f"{round(c * 255):02X}" for c in channels)


class Pen:
    def __init__(self, phase, hair):
        self.phase = phase * math.tau
        self.hair = hair  # the width of an outline
        self.sway = lambda x: 0
        self.parts = []
        self.reached = []

    def beat(self, lag=0):
        return math.sin(self.phase - lag)

    def swim(self, reach, ripple=0.035, stiff=1.7):
        """A wave runs down the spine, and swings the tail that far."""
        self.sway = lambda x: reach * (max(56 - x, 0) / 110) ** stiff * self.beat(ripple * (50 - x))

    def bend(self, point):
        slope = self.sway(point.real + 0.5) - self.sway(point.real - 0.5)
        across = complex(-slope, 1) / math.hypot(slope, 1)
        return complex(point.real, self.sway(point.real)) + across * point.imag

    def trace(self, curve, closed=True, counts=True):
        bent = [self.bend(point) for point in curve]
        if counts:
            self.reached += bent
        return "M" + "L".join(f"{p.real:.1f} {p.imag:.1f}" for p in bent) + ("Z" if closed else "")

    def add(self, svg):
        self.parts.append(svg)

    def new_id(self):
        return f"p{len(self.parts)}"

    def edge(self, color):
        return f'stroke="{shade(color, -0.62)}" stroke-width="{self.hair:.2f}"'

    def patch(self, points, fill, more=""):
        """A marking: it has no outline, and may reach beyond the body that clips it."""
        self.add(f'<path d="{self.trace(smooth(points, True), counts=False)}" fill="{fill}" {more}/>')

    def line(self, points, color, width, counts=False):
        path = self.trace(smooth(points, False), False, counts)
        self.add(f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width:.2f}"/>')

    def dot(self, x, y, radius, fill, more=""):
        at = self.bend(complex(x, y))
        self.add(f'<circle cx="{at.real:.1f}" cy="{at.imag:.1f}" r="{radius:.2f}" fill="{fill}" {more}/>')

    def stamp(self, x, y, svg):
        at = self.bend(complex(x, y))
        turn = math.degrees(math.atan(self.sway(x + 0.5) - self.sway(x - 0.5)))
        self.add(f'<g transform="translate({at.real:.1f},{at.imag:.1f}) rotate({turn:.1f})">{svg}</g>')

    def solid(self, points, color, depth, markings=None, shine=None):
        """A rounded form, dark towards its rim for about `depth`, with a gleam along the line `shine`."""
        path, name = self.trace(smooth(points, True)), self.new_id()
        self.add(f'<clipPath id="{name}"><path d="{path}"/></clipPath><path d="{path}" fill="{color}"/>'
                 f'<filter id="{name}f" filterUnits="userSpaceOnUse" x="-200" y="-150" width="400" height="300">'
                 f'<feGaussianBlur stdDeviation="{depth / 2.6:.2f}"/></filter><g clip-path="url(#{name})">')
        if markings:
            markings()
        self.add(f'<g filter="url(#{name}f)"><path d="{path}" fill="none" stroke="{shade(color, -0.6)}" '
                 f'stroke-opacity=".62" stroke-width="{depth:.2f}"/>')
        if shine:
            self.line(shine, "#FFFFFF70", depth * 0.75)
        self.add(f'</g></g><path d="{path}" fill="none" {self.edge(color)}/>')

    def fin(self, points, inner, outer, rays=True, opacity=0.93, root=None):
        """A membrane that grows from its first point, and changes colour towards its rim."""
        curve, name = smooth(points, True), self.new_id()
        root = curve[0] if root is None else complex(*root)
        at, reach = self.bend(root), max(abs(point - root) for point in curve)
        self.add(f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{at.real:.1f}" cy="{at.imag:.1f}" '
                 f'r="{reach:.1f}"><stop offset=".2" stop-color="{inner}"/><stop offset=".95" stop-color="{outer}"/>'
                 f'</radialGradient><path d="{self.trace(curve)}" fill="url(#{name})" fill-opacity="{opacity}" '
                 f'{self.edge(inner)}/>')
        if rays:
            tips = [point for point in curve[::3] if abs(point - root) > reach * 0.55]
            path = "".join(self.trace([root + (tip - root) * t for t in (0.2, 0.45, 0.7, 0.95)], False) for tip in tips)
            self.add(f'<path d="{path}" fill="none" stroke="{shade(inner, -0.45)}" stroke-opacity=".4" '
                     f'stroke-width="{self.hair * 0.6:.2f}"/>')

    def fins(self, points, x, y, degrees, inner, outer, flap=12, lag=0, **looks):
        """A pair, one on each flank. At 0 degrees a fin lies along the body."""
        for side in (1, -1):
            self.fin(placed(points, x, y, -degrees - flap * self.beat(lag), side), inner, outer, **looks)

    def limb(self, points, first, last, color):
        """A leg, an arm or a feeler, that tapers between two widths."""
        curve = smooth(points, False)
        left, right = [], []
        for i, point in enumerate(curve):
            way = curve[min(i + 1, len(curve) - 1)] - curve[max(i - 1, 0)]
            across = 1j * way / (abs(way) or 1) * (first + (last - first) * i / (len(curve) - 1)) / 2
            left.append(point + across)
            right.append(point - across)
        self.add(f'<path d="{self.trace(left + right[::-1])}" fill="{color}" {self.edge(color)}/>')
        self.line(points, shade(color, 0.5) + "90", min(first, last * 2.5) * 0.3)

    def eyes(self, x, y, radius, iris="#FFFFFF"):
        for side in (1, -1):
            self.dot(x, y * side, radius, iris, self.edge("#30304A"))
            self.dot(x + radius * 0.2, (y + radius * 0.12) * side, radius * 0.6, "#10101E")
            self.dot(x + radius * 0.4, y * side - radius * 0.2, radius * 0.22, "#FFF")

    def bands(self, places, width, color, rim=None):
        """Stripes across the body, bowed towards the head."""
        for x in places:
            arc = [(x - 9, -40), (x - 1, -14), (x + 2, 0), (x - 1, 14), (x - 9, 40)]
            if rim:
                self.line(arc, rim, width + 3.5)
            self.line(arc, color, width)

    def scales(self, front, back, reach, size, color):
        arcs = []
        for column in range(int((front - back) / size)):
            for row in range(-int(reach / size), int(reach / size) + 1):
                centre = complex(front - column * size, (row + column % 2 / 2) * size * 1.2)
                arc = [centre + size * 0.62 * complex(-math.sin(a), math.cos(a)) for a in (0, 0.8, 1.57, 2.34, 3.14)]
                arcs.append(self.trace(arc, False, False))
        self.add(f'<path d="{"".join(arcs)}" fill="none" stroke="{color}" stroke-width="{self.hair * 0.7:.2f}"/>')

    def spots(self, front, back, reach, count, radius, color):
        """Evenly scattered, and alike on both flanks."""
        for i in range(count):
            for side in (1, -1):
                self.dot(front + (back - front) * (i + 0.5) / count, side * reach * (0.12 + i * 0.618 % 0.88),
                         radius * (0.65 + i * 0.37 % 0.5), color)


def frames(number, length, draw, aura=None):
    """The pictures of one stroke of a creature `length` units long. The precious ones have an aura."""

    def stroke(hair):
        pens = [Pen(frame / FRAMES, hair) for frame in range(FRAMES)]
        for pen in pens:
            draw(pen)
        return pens

    reached = [point for pen in stroke(1) for point in pen.reached]
    tail, nose = min(p.real for p in reached), max(p.real for p in reached)
    zoom = length / (nose - tail)
    height = 2 * math.ceil(max(abs(p.imag) for p in reached) * zoom)
    color, opacity, blur = (aura, 0.95, 5) if aura else ("#001428", 0.6, 1.5 + length / 110)
    halo = (f'<filter id="halo" filterUnits="userSpaceOnUse" x="-20" y="-20" width="{length + 40}" '
            f'height="{height + 40}" color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" '
            f'stdDeviation="{blur:.1f}" result="b"/><feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
            '<feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
            "</filter>")
    for frame, pen in enumerate(stroke((0.85 + length / 520) / zoom)):
        body = (f'{halo}<g filter="url(#halo)"><g transform="translate({-tail * zoom:.2f},{height / 2}) '
                f'scale({zoom:.4f})" stroke-linejoin="round" stroke-linecap="round">{"".join(pen.parts)}</g></g>')
        yield Art(f"{number}_{frame}", length, height, body, bleed=math.ceil(blur * 2.2), density=1.5)
