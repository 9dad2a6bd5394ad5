"""The packs of gold, and what else the money boards show."""

from kit import CREAM, GOLD, LIFTED, Art, box, drum, linear, star, text

CARD = (188, 330)
PACK_TONES = ("jade", "jade", "violet", "violet", "red")
EDGE = 'stroke="#8A5A0E" stroke-width="1.2" stroke-linejoin="round"'
SIDE = ('<linearGradient id="side"><stop stop-color="#B8770F"/><stop offset=".35" stop-color="#FFE27A"/>'
        '<stop offset="1" stop-color="#A5660C"/></linearGradient>')


def at(x, y, shape, scale=1):
    return f'<g transform="translate({x},{y}) scale({scale})">{shape}</g>'


def stack(x, y, count):
    coin = (f'<path d="M-20 0V6A20 8 0 0 0 20 6V0Z" fill="url(#side)" {EDGE}/><ellipse rx="20" ry="8" fill="url(#gold)" {EDGE}/>'
            '<path d="M-5-2H5L6 2H-6Z" fill="#8A5A0E"/>')
    return "".join(at(x + (i * 7 % 3 - 1), y - 7 * i, coin) for i in range(count))


def coin(x, y, scale=1):
    return at(x, y, f'<circle r="18" fill="url(#gold)" {EDGE}/><circle r="13.5" fill="none" stroke="#B8770F"/>'
                    '<rect x="-5" y="-5" width="10" height="10" fill="#7A4A0A"/>', scale)


def ingot(x, y, scale=1):
    return at(x, y, f'<ellipse cy="-12" rx="38" ry="9" fill="#C9851B" {EDGE}/><ellipse cy="-14" rx="19" ry="17" fill="url(#gold)" {EDGE}/>'
                    f'<path d="M-42-17Q0 6 42-17Q34 20 16 20H-16Q-34 20-42-17Z" fill="url(#gold)" {EDGE}/>'
                    '<path d="M-28 0Q-22 12-14 13" fill="none" stroke="#FFF8DC" stroke-width="2.5" stroke-linecap="round"/>', scale)


def pouch(x, y):
    return at(x, y, coin(-10, -50, 0.7) + coin(10, -53, 0.7)
              + '<path d="M-27-48Q0-38 27-48L15-26Q52 0 44 30Q40 46 0 46T-44 30Q-52 0-15-26Z" fill="url(#red)" stroke="#6E1018" stroke-width="1.5"/>'
              + f'<rect x="-20" y="-30" width="40" height="8" rx="4" fill="url(#gold)" {EDGE}/>' + drum(0, 13, 25, line=9))


def chest(x, y):
    bands = "".join(f'<rect x="{left}" y="0" width="11" height="48" fill="url(#gold)" {EDGE}/>' for left in (-48, 37))
    treasure = "".join(coin(cx, cy, 0.72) for cx, cy in ((-14, -24), (12, -27), (-32, -12), (32, -13), (-44, -2), (44, -2)))
    return at(x, y, '<path d="M-58 0-52-48Q0-66 52-48L58 0Z" fill="#3A180A" stroke="url(#gold)" stroke-width="5" stroke-linejoin="round"/>'
              + treasure + ingot(0, -8, 0.75) + '<rect x="-60" width="120" height="48" rx="5" fill="url(#wood)" stroke="#2A1006"/>' + bands
              + f'<rect x="-63" y="-2" width="126" height="9" rx="3" fill="url(#gold)" {EDGE}/>' + coin(0, 20, 0.7))


def sparkles(*points):
    return "".join(at(x, y, star(4, size, size / 5, f'fill="{CREAM}"')) for x, y, size in points)


def treasures():
    """From the smallest pack to the largest, each about the origin."""
    yield stack(-14, 30, 4) + coin(22, 22)
    yield stack(2, 18, 8) + stack(-32, 34, 5) + stack(36, 32, 4) + coin(4, 30)
    yield pouch(0, 2) + stack(-50, 40, 3) + coin(48, 34, 0.85)
    yield stack(-50, 10, 5) + stack(50, 10, 6) + ingot(0, -6, 1.05) + ingot(-36, 32, 0.9) + ingot(36, 32, 0.9)
    yield chest(0, 0) + stack(-58, 46, 3) + coin(60, 40, 0.8)


def pack(index, treasure):
    width, height = CARD
    return Art(f"pack_{index}", width, height,
               SIDE + box(width, height, 20, f"url(#{PACK_TONES[index]})", "url(#gold)", 3, more=LIFTED)
               + drum(94, 88, 78, opacity=0.4, line=4) + f'<rect x="8" y="166" width="172" height="156" rx="15" fill="#14051AB0"/>'
               + at(94, 96, f'<g filter="url(#lift)">{treasure}</g>' + sparkles(*((-52, -40, 9), (56, -18, 7), (-66, -4, 5))[:index + 1])),
               bleed=8)


def phone_card():
    bars = "".join(f'<rect x="{28 + 13 * i}" y="{54 - 8 * i}" width="9" height="{10 + 8 * i}" rx="2" fill="{CREAM}"/>' for i in range(4))
    face = ('<clipPath id="face"><rect x="3" y="3" width="304" height="184" rx="15"/></clipPath>'
            f'<g clip-path="url(#face)">{drum(250, 60, 130, opacity=0.35)}</g>')
    strip = (linear("foil", "#F4F1F6", "#A9A2B2") + '<rect x="26" y="128" width="258" height="38" rx="8" fill="url(#foil)"/>'
             + "".join(f'<circle cx="{52 + 16 * i + 15 * (i // 4)}" cy="147" r="4.5" fill="#5A3550"/>' for i in range(12)))
    return Art("phone_card", 310, 190, box(310, 190, 18, "url(#red)", "url(#gold)", 3, more=LIFTED) + face + bars
               + text("THẺ ĐIỆN THOẠI", 141, 96, 29, "url(#gold)", more=LIFTED) + strip, bleed=8)


def pictures():
    for index, treasure in enumerate(treasures()):
        yield pack(index, treasure)
    heap = stack(-92, 40, 5) + stack(94, 40, 7) + chest(0, 0) + ingot(-66, 46, 0.7) + coin(66, 44, 0.85)
    yield Art("heap", 320, 160, SIDE + at(160, 78, heap + sparkles((-84, -34, 10), (80, -44, 8)), 1.2))
    yield phone_card()
    yield Art("menu", 60, 60, box(60, 60, 14, "#250B22", GOLD, 1.5, more=LIFTED), (18, 18), 8)
