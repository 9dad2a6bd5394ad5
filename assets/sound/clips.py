"""Every clip that the game asks for by name, as layers of speech, tunes and foley."""

import configparser
import re
from pathlib import Path

import foley
from studio import Foley, Layer, Loop, OneShot, Speech, Tune

HERE = Path(__file__).parent

# Music is baked as loud as speech because the game plays it at about a third of full volume.
VOICE = MUSIC = -18
FANFARE = -18
CHIME = -22
TOUCH = -28

LOOPS = ("mivo_bg_lobby", "mivo_bg_1-3", "mivo_bg_4-6", "mivo_bg_7-10")

EVEN_OUT = "compand 0.004,0.09 6:-70,-70,-40,-32,-12,-20 0 -90 0.004"
HALL = "pad 0 0.4 reverb 22 60 45 0 12 -9"
ON_STAGE = f"highpass 70 equalizer 220 1q 2 equalizer 3000 1q 2 lowpass 8500 {EVEN_OUT} {HALL}"
ON_THE_PHONE = f"highpass 330 highpass 330 lowpass 3300 lowpass 3300 equalizer 1700 1q 4 {EVEN_OUT} pad 0 0.1"


def read_tunes():
    """All tunes by their titles. What stands before a file's first tune is only a comment."""
    texts = (path.read_text(encoding="utf-8") for path in HERE.glob("tunes/*.abc"))
    tunes = (Tune(abc) for text in texts for abc in re.split(r"^(?=X:)", text, flags=re.MULTILINE)[1:])
    return {tune.field("T"): tune for tune in tunes}


TUNES = read_tunes()


def tune(title, **placing):
    return Layer(TUNES[title], **placing)


def made(function, **placing):
    return Layer(Foley(function, function.__name__ + Path(foley.__file__).read_text(encoding="utf-8")), **placing)


def effects():
    def played(name, loudness, fade_by, *more):
        return OneShot(name, (tune(name), *more), loudness, fade_by=fade_by)

    return [
        played("mivo_bg_loading", FANFARE - 2, 10.8),  # the lobby's music comes in at 11 s
        played("mivo_finish_match", FANFARE, 5.5, made(foley.applause, at=1, gain=-7)),
        played("mivo_start", FANFARE - 3, 2.4),  # the host may be speaking
        played("mivo_luachon", CHIME, 1.2),
        played("mivo_trogiup_50", CHIME, 1.3, made(foley.whoosh, gain=-4)),
        played("BatDauGame", FANFARE, 2.4),
        played("Nhat", FANFARE, 2.8),
        played("Nhi", FANFARE, 2.3),
        played("Ba", FANFARE, 1.8),
        played("win", FANFARE, 2.5),
        played("Thua", FANFARE - 2, 2.4),
        played("add", CHIME, 0.6),
        played("message", CHIME - 2, 0.9),
        played("on_turn", CHIME - 2, 0.5),  # also heard for each letter of the puzzle
        played("coin_add", CHIME + 1, 1.2, made(foley.coin_drop, gain=-2)),
        OneShot("coin_init", (made(foley.coin_shower),), CHIME),
        OneShot("mivo_vo_tay_ket_thuc", (made(foley.applause),), FANFARE - 2),
        OneShot("message_sent", (made(foley.bubble),), TOUCH),
        OneShot("Button_Click", (made(foley.click),), TOUCH),
        OneShot("CountDown", (made(foley.tick),), TOUCH + 2),
    ]


def staged(line, speech):
    """A host's line with what the stage plays around it. A lifeline's sounds fill the wait until its result shows."""
    if line.startswith("true"):
        return tune("right answer", gain=-5), Layer(speech, at=0.3)
    if line.startswith("lose"):
        return tune("wrong answer", gain=-6), Layer(speech, at=0.55)
    if line.startswith("ans"):
        return tune("mivo_luachon", gain=-9), Layer(speech, at=0.15)
    afterwards = {
        "remove50": [made(foley.whoosh, at=3.45, gain=-7)],
        "help_ask": [made(foley.voting, at=2.8, gain=-8)],
        "conect_call": [made(foley.phone_call, at=3.1, gain=-7)],
    }
    return Layer(speech), *afterwards.get(line, [])


def voices():
    """A section is a speaker and its name starts each clip's name. All keys but the speaker's settings are lines."""
    script = configparser.ConfigParser(interpolation=None)
    script.read(sorted(HERE.glob("voices/*.ini")), encoding="utf-8")
    for prefix in script.sections():
        lines = dict(script[prefix])
        speaker = lines.pop("voice"), int(lines.pop("pitch")), int(lines.pop("pace"))
        for line, text in lines.items():
            if prefix.startswith("trogiup"):
                layers = (Layer(Speech(text, *speaker, ON_THE_PHONE)),)
            else:
                layers = staged(line, Speech(text, *speaker, ON_STAGE))
            yield OneShot(prefix + line, layers, VOICE, channels=1)


def all_clips():
    """The slowest to bake come first."""
    return [Loop(name, TUNES[name], MUSIC) for name in LOOPS] + effects() + list(voices())
