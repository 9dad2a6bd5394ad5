"""The blue-and-white bowl and dish of the three bowl games, seen from above."""

import math

from kit import Art, around, radial, star

COBALT = "#1F4FA3"
SHAKE_FRAMES = 8
GLAZES = (radial("dome", "#FFFFFF", "#F4F6FB", "#DDE3F0", "#8F9DBE", r=0.72, cx=0.4, cy=0.34)
          + radial("hollow", "#FFFFFF", "#F4F2EA", "#E9E6DA", "#C4C2B8", r=0.5)
          + radial("gleam", "#FFFFFFE0", "#FFFFFF00", r=0.5))


def dish():
    """About the origin, with a radius of 140."""
    wave = f'<path d="M-11-116Q-11-131 0-131Q9-131 9-123Q9-118 3-118Q-1-119 0-123" fill="none" stroke="#FFF" stroke-width="2.2"/>'
    return (f'<circle r="138" fill="{COBALT}" stroke="url(#gold)" stroke-width="4" filter="url(#shadow)"/>' + around(32, wave)
            + '<circle r="112" fill="#8FB0DE" stroke="#FFF" stroke-width="3"/>'
            + '<radialGradient id="pool" r="0.5"><stop stop-color="#3F79C4"/><stop offset="0.8" stop-color="#25549E"/>'
              '<stop offset="1" stop-color="#14336B"/></radialGradient><circle r="107" fill="url(#pool)"/>'
            + '<g fill="none" stroke="#FFFFFF22" stroke-width="2">'
            + around(12, '<path d="M0-26Q22-56 0-92Q-22-56 0-26"/>') + '<circle r="22"/></g>')


def lid(turn=0):
    """The upturned bowl: lotus petals round its foot. About the origin, with a radius of 120."""
    petal = (f'<path d="M0-100Q27-76 13-44H-13Q-27-76 0-100Z" fill="{COBALT}"/>'
             '<path d="M0-89Q16-72 7-50H-7Q-16-72 0-89Z" fill="none" stroke="#DCE8FF" stroke-width="1.6"/>'
             '<path d="M0-78V-54" stroke="#DCE8FF" stroke-width="1.6"/>')
    bud = f'<path transform="rotate(18)" d="M0-100Q9-91 0-78Q-9-91 0-100Z" fill="#5E8FD6"/>'
    pattern = (around(10, petal + bud) + around(40, f'<circle cy="-110" r="2.6" fill="{COBALT}"/>')
               + f'<circle r="104" fill="none" stroke="{COBALT}" stroke-width="1.6"/>')
    return ('<circle r="118" fill="url(#dome)" stroke="url(#gold)" stroke-width="4" filter="url(#shadow)"/>'
            f'<g transform="rotate({turn})">{pattern}</g>'
            '<circle r="40" fill="url(#hollow)" stroke="#FFF" stroke-width="7" filter="url(#lift)"/>'
            '<circle r="44" fill="none" stroke="url(#gold)" stroke-width="2.5"/>'
            f'<g transform="rotate({turn})">' + star(14, 27, 11, 'fill="#C9851B"') + '</g>'
            '<ellipse cx="-52" cy="-62" rx="46" ry="24" transform="rotate(-40,-52,-62)" fill="url(#gleam)" opacity="0.7"/>')


def centred(name, size, body, x=0, y=0, **more):
    return Art(name, size, size, f'{GLAZES}<g transform="translate({size / 2 + x:.1f},{size / 2 + y:.1f})">{body}</g>', bleed=20, **more)


def pictures():
    yield centred("dish", 280, dish())
    yield centred("lid", 240, lid())
    for frame in range(SHAKE_FRAMES):
        phase = 2 * math.pi * frame / SHAKE_FRAMES
        yield centred(f"shake_{frame}", 280, lid(round(9 * math.sin(phase))), 15 * math.sin(phase), 9 * math.sin(2 * phase), density=1.5)
    chosen = '<circle cx="48" cy="48" r="45" fill="none" stroke="#FFF1B8" stroke-width="5" filter="url(#glow)"/>'
    yield Art("chosen_chip", 96, 96, chosen, bleed=22)
