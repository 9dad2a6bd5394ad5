"""The card table itself, in the colours that tell the games apart."""

from kit import GOLD, Art, box, drum, halo, linear, radial

WIDTH, HEIGHT = 1124, 540
RAIL = 30
CLOTHS = {
    "green": ("#1FA374", "#0A533C"),
    "teal": ("#1A9AA6", "#084852"),
    "blue": ("#2F74C8", "#10306A"),
    "red": ("#B8323C", "#5A0F1E"),
}


def table(light, dark):
    def oval(fill, stroke="none", line=0, inset=0, more=""):
        return box(WIDTH, HEIGHT, HEIGHT / 2, fill, stroke, line, inset, more)

    defs = (radial("cloth", light, dark, r=0.62) + linear("rail", "#9A5628", "#6A3216", "#40190C")
            + halo("floor", "#000", 0.6, 9, 10).replace('x="-60%" y="-60%" width="220%" height="220%"',
                                                        'x="-5%" y="-10%" width="110%" height="125%"'))
    studs = 'stroke-dasharray="0.1 43.4" stroke-linecap="round"'
    return (defs + oval("url(#rail)", "url(#gold)", 3, more='filter="url(#floor)"')
            + oval("none", "#FFFFFF1C", 5, 5) + oval("none", GOLD, 5, RAIL / 2 - 1, studs)
            + oval("url(#cloth)", inset=RAIL) + oval("none", "#00000055", 5, RAIL) + oval("none", "#00000018", 16, RAIL)
            + oval("none", "#F6C445B0", 1.5, RAIL - 1.5) + oval("none", "#F6C44548", 2, 78)
            + oval("none", "#F6C44524", 1, 85) + drum(WIDTH / 2, HEIGHT / 2, 162, opacity=0.15))


def pictures():
    for name, (light, dark) in CLOTHS.items():
        yield Art(f"felt_{name}", WIDTH, HEIGHT, table(light, dark), bleed=36, density=1.5)
