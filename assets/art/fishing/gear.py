"""The five guns with their bullets and nets, and the marks of the lock."""

import math

from fishing.pen import shade
from kit import Art, around, drum, halo, radial, star

# By gun: its enamel, and the light of its shot.
ENAMELS = ("#2F9BE8", "#1FB878", "#9557F0", "#E8382A", "#FFB81F")
LIGHTS = ("#7FE3FF", "#8CFFB8", "#E3A8FF", "#FF9A5E", "#FFE97A")
EDGE = 'stroke="#2A1606" stroke-width="1.4" stroke-linejoin="round"'


def tube(name, color):
    """A gradient that makes an upright shape look like a cylinder."""
    stops = ((0, -0.55), (0.3, 0.55), (0.52, 0), (1, -0.65))
    return (f'<linearGradient id="{name}">'
            + "".join(f'<stop offset="{at}" stop-color="{shade(color, light)}"/>' for at, light in stops)
            + "</linearGradient>")


def centred(width, height, body, y=0.5):
    return f'<g transform="translate({width / 2},{height * y})">{body}</g>'


def mirror(shape):
    return f'{shape}<g transform="scale(-1,1)">{shape}</g>'


def barrel(x, width, reach, light):
    def hoop(y, height, flare):
        return (f'<rect x="{x - width / 2 - flare}" y="{y}" width="{width + 2 * flare}" height="{height}" rx="2.5" '
                f'fill="url(#brass)" {EDGE}/>')

    return (f'<path d="M{x - width / 2 - 2} 0l2 {-reach + 4}h{width}l2 {reach - 4}Z" fill="url(#enamel)" {EDGE}/>'
            + hoop(-reach * 0.58, 5, 2) + hoop(-reach, 11, 3)
            + f'<ellipse cx="{x}" cy="{-reach + 1}" rx="{width / 2 - 1}" ry="2.6" fill="{light}" {EDGE}/>')


def gun(number):
    enamel, light = ENAMELS[number], LIGHTS[number]
    barrels = (((0, 20, 76),), ((-11, 15, 78), (11, 15, 78)), ((-18, 13, 68), (18, 13, 68), (0, 17, 82)),
               ((-24, 12, 66), (24, 12, 66), (-9, 14, 83), (9, 14, 83)), ((-27, 12, 62), (27, 12, 62), (0, 28, 76)))[number]
    feathers = "".join(f'<path transform="rotate({26 * i})" d="M14-4Q{30 + number * 3}-12 {27 + number * 3}-{44 - i * 7}'
                       f'Q{46 + number * 2 - i * 3}-12 20 14Z" fill="url(#{"gold" if i % 2 == 0 else "red"})" {EDGE}/>'
                       for i in range(min(number, 3)))
    body = mirror(feathers) + "".join(barrel(*one, light) for one in barrels)
    if number == 4:  # the shot leaves a dragon's mouth
        body += (mirror(f'<path d="M10-52Q26-50 25-30Q19-42 7-42Z" fill="#FFF3C4" {EDGE}/>')
                 + f'<path d="M-9-86Q0-80 9-86L12-70Q22-62 15-48Q0-36-15-48Q-22-62-12-70Z" fill="url(#red)" {EDGE}/>'
                 + mirror('<path d="M4-62 14-65 11-56Z" fill="#FFF27A"/><circle cx="5" cy="-77" r="1.6" fill="#4A0A0A"/>')
                 + '<path d="M0-74V-46" stroke="#FFD95E" stroke-width="2.5"/>')
    body += (f'<path d="M-27 8Q-32-24-16-30H16Q32-24 27 8Q22 28 0 28T-27 8Z" fill="url(#enamel)" {EDGE}/>'
             f'<circle r="20" fill="url(#gold)" {EDGE}/>' + around(12, '<circle cy="-16.5" r="1.4" fill="#8A5A0E"/>')
             + f'<circle r="12.5" fill="url(#gem)" {EDGE}/>' + star(4 + number, 8.5, 3.4, 'fill="#FFFFFFD9"'))
    paints = tube("enamel", enamel) + tube("brass", "#F6C445") + radial("gem", light, enamel, shade(enamel, -0.5), cy=0.35)
    return Art(f"gun/{number}", 120, 124, paints + centred(120, 124, f'<g filter="url(#lift)">{body}</g>', 0.7), bleed=8)


def bullet(number):
    enamel, light, size = ENAMELS[number], LIGHTS[number], 7 + number * 1.4
    trail = (f'<linearGradient id="trail" x2="0" y2="1"><stop stop-color="{light}"/>'
             f'<stop offset="1" stop-color="{enamel}" stop-opacity="0"/></linearGradient>')
    places = ((0,), (-6, 6), (-9, 9, 0), (-8, 8, 0), (0,))[number]
    shots = ""
    for x in places:
        r = size if len(places) == 1 else size * 0.7
        shots += (f'<g transform="translate({x},{abs(x) * 0.7 if len(places) == 3 else 0})">'
                  f'<path d="M{-r} 0Q{-r} 18 0 48Q{r} 18 {r} 0Z" fill="url(#trail)"/>'
                  f'<ellipse rx="{r}" ry="{r * 1.25}" fill="url(#core)" filter="url(#light)"/></g>')
    if number == 4:
        shots += star(4, 17, 3, 'fill="#FFF"')
    paints = trail + radial("core", "#FFF", light, enamel, r=0.55) + halo("light", light, 1, 2.5)
    return Art(f"bullet/{number}", 36, 66, paints + centred(36, 66, shots, 0.25), bleed=4)


def net(number):
    light, radius, spokes = LIGHTS[number], 46 + 11 * number, 10 + 2 * number

    def sag(r):
        half = math.pi / spokes
        return f"M0 {-r:.1f}Q{0.86 * r * math.sin(half):.1f} {-0.86 * r * math.cos(half):.1f} " \
               f"{r * math.sin(2 * half):.1f} {-r * math.cos(2 * half):.1f}"

    mesh = f"M0 0V{-radius}" + "".join(sag(radius * k / (4 + number)) for k in range(1, 5 + number))
    body = (radial("wash", light + "00", light + "20", light + "70", r=0.5) + f'<circle r="{radius * 0.95}" fill="url(#wash)"/>'
            + around(spokes, f'<path d="{mesh}" fill="none" stroke="#0A2038" stroke-width="3" opacity=".4"/>')
            + around(spokes, f'<path d="{mesh}" fill="none" stroke="{shade(light, 0.55)}" stroke-width="1.4"/>'
                             f'<path d="{sag(radius)}" fill="none" stroke="{light}" stroke-width="2.6"/>')
            + around(spokes, f'<circle cy="{-radius}" r="4" fill="{ENAMELS[number]}" stroke="#FFF" stroke-width="1.2"/>'))
    size = 2 * radius + 12
    return Art(f"net/{number}", size, size, centred(size, size, body))


def pictures():
    for number in range(len(ENAMELS)):
        yield from (gun(number), bullet(number), net(number))
    mount = ('<path d="M0 76Q4 34 34 34Q46 2 80 2T126 34Q156 34 160 76Z" fill="url(#hull)" stroke="url(#gold)" '
             'stroke-width="3.5" filter="url(#lift)"/>' + drum(80, 46, 40, opacity=0.7, line=7))
    yield Art("mount", 160, 68, radial("hull", "#1B5C94", "#082444") + mount, bleed=8)
    aura = (radial("shine", "#8FF3FF00", "#8FF3FF30", "#8FF3FFC0", "#8FF3FF00", r=0.5) + '<circle r="84" fill="url(#shine)"/>'
            + around(12, '<path d="M-7-58 0-80 7-58Z" fill="#FFF6C9"/>')
            + '<circle r="58" fill="none" stroke="#FFF6C9" stroke-width="2.5"/>')
    yield Art("aura", 168, 168, centred(168, 168, aura))
    quarter = '<path d="M10-37A38 38 0 0 1 37-10M0-48V-24"/>'
    reticle = "".join(f'<g fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round">{around(4, quarter)}'
                      '<circle r="3"/></g>' for color, width in (("#FFF", 9), ("#FF2E3C", 5)))
    yield Art("reticle", 108, 108, centred(108, 108, reticle))
    yield Art("lock_dot", 14, 14, '<circle cx="7" cy="7" r="5.5" fill="#FF2E3C" stroke="#FFF" stroke-width="2"/>')
