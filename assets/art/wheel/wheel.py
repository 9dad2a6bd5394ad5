"""The prize wheel: the disc that turns, and the rim, hub, pointer and stand that do not."""

import math

from kit import CREAM, GOLD, Art, around, box, drum, halo, linear, radial, star

SECTORS = 8
RADIUS = 264
COLORS = (("#FF7A5C", "#A81622"), ("#A584FF", "#41219E"), ("#FFB648", "#C25E0A"), ("#48DDA4", "#0A7352"))
EDGE = 'stroke="#8A5A0E" stroke-width="1.5" stroke-linejoin="round"'


def centred(name, radius, body, **more):
    return Art(name, 2 * radius, 2 * radius, f'<g transform="translate({radius},{radius})">{body}</g>', **more)


def coin(x, y):
    return (f'<g transform="translate({x},{y})" filter="url(#lift)"><circle r="21" fill="url(#gold)" {EDGE}/>'
            '<circle r="15.5" fill="none" stroke="#B8770F"/><rect x="-6" y="-6" width="12" height="12" fill="#7A4A0A"/></g>')


def disc():
    half = math.pi / SECTORS
    x, y = RADIUS * math.sin(half), -RADIUS * math.cos(half)
    body = "".join(linear(f"sector{i}", *colors) for i, colors in enumerate(COLORS))
    for k in range(SECTORS):
        body += (f'<g transform="rotate({-360 * k / SECTORS})"><path d="M0 0L{-x} {y}A{RADIUS} {RADIUS} 0 0 1 {x} {y}Z" '
                 f'fill="url(#sector{k % len(COLORS)})"/>{coin(-13, -146)}{coin(13, -136)}</g>')
    body += around(SECTORS, f'<path d="M0 0L{x} {y}" stroke="#FFE9A0" stroke-width="3.5"/>')
    body += f'<g fill="none" stroke="{GOLD}" opacity=".55" stroke-width="1.5"><circle r="84"/><circle r="100"/>'
    return centred("disc", RADIUS, body + around(40, '<path d="M-6.5-84 0-100 6.5-84"/>') + "</g>", density=1.5)


def rim():
    lamp = f'<circle cy="-276" r="13" fill="url(#lamp)"/><circle cy="-276" r="6" fill="{CREAM}"/>'
    return centred("rim", 296, radial("lamp", "#FFE27AFF", "#FFE27AA0", "#FFE27A00", r=0.5)
                   + '<circle r="254" fill="none" stroke="#00000038" stroke-width="12"/>'
                   '<circle r="276" fill="none" stroke="url(#gold)" stroke-width="38"/>'
                   '<circle r="276" fill="none" stroke="#8E1622" stroke-width="26"/>' + around(24, lamp), density=1.5)


def prize():
    rays = ('<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="250">'
            '<stop offset=".3" stop-color="#FFE89A"/><stop offset="1" stop-color="#FFE89A00"/></radialGradient>'
            + around(16, '<path d="M0 0-24-250H24Z" fill="url(#fade)"/>'))
    plaque = box(400, 150, 28, "url(#red)", "url(#gold)", 4, more='filter="url(#shadow)"')
    plaque += '<rect x="14" y="62" width="372" height="74" rx="18" fill="#14051AB0"/>'
    gilded = f'fill="url(#gold)" {EDGE} filter="url(#lift)"'
    stars = "".join(f'<g transform="translate({x},{y})">{star(5, r, r / 2, gilded)}</g>'
                    for x, y, r in ((-66, -66, 26), (66, -66, 26), (0, -78, 36)))
    return centred("prize", 250, f'{rays}<g transform="translate(-200,-56)">{plaque}</g>{stars}', density=1.5)


def pictures():
    yield disc()
    yield rim()
    yield prize()
    yield centred("hub", 68, '<circle r="65" fill="url(#red)" stroke="url(#gold)" stroke-width="6" filter="url(#shadow)"/>'
                  + drum(0, 0, 56, line=6), bleed=20)
    yield Art("pointer", 64, 88, halo("cast", "#000", 0.6, 3, 4)
              + f'<path d="M32 86 7 42A29 29 0 1 1 57 42Z" fill="url(#gold)" {EDGE} filter="url(#cast)"/>'
              f'<circle cx="32" cy="28" r="15" fill="url(#jade)" {EDGE}/><circle cx="27" cy="23" r="4" fill="#FFFFFFA0"/>', bleed=12)
    yield Art("stand", 340, 90, '<path d="M110 0H230L280 66H60Z" fill="url(#red)" stroke="url(#gold)" stroke-width="4"/>'
              f'<rect x="20" y="62" width="300" height="24" rx="12" fill="url(#gold)" {EDGE}/>')
