"""What every picture is drawn with: red lacquer, gold and the bronze drum.

Any source may use url(#gold), url(#shadow) and the rest of SHARED without defining them.
Coordinates are SVG's: units, y down, origin at the top left.
"""

import math
from dataclasses import dataclass
from xml.sax.saxutils import escape

GOLD = "#F6C445"
CREAM = "#FFF6E3"
INK = "#14051A"


def linear(name, *colors):
    """A gradient from top to bottom."""
    return f'<linearGradient id="{name}" x2="0" y2="1">{_stops(colors)}</linearGradient>'


def radial(name, *colors, r=0.75, cx=0.5, cy=0.5):
    return f'<radialGradient id="{name}" r="{r}" cx="{cx}" cy="{cy}">{_stops(colors)}</radialGradient>'


def _stops(colors):
    return "".join(f'<stop offset="{i / (len(colors) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(colors))


def halo(name, color, opacity, blur, dy=0):
    """A filter that puts a shadow or a glow under a shape. The rasteriser has no feDropShadow."""
    return (f'<filter id="{name}" color-interpolation-filters="sRGB" x="-60%" y="-60%" width="220%" height="220%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{dy}" result="b"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/><feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


SHARED = {
    "gold": linear("gold", "#FFF1B8", GOLD, "#C9851B"),
    "red": linear("red", "#F0624A", "#B3202A"),
    "jade": linear("jade", "#3FD39A", "#0E8660"),
    "violet": linear("violet", "#8E6BF2", "#4A2BA8"),
    "panel": linear("panel", "#3A1430", "#200A1E"),
    "slate": linear("slate", "#5A3550", "#3A1E35"),
    "wood": linear("wood", "#8A4A22", "#4A2210"),
    "card": linear("card", "#FFFFFF", "#F1E9DA"),
    "lacquer": radial("lacquer", "#7A1C30", "#3C0F26", "#16061A"),
    "felt": radial("felt", "#1FA374", "#0B5C43"),
    "shadow": halo("shadow", "#000", 0.5, 6, 5),  # needs a bleed of 20
    "lift": halo("lift", "#000", 0.45, 2.2, 2),  # needs a bleed of 8
    "glow": halo("glow", "#FFD95E", 0.9, 8),  # needs a bleed of 22
}

# The attribute that sets a shape a little above what lies under it.
LIFTED = 'filter="url(#lift)"'


@dataclass
class Art:
    name: str
    width: float
    height: float
    body: str
    # The borders that do not stretch. With (x, 0) the picture scales with its height and stretches only sideways.
    slice: tuple = (0, 0)
    # A margin for shadows and glows, outside the picture's size.
    bleed: float = 0
    # Pixels a unit. Soft pictures and large ones can do with less.
    density: float = 2

    def svg(self):
        width, height = self.width + 2 * self.bleed, self.height + 2 * self.bleed
        defs = "".join(text for name, text in SHARED.items() if f"url(#{name})" in self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * self.density)}" '
                f'height="{round(height * self.density)}" viewBox="{-self.bleed} {-self.bleed} {width} {height}" '
                f'preserveAspectRatio="none"><defs>{defs}</defs>{self.body}</svg>')


def emoji(glyph, x, y, size):
    """A pictogram centred on x, y. It is sharp up to a size of about 70 and acceptable up to 140."""
    return f'<image href="emoji:{glyph}" x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}"/>'


def text(words, x, y, size, fill=CREAM, weight=900, more=""):
    """Words whose capitals are centred on x, y."""
    return (f'<text x="{x}" y="{y + size * 0.355}" font-family="Roboto" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="middle" {more}>{escape(str(words))}</text>')


def box(width, height, radius, fill, stroke="none", line=0, inset=0, more=""):
    """A rounded rectangle that fills the picture, its outline included."""
    edge = inset + line / 2
    return (f'<rect x="{edge}" y="{edge}" width="{width - 2 * edge}" height="{height - 2 * edge}" '
            f'rx="{max(radius - edge, 0)}" fill="{fill}" stroke="{stroke}" stroke-width="{line}" {more}/>')


def star(points, outer, inner, more=""):
    """A star about the origin."""
    corners = ((inner if i % 2 else outer, math.pi * i / points) for i in range(2 * points))
    return '<polygon points="%s" %s/>' % (" ".join(f"{r * math.sin(a):.2f},{-r * math.cos(a):.2f}" for r, a in corners), more)


def around(count, shape):
    """Copies of a shape, turned evenly about the origin."""
    return "".join(f'<g transform="rotate({360 * i / count:g})">{shape}</g>' for i in range(count))


def drum(x, y, radius, color=GOLD, opacity=1, line=2.5):
    """The face of the bronze drum: the sun, its beads, the circling birds and the saw-tooth rim."""
    bird = (f'<path transform="translate(0,-187)" stroke="none" fill="{color}" '
            'd="M48 0 18-4Q10-10 2-4L-14-26-12-3-46-9-30 0-46 9-12 3-14 26 2 4Q10 6 18 2Z"/>')
    return (f'<g transform="translate({x},{y}) scale({radius / 280})" opacity="{opacity}" fill="none" '
            f'stroke="{color}" stroke-width="{line}">' + star(14, 90, 34, f'fill="{color}" stroke="none"')
            + "".join(f'<circle r="{r}"/>' for r in (102, 110, 140, 148, 226, 234, 270, 278))
            + around(30, '<circle cy="-125" r="7"/>') + around(10, bird)
            + around(48, '<path d="M-15-236 0-268 15-236"/>') + "</g>")
