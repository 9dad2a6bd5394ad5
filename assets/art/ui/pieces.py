"""The theme's frames, buttons and marks."""

from kit import CREAM, GOLD, INK, LIFTED, Art, around, box, drum, star

TONES = ("gold", "red", "jade", "violet", "slate")
RIM = "url(#gold)"


def grounds():
    ground = '<rect width="1280" height="720" fill="url(#lacquer)"/>'
    yield Art("backdrop", 1280, 720, ground + drum(640, 380, 560, opacity=0.1), density=1)
    yield Art("lacquer", 1280, 720, ground, density=0.5)
    yield Art("drum", 400, 400, drum(200, 200, 199, "#FFF", line=3))
    fade = ('<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="200">'
            '<stop stop-color="#FFE89A"/><stop offset="1" stop-color="#FFE89A00"/></radialGradient>')
    rays = around(14, '<path d="M0 0-24-200H24Z" fill="url(#fade)"/>')
    yield Art("rays", 400, 400, f'{fade}<g transform="translate(200,200)">{rays}</g>', density=1)


def frames():
    board = box(120, 240, 22, "url(#panel)", RIM, 3, more='filter="url(#shadow)"')
    yield Art("board", 120, 240, board + box(120, 240, 24, "none", "#F6C44540", 1, 8), (32, 32), 20)
    yield Art("well", 60, 60, box(60, 60, 14, "#0E031299", "#F6C44526", 1), (18, 18))
    yield Art("row", 60, 60, box(60, 60, 14, "#FFFFFF12"), (18, 18))
    yield Art("plate", 60, 60, box(60, 60, 12, "#14051AE0", "#F6C44580", 1.2), (16, 16))
    yield Art("field", 60, 60, box(60, 60, 14, "#12040FE6", "#F6C44570", 1.5), (18, 18))
    yield Art("capsule", 96, 48, box(96, 48, 24, "#14051AD9", "#F6C44580", 1.2), (26, 0))
    # White, for tinting.
    yield Art("round_rect", 60, 60, box(60, 60, 14, "#FFF"), (18, 18))
    yield Art("pill", 96, 48, box(96, 48, 24, "#FFF"), (26, 0))
    yield Art("disc", 96, 96, box(96, 96, 48, "#FFF"))
    yield Art("timer_ring", 112, 112, box(112, 112, 56, "none", "#FFF", 8))
    # The toast's size is its text's and little more, so its padding lies in the bleed.
    toast = box(100, 72, 22, "#1B0719F5", RIM, 2, more='transform="translate(-14,-4)" filter="url(#shadow)"')
    yield Art("toast", 72, 64, toast, (20, 20), 34)
    yield Art("highlight", 96, 96, box(96, 96, 18, "none", "#FFE27A", 4, more='filter="url(#glow)"'), (36, 36), 22)
    yield Art("ring", 96, 96, box(96, 96, 48, "none", RIM, 5, more=LIFTED), bleed=8)
    yield Art("track", 48, 18, box(48, 18, 9, INK, "#F6C44580", 1.2), (10, 0))
    for tone in TONES:
        fill = f"url(#{tone})"
        gloss = '<rect x="18" y="6.5" width="104" height="23" rx="11.5" fill="#FFFFFF2E"/>'
        yield Art(f"button_{tone}", 140, 64, box(140, 64, 32, fill, RIM, 2.5, more=LIFTED) + gloss, (36, 0), 8)
        yield Art(f"tile_{tone}", 72, 120, box(72, 120, 18, fill, RIM, 2.2, more=LIFTED), (22, 22), 8)
        yield Art(f"round_{tone}", 80, 80, box(80, 80, 40, fill, RIM, 3, more=LIFTED), bleed=8)
        yield Art(f"bar_{tone}", 48, 18, box(48, 18, 9, fill), (10, 0))


def marks():
    strokes = {
        "back": "M30 10 16 24 30 38",
        "next": "M18 10 32 24 18 38",
        "up": "M10 30 24 16 38 30",
        "down": "M10 18 24 32 38 18",
        "close": "M13 13 35 35M35 13 13 35",
        "plus": "M24 10V38M10 24H38",
        "minus": "M10 24H38",
        "check": "M10 25 20 35 38 14",
        "send": "M9 24H37M26 12 38 24 26 36",
        "help": "M16 16C16 5 33 5 33 16C33 23 24 22 24 30M24 40V40.1",
    }
    for name, path in strokes.items():
        yield Art(name, 48, 48, f'<path d="{path}" fill="none" stroke="{CREAM}" stroke-width="6" '
                                'stroke-linecap="round" stroke-linejoin="round"/>')
    yield Art("coin", 72, 72, box(72, 72, 36, "url(#gold)", "#8A5A0E", 2) + box(72, 72, 36, "none", "#B8770F", 2, 9)
              + '<rect x="25" y="25" width="22" height="22" rx="1.5" fill="#7A4A0A"/>')
    centred = '<g transform="translate(32,32)">%s</g>'
    yield Art("sparkle", 64, 64, centred % star(4, 31, 6, f'fill="{CREAM}"'))
    five = '<g transform="translate(48,52)" stroke-width="3" stroke-linejoin="round">%s</g>'
    yield Art("star", 96, 96, five % star(5, 47, 23, 'fill="url(#gold)" stroke="#8A5A0E" filter="url(#lift)"'), bleed=8)
    yield Art("star_empty", 96, 96, five % star(5, 47, 23, f'fill="{INK}" stroke="#F6C44570"'), bleed=8)
    arc = f'<path d="M48 4A44 44 0 0 1 92 48" fill="none" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>'
    yield Art("spinner", 96, 96, box(96, 96, 48, INK, "#F6C44540", 6, 1) + drum(48, 48, 36, line=7) + arc)
    figure = ('<clipPath id="face"><circle cx="48" cy="48" r="48"/></clipPath><g clip-path="url(#face)" fill="#E9DFFF">'
              '<circle cx="48" cy="38" r="17"/><ellipse cx="48" cy="92" rx="33" ry="31"/></g>')
    yield Art("avatar", 96, 96, box(96, 96, 48, "url(#violet)") + figure)


def pictures():
    yield from grounds()
    yield from frames()
    yield from marks()
