"""Mini Poker: a midnight-blue machine with a lever, the blur of its rolling cards and the names of its hands."""

from kit import GOLD, Art, box, linear, radial
from cards.cards import SUITS
from minigames.fittings import LAMP, LIFTED, centred, lamps, lettering, ribbon, slab

WIDTH, HEIGHT = 840, 480
BODY, MIDDLE = 748, -46
NAVY = "#0A1238"
HANDS = ("ĐÔI J TRỞ LÊN", "HAI ĐÔI", "SÁM CÔ", "SẢNH", "THÙNG", "CÙ LŨ", "TỨ QUÝ", "THÙNG PHÁ SẢNH", "SẢNH RỒNG")


def pip(suit, x, y, scale, color=None):
    shape, own = SUITS[suit]
    return f'<path d="{shape}" fill="{color or own}" transform="translate({x},{y}) scale({scale})"/>'


def cabinet():
    body = LAMP + radial("body", "#3558C8", "#1B2C7A", "#0E1748") + linear("well", "#04071C", "#121E55")
    body += slab(0, 0, BODY, HEIGHT, 36, "url(#body)", "url(#gold)", 5, 'filter="url(#shadow)"')
    body += "".join(pip((x // 44 + y // 40) % 4, x, y, 0.9, "#FFFFFF14") for x in range(-330, 331, 44) for y in (-196, -156))
    body += lamps((-340, 222), (340, 222), 25)
    body += slab(0, 38, 684, 190, 20, "url(#felt)", "url(#gold)", 5, LIFTED)
    body += "".join(slab(130 * i, 38, 120, 162, 14, "#00000045") for i in range(-2, 3))
    body += slab(0, -94, 684, 62, 16, "url(#well)", "#F6C44590", 1.5)
    body += "".join(pip(i % 4, 44 * i - 308, 94, 1.1, "#FFFFFF10") for i in range(15))
    body += lamps((-340, -138), (340, -138), 25) + slab(0, -188, BODY - 28, 76, 24, "#070C2CC0", "#F6C44560", 1.5)
    body += "".join(lamps((x, -108), (x, 120), 9) for x in (-357, 357))
    body += "".join(pip(suit, x, -171, 1.5, GOLD) for suit, x in ((2, 196), (0, 232), (3, -196)))
    return centred(WIDTH, HEIGHT, f'<g transform="translate({MIDDLE},0)">{body}</g>')


def lever():
    steel = '<linearGradient id="steel"><stop stop-color="#6A7088"/><stop offset="0.4" stop-color="#FFF"/><stop offset="1" stop-color="#555A70"/></linearGradient>'
    return (steel + radial("knob", "#FF9A80", "#D8242C", "#70080F", cx=0.35, cy=0.3) + slab(0, -30, 16, 120, 6, "url(#steel)")
            + slab(0, 16, 26, 14, 4, "url(#gold)") + f'<circle cy="-52" r="37" fill="url(#knob)" {LIFTED}/>')


def cover(frame):
    """Cards that roll by too fast to read."""
    strip = "".join(pip((frame + i) % 4, 57, 78 * i - 60 + 19.5 * frame, 2.8) for i in range(4))
    return ('<filter id="speed" y="-30%" height="160%"><feGaussianBlur stdDeviation="0.6 11"/></filter>'
            '<clipPath id="face"><rect x="2" y="2" width="110" height="152" rx="12"/></clipPath>'
            + linear("roll", "#A9A08E", "#FFFFFF", "#FFFFFF", "#A9A08E") + box(114, 156, 12, "url(#roll)")
            + f'<g clip-path="url(#face)"><g filter="url(#speed)">{strip}</g></g>')


def pictures():
    yield Art("cabinet", WIDTH, HEIGHT, cabinet(), bleed=20, density=1.5)
    yield Art("crest", 420, 84, centred(420, 84, ribbon(290, 56, "url(#red)", "#7A1018") + lettering("MINI POKER", 0, 0, 38)))
    yield Art("lever", 80, 184, centred(80, 184, lever()), bleed=8)
    socket = slab(0, 0, 72, 104, 16, "url(#gold)", "#8A5A0E", 2, LIFTED) + slab(0, 0, 52, 84, 10, "#1B2C7A", NAVY, 2) + pip(1, 0, 0, 2, GOLD)
    yield Art("socket", 72, 104, centred(72, 104, socket), bleed=8)
    for frame in range(4):
        yield Art(f"cover_{frame}", 114, 156, cover(frame), density=1)
    for hand, name in enumerate(HANDS, 1):
        tone = "jade" if hand <= 4 else "violet" if hand <= 8 else "red"
        plaque = slab(0, 0, 296, 52, 26, f"url(#{tone})", "url(#gold)", 3, LIFTED) + lettering(name, 0, 2, 28, NAVY)
        yield Art(f"hand_{hand}", 296, 52, centred(296, 52, plaque), bleed=8)
