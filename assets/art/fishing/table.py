"""What lies over the sea: plates, skill buttons, emotions, bubbles, the ice, the wave and the boss banner."""

import math
import random

from kit import CREAM, LIFTED, Art, around, box, emoji, linear, radial, star

STROKE = 'fill="none" stroke="#FFF" stroke-linecap="round" stroke-linejoin="round"'
SNOWFLAKE = around(6, '<path d="M0 0V-23M-6-20 0-14 6-20"/>')


def medallion(name, top, bottom, sign):
    body = (linear("face", top, bottom) + box(72, 72, 36, "url(#face)", "url(#gold)", 3.5, more=LIFTED)
            + '<ellipse cx="36" cy="20" rx="21" ry="12" fill="#FFFFFF30"/>' + f'<g transform="translate(36,36)">{sign}</g>')
    return Art(name, 72, 72, body, bleed=8, density=3)


def buttons():
    yield medallion("freeze", "#5CD3FF", "#1560C4", f'<g {STROKE} stroke-width="3.4">{SNOWFLAKE}</g>')
    sight = '<circle r="16"/><circle r="2"/>' + around(4, '<path d="M0-24V-10"/>')
    yield medallion("lock", "#FF7A5C", "#B3202A", f'<g {STROKE} stroke-width="3.8">{sight}</g>')
    cycle = around(2, f'<path d="M-19-7A20 20 0 0 1 16-13M18-22 17-12 7-13" {STROKE} stroke-width="4"/>')
    yield medallion("auto_off", "#5F86A8", "#243E5C", cycle + '<path d="M-5-8 9 0-5 8Z" fill="#FFF"/>')
    yield medallion("auto_on", "#5CF0B0", "#0E8660", cycle + '<rect x="-7" y="-7" width="14" height="14" rx="2" fill="#FFF"/>')
    yield medallion("shop", "#B08CFF", "#4A2BA8", emoji("🛍️", 0, 0, 46))
    yield medallion("chat", "#3FD3C8", "#0E6E86", emoji("😊", 0, 0, 44))
    yield Art("time_left", 72, 72, box(72, 72, 36, "#04162E90", "#8CFFD9", 6))
    horn = f'<path d="M5 18H13L24 8V40L13 30H5Z" fill="{CREAM}"/>'
    yield Art("sound_on", 48, 48, f'{horn}<path d="M31 17Q37 24 31 31M37 10Q49 24 37 38" {STROKE} stroke-width="4"/>')
    yield Art("sound_off", 48, 48, horn + '<path d="M31 17 45 31M45 17 31 31" stroke="#FF6A55" stroke-width="5" '
                                          'stroke-linecap="round"/>')


def sphere(size, line):
    r = size / 2
    return (radial("film", "#BDF3FF00", "#BDF3FF08", "#BDF3FF18", "#DFFAFF90", r=0.5)
            + f'<circle cx="{r}" cy="{r}" r="{r - line}" fill="url(#film)" stroke="#F0FDFFB0" stroke-width="{line}"/>'
            f'<path d="M{r * 0.32} {r * 0.8}A{r * 0.72} {r * 0.72} 0 0 1 {r * 0.85} {r * 0.3}" {STROKE} '
            f'stroke-width="{line * 2.2}" opacity=".85"/>')


def ice():
    rng = random.Random(1)
    shards = ""
    for i in range(150):
        angle = math.tau * i / 150
        c, s = math.cos(angle), math.sin(angle)
        out = 1 / max(abs(c), abs(s))
        long, wide = rng.uniform(40, 150), rng.uniform(10, 26)
        shards += (f'<g transform="translate({640 + 650 * c * out:.0f},{360 + 370 * s * out:.0f}) '
                   f'rotate({math.degrees(angle) + 90 + rng.uniform(-22, 22):.0f})"><path d="M{-wide:.0f} 0 0 {long:.0f} 0 0Z" '
                   f'fill="#FFFFFF80"/><path d="M{wide:.0f} 0 0 {long:.0f} 0 0Z" fill="#A8E6FF70"/></g>')
    flakes = "".join(f'<g transform="translate({rng.uniform(40, 1240):.0f},{rng.uniform(40, 680):.0f}) rotate({i * 23}) '
                     f'scale({rng.uniform(0.4, 1.1):.2f})">{SNOWFLAKE}</g>' for i in range(26))
    body = (radial("frost", "#BDEBFF20", "#BDEBFF30", "#DDF6FFB8", r=0.72) + '<rect width="1280" height="720" fill="url(#frost)"/>'
            + shards + f'<g {STROKE} stroke-width="2.6" opacity=".45">{flakes}</g>')
    return Art("ice", 1280, 720, body, density=0.7)


def wave():
    rng = random.Random(2)
    height = 1100

    def front(y):
        return 120 + 34 * math.sin(y / 75) + 16 * math.sin(y / 31)

    crest = ""
    for back, color in ((250, "#1487C9"), (160, "#27A8DE"), (80, "#6FD6F2")):
        edge = "".join(f"L{front(y):.0f} {y}" for y in range(0, height + 1, 10))
        rear = "".join(f"L{front(y + back) + back:.0f} {y}" for y in range(height, -1, -10))
        crest += f'<path d="M{(edge + rear)[1:]}Z" fill="{color}"/>'
    for count, least, most, spread, color in ((150, 14, 30, 30, "#C9F1FF"), (190, 9, 24, 14, "#FFF"), (420, 1.5, 6, 62, "#FFFFFFC0")):
        for i in range(count):
            y = height * i / count
            crest += (f'<circle cx="{front(y) + abs(rng.gauss(0, spread)) * (1 if i % 4 else -0.6):.0f}" cy="{y:.0f}" '
                      f'r="{rng.uniform(least, most):.1f}" fill="{color}"/>')
    yield Art("wave_crest", 440, height, crest, density=0.8)

    swells = "".join(f'<path d="M{rng.uniform(150, 2300):.0f} {rng.uniform(-60, height):.0f}q-{rng.randint(30, 60)} 70 0 '
                     f'{rng.randint(110, 190)}" stroke-width="{rng.randint(5, 13)}" opacity="{rng.uniform(0.1, 0.4):.2f}"/>'
                     for _ in range(170))
    fade = ('<linearGradient id="fade"><stop stop-color="#1179BE"/><stop offset=".45" stop-color="#0E62A8" stop-opacity=".96"/>'
            '<stop offset=".72" stop-color="#1487C9" stop-opacity=".8"/><stop offset="1" stop-color="#27A8DE" stop-opacity="0"/>'
            "</linearGradient>")
    yield Art("wave_body", 2600, height, f'{fade}<rect width="2600" height="{height}" fill="url(#fade)"/><g {STROKE}>{swells}</g>',
              density=0.35)


def warning():
    stripes = "".join(f'<path d="M{x} {y}h18l-10 12h-18Z"/>' for x in range(0, 940, 36) for y in (0, 128))
    sign = ('<path d="M0-36 40 32H-40Z" fill="url(#gold)" stroke="#3A0A12" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M0-12V8M0 21V21.1" stroke="#3A0A12" stroke-width="8" stroke-linecap="round"/>')
    body = ('<linearGradient id="ends"><stop stop-color="#000"/><stop offset=".2" stop-color="#FFF"/>'
            '<stop offset=".8" stop-color="#FFF"/><stop offset="1" stop-color="#000"/></linearGradient>'
            '<mask id="band"><rect width="900" height="140" fill="url(#ends)"/></mask><g mask="url(#band)">'
            '<rect width="900" height="140" fill="#2A040AE0"/><rect y="12" width="900" height="116" fill="#C4141EB0"/>'
            f'<g fill="#F6C445">{stripes}</g></g>' + "".join(f'<g transform="translate({x},70)">{sign}</g>' for x in (240, 660)))
    return Art("warning", 900, 140, body, density=1.5)


def pictures():
    yield from buttons()
    yield from wave()
    yield ice()
    yield warning()
    yield Art("plate", 64, 64, linear("deep", "#12467AEB", "#061C38F2") + box(64, 64, 16, "url(#deep)", "url(#gold)", 2), (20, 20))
    yield Art("strip", 54, 27, box(54, 27, 13.5, "#04162EB8", "#8FD8FF50", 1), (15, 0))
    yield Art("bubble", 160, 160, sphere(160, 2) + '<g transform="translate(126,44)">%s</g>' % star(4, 16, 3, 'fill="#FFF"'))
    yield Art("air", 24, 24, f'<g opacity=".6">{sphere(24, 1)}</g>')
    for number, face in enumerate("🙂😂😍😡😭😎"):
        balloon = box(88, 88, 44, "url(#card)", "url(#gold)", 3, more=LIFTED)
        yield Art(f"emotion/{number}", 88, 88, balloon + emoji(face, 44, 44, 68), bleed=8)
