"""What the quiz is played with: answer marks, lifelines, advisers, the ladder's markers and the prizes."""

from kit import CREAM, GOLD, LIFTED, Art, box, drum, emoji, halo, linear, star, text

RIM = "url(#gold)"


def answer_marks():
    # name: the fill from top to bottom, the rim, the glow
    marks = {
        "chosen": (("#F09A2A", "#A8500C"), RIM, "#FFB43C"),
        "right": (("#35C78F", "#0C7A57"), RIM, "#FFD95E"),
        "missed": (("#35C78F", "#0C7A57"), "#FF6A55", "#FF3B2E"),
        "unanswered": (("#3FA0E0", "#1A559C"), RIM, "#7FD0FF"),
    }
    for name, (fill, rim, glow) in marks.items():
        body = (linear("fill", *fill) + halo("aura", glow, 0.9, 7)
                + box(120, 72, 18, "url(#fill)", rim, 3, more='filter="url(#aura)"'))
        yield Art(f"answer_{name}", 120, 72, body, (36, 24), 20)


def seat_marks():
    for name, tone, path in (("right", "jade", "M13 25 21 33 35 16"), ("wrong", "red", "M16 16 32 32M32 16 16 32")):
        stroke = f'<path d="{path}" fill="none" stroke="#FFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
        yield Art(f"mark_{name}", 48, 48, box(48, 48, 24, f"url(#{tone})", CREAM, 3, more=LIFTED) + stroke, bleed=8)


def figure(x, y, scale, fill):
    return (f'<g transform="translate({x},{y}) scale({scale})" fill="{fill}"><circle cy="-9" r="8"/>'
            '<path d="M-14 16C-14-3 14-3 14 16Z"/></g>')


def crowd(x, y):
    return figure(x - 16, y - 2, 0.8, "#FFD977") + figure(x + 16, y - 2, 0.8, "#FFD977") + figure(x, y + 1, 1.1, CREAM)


def lifelines():
    handset = ('<path transform="translate(40,40)" d="M-15-20C-25-13-21 2-11 12S13 25 20 15L11 6 4 10C-2 7-7 2-10-4L-6-11Z" '
               f'fill="{CREAM}"/><path d="M44 27A10 10 0 0 1 53 36M45 19A18 18 0 0 1 61 35" fill="none" '
               'stroke="#FFD977" stroke-width="3.5" stroke-linecap="round"/>')
    cap = (f'<path d="M25 41V51C33 58 47 58 55 51V41L40 48Z" fill="#E2D3F5"/><path d="M40 21 67 33 40 45 13 33Z" fill="{CREAM}"/>'
           '<path d="M40 33 62 37V52" fill="none" stroke="#FFC93C" stroke-width="3" stroke-linecap="round"/>')
    faces = {"help_50": text("50:50", 40, 40, 23), "help_khangia": crowd(40, 38), "help_call_friend": handset,
             "help_chuyegia": cap}
    for name, face in faces.items():
        yield Art(name, 80, 80, box(80, 80, 40, "url(#violet)", RIM, 3, more=LIFTED) + face, bleed=8)
    heart = box(80, 80, 40, "url(#jade)", RIM, 3, more='filter="url(#glow)"') + emoji("💖", 40, 42, 50)
    yield Art("help_revive", 80, 80, heart, bleed=22)
    yield Art("crowd", 56, 56, crowd(28, 28))
    yield Art("audience_bar", 30, 60, '<rect width="30" height="60" fill="url(#gold)"/>')


def advisers():
    people = {"expert_0": "👩‍🏫", "expert_1": "👨‍🔬", "expert_2": "👩‍⚕️", "expert_3": "👴", "friend": "🙋"}
    for name, glyph in people.items():
        body = (linear("ground", "#FFF6E3", "#E8B98A") + '<clipPath id="round"><circle cx="40" cy="40" r="38"/></clipPath>'
                + box(80, 80, 40, "url(#ground)", more=LIFTED)
                + f'<g clip-path="url(#round)">{emoji(glyph, 40, 45, 68)}</g>' + box(80, 80, 40, "none", RIM, 3))
        yield Art(name, 80, 80, body, bleed=8)


def laurel():
    """A gold cup between two branches."""
    leaf = '<path d="M0 0C-11-9-10-24 0-32 10-24 11-9 0 0Z" transform="rotate({})"/>'
    branch = "".join(f'<g transform="rotate({turn}) translate(0,88) scale({1 - turn / 420})">'
                     f'{leaf.format(-62)}{leaf.format(-122)}</g>' for turn in range(8, 130, 17))
    cup = ('<path d="M-40-48H-60C-62-18-48-6-30-4M40-48H60C62-18 48-6 30-4" fill="none" stroke="#E0A22C" stroke-width="7"/>'
           '<path d="M-42-62H42C44-14 28 8 8 14V34L26 44H-26L-8 34V14C-28 8-44-14-42-62Z" fill="url(#gold)"/>'
           '<path d="M-32-54C-32-30-27-14-18-4" fill="none" stroke="#FFFFFF90" stroke-width="4" stroke-linecap="round"/>'
           f'<rect x="-34" y="44" width="68" height="18" rx="4" fill="url(#red)" stroke="{GOLD}" stroke-width="2"/>'
           '<g transform="translate(0,-28)">' + star(14, 21, 9, 'fill="#A8620F"') + "</g>")
    return Art("laurel", 230, 230, f'<g transform="translate(115,115)" {LIFTED}><g fill="url(#jade)">{branch}'
                                   f'<g transform="scale(-1,1)">{branch}</g></g>{cup}</g>', bleed=8)


def pack():
    """A lacquered box of question cards."""
    cards = "".join(f'<g transform="translate({x},68) rotate({turn})" {LIFTED}><rect x="-29" y="-40" width="58" height="80" '
                    f'rx="8" fill="url(#{fill})" stroke="{GOLD}" stroke-width="2"/>{text("?", 0, 0, 50, ink)}</g>'
                    for x, turn, fill, ink in ((62, -16, "violet", CREAM), (106, 14, "jade", CREAM), (84, -2, "card", "#B3202A")))
    body = (linear("box", "#9A2232", "#4A0E22") + box(460, 132, 26, "url(#box)", RIM, 3, more='filter="url(#shadow)"')
            + '<clipPath id="lid"><rect x="3" y="3" width="454" height="126" rx="23"/></clipPath>'
            + f'<g clip-path="url(#lid)">{drum(420, 66, 130, opacity=0.14)}</g>'
            + box(460, 132, 28, "none", "#F6C44550", 1, 8) + cards)
    return Art("pack", 460, 132, body, bleed=20)


def pictures():
    yield from answer_marks()
    yield from seat_marks()
    yield from lifelines()
    yield from advisers()
    yield from (laurel(), pack())
    yield Art("clock", 112, 112, box(112, 112, 56, "url(#panel)", "#6A4430", 8, more=LIFTED), bleed=8)
    yield Art("rung", 120, 40, box(120, 40, 20, RIM, more='filter="url(#glow)"'), (40, 0), 22)
    yield Art("milestone", 120, 40, box(120, 40, 20, "#F6C4451C", "#F6C44590", 1.2), (22, 0))
    yield Art("notice", 60, 60, box(60, 60, 14, "#260B22"), (18, 18))
    yield Art("rank_in", 60, 48, box(60, 48, 12, "#8E6BF240", "#B79BFF60", 1), (16, 16))
    yield Art("rank_out", 60, 48, box(60, 48, 12, "#0A020C99"), (16, 16))
    yield Art("empty_seat", 38, 38, box(38, 38, 19, "#FFFFFF0D", "#F6C44540", 1.2) + figure(19, 19, 0.68, "#FFFFFF26"))
