"""The Easter-egg slot's ten symbols, from the golden egg down."""

from kit import Art, drum, emoji, radial, star
from minigames.fittings import LIFTED, centred

SIZE = 104
SHELL = "M0-44C22-44 35-8 35 11A35 33 0 0 1-35 11C-35-8-22-44 0-44Z"


def egg(shades, pattern):
    return (radial("shell", *shades, cx=0.35, cy=0.3) + f'<clipPath id="egg"><path d="{SHELL}"/></clipPath>'
            f'<path d="{SHELL}" fill="url(#shell)" {LIFTED}/><g clip-path="url(#egg)">{pattern}</g>'
            f'<path d="{SHELL}" fill="none" stroke="{shades[-1]}" stroke-width="2"/>'
            '<ellipse cx="-14" cy="-22" rx="5" ry="11" transform="rotate(24 -14 -22)" fill="#FFFFFF90"/>')


def bands(path, color):
    return "".join(f'<path d="M-40 {y}{path}" fill="none" stroke="{color}" stroke-width="6"/>' for y in (-16, 6, 28))


def stars(places, size, color):
    return "".join(f'<g transform="translate({x},{y})">%s</g>' % star(5, size, size * 0.45, f'fill="{color}"') for x, y in places)


def pictures():
    dots = "".join(f'<circle cx="{x + y % 40 / 2}" cy="{y}" r="5.5" fill="#FFF6E3"/>' for x in range(-40, 41, 20) for y in range(-40, 41, 20))
    halo = star(16, 52, 43, 'fill="url(#red)"')
    symbols = [
        halo + egg(("#FFF8D0", "#F6C445", "#A8690C"), drum(0, 6, 31, "#8A5A0E", line=8)),
        *(f'<g {LIFTED}>{emoji(glyph, 0, 0, 84)}</g>' for glyph in "🐰🐣🦋🌷🥕"),
        egg(("#C7A8FF", "#8355E8", "#45229A"), stars(((4, -24), (-16, 2), (17, 2), (0, 27)), 11, "#FFE27A")),
        egg(("#FF9A8A", "#E8363A", "#981420"), bands("l10-7 10 7" * 4, "#FFE27A")),
        egg(("#9BE0FF", "#2F9BE9", "#14559E"), dots),
        egg(("#B6F5A0", "#3DBE55", "#147A35"), bands("q10-8 20 0t20 0" * 2, "#FFF6E3")),
    ]
    for i, body in enumerate(symbols):
        yield Art(str(i), SIZE, SIZE, centred(SIZE, SIZE, body))
