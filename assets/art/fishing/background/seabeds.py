"""Four sea beds, seen from above. Their middles stay quiet, so that the fish read well against them."""

import math
import random

from fishing.pen import oval, shade, smooth
from kit import Art, around, drum, halo, radial, star

WIDTH, HEIGHT = 1280, 720
EVERYWHERE = f'width="{WIDTH}" height="{HEIGHT}"'


def blob(rng, radius, rough=0.16):
    points = [(x * k, y * k) for x, y in oval(0, 0, radius, radius * 0.84, 9) for k in [1 + rng.uniform(-rough, rough)]]
    return "M" + "L".join(f"{p.real:.1f} {p.imag:.1f}" for p in smooth(points, True)) + "Z"


def lit(color):
    """A fill that makes a form look round, and its definition."""
    name = "lit" + color[1:]
    return f"url(#{name})", radial(name, shade(color, 0.25), color, shade(color, -0.55), r=0.72, cx=0.4, cy=0.34)


def rock(rng, size, color):
    fill, gradient = lit(color)
    pits = "".join(f'<circle cx="{rng.uniform(-0.6, 0.6) * size:.0f}" cy="{rng.uniform(-0.5, 0.5) * size:.0f}" '
                   f'r="{rng.uniform(1, 4):.1f}" fill="{shade(color, rng.choice((-0.4, 0.3)))}" opacity=".5"/>'
                   for _ in range(int(size / 5)))
    return f'{gradient}<path d="{blob(rng, size)}" fill="{fill}"/>{pits}'


def branching_coral(rng, size, color):
    twigs = [[], [], [], []]

    def grow(at, angle, level):
        end = at + size * 0.36 * 0.82**level * complex(math.cos(angle), math.sin(angle))
        twigs[level].append(f"M{at.real:.0f} {at.imag:.0f}L{end.real:.0f} {end.imag:.0f}")
        for turn in (-0.45, 0.45) if level < 3 else ():
            grow(end, angle + turn + rng.uniform(-0.2, 0.2), level + 1)

    for i in range(6):
        grow(0j, i * math.tau / 6 + rng.uniform(-0.3, 0.3), 0)
    return "".join(f'<path d="{"".join(paths)}" stroke="{shade(color, light + level * 0.17)}" '
                   f'stroke-width="{size * (0.13 - level * 0.022) + rim:.1f}"/>'
                   for light, rim in ((-0.7, 2), (-0.25, 0)) for level, paths in enumerate(twigs))


def brain_coral(rng, size, color):
    fill, gradient = lit(color)
    folds = "".join(f'<path d="{blob(rng, size * k, 0.2)}" fill="none" stroke="{shade(color, -0.4)}" stroke-width="2.2" '
                    'stroke-dasharray="26 7" opacity=".7"/>' for k in (0.1, 0.21, 0.32, 0.43, 0.54))
    return f'{gradient}<path d="{blob(rng, size * 0.66, 0.06)}" fill="{fill}"/>{folds}'


def anemone(rng, size, color):
    def ring(count, reach, light):
        return around(count, f'<path d="M0 0Q{size * 0.22:.0f} {-reach / 2:.0f} 0 {-reach:.0f}" fill="none" '
                             f'stroke="{shade(color, light)}" stroke-width="{size * 0.09:.1f}"/>'
                             f'<circle cy="{-reach:.0f}" r="{size * 0.055:.1f}" fill="{shade(color, 0.6)}"/>')

    return (ring(22, size * 0.75, -0.35) + ring(15, size * 0.54, -0.1) + ring(9, size * 0.3, 0.15)
            + f'<circle r="{size * 0.1:.0f}" fill="{shade(color, -0.5)}"/>')


def sponges(rng, size, color):
    fill, gradient = lit(color)
    tubes = ""
    for i in range(8, -1, -1):
        x, y, r = size * 0.19 * i**0.5 * math.cos(i * 2.4), size * 0.19 * i**0.5 * math.sin(i * 2.4), size * rng.uniform(0.15, 0.22)
        tubes += (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{fill}"/><circle cx="{x:.0f}" cy="{y:.0f}" '
                  f'r="{r * 0.48:.1f}" fill="{shade(color, -0.7)}" stroke="{shade(color, 0.4)}" stroke-width="1.6"/>')
    return gradient + tubes


def weed(rng, size, color):
    leaves = ""
    for _ in range(13):
        reach, bow = size * rng.uniform(0.8, 1.5), size * rng.uniform(0.15, 0.4)
        leaves += (f'<path transform="rotate({rng.uniform(0, 360):.0f})" fill="{shade(color, rng.uniform(-0.45, 0.15))}" '
                   f'd="M0 0C{bow + 8:.0f} {reach * 0.3:.0f} {10 - bow:.0f} {reach * 0.7:.0f} {bow / 2:.0f} {reach:.0f}'
                   f'C{-8 - bow:.0f} {reach * 0.7:.0f} {bow - 10:.0f} {reach * 0.3:.0f} 0 0"/>')
    return leaves


def starfish(rng, size, color):
    return (star(5, size, size * 0.36, f'fill="{color}" stroke="{color}" stroke-width="{size * 0.3:.1f}"')
            + around(5, "".join(f'<circle cy="{-size * k:.1f}" r="1.3" fill="#FFF9"/>' for k in (0.25, 0.52, 0.8))))


def scallop(rng, size, color):
    ribs = "".join(f'<ellipse transform="rotate({a})" cy="{-size * 0.6:.1f}" rx="{size * 0.2:.1f}" ry="{size * 0.66:.1f}"/>'
                   for a in (-48, 48, -24, 24, 0))
    return f'<g fill="{color}" stroke="{shade(color, -0.4)}">{ribs}</g>'


def crystals(rng, size, color):
    shards = ""
    for i in range(9):
        long, wide = size * rng.uniform(0.55, 1.1) * (1 - i / 16), size * 0.15
        shards += (f'<g transform="rotate({i * 137:.0f})"><path d="M0 0 {wide:.0f} {long * 0.7:.0f} 0 {long:.0f}Z" '
                   f'fill="{shade(color, 0.35)}"/><path d="M0 0 {-wide:.0f} {long * 0.7:.0f} 0 {long:.0f}Z" '
                   f'fill="{shade(color, -0.25)}"/></g>')
    return f'<circle r="{size * 0.9:.0f}" fill="{color}" opacity=".45" filter="url(#haze)"/>{shards}'


def put(x, y, shape, degrees=0):
    return f'<g transform="translate({x:.0f},{y:.0f}) rotate({degrees:.0f})">{shape}</g>'


def on_rim(rng, i, count, inset):
    """The i-th of `count` places around the picture's edge."""
    angle = math.tau * (i + rng.uniform(-0.4, 0.4)) / count
    c, s = math.cos(angle), math.sin(angle)
    out = (abs(c) ** 4 + abs(s) ** 4) ** -0.25
    return WIDTH / 2 + c * out * (WIDTH / 2 - inset), HEIGHT / 2 + s * out * (HEIGHT / 2 - inset * 0.7)


def cast(shapes):
    return f'<g filter="url(#cast)">{shapes}</g>'


def noise(name, frequency, octaves, seed, color, alpha, kind="fractalNoise"):
    """A wash over everything, whose opacity is a * noise + b for `alpha` (a, b)."""
    r, g, b = (int(color[i : i + 2], 16) / 255 for i in (1, 3, 5))
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"><feTurbulence '
            f'type="{kind}" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}"/><feColorMatrix values="'
            f'0 0 0 0 {r:.2f} 0 0 0 0 {g:.2f} 0 0 0 0 {b:.2f} {alpha[0]} 0 0 0 {alpha[1]}"/></filter>'
            f'<rect {EVERYWHERE} filter="url(#{name})"/>')


def ripples(rng, color):
    lines = ""
    for row in range(-6, 34):
        crest = [(x, row * 26 + x * 0.1 + 13 * math.sin(x / 90 + row * 0.5) + rng.uniform(-4, 4)) for x in range(-40, 1360, 70)]
        path = "M" + "L".join(f"{p.real:.0f} {p.imag:.1f}" for p in smooth(crest, False))
        lines += f'<path d="{path}" stroke-dasharray="{rng.randint(140, 420)} {rng.randint(30, 110)}"/>'
    return (f'<g fill="none" stroke-width="5" filter="url(#soft)"><g stroke="{shade(color, -0.6)}" opacity=".17">{lines}</g>'
            f'<g transform="translate(0,-5)" stroke="{shade(color, 0.6)}" opacity=".11">{lines}</g></g>')


def seabed(number, water, stone, growths, colors, centrepiece, sunlight):
    rng = random.Random(number)
    body = (radial("water", *water, r=0.68, cy=0.46) + halo("cast", "#00101F", 0.6, 6, 7)
            + '<filter id="soft"><feGaussianBlur stdDeviation="1.6"/></filter>'
            + '<filter id="haze" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="18"/></filter>'
            + f'<rect x="-2" y="-2" width="{WIDTH + 4}" height="{HEIGHT + 4}" fill="url(#water)"/>'
            + noise("dunes", 0.005, 3, number, shade(water[2], -0.3), (1.3, -0.5)) + ripples(rng, water[0])
            + centrepiece(rng))
    litter = [(rock, 3, 9, stone)] * 60 + [(starfish, 8, 14, shade(colors[0], -0.1)), (scallop, 9, 14, "#D9D2C0")] * 6
    body += '<g opacity=".6">%s</g>' % cast("".join(
        put(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), draw(rng, rng.uniform(least, most), color), rng.uniform(-40, 40))
        for draw, least, most, color in litter))
    body += cast("".join(put(*on_rim(rng, i, 20, rng.uniform(20, 70)), weed(rng, rng.uniform(55, 85), colors[-1]))
                         for i in range(20)))
    for count, inset, least, most in ((34, -25, 55, 100), (30, 45, 16, 44)):
        body += cast("".join(put(*on_rim(rng, i, count, inset + rng.uniform(-25, 25)),
                                 rock(rng, rng.uniform(least, most), shade(stone, rng.choice((-0.2, 0, 0.1)))))
                             for i in range(count)))
    for count, inset, least, most in ((30, -10, 55, 88), (22, 50, 28, 52)):
        body += cast("".join(put(*on_rim(rng, i, count, inset + rng.uniform(-25, 30)),
                                 rng.choice(growths)(rng, rng.uniform(least, most), rng.choice(colors[:-1])))
                             for i in range(count)))
    beams = "".join(f'<path d="M{x}-60h{rng.randint(30, 80)}l{360 + x // 5} 840h-{rng.randint(110, 190)}Z"/>'
                    for x in range(-140, 900, 210))
    body += (f'<rect {EVERYWHERE} fill="{water[1]}" opacity=".24"/><g opacity="{sunlight}">'
             + noise("caustics", "0.011 0.015", 1, number + 3, "#D9FFFF", (-11, 0.85), "turbulence")
             + f'<g fill="#E6FFFF" opacity=".42" filter="url(#haze)">{beams}</g></g>'
             + radial("depth", "#00122400", "#00122400", "#00122418", "#001224A0", r=0.74)
             + f'<rect {EVERYWHERE} fill="url(#depth)"/>')
    return Art(str(number), WIDTH, HEIGHT, f'<g stroke-linecap="round" stroke-linejoin="round">{body}</g>', density=1.5)


def reef_heads(rng):
    heads = ""
    for x, y in ((380, 270), (900, 460), (800, 190)):
        heads += put(x, y, rock(rng, 44, "#2A7FA0") + put(48, 24, rock(rng, 24, "#2A7FA0"))
                     + put(-22, -12, branching_coral(rng, 48, "#E88FB0")) + put(26, 10, sponges(rng, 34, "#E8C06A")))
    return f'<g opacity=".6">{cast(heads)}</g>'


def sunken_temple(rng):
    fill, gradient = lit("#3F9488")
    paving = "".join(around(count, f'<path d="M{-wide} {-r}h{2 * wide}l-4 40h{8 - 2 * wide}Z"/>')
                     for count, r, wide in ((24, 248, 30), (30, 294, 28)))
    columns = "".join(put(640 + 430 * math.cos(a), 360 + 250 * math.sin(a),
                          f'<rect x="-34" y="-34" width="68" height="68" rx="5" fill="#2A6E68"/><circle r="28" fill="{fill}"/>'
                          + around(12, '<path d="M0-27v7" stroke="#174A48" stroke-width="2.5"/>'), rng.uniform(-14, 14))
                      for a in (0.6, 2.54, 3.74, 5.68, 0, 3.14))
    face = '<circle cx="640" cy="360" r="200" fill="#1F6E62"/>' + drum(640, 360, 192, "#C9D98A", 0.7, 3.5)
    return f'{gradient}<g opacity=".8">' + cast(put(640, 360, f'<g fill="#35877C">{paving}</g>') + face + columns) + "</g>"


def wreck(rng):
    hull = "M-330-70Q-60-128 170-92Q300-60 372 0Q300 60 170 92Q-60 128-330 70Q-350 0-330-70Z"
    planks = "".join(f'<path d="M-350 {y}H380" stroke-dasharray="{rng.randint(90, 200)} 4"/>' for y in range(-104, 110, 16))
    ribs = "".join(f'<path d="M{x} 6V104"/>' for x in range(-10, 130, 26))
    ship = (f'<clipPath id="hull"><path d="{hull}"/></clipPath><path d="{hull}" fill="#2A1E1A"/><g clip-path="url(#hull)">'
            f'<g stroke="#8A6238" stroke-width="13.5" stroke-linecap="butt">{planks}</g>'
            f'<path d="M-30 110-14 44 20 52 34 14 76 34 104 20 140 110Z" fill="#0A1424"/><g stroke="#6B4A2A" stroke-width="8">{ribs}</g>'
            f'</g><path d="{hull}" fill="none" stroke="#5A3A20" stroke-width="13"/>'
            '<rect x="-290" y="-48" width="104" height="96" rx="6" fill="#6B4526" stroke="#3A2414" stroke-width="5"/>'
            '<rect x="170" y="-30" width="64" height="60" fill="#0A1424" stroke="#5A3A20" stroke-width="7"/>'
            '<path d="M-80-6-10-210 150-190Q110-90-80-6Z" fill="#B5654A" opacity=".85"/>'
            '<path d="M-80-6 40-204M-80-6 96-197M-80-6 150-190" stroke="#4A2E18" stroke-width="4"/>'
            '<path d="M-84 0-4-226" stroke="#4A2E18" stroke-width="14"/>')
    coins = "".join(f'<circle cx="{rng.gauss(70, 62):.0f}" cy="{rng.gauss(140, 24):.0f}" r="6" fill="url(#gold)" '
                    'stroke="#8A5A0E"/>' for _ in range(70))
    jars = "".join(put(x, y, '<circle r="21" fill="#DDEBF5"/><circle r="15" fill="none" stroke="#2A56B0" stroke-width="4" '
                             'stroke-dasharray="5 7"/><circle r="8" fill="#0A1424"/>')
                   for x, y in ((-130, 160), (-176, 142), (250, 128), (-220, -150)))
    return f'<g opacity=".85">{cast(put(630, 380, ship + coins + jars, -14))}</g>'


def giant_clam(rng):
    def valve(radius, ribs, color, nacre):
        """One half of the shell, opening downwards from its hinge at 0, 0: a ribbed rim and its pearly inside."""
        spread = math.radians(74)
        angles = [-spread + 2 * spread * i / ribs for i in range(ribs + 1)]

        def fan(reach, bulge):
            at = [complex(reach * math.sin(a), reach * math.cos(a)) for a in angles]
            tips = "".join(f"Q{reach * bulge * math.sin((a + b) / 2):.1f} {reach * bulge * math.cos((a + b) / 2):.1f} "
                           f"{p.real:.1f} {p.imag:.1f}" for a, b, p in zip(angles, angles[1:], at[1:]))
            return f"M0 0L{at[0].real:.1f} {at[0].imag:.1f}{tips}Z"

        rim, rim_gradient = lit(color)
        inside, inside_gradient = lit(nacre)
        grooves = "".join(f"M0 0L{radius * 0.99 * math.sin(a):.1f} {radius * 0.99 * math.cos(a):.1f}" for a in angles[1:-1])
        return (f'{rim_gradient}{inside_gradient}<path d="{fan(radius, 1.12)}" fill="{rim}" stroke="{shade(color, -0.5)}" '
                f'stroke-width="3"/><path d="{grooves}" stroke="{shade(color, -0.45)}" stroke-width="3" opacity=".6"/>'
                f'<path d="{fan(radius * 0.8, 1.06)}" fill="{inside}" opacity=".92"/>')

    # The lid stands open behind the hinge, so it is seen foreshortened.
    lid = f'<g transform="scale(1,-0.58)">{valve(196, 9, "#6E5AC8", "#9C8CE0")}</g>'
    pearl = (radial("pearl", "#FFFFFF", "#E6F4FF", "#9FB4F0", r=0.7, cx=0.38, cy=0.34)
             + '<circle cy="104" r="70" fill="#B5F5FF" opacity=".55" filter="url(#haze)"/>'
             + '<circle cy="104" r="36" fill="url(#pearl)" stroke="#8A7ED8" stroke-width="2"/>')
    hinge = '<rect x="-34" y="-14" width="68" height="28" rx="12" fill="#4A3A96" stroke="#2A1E60" stroke-width="3"/>'
    shell = put(640, 330, lid + valve(210, 9, "#7A66D6", "#B2A4EC") + pearl + hinge)
    clusters = "".join(put(x, y, crystals(rng, size, color), rng.uniform(0, 360))
                       for x, y, size, color in ((350, 240, 46, "#4FE3FF"), (945, 470, 54, "#FF6FD8"),
                                                 (880, 210, 36, "#A98BFF"), (400, 500, 34, "#4FE3FF")))
    motes = "".join(f'<circle cx="{rng.uniform(0, WIDTH):.0f}" cy="{rng.uniform(0, HEIGHT):.0f}" '
                    f'r="{rng.uniform(0.8, 2.4):.1f}" opacity="{rng.uniform(0.2, 0.7):.2f}"/>' for _ in range(220))
    return f'<g opacity=".85">{cast(shell + clusters)}</g><g fill="#B5F5FF">{motes}</g>'


def pictures():
    corals = (branching_coral, branching_coral, brain_coral, anemone, sponges)
    yield seabed(0, ("#2FB4CC", "#1178AE", "#0A3F7A"), "#3A6A8F", corals,
                 ("#FF6F91", "#FF9A3D", "#B877F5", "#FFD35E", "#2FBF71"), reef_heads, 0.24)
    yield seabed(1, ("#2AA896", "#0F6E72", "#07384A"), "#3A7068", (anemone, sponges, weed, brain_coral),
                 ("#E8B04A", "#8FD14F", "#E87A5A", "#2F9A4F"), sunken_temple, 0.2)
    yield seabed(2, ("#3A86C9", "#1A4E96", "#0B2252"), "#46587F", corals,
                 ("#F0705A", "#E8B04A", "#5AC8D8", "#2A8F7A"), wreck, 0.17)
    yield seabed(3, ("#4A3FA8", "#271E70", "#0E0A33"), "#3A3470", (crystals, crystals, anemone, branching_coral),
                 ("#FF6FD8", "#4FE3FF", "#A98BFF", "#3F6FD0"), giant_clam, 0.08)
