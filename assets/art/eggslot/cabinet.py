"""The Easter-egg slot: a spring garden in a wooden frame."""

from kit import Art, emoji, linear
from minigames.fittings import LIFTED, centred, head_banner, lettering, reel_window, ribbon, slab

WIDTH, HEIGHT = 860, 560
# The win signs over the crest, which stay below the window's top edge and clear of the buttons beside the meter.
HEAD_BANNER = (620, 84)
HEAD_RIBBON = 62


def cloud(x, y, scale):
    return f'<path transform="translate({x},{y}) scale({scale})" d="M-40 12a14 14 0 0 1 4-27a22 22 0 0 1 42-6a17 17 0 0 1 28 10a12 12 0 0 1 2 23Z" fill="#FFFFFFD0"/>'


def garden():
    scene = linear("sky", "#3FA9E8", "#BDEBFF") + linear("lawn", "#6FCF5A", "#1F8A45")
    scene += '<rect x="-430" y="-280" width="860" height="200" fill="url(#sky)"/>' + cloud(-270, -232, 1) + cloud(290, -238, 0.8) + cloud(-160, -250, 0.6)
    scene += '<path d="M-430-170Q-280-232-120-180T200-186T430-190V280H-430Z" fill="#8FDC72"/>'
    scene += '<path d="M-430-150Q-200-200 40-160T430-166V280H-430Z" fill="url(#lawn)"/>'
    scene += emoji("🐇", -218, -204, 62) + emoji("🧺", 262, -198, 54) + emoji("🌼", -290, -186, 30) + emoji("🌷", -166, -190, 32)
    return f'<clipPath id="inside"><rect x="-420" y="-270" width="840" height="540" rx="34"/></clipPath><g clip-path="url(#inside)">{scene}</g>'


def cabinet():
    body = slab(0, 0, WIDTH, HEIGHT, 44, "url(#wood)", "url(#gold)", 4, 'filter="url(#shadow)"') + garden()
    body += slab(0, 0, WIDTH - 18, HEIGHT - 18, 36, "none", "#4A2210", 3)
    for x, width in ((-294, 230), (342, 134)):
        body += slab(x, 10, width, 330, 18, "#0B3D2CE6", "url(#gold)", 2.5, LIFTED)
    body += reel_window(46, 10, 3, 118, 104, ("#A9C49A", "#F3FBE6", "#FFFFF6"))
    body += slab(0, -218, WIDTH - 30, 98, 26, "url(#wood)", "#F6C44590", 1.5, LIFTED)
    body += "".join(f'<path d="M-404 {y}H404" stroke="#2A1006" opacity="0.25" stroke-width="2"/>' for y in (204, 236))
    for side in (-1, 1):
        body += "".join(emoji(glyph, side * x, y, size) for glyph, x, y, size in (("🌿", 350, -272, 40), ("🌸", 384, -272, 38), ("🌼", 414, -256, 32)))
    return centred(WIDTH, HEIGHT, body)


def pictures():
    yield Art("cabinet", WIDTH, HEIGHT, cabinet(), bleed=20, density=1.5)
    yield head_banner("win", HEAD_BANNER, HEAD_RIBBON, "THẮNG", 42, 330, "jade", "#0A5A40", "🐣", 0)
    yield head_banner("big_win", HEAD_BANNER, HEAD_RIBBON, "THẮNG LỚN", 42, 380, "violet", "#321A78", "🏆", 3)
    yield head_banner("jackpot_win", HEAD_BANNER, HEAD_RIBBON, "NỔ HŨ", 48, 360, "red", "#7A1018", "💰", 4)
    yield Art("crest", 420, 84, centred(420, 84, ribbon(300, 58, "url(#jade)", "#0A5A40") + lettering("TRỨNG VÀNG", 0, 3, 36, "#06301F")))
