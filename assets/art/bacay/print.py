"""The game's name, printed on the cloth between two blossoms."""

from kit import GOLD, Art, around, text


def pictures():
    blossom = around(5, '<ellipse cy="-8" rx="4.5" ry="6"/>')
    wing = f'<g transform="translate(105,0)">{blossom}</g><path d="M126-1.5H150L200 0 150 1.5H126Z"/>'
    wings = f'<g transform="translate(200,24)" fill="{GOLD}">{wing}<g transform="scale(-1,1)">{wing}</g></g>'
    yield Art("print", 400, 48, '<g opacity="0.45">' + wings + text("BA CÂY", 200, 26, 36, GOLD, more='letter-spacing="5"') + "</g>")
