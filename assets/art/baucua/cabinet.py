"""The Bầu Cua cabinet: a New Year stall under a tiled roof, with its six symbols on folk-print paper."""

from kit import CREAM, LIFTED, Art, around, box, drum, emoji, linear, radial, star, text

WIDTH, HEIGHT = 1040, 640
# In the order of their ids. The gourd has no pictogram.
SYMBOLS = (("NAI", "🦌", "#B9722A"), ("BẦU", None, "#3E9B45"), ("GÀ", "🐓", "#E08A12"),
           ("CÁ", "🐟", "#2C7FC9"), ("CUA", "🦀", "#1F9C8C"), ("TÔM", "🦐", "#8656C9"))


def gourd(x, y, size):
    return (radial("rind", "#FFE98A", "#F2A922", "#B8620C", cx=0.38, cy=0.45)
            + f'<g transform="translate({x},{y}) scale({size / 100}) rotate(14)">'
            '<path d="M0-38Q0-48 9-50" fill="none" stroke="#5B3A12" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M0-40C22-40 24-16 13-7C42 4 40 48 0 48C-40 48-42 4-13-7C-24-16-22-40 0-40Z" fill="url(#rind)" stroke="#8A4A0A" stroke-width="2"/>'
            '<path d="M-2-40Q-18-56-36-40Q-18-28-2-40Z" fill="#3E9B45" stroke="#1F5E26" stroke-width="1.5"/>'
            '<path d="M-14-7Q0-1 14-7M8-4Q22 6 19 22M8-4Q32-4 35 10" fill="none" stroke="#D2232A" stroke-width="5" stroke-linecap="round"/>'
            '<ellipse cx="-17" cy="17" rx="5" ry="11" fill="#FFFFFF80"/></g>')


def figure(glyph, x, y, size):
    return emoji(glyph, x, y, size) if glyph else gourd(x, y, size)


def blossom(x, y, scale):
    return (f'<g transform="translate({x},{y}) scale({scale})">' + around(5, '<circle cy="-7" r="6" fill="#FFD83A" stroke="#D98E0B" stroke-width="0.8"/>')
            + '<circle r="3.4" fill="#D2232A"/></g>')


def lantern(x, y):
    return (f'<g transform="translate({x},{y})" filter="url(#lift)"><path d="M0-62V62" stroke="#F6C445" stroke-width="2.5"/>'
            '<rect x="-11" y="-33" width="22" height="66" rx="3" fill="url(#gold)"/><ellipse rx="26" ry="27" fill="url(#flame)"/>'
            '<g fill="none" stroke="#FFD95EA0"><ellipse rx="17" ry="27"/><ellipse rx="6" ry="27"/></g>'
            '<path d="M-3 44H3L7 76H-7Z" fill="url(#red)"/></g>')


def roof():
    shape = "M150 30H890Q930 74 1000 70Q1024 66 1034 44Q1040 104 970 108H70Q0 104 6 44Q16 66 40 70Q110 74 150 30Z"
    tiles = "".join(f'<path d="M{x + row % 2 * 13} {32 + 17 * row}q13 22 26 0" />' for row in range(5) for x in range(-13, WIDTH, 26))
    return (f'<path d="{shape}" fill="url(#tiles)" filter="url(#shadow)"/><clipPath id="eaves"><path d="{shape}"/></clipPath>'
            f'<g clip-path="url(#eaves)" fill="none" stroke="#063D2C" stroke-width="2" opacity="0.6">{tiles}</g>'
            f'<path d="{shape}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linejoin="round"/>')


def cabinet():
    paints = (radial("wall", "#B92A2A", "#7E1420", "#4E0A18") + linear("tiles", "#27B383", "#0B6248")
              + radial("flame", "#FFC85A", "#F0452E", "#A8141E", r=0.6))
    wall = ('<rect x="36" y="90" width="968" height="544" rx="26" fill="url(#wall)" stroke="url(#gold)" stroke-width="6" filter="url(#shadow)"/>'
            '<rect x="47" y="100" width="946" height="523" rx="18" fill="none" stroke="#F6C44550" stroke-width="1.5"/>'
            + drum(205, 280, 146, opacity=0.4, line=3))
    well = '<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="#2A0510B8" stroke="#F6C44570"/>'.format
    wells = well(58, 432, 294, 182, 14) + well(368, 474, 614, 42, 21) + well(368, 524, 614, 90, 45)
    branch = ('<path d="M372 56Q320 20 250 26M330 34Q310 8 286 8M300 26Q270 46 236 50" fill="none" stroke="#4A2210" stroke-width="4" stroke-linecap="round"/>'
              + "".join(blossom(*at) for at in ((250, 25, 1.1), (288, 9, 0.9), (322, 30, 1.25), (238, 50, 0.85), (279, 39, 0.8), (350, 44, 0.8))))
    half = branch + lantern(20, 160)
    ornaments = half + f'<g transform="translate({WIDTH},0) scale(-1,1)">{half}</g>'
    sign = ('<rect x="372" y="10" width="296" height="80" rx="16" fill="url(#red)" stroke="url(#gold)" stroke-width="5" filter="url(#shadow)"/>'
            '<rect x="381" y="19" width="278" height="62" rx="9" fill="none" stroke="#F6C44590" stroke-width="1.5"/>'
            + text("BẦU CUA", 520, 56, 44, "url(#gold)", more='stroke="#5A1A0A" stroke-width="5" paint-order="stroke"'))
    return Art("cabinet", WIDTH, HEIGHT, paints + wall + wells + roof() + ornaments + sign, bleed=20, density=1.5)


def door(i, name, glyph, color):
    rays = around(16, f'<path d="M0 0-8-52H8Z" fill="{color}" opacity="0.22"/>')
    body = (linear("paper", "#FFF7DF", "#F0D9A4") + box(196, 168, 18, "url(#paper)", "url(#gold)", 4, more=LIFTED)
            + box(196, 168, 18, "none", color, 1.5, 7)
            + f'<g transform="translate(104,62)"><circle r="52" fill="#FFFDF4" stroke="{color}" stroke-width="3"/>{rays}</g>'
            + f'<g filter="url(#lift)">{figure(glyph, 104, 62, 86)}</g>'
            + f'<rect x="4" y="10" width="58" height="28" rx="8" fill="{color}"/>' + text(name, 33, 25.5, 19, "#FFF"))
    return Art(f"door_{i}", 196, 168, body, bleed=8)


def pictures():
    yield cabinet()
    for i, (name, glyph, color) in enumerate(SYMBOLS):
        yield door(i, name, glyph, color)
        face = box(72, 72, 15, "url(#card)", color, 3, more=LIFTED) + figure(glyph, 36, 36, 58)
        yield Art(f"symbol_{i}", 72, 72, face, bleed=8, density=3)
    for times, fill in ((2, "url(#jade)"), (3, "url(#red)")):
        burst = star(12, 33, 26, f'fill="{fill}" stroke="url(#gold)" stroke-width="3" stroke-linejoin="round" filter="url(#lift)"')
        yield Art(f"times_{times}", 68, 68, f'<g transform="translate(34,34)">{burst}</g>' + text(f"x{times}", 34, 34, 28, CREAM), bleed=8)
    scroll = (box(460, 230, 26, "url(#red)", "url(#gold)", 5, more='filter="url(#shadow)"') + drum(230, 115, 108, opacity=0.2, line=4)
              + box(460, 230, 26, "none", "#F6C44580", 1.5, 10) + '<rect x="60" y="152" width="340" height="56" rx="28" fill="#2A0510C8"/>'
              + "".join(blossom(x, y, s) + blossom(460 - x, y, s) for x, y, s in ((14, 16, 1.8), (44, 6, 1.2), (6, 48, 1.1), (16, 214, 1.5), (42, 226, 1))))
    yield Art("win_scroll", 460, 230, scroll, bleed=20)
