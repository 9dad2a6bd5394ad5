"""What the cabinets share: displays, buttons, paylines and win banners, and the shapes that they are painted with."""

import math

from kit import LIFTED, Art, around, box, drum, emoji, halo, linear, radial, text

GLOWING = 'filter="url(#glow)"'
LAMP = radial("lamp", "#FFFFFF", "#FFE27A", "#F6C44555", "#F6C44500", r=0.5)


def centred(width, height, body):
    """Moves the origin to the picture's centre."""
    return f'<g transform="translate({width / 2},{height / 2})">{body}</g>'


def slab(x, y, width, height, radius, fill, stroke="none", line=0, more=""):
    """A rounded rectangle about x, y, with y up as in the screen's template."""
    return f'<g transform="translate({x - width / 2},{-y - height / 2})">{box(width, height, radius, fill, stroke, line, more=more)}</g>'


def lamps(start, end, count):
    """A row of lit bulbs, with y up. The picture must hold LAMP."""
    places = ([a + (b - a) * i / (count - 1) for a, b in zip(start, end)] for i in range(count))
    return "".join(f'<circle cx="{x:.1f}" cy="{-y:.1f}" r="8" fill="url(#lamp)"/>' for x, y in places)


def reel_window(x, y, reels, cell_width, cell_height, shades):
    """Three rows of drums in a gold frame."""
    width, height = reels * cell_width, 3 * cell_height
    body = linear("drums", *shades, *shades[::-1])
    body += slab(x, y, width + 18, height + 18, 16, "#1A0508", "url(#gold)", 6, LIFTED)
    for reel in range(reels):
        body += slab(x + (reel - (reels - 1) / 2) * cell_width, y, cell_width - 4, height, 8, "url(#drums)")
    return body


def lettering(words, x, y, size, edge="#4A0A10"):
    """Sign-writer's capitals with an edge and a drop."""
    outline = f'stroke="{edge}" stroke-width="{size / 5}" stroke-linejoin="round"'
    return (linear("leaf", "#FFFFFF", "#FFF1B8", "#F6B82E") + text(words, x, y + size / 16, size, edge, more=outline)
            + text(words, x, y, size, edge, more=outline) + text(words, x, y, size, "url(#leaf)"))


def ribbon(width, height, fill, dark):
    """A banner with folded tails, about the origin."""
    x, y = width / 2, height / 2
    tail = f'<path d="M{x - 26} {14 - y}H{x + 44}l-22 {y}l22 {y}H{x - 26}Z" fill="{dark}" stroke="url(#gold)" stroke-width="2.5"/>'
    return (f'<g {LIFTED}>{tail}<g transform="scale(-1,1)">{tail}</g></g>' + slab(0, 0, width, height, 14, fill, "url(#gold)", 4, LIFTED)
            + slab(0, y / 2 - 2, width - 20, y - 10, 9, "#FFFFFF22"))


def coin(x, y, radius, turn):
    return (f'<g transform="translate({x:.0f},{y:.0f}) rotate({turn}) scale({radius / 20},{radius / 24})" stroke="#8A5A0E" stroke-width="1.5">'
            '<circle r="20" fill="url(#gold)"/><circle r="14" fill="none"/><rect x="-5" y="-5" width="10" height="10" fill="#7A4A0A"/></g>')


def shade(reach_x, reach_y):
    """A pool of dark about the origin, which sets a sign off from the reels under it."""
    return (radial("pool", "#1C050FF5", "#1C050FF0", "#1C050FC8", "#1C050F00", r=0.5)
            + f'<ellipse rx="{reach_x}" ry="{reach_y}" fill="url(#pool)"/>')


def head_banner(name, canvas, ribbon_height, words, size, width, tone, dark, emblem, coins):
    """A win sign that lies over a cabinet's crest, within its window: nothing rises above its ribbon, which the
    balances overhead would meet, so the emblems and the coins stand at its ends."""
    body = ""
    for side in (-1, 1):
        end = width / 2 + 44
        for i in range(coins):
            reach, drop = end + 10 + 40 * (i / max(coins - 1, 1)), (24, 4, 30, 12)[i % 4]
            body += coin(side * reach, drop, 11 + 3 * (i % 3), 47 * i)
        body += emoji(emblem, side * (end + 34), 0, 58)
    body += ribbon(width, ribbon_height, f"url(#{tone})", dark) + lettering(words, 0, 3, size)
    return Art(name, *canvas, centred(*canvas, body), density=1.5)


def banner(name, words, size, width, tone, dark, emblem, coins):
    rays = ('<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="150"><stop offset="0.4" stop-color="#FFE89A"/>'
            '<stop offset="1" stop-color="#FFB02A00"/></radialGradient>')
    burst = around(coins + 6, '<path d="M0 0-11-150H11Z" fill="url(#fade)"/>')
    body = f'{rays}<g transform="translate(0,-34) scale(1.6,0.7)">{shade(150, 150)}{burst}</g>' if coins else ""
    for i in range(coins):
        angle, reach = math.pi * (i + 0.5) / coins, 0.85 + 0.15 * (i % 2)
        body += coin(math.cos(angle) * width * 0.56 * reach, -30 - math.sin(angle) * 72 * reach, 14 + 5 * (i % 3), 47 * i)
    body += emoji(emblem, 0, -72, 84) + ribbon(width, size + 30, f"url(#{tone})", dark) + lettering(words, 0, 3, size)
    return Art(name, 520, 280, centred(520, 280, body), density=1.5)


def pictures():
    yield Art("meter", 120, 54, linear("glass", "#07020A", "#2A0A22") + box(120, 54, 27, "url(#glass)", "url(#gold)", 3, more=LIFTED)
              + box(120, 54, 27, "none", "#F6C44540", 1, 6), (30, 0), 8)
    yield Art("pot", 60, 60, f'<g {LIFTED}>{emoji("💰", 30, 30, 60)}</g>', bleed=8)
    yield Art("bet_mark", 140, 64, box(140, 64, 32, "#FFD95E30", "#FFE27A", 5) + box(140, 64, 32, "none", "#FFE27A", 5, more=GLOWING), (50, 0), 22)
    yield Art("symbol_frame", 112, 112, box(112, 112, 18, "none", "#FF9E1B", 5, 2, GLOWING), bleed=22)
    yield Art("payline", 28, 7, box(28, 7, 3.5, "#FFF", "#00000090", 1.2), (5, 0), density=3)
    bulbs = around(16, '<circle cy="-51" r="5.5" fill="url(#lamp)"/>')
    yield Art("spin", 116, 116, LAMP + halo("sunk", "#000", 0.6, 1.5, 2) + box(116, 116, 58, "url(#red)", "url(#gold)", 2.5, more=LIFTED)
              + centred(116, 116, bulbs) + box(116, 116, 58, "url(#gold)", "#8A5A0E", 1.5, 13, 'filter="url(#sunk)"')
              + drum(58, 58, 42, "#B8770F", 0.22, 6) + '<ellipse cx="58" cy="33" rx="27" ry="13" fill="#FFFFFF55"/>', bleed=8)
    yield banner("jackpot_win", "NỔ HŨ", 64, 340, "red", "#7A1018", "💰", 14)
