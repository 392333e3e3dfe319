"""Kaleidra music scores: parse our small text format and render it with sox.

The format is described in docs/sound.md.  Rendering: every distinct note is
synthesised once by sox; Python lays the notes of a voice end to end on a few
non-overlapping lanes (pure copies, no per-sample arithmetic); sox mixes the
lanes into voices, applies each instrument's effects and pan, mixes the
voices, runs the master effects, then folds the tail that rings past the
loop end back onto the start, so that the file loops without a seam.
"""

import math
import re
import shlex
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

RATE = 44100
MIN_EDGE = 88          # samples (2 ms): the shortest attack or release that does not click
RAW_MONO = ["-t", "f32", "-r", str(RATE), "-c", "1"]
RAW_STEREO = ["-t", "f32", "-r", str(RATE), "-c", "2"]

WAVES = {"sine", "square", "triangle", "sawtooth", "trapezium", "exp",
         "noise", "whitenoise", "tpdfnoise", "pinknoise", "brownnoise", "pluck"}
NOISES = {"noise", "whitenoise", "tpdfnoise", "pinknoise", "brownnoise"}

SEMITONE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHARP_ORDER = "FCGDAEB"
FLAT_ORDER = "BEADGCF"
# Position of each major key on the circle of fifths (negative: flats).
MAJOR_FIFTHS = {"C": 0, "G": 1, "D": 2, "A": 3, "E": 4, "B": 5, "F#": 6, "C#": 7,
                "F": -1, "Bb": -2, "Eb": -3, "Ab": -4, "Db": -5, "Gb": -6, "Cb": -7}
MINOR_FIFTHS = {"A": 0, "E": 1, "B": 2, "F#": 3, "C#": 4, "G#": 5, "D#": 6, "A#": 7,
                "D": -1, "G": -2, "C": -3, "F": -4, "Bb": -5, "Eb": -6, "Ab": -7}

COMMENT_RE = re.compile(r"(^|\s)#.*")   # "#" after a letter is a sharp
NOTE_RE = re.compile(r"([A-G])(#|b|n)?(-?\d)$")
TOKEN_RE = re.compile(r"\[[^\]]*\]\S*|\S+")
EVENT_RE = re.compile(r"(?P<pitch>\[[^\]]*\]|[^:@~\s]+)(?::(?P<dur>[0-9/]+\.*))?"
                      r"(?:@(?P<vel>[0-9.]+))?(?P<tie>~)?$")


class ScoreError(Exception):
    pass


@dataclass
class Osc:
    wave: str
    level: float = 1.0
    cents: float = 0.0
    shape: list = field(default_factory=list)


@dataclass
class Instrument:
    name: str
    oscs: list = field(default_factory=list)
    attack: float = 0.005
    decay: float = 0.0     # seconds to fall by 60 dB; 0 holds the note
    release: float = 0.05
    gate: float = 1.0      # share of the written length that is held
    pitch: str = ""        # fixed pitch for "x" notes: "150" or a sweep "150/40"
    fx: list = field(default_factory=list)


@dataclass
class Voice:
    name: str
    instrument: str
    vol: float = 1.0
    pan: float = 0.0


@dataclass
class Event:
    start: Fraction        # in whole notes from the loop start
    length: Fraction
    pitches: tuple         # MIDI numbers, or ("x",) for the fixed pitch
    vel: float


@dataclass
class Score:
    path: Path
    output: str = ""
    tempo: float = 120.0
    meter: Fraction = Fraction(1)
    key_accidentals: dict = field(default_factory=dict)
    tail: float = 1.0
    master: list = field(default_factory=list)
    instruments: dict = field(default_factory=dict)
    voices: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)   # name -> {voice: [tokens]}
    form: list = field(default_factory=list)


def key_signature(tonic, mode):
    table = MAJOR_FIFTHS if mode == "major" else MINOR_FIFTHS if mode == "minor" else None
    if table is None or tonic not in table:
        raise ScoreError(f"unknown key {tonic} {mode}")
    n = table[tonic]
    if n >= 0:
        return {letter: 1 for letter in SHARP_ORDER[:n]}
    return {letter: -1 for letter in FLAT_ORDER[:-n]}


def parse_number(text, what):
    try:
        return float(text)
    except ValueError:
        raise ScoreError(f"{what}: not a number: {text!r}") from None


def parse_options(words, allowed, what):
    out = {}
    for word in words:
        name, sep, value = word.partition("=")
        if not sep or name not in allowed:
            raise ScoreError(f"{what}: unexpected {word!r} (allowed: {', '.join(allowed)})")
        out[name] = value
    return out


def parse(path):
    """Read a score file; errors carry the file name and line number."""
    path = Path(path)
    score = Score(path=path)
    block = None          # the Instrument or the section dict being filled
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = COMMENT_RE.sub("", raw).rstrip()
        if not line.strip():
            continue
        try:
            if line[0].isspace():
                if block is None:
                    raise ScoreError("indented line outside an instrument or a section")
                if isinstance(block, Instrument):
                    parse_instrument_line(block, line.split())
                else:
                    parse_section_line(score, block, line.strip())
                continue
            block = None
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "output":
                score.output = rest
            elif word == "tempo":
                score.tempo = parse_number(rest, "tempo")
            elif word == "meter":
                top, _, bottom = rest.partition("/")
                score.meter = Fraction(int(top), int(bottom))
            elif word == "key":
                tonic, mode = rest.split()
                score.key_accidentals = key_signature(tonic, mode)
            elif word == "tail":
                score.tail = parse_number(rest, "tail")
            elif word == "master":
                score.master += shlex.split(rest)
            elif word == "instrument":
                block = Instrument(name=rest)
                score.instruments[rest] = block
            elif word == "voice":
                words = rest.split()
                opts = parse_options(words[2:], ("vol", "pan"), "voice")
                voice = Voice(words[0], words[1], float(opts.get("vol", 1)),
                              float(opts.get("pan", 0)))
                score.voices[voice.name] = voice
            elif word == "section":
                # A section may be written in several pieces (tune, then groove).
                block = score.sections.setdefault(rest, {})
            elif word == "form":
                score.form = rest.split()
            else:
                raise ScoreError(f"unknown directive {word!r}")
        except (ScoreError, ValueError) as err:
            raise ScoreError(f"{path.name}:{number}: {err}") from None
    check(score)
    return score


def parse_instrument_line(inst, words):
    word, args = words[0], words[1:]
    if word == "osc":
        if not args or args[0] not in WAVES:
            raise ScoreError(f"osc needs a sox synth wave ({', '.join(sorted(WAVES))})")
        opts = parse_options(args[1:], ("level", "cents", "octave", "shape"), "osc")
        cents = float(opts.get("cents", 0)) + 1200 * float(opts.get("octave", 0))
        shape = opts["shape"].split(",") if "shape" in opts else []
        inst.oscs.append(Osc(args[0], float(opts.get("level", 1)), cents, shape))
    elif word in ("attack", "decay", "release", "gate"):
        setattr(inst, word, parse_number(args[0] if args else "", word))
    elif word == "pitch":
        inst.pitch = args[0]
    elif word == "fx":
        inst.fx += args
    else:
        raise ScoreError(f"unknown instrument setting {word!r}")


def parse_section_line(score, section, text):
    head, _, body = text.partition(" ")
    name, _, times = head.partition("*")
    if name not in score.voices:
        raise ScoreError(f"unknown voice {name!r}")
    tokens = TOKEN_RE.findall(body)
    section.setdefault(name, []).extend(tokens * (int(times) if times else 1))


def check(score):
    where = score.path.name
    if not score.output:
        raise ScoreError(f"{where}: no output line")
    if not score.form:
        raise ScoreError(f"{where}: no form line")
    for voice in score.voices.values():
        inst = score.instruments.get(voice.instrument)
        if inst is None:
            raise ScoreError(f"{where}: voice {voice.name} plays unknown instrument "
                             f"{voice.instrument!r}")
        if not inst.oscs:
            raise ScoreError(f"{where}: instrument {inst.name} has no osc")
    for name in score.form:
        if name not in score.sections:
            raise ScoreError(f"{where}: form names unknown section {name!r}")


def parse_duration(text):
    base, dots = text.rstrip("."), len(text) - len(text.rstrip("."))
    num, sep, den = base.partition("/")
    length = Fraction(int(num), int(den)) if sep else Fraction(1, int(num))
    return length * (2 - Fraction(1, 2 ** dots))


def parse_pitch(text, score):
    m = NOTE_RE.match(text)
    if not m:
        raise ScoreError(f"bad note {text!r}")
    letter, accidental, octave = m.groups()
    shift = {"#": 1, "b": -1, "n": 0}.get(accidental, score.key_accidentals.get(letter, 0))
    return 12 * (int(octave) + 1) + SEMITONE[letter] + shift


def section_events(score, section_name):
    """Events of each voice in one section, and the section length."""
    events, lengths = {}, {}
    bar = score.meter
    for voice, tokens in score.sections[section_name].items():
        pos, last_bar, dur, tie = Fraction(0), Fraction(0), Fraction(1, 4), False
        out = []
        for token in tokens:
            where = f"{score.path.name}: section {section_name}, voice {voice}, at {token!r}"
            if token == "|":
                if pos != last_bar and pos - last_bar != bar:
                    raise ScoreError(f"{where}: bar holds {pos - last_bar} of a whole note, "
                                     f"the meter wants {bar}")
                last_bar = pos
                continue
            m = EVENT_RE.match(token)
            if not m:
                raise ScoreError(f"{where}: cannot read this note")
            if m["dur"]:
                dur = parse_duration(m["dur"])
            vel = float(m["vel"]) if m["vel"] else 1.0
            pitch = m["pitch"]
            try:
                if pitch == "r":
                    pitches = ()
                elif pitch == "x":
                    pitches = ("x",)
                elif pitch.startswith("["):
                    pitches = tuple(sorted(parse_pitch(p, score) for p in pitch[1:-1].split()))
                else:
                    pitches = (parse_pitch(pitch, score),)
            except ScoreError as err:
                raise ScoreError(f"{where}: {err}") from None
            if tie:
                if not out or out[-1].pitches != pitches:
                    raise ScoreError(f"{where}: a tie must join two equal notes")
                out[-1].length += dur
            elif pitches:
                out.append(Event(pos, dur, pitches, vel))
            pos += dur
            tie = bool(m["tie"])
        events[voice], lengths[voice] = out, pos
    if not lengths:
        raise ScoreError(f"{score.path.name}: section {section_name} is empty")
    length = max(lengths.values())
    for voice, voice_length in lengths.items():
        if voice_length != length:
            raise ScoreError(f"{score.path.name}: section {section_name}: voice {voice} lasts "
                             f"{voice_length} whole notes, others {length}")
    if length % bar:
        raise ScoreError(f"{score.path.name}: section {section_name} is not a whole number "
                         f"of bars")
    return events, length


def arrange(score):
    """All events of every voice along the form, and the loop length in whole notes."""
    by_voice = {name: [] for name in score.voices}
    pos = Fraction(0)
    cache = {}
    for name in score.form:
        if name not in cache:
            cache[name] = section_events(score, name)
        events, length = cache[name]
        for voice, evs in events.items():
            by_voice[voice] += [Event(pos + e.start, e.length, e.pitches, e.vel) for e in evs]
        pos += length
    return by_voice, pos


def midi_hz(note, cents=0.0):
    return 440.0 * 2 ** ((note - 69 + cents / 100) / 12)


def release_samples(inst):
    return max(MIN_EDGE, round(inst.release * RATE))


def note_command(inst, pitches, held, total, vel, out):
    """sox command that synthesises one note (or chord) into a mono raw file.

    held is the number of samples before the release starts, total the whole length.
    """
    channels, remix = [], []
    # A little under full scale: oscillators in phase would reach exactly 1.
    levels = sum(o.level for o in inst.oscs) * len(pitches) / 0.9
    for pitch in pitches:
        for osc in inst.oscs:
            wave_args = [osc.wave]
            if osc.wave not in NOISES:
                if pitch == "x":
                    if not inst.pitch:
                        raise ScoreError(f"instrument {inst.name} has no pitch for 'x' notes")
                    hz = [float(f) * 2 ** (osc.cents / 1200) for f in inst.pitch.split("/")]
                    wave_args.append("/".join(f"{f:.4f}" for f in hz))
                else:
                    wave_args.append(f"{midi_hz(pitch, osc.cents):.4f}")
                if osc.shape:
                    wave_args += ["0", "0"] + osc.shape
            channels += wave_args
            remix.append(f"{len(remix) + 1}v{osc.level / levels:.6f}")
    decay = []
    if inst.decay > 0:
        # A logarithmic fade falls by 100 dB over its length; past it, silence.
        span = round(inst.decay * RATE * 100 / 60)
        total = min(total, span)
        decay = ["fade", "l", "0", f"{span}s", f"{span}s"]
    attack = max(1, min(round(inst.attack * RATE), held // 2, total // 2))
    release = min(release_samples(inst), total - attack)
    cmd = ["sox", "-R", "-r", str(RATE), "-c", str(len(remix)), "-n", *RAW_MONO, str(out),
           "synth", f"{total}s", *channels, "remix", "-m", ",".join(remix), *decay]
    cmd += ["fade", "h", f"{attack}s", f"{total}s", f"{release}s", "vol", f"{vel:.4f}"]
    return cmd


def read_raw(path):
    samples = array("f")
    samples.frombytes(Path(path).read_bytes())
    return samples


def render(score, out_file, work, run, jobs):
    """Render the score into out_file (a 16-bit stereo WAV) using the work directory."""
    by_voice, loop = arrange(score)
    seconds_per_whole = Fraction(240) / Fraction(score.tempo).limit_denominator(1000)

    def to_samples(whole):
        return round(whole * seconds_per_whole * RATE)

    loop_samples = to_samples(loop)

    # One render per distinct sound; notes become (start, length, sound) placements.
    sounds, placements = {}, {}
    for voice_name, events in by_voice.items():
        inst = score.instruments[score.voices[voice_name].instrument]
        placed = []
        for e in events:
            start = to_samples(e.start)
            held = max(1, to_samples(e.start + e.length * Fraction(inst.gate)
                                     .limit_denominator(1000)) - start)
            total = held + release_samples(inst)
            key = (inst.name, e.pitches, held, total, round(e.vel, 4))
            if key not in sounds:
                sounds[key] = work / f"note{len(sounds)}.raw"
            placed.append((start, total, key))
        placements[voice_name] = placed
    end = max([loop_samples] + [s + t for placed in placements.values() for s, t, _ in placed])
    length = end + round(score.tail * RATE)
    if length - loop_samples > loop_samples:
        raise ScoreError(f"{score.path.name}: the tail is longer than the loop")

    def render_note(item):
        (name, pitches, held, total, vel), path = item
        run(note_command(score.instruments[name], pitches, held, total, vel, path))

    def voice_track(index, voice):
        # Each note goes on the first lane free at its start, a new one if none is.
        lanes, lane_ends, loaded = [], [], {}
        for start, total, key in placements[voice.name]:
            if key not in loaded:
                loaded[key] = read_raw(sounds[key])[:total]
            samples = loaded[key]
            for i, lane_end in enumerate(lane_ends):
                if lane_end <= start:
                    break
            else:
                lanes.append(array("f", bytes(4 * length)))
                lane_ends.append(0)
                i = len(lanes) - 1
            lanes[i][start:start + len(samples)] = samples
            lane_ends[i] = start + len(samples)
        if not lanes:
            return None
        inputs = []
        for i, lane in enumerate(lanes):
            lane_path = work / f"voice{index}-lane{i}.raw"
            lane_path.write_bytes(lane.tobytes())
            # Half scale leaves the instrument's filters room to overshoot.
            inputs += [*RAW_MONO, "-v", f"{0.5 / len(lanes):.6f}", str(lane_path)]
        angle = (voice.pan + 1) * math.pi / 4
        track = work / f"voice{index}.raw"
        run(["sox", "-R", *(["-m"] if len(lanes) > 1 else []), *inputs,
             *RAW_STEREO, str(track), *score.instruments[voice.instrument].fx,
             "remix", "-m", f"1v{math.cos(angle):.6f}", f"1v{math.sin(angle):.6f}"])
        return voice, track

    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(render_note, sounds.items()))
        voices = list(score.voices.values())
        tracks = [t for t in pool.map(voice_track, range(len(voices)), voices) if t]
    if not tracks:
        raise ScoreError(f"{score.path.name}: no voice plays any note")

    total_vol = sum(voice.vol for voice, _ in tracks)
    inputs = []
    for voice, track in tracks:
        inputs += [*RAW_STEREO, "-v", f"{voice.vol / total_vol:.6f}", str(track)]
    full = work / "full.raw"
    multiple = ["-m"] if len(tracks) > 1 else []
    # The master effects always see the mix peaking at -9 dBFS, whatever the
    # number of voices: compand thresholds mean the same in every score.
    run(["sox", "-R", *multiple, *inputs, *RAW_STEREO, str(full),
         "highpass", "-1", "12", "gain", "-n", "-9", *score.master])

    # Fold what rings past the loop end onto the start: the end meets the beginning.
    body, tail = work / "body.raw", work / "tail.raw"
    run(["sox", "-R", *RAW_STEREO, str(full), *RAW_STEREO, str(body), "trim", "0",
         f"{loop_samples}s"])
    # Its last half fades out, in case the reverb or echo outlasts the tail.
    run(["sox", "-R", *RAW_STEREO, str(full), *RAW_STEREO, str(tail), "trim",
         f"{loop_samples}s", "fade", "h", "0", "-0", f"{max(1, round(score.tail * RATE / 2))}s"])
    parts = [body] + ([tail] if tail.stat().st_size else [])
    inputs = [arg for part in parts for arg in (*RAW_STEREO, "-v", "1", str(part))]
    run(["sox", "-R", *(["-m"] if len(parts) > 1 else []), *inputs,
         "-t", "wav", "-b", "16", "-e", "signed-integer", str(out_file), "gain", "-n", "-3"])
