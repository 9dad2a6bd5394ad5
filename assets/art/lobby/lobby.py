"""The lobby's large tiles, its switches and the diamond packs."""

from kit import CREAM, INK, Art, around, box, drum, emoji, radial, star, text

WIDTH, HEIGHT = 276, 336


def sparkles(*places):
    return "".join(f'<g transform="translate({x},{y})">{star(4, r, r / 4, f"fill={CREAM!r}")}</g>' for x, y, r in places)


def token(words, x, y, turn, fill="url(#gold)", ink="#5A1A0A", radius=20):
    face = f'<rect x="-20" y="-20" width="40" height="40" rx="{radius}" fill="{fill}" stroke="#FFF6E3" stroke-width="2"/>'
    return f'<g transform="translate({x},{y}) rotate({turn})" filter="url(#lift)">{face}{text(words, 0, 0, 24, ink)}</g>'


def tile(name, tone, glyph, extras):
    rays = around(18, '<path d="M0 0-26-300H26Z" fill="#FFFFFF12"/>')
    return Art(name, WIDTH, HEIGHT, "".join((
        radial("light", "#FFF1B8A0", "#FFF1B800", r=0.5),
        f'<clipPath id="inside">{box(WIDTH, HEIGHT, 24, "#000", inset=3)}</clipPath>',
        box(WIDTH, HEIGHT, 24, f"url(#{tone})", "url(#gold)", 4, more='filter="url(#shadow)"'),
        f'<g clip-path="url(#inside)"><g transform="translate(138,122)">{rays}</g></g>',
        drum(138, 122, 110, opacity=0.55, line=3),
        '<circle cx="138" cy="122" r="104" fill="url(#light)"/>',
        f'<g filter="url(#shadow)">{emoji(glyph, 138, 122, 132)}</g>',
        extras,
        f'<rect x="12" y="240" width="252" height="84" rx="16" fill="{INK}" opacity="0.58"/>',
    )), bleed=20)


def tiles():
    answers = zip("ABCD", (44, 232, 48, 228), (58, 58, 190, 190), (-14, 14, -8, 8))
    yield tile("tile_solo", "red", "🧠", "".join(token(*answer) for answer in answers))
    rivals = "".join(f'<g filter="url(#lift)"><circle cx="{x}" cy="186" r="29" fill="#2A1466" stroke="url(#gold)" '
                     f'stroke-width="3"/></g>{emoji(face, x, 187, 42)}' for face, x in (("🐯", 50), ("🐲", 226)))
    yield tile("tile_arena", "violet", "🏆", rivals + sparkles((52, 52, 15), (226, 44, 11), (242, 84, 7), (34, 96, 7)))
    letters = (token(c, x, y, turn, "url(#card)", "#0B5C43", 8)
               for c, x, y, turn in (("C", 88, 206, -9), ("H", 138, 210, 0), ("Ữ", 188, 206, 9)))
    yield tile("tile_puzzle", "jade", "🧩", "".join(letters) + token("?", 228, 52, 14) + sparkles((48, 56, 14), (34, 96, 7)))


def switches():
    for name, ground, knob, x, word, word_x in (("on", "jade", "gold", 88, "BẬT", 38), ("off", "panel", "slate", 24, "TẮT", 74)):
        yield Art(f"switch_{name}", 112, 48, box(112, 48, 24, f"url(#{ground})", "url(#gold)", 2)
                  + f'<circle cx="{x}" cy="24" r="18" fill="url(#{knob})" stroke="#F6C44590" filter="url(#lift)"/>'
                  + text(word, word_x, 25, 18))


def diamond_packs():
    heaps = (((80, 62, 76),), ((52, 72, 58), (108, 72, 58), (80, 54, 72)),
             ((36, 80, 48), (124, 80, 48), (56, 44, 50), (104, 44, 50), (80, 74, 72)))
    light = radial("light", "#9FE6FF90", "#9FE6FF00", r=0.5) + '<circle cx="80" cy="60" r="60" fill="url(#light)"/>'
    for number, heap in enumerate(heaps, 1):
        gems = "".join(f'<g filter="url(#lift)">{emoji("💎", *gem)}</g>' for gem in heap)
        yield Art(f"diamonds_{number}", 160, 120, light + gems + sparkles((26, 26, 9), (138, 34, 7)))


def pictures():
    yield from tiles()
    yield from switches()
    yield from diamond_packs()
    yield Art("small_tile", 140, 124, box(140, 124, 18, "url(#slate)", "#F6C44590", 1.5)
              + drum(70, 48, 42, opacity=0.16, line=5) + '<path d="M1 88H139V106A17 17 0 0 1 122 123H18A17 17 0 0 1 1 106Z" fill="#14051A66"/>')
