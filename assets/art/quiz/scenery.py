"""The two halls of the quiz: the lantern-lit solo stage, and the arena with its stands."""

import random

from kit import GOLD, Art, box, drum, linear, radial, star


def beam(x, foot, width, color):
    """A spotlight from the top edge down to the floor."""
    name = f"beam{x}"
    return (linear(name, color + "38", color + "00")
            + f'<path d="M{x - 14} -10H{x + 14}L{foot + width} 700H{foot - width}Z" fill="url(#{name})"/>')


def lantern(x, y, size):
    ribs = "".join(f'<ellipse rx="{rx}" ry="26" fill="none" stroke="#FFD27A" stroke-opacity=".55"/>' for rx in (9, 21))
    return (f'<path d="M{x} 0V{y}" stroke="{GOLD}" stroke-opacity=".5" stroke-width="1.5"/>'
            f'<g transform="translate({x},{y}) scale({size})"><circle r="70" fill="url(#lamplight)"/>'
            f'<ellipse rx="31" ry="26" fill="url(#paper)"/>{ribs}'
            '<path d="M-11-30h22v7h-22ZM-11 23h22v7h-22Z" fill="url(#gold)"/>'
            f'<path d="M0 30V54M-4 36V52M4 36V52" stroke="{GOLD}" stroke-width="2"/></g>')


def dust(seed, count):
    chance = random.Random(seed)
    return "".join(f'<circle cx="{chance.uniform(0, 1280):.0f}" cy="{chance.uniform(0, 620):.0f}" '
                   f'r="{chance.uniform(0.8, 2.4):.1f}" fill="#FFE9A8" opacity="{chance.uniform(0.1, 0.45):.2f}"/>'
                   for _ in range(count))


def floor(x, color):
    rings = "".join(f'<ellipse cx="{x}" cy="730" rx="{rx}" ry="{rx * 0.2}" fill="none" stroke="{GOLD}" '
                    f'stroke-opacity=".2" stroke-width="2"/>' for rx in (380, 520, 660))
    return (radial("pool", color + "90", color + "00", r=0.5)
            + f'<ellipse cx="{x}" cy="720" rx="720" ry="170" fill="url(#pool)"/>' + rings)


def stage():
    lights = radial("lamplight", "#FFB45A70", "#FFB45A00", r=0.5) + radial("paper", "#FFB04A", "#E23B2E", "#9C1626")
    hall = radial("hall", "#862034", "#420F28", "#15061A", cx=0.38, cy=0.42)
    body = (hall + lights + '<rect width="1280" height="720" fill="url(#hall)"/>' + drum(484, 250, 430, opacity=0.13)
            + beam(120, 430, 190, "#FFD98A") + beam(850, 540, 190, "#FFD98A") + floor(484, "#C23A34") + dust(1, 70)
            + lantern(858, 100, 0.85) + lantern(800, 128, 0.58))
    return Art("stage", 1280, 720, body, density=1.25)


def arena():
    hall = radial("hall", "#4E2488", "#2A1048", "#10051C", cy=0.55)
    beams = "".join(beam(x, 640 + (x - 640) // 3, 150, "#D9B8FF") for x in (90, 400, 880, 1190))
    body = (hall + '<rect width="1280" height="720" fill="url(#hall)"/>' + drum(584, 480, 420, opacity=0.11) + beams
            + floor(584, "#8E4BD2") + dust(2, 60))
    return Art("arena", 1280, 720, body, density=1.25)


def stands():
    """Three tiers of lacquered desks, one a seat, on which the names are written."""
    body = linear("desk", "#6E1830", "#2E0A20") + '<rect width="1264" height="232" rx="14" fill="#0E031A80"/>'
    for tier, seats in enumerate((14, 13, 14)):
        for seat in range(seats):
            x, y = 632 + 89 * (seat - seats / 2) + 1, 44 + 76 * tier
            body += (f'<rect x="{x}" y="{y}" width="87" height="35" rx="7" fill="url(#desk)" stroke="{GOLD}" '
                     'stroke-opacity=".45"/>')
    return Art("stands", 1264, 232, body, density=1.5)


def confetti():
    chance = random.Random(3)
    body = ""
    for _ in range(70):
        color = chance.choice((GOLD, "#FF6A55", "#3FD39A", "#B79BFF"))
        shape = star(4, 8, 2.5) if chance.random() < 0.3 else '<rect x="-5" y="-2.5" width="10" height="5" rx="1"/>'
        x = 390 + chance.choice((-1, 1)) * chance.uniform(120, 380)
        body += (f'<g fill="{color}" opacity=".8" transform="translate({x:.0f},{chance.triangular(10, 230, 10):.0f}) '
                 f'rotate({chance.randrange(180)})">{shape}</g>')
    return Art("confetti", 780, 240, body, density=1.5)


def steps():
    metals = (("#FFF1B8", "#C9851B"), ("#FFFFFF", "#8E97AB"), ("#F5C39A", "#9A5526"))
    for place, metal in enumerate(metals, 1):
        body = (linear("metal", *metal) + linear("block", "#7A1C30", "#2A0A1E")
                + box(120, 120, 14, "url(#block)", "url(#metal)", 2.5)
                + '<rect width="120" height="16" rx="7" fill="url(#metal)"/>')
        yield Art(f"step_{place}", 120, 120, body, (20, 20))


def pictures():
    yield from (stage(), arena(), stands(), confetti())
    yield from steps()
