"""The puzzle's pictures: name each pictogram, join the names, and there is the answer."""

import json
from pathlib import Path

from kit import Art, around, emoji, linear, star

LEVELS = Path(__file__).parents[3] / "puzzle/levels.json"
WIDTH, HEIGHT = 420, 280

# The sky from top to bottom, the ground, and what lies about on it.
SCENES = {
    "sea": ("#D6F4FF", "#7FD0F0", "#2F9BD6"),
    "kitchen": ("#FFF4D6", "#FFD48F", "#E8963C"),
    "road": ("#E3F0FF", "#B5CDF2", "#6B82B8"),
    "sky": ("#E6F7FF", "#A9DDF7", "#62B98A"),
    "blossom": ("#FFEFF3", "#FFC2D2", "#E87A9C"),
    "garden": ("#F5FFDD", "#C3EC9A", "#5FB548"),
    "home": ("#FFF3E6", "#F2CFAE", "#B97D4E"),
    "field": ("#E4FBF4", "#9FE6CC", "#23A578"),
    "forest": ("#EEF8D8", "#A8D99A", "#3C8C55"),
    "festival": ("#FFF0CF", "#FFB38A", "#DE4B3F"),
}
# By the number of pictograms: a medallion's radius, and the distance from one to the next.
MEDALLIONS = {2: (84, 208), 3: (60, 138)}


def scenery(scene):
    top, bottom, ground = SCENES[scene]
    rays = around(16, '<path d="M0 0-26-300H26Z" fill="#FFFFFF38"/>')
    twinkles = "".join(f'<g transform="translate({x},{y})" fill="#FFF">{star(4, r, r / 4)}</g>'
                       for x, y, r in ((32, 30, 12), (150, 22, 7), (286, 26, 9), (392, 40, 11)))
    return (linear("sky", top, bottom) + f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>'
            f'<g transform="translate(210,136)">{rays}</g>{twinkles}'
            f'<path d="M0 222Q70 190 150 220T300 216T420 206V280H0Z" fill="{ground}" opacity="0.45"/>'
            f'<path d="M0 246Q90 268 190 246T420 250V280H0Z" fill="{ground}"/>')


def riddle(name, scene, pictograms):
    ink = SCENES[scene][2]
    radius, step = MEDALLIONS[len(pictograms)]
    places = [WIDTH / 2 + step * (i - (len(pictograms) - 1) / 2) for i in range(len(pictograms))]
    body = scenery(scene)
    for x, glyph in zip(places, pictograms):
        body += (f'<circle cx="{x}" cy="140" r="{radius}" fill="#00000026"/>'
                 f'<circle cx="{x}" cy="135" r="{radius}" fill="#FFFDF6" stroke="{ink}" stroke-width="4"/>'
                 + emoji(glyph, x, 135, radius * 1.42))
    for x in places[:-1]:
        body += (f'<g transform="translate({x + step / 2},135)" stroke="#FFF" stroke-linecap="round">'
                 '<circle r="17" fill="url(#red)" stroke-width="2.5"/><path d="M-8 0H8M0-8V8" stroke-width="4.5"/></g>')
    return Art(name, WIDTH, HEIGHT, body, density=1.5)


def pictures():
    for number, level in enumerate(json.loads(LEVELS.read_text(encoding="utf-8")), 1):
        yield riddle(f"{number}_main", level["scene"], level["main"]["pictograms"])
        for piece, word in enumerate(level["pieces"]):
            yield riddle(f"{number}_{piece}", level["scene"], word["pictograms"])
