"""Recipes for sound, and the tools that turn one into an Ogg file."""

import itertools
import math
import re
import subprocess
import threading
from array import array
from dataclasses import dataclass, field
from typing import Callable

RATE = 44100
FLOAT = ("-e", "floating-point", "-b", 32)

# Levels are in dB below full scale.
MIXING_LOUDNESS = -32
PEAK_CEILING = -2
SILENCE = -68

TRIM_START = ("silence", 1, "1s", f"{SILENCE}d")
TRIM_END = ("reverse", *TRIM_START, "fade", "t", 0.02, "reverse")


class BakeError(Exception):
    pass


def run(*command, feed=b""):
    """Returns all that the tool printed."""
    try:
        done = subprocess.run(list(map(str, command)), input=feed, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    output = done.stdout.decode(errors="replace")
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {output}")
    return output


def sox(*arguments, feed=b""):
    return run("sox", "-R", "-D", *arguments, feed=feed)


def peak(path):
    return float(re.search(r"Pk lev dB +(\S+)", sox(path, "-n", "stats"))[1])


def loudness(path):
    """The RMS of the loudest 0.4 s, without the deep bass that ears and small speakers make little of."""
    mono = path.with_suffix(".f32")
    sox(path, mono, "channels", 1, "highpass", -1, 120)
    samples = array("f", mono.read_bytes())
    mono.unlink()
    step, steps = RATE // 20, 8
    energies = [math.hypot(*samples[at:at + step]) ** 2 for at in range(0, len(samples), step)]
    loudest = max(sum(energies[first:first + steps]) for first in range(len(energies)))
    if loudest == 0:
        raise BakeError("a recording is silent")
    return 10 * math.log10(loudest / (step * steps))


@dataclass(frozen=True)
class Speech:
    """A line for eSpeak NG, and the sox effects of the room or the telephone that it is heard through."""

    text: str
    voice: str
    pitch: int
    pace: int
    effects: str

    def render(self, studio, path):
        dry = studio.new_file("wav")
        run("espeak-ng", "-v", self.voice, "-p", self.pitch, "-s", self.pace, "-a", 70, "-b", 1, "-z", "-w", dry,
            feed=self.text.encode())
        sox(dry, *FLOAT, path, "gain", -9, "rate", "-m", RATE, *self.effects.split())


@dataclass(frozen=True)
class Tune:
    """One ABC tune, played by FluidSynth."""

    abc: str
    RING_OUT = 3  # seconds of room left after the last note

    def render(self, studio, path):
        score, midi, dry = (studio.new_file(kind) for kind in ("abc", "mid", "wav"))
        score.write_text(self.abc, encoding="utf-8")
        report = run("abc2midi", score, "-o", midi)
        # abc2midi plays on after a mistake. Only its warning that voices end apart is harmless.
        complaints = re.findall(r"^(?:Error|Warning)(?!.*notes long).*", report, re.MULTILINE)
        if complaints:
            raise BakeError(f"{self.field('T')}: {complaints[0]}")
        run("fluidsynth", "-niq", "-f", "/dev/null", "-R", 0, "-C", 0, "-g", 0.3, "-r", RATE, "-O", "float", "-F", dry,
            studio.soundfont, midi)
        sox(dry, *FLOAT, path, "pad", 0, self.RING_OUT, "highpass", 35, "reverb", 45, 55, 80, 100, 15, -3)

    def field(self, letter):
        return re.search(rf"^{letter}:(.*)", self.abc, re.MULTILINE)[1].strip()

    def samples(self):
        """The exact length of a tune in 4/4, which all its voices must agree on."""
        lengths = set()
        for voice in re.split(r"^V:.*", self.abc, flags=re.MULTILINE)[1:]:
            notes = re.sub(r"%.*", "", voice)
            played = re.sub(r"\|:(.*?):\|", r"\1|\1|", notes, flags=re.DOTALL)
            lengths.add(played.count("|"))
        if len(lengths) != 1 or self.field("M") != "4/4":
            raise BakeError(f"{self.field('T')}: a loop needs voices of one length in 4/4, not {lengths} bars")
        beats_a_minute = int(self.field("Q").removeprefix("1/4="))
        return round(lengths.pop() * 4 * 60 * RATE / beats_a_minute)


@dataclass(frozen=True)
class Foley:
    """A function that returns mono float samples. Its name and code stand for it in a fingerprint."""

    make: Callable = field(repr=False)
    code: str

    def render(self, studio, path):
        sox("-t", "f32", "-r", RATE, "-c", 1, "-", *FLOAT, path, "pad", 0, 0.5, "reverb", 20, 50, 40, 0, 5, -6,
            feed=self.make().tobytes())


@dataclass(frozen=True)
class Layer:
    source: Speech | Tune | Foley
    at: float = 0  # seconds
    gain: float = 0  # dB; at 0 all layers are equally loud


@dataclass(frozen=True)
class OneShot:
    name: str
    layers: tuple[Layer, ...]
    loudness: float
    channels: int = 2
    fade_by: float | None = None  # seconds by which a long ring must have died away

    def mix(self, studio, path):
        inputs = []
        for layer in self.layers:
            take, gain = studio.take(layer.source)
            placed = studio.new_file("wav")
            sox(take, placed, "gain", gain + layer.gain, "channels", self.channels, *TRIM_START, "pad", layer.at)
            inputs += ["-v", 1, placed]
        fade = ("fade", "h", 0, self.fade_by, min(self.fade_by / 3, 1)) if self.fade_by else ()
        sox(*(["-m"] if len(self.layers) > 1 else []), *inputs, path, *fade, *TRIM_END)


@dataclass(frozen=True)
class Loop:
    name: str
    tune: Tune
    loudness: float

    def mix(self, studio, path):
        """What rings on after the last bar is laid over the first, as it would be if the band played on."""
        take, gain = studio.take(self.tune)
        length = f"{self.tune.samples()}s"
        tail = studio.new_file("wav")
        sox(take, tail, "trim", length)
        sox("-m", "-v", 1, take, "-v", 1, tail, path, "trim", 0, length, "gain", gain)


class Studio:
    """Bakes clips, from any number of threads."""

    def __init__(self, scratch, soundfont):
        self.soundfont = soundfont
        self._scratch = scratch
        self._numbers = itertools.count()
        self._locks = {}
        self._takes = {}

    def new_file(self, kind):
        return self._scratch / f"{next(self._numbers)}.{kind}"

    def take(self, source):
        """A source's recording, made once however many clips use it, and the gain that brings it to mixing level."""
        with self._locks.setdefault(source, threading.Lock()):
            if source not in self._takes:
                path = self.new_file("wav")
                source.render(self, path)
                self._takes[source] = path, MIXING_LOUDNESS - loudness(path)
            return self._takes[source]

    def bake(self, clip, destination):
        mixed = self.new_file("wav")
        clip.mix(self, mixed)
        gain = min(clip.loudness - loudness(mixed), PEAK_CEILING - peak(mixed))
        sox(mixed, "-C", 4, "--comment", "", destination, "gain", gain)
        mixed.unlink()
