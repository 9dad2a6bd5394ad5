"""The puzzle's setting: a jade table strewn with jigsaw pieces, the covers, the level cards and the letter tiles."""

import math
import random

from kit import CREAM, GOLD, INK, LIFTED, Art, around, box, drum, emoji, radial, text

SIDE = 140
COLUMNS, ROWS = 3, 2


def jigsaw(tabs):
    """The outline of a piece about the origin. Its sides go clockwise from the top: 1 a tab, -1 a socket, 0 straight."""
    half = SIDE / 2
    curves = (((-14, 0),), ((-4, 0), (-24, 26), (0, 26)), ((24, 26), (4, 0), (14, 0)), ((half, 0),))
    path = f"M{-half} {-half}"
    for side, tab in enumerate(tabs):
        cos, sin = math.cos(side * math.pi / 2), math.sin(side * math.pi / 2)
        for curve in curves:
            points = ((x, -half - out * tab) for x, out in curve)
            path += "LC"[len(curve) > 1] + " ".join(f"{x * cos - y * sin:.1f} {x * sin + y * cos:.1f}" for x, y in points)
    return path + "Z"


def loose_piece(x, y, scale, turn, paint):
    return f'<path transform="translate({x},{y}) rotate({turn}) scale({scale})" d="{jigsaw((1, 1, -1, -1))}" {paint}/>'


def backdrop():
    chance = random.Random(4)
    body = radial("deep", "#15806A", "#0B4A48", "#06202A") + '<rect width="1280" height="720" fill="url(#deep)"/>'
    body += drum(640, 390, 430, opacity=0.09)
    letters = iter("ĂÂĐÊÔƠƯ" * 4)
    for i in range(40):
        x, y = i % 8 * 170 + chance.randint(10, 80), i // 8 * 160 + chance.randint(10, 80)
        turn = chance.randint(-35, 35)
        if (i + i // 8) % 2:
            body += loose_piece(x, y, chance.uniform(0.3, 0.5), turn, f'fill="#FFFFFF09" stroke="{GOLD}24" stroke-width="4"')
        else:
            body += text(next(letters), x, y, chance.randint(40, 64), "#FFFFFF10", more=f'transform="rotate({turn} {x} {y})"')
    return Art("backdrop", 1280, 720, body, density=1)


def covers():
    for number in range(COLUMNS * ROWS):
        row, column = divmod(number, COLUMNS)
        # Neighbours alternate, so that every tab meets a socket.
        across = 1 if (row + column) % 2 else -1
        tabs = (-across * (row > 0), across * (column < COLUMNS - 1), -across * (row < ROWS - 1), across * (column > 0))
        fill = "violet" if across > 0 else "red"
        yield Art(f"cover_{number}", SIDE, SIDE,
                  f'<g transform="translate(70,70)"><path d="{jigsaw(tabs)}" fill="url(#{fill})" stroke="{GOLD}" '
                  f'stroke-width="2.5" stroke-linejoin="round"/></g>' + drum(70, 70, 42, opacity=0.5, line=7), bleed=30)


def level_card(name, tone, middle):
    rays = around(16, '<path d="M0 0-26-260H26Z" fill="#FFFFFF12"/>')
    return Art(name, 240, 320, "".join((
        f'<clipPath id="inside">{box(240, 320, 24, "#000", inset=3)}</clipPath>',
        box(240, 320, 24, f"url(#{tone})", "url(#gold)", 4, more='filter="url(#shadow)"'),
        f'<g clip-path="url(#inside)"><g transform="translate(120,122)">{rays}</g></g>',
        middle,
        f'<rect x="12" y="236" width="216" height="72" rx="16" fill="{INK}" opacity="0.55"/>',
    )), bleed=20)


def level_cards():
    gilded = 'fill="url(#gold)" stroke="#8A5A0E" stroke-width="3" filter="url(#shadow)"'
    piece = f'<path transform="translate(120,128) scale(0.9)" d="{jigsaw((1, 1, 0, 1))}" {gilded}/>'
    for number, tone in enumerate(("violet", "red", "jade")):
        yield level_card(f"level_{number}", tone, drum(120, 122, 104, opacity=0.5, line=3) + piece)
    yield level_card("level_locked", "slate",
                     drum(120, 122, 104, opacity=0.2, line=3) + f'<g filter="url(#shadow)">{emoji("🔒", 120, 120, 104)}</g>')


def start():
    """The owl who greets the player beside the title, above the road of levels. It speaks to its right."""
    bubble = ("M160 22H392A24 24 0 0 1 416 46V78A24 24 0 0 1 392 102H160A24 24 0 0 1 136 78V74L116 62 136 50V46"
              "A24 24 0 0 1 160 22Z")
    return Art("start", 420, 124, "".join((
        '<circle cx="62" cy="62" r="56" fill="url(#violet)" stroke="url(#gold)" stroke-width="4" filter="url(#shadow)"/>',
        drum(62, 62, 50, opacity=0.4, line=3),
        emoji("🦉", 62, 62, 82),
        f'<path d="{bubble}" fill="url(#card)" filter="url(#lift)"/>',
        text("Cùng đoán nào!", 276, 62, 29, "#5A1A0A"),
    )), bleed=20)


def tiles():
    yield Art("cell", 48, 56, box(48, 56, 10, "#0B0210", "#F6C44580", 1.5))
    for name, tone in (("right", "jade"), ("wrong", "red")):
        yield Art(f"cell_{name}", 48, 56, box(48, 56, 10, f"url(#{tone})", CREAM, 2))
    yield Art("cell_solved", 48, 56, box(48, 56, 10, "url(#jade)", "url(#gold)", 1.5))
    yield Art("cell_selected", 48, 56, box(48, 56, 10, "#FFE27A26", "#FFE27A", 3))
    yield Art("letter", 58, 58, box(58, 58, 12, "#B98A45", more=LIFTED)
              + '<rect width="58" height="53" rx="12" fill="url(#card)"/>', bleed=8)


def pictures():
    yield backdrop()
    yield start()
    yield from covers()
    yield from level_cards()
    yield from tiles()
    yield Art("blank", 420, 280, '<rect width="420" height="280" fill="url(#slate)"/>' + drum(210, 140, 120, opacity=0.25),
              density=1)
    # It lies over the picture's edge and rounds its corners.
    yield Art("frame", 80, 80, box(80, 80, 16, "none", INK, 9) + box(80, 80, 16, "none", "url(#gold)", 6), (24, 24))
    yield Art("piece", 64, 64, loose_piece(29, 35, 0.32, 0, 'fill="#FFF"'))
