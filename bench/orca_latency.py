#!/usr/bin/env python3
"""What a blind user waits for: from a command's key to Orca's first word of the new window.

  orca_latency.py --velmora BIN --twin BIN [--runs 7] [--events]

Runs the two programs in turns, each run on a private desktop of its own, set up as the screen
reader walk sets it up (tests/ui/screenreader_walk.py: Xvfb, a window manager, a session bus,
Orca and a speech server whose voice writes each utterance down, here with the time it was handed
to the voice). Each run gives New, Predict (to the predictions window), New again, Predict (to
the suggestion window), Enter Name and the three Help windows, by keys sent through XTest
(xdotool), each once Orca has fallen silent after the one before. A figure runs from just before
the key that gives the command to the utterance that names the new window (its caption), or,
where Orca names none, its first utterance after the key (a run where it says nothing of the
window counts as silent, and gives no figure). Beside it: the AT-SPI events the program sent on
the accessibility bus in that time (dbus-monitor), and how many runs' logs show Qt's bridge
giving up on the screen reader's answer about a key (QSpiApplication::keyEventError).

--events also prints, for each command, the kinds of events one program sent more often than the
other (the medians over the runs), to show where the difference lies.
"""

import argparse
import collections
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "ui"))
import screenreader_walk as walk  # noqa: E402

# A step not said in this time is a run gone wrong, run again: well within D-Bus's 25 s timeout,
# which Orca and a program waiting on each other sit out.
walk.STEP_TIMEOUT = 15

# A command: its name, the keys before the timed one (each waited on until Orca has said the
# pattern beside it), the timed key, and the caption that names its window. Enter Name is pressed
# by Space, as it has the focus: Alt+E is the Edit menu's too, which the twin takes it for.
COMMANDS = [
    ("New", [("alt+f", r"^New")], "n", r"^Data Entry Form - Velmora 2\.0"),
    ("Predict to predictions", [], "alt+p", r"^Predictions - Velmora 2\.0"),
    ("close", [], "ctrl+w", None),
    ("New again", [("alt+f", r"^New")], "n", r"^Data Entry Form - Velmora 2\.0"),
    ("Predict to suggestion", [], "alt+p", r"^Velmora 2\.0 - Kestrane$"),
    ("Enter Name", [], "space", r"^Data Entry Form - Velmora 2\.0"),
    ("close", [], "ctrl+w", None),
    ("What Is Numerology?", [("alt+h", r"^What Is Numerology")], "w", r"^What Is Numerology\?$"),
    ("close", [], "ctrl+w", None),
    ("About", [("alt+h", r"^What Is Numerology")], "a", r"^About Velmora 2\.0$"),
    ("close", [], "ctrl+w", None),
    ("Comments And Bugs", [("alt+h", r"^What Is Numerology")], "c",
     r"^Comments And Bug Reports - Velmora 2\.0$"),
]
# Typed into the entry window before each Predict: a name that reads, then one too short.
NAMES = {"Predict to predictions": "Alice Smith", "Predict to suggestion": "Al"}
FIGURES = [name for name, _, _, caption in COMMANDS if caption and name != "New again"]
# Orca's echo of the keys pressed, which says nothing of the window.
KEY_ECHO = re.compile(r"^\s*((left |right )?(alt|control|shift)|space|escape|\S)\s*$")
# A command's latency in ms, the kinds of events sent before the utterance it was timed to, and
# whether that utterance named the window.
Figure = collections.namedtuple("Figure", "ms events named")
FRAME = r"^Velmora 2\.0 - Kestrane frame"


class TimedSpeech(walk.Speech):
    """The walk's speech file, each line led by the time (in seconds) the voice was handed it."""

    def stamped_lines(self):
        for line in self.all_lines():
            stamp, _, words = line.partition("\t")
            try:
                yield float(stamp), words
            except ValueError:
                continue

    def all_words(self):
        return [line.partition("\t")[2] for line in super().all_lines()]

    def new_lines(self):
        return self.all_words()[self.read_to:]


class TimedWorld(walk.World):
    """The walk's desktop, with a voice that writes down when it speaks."""

    def start_speech(self, speech_file):
        super().start_speech(speech_file)
        capture = os.path.join(self.root, "speechd", "capture")
        with open(capture, "w") as f:
            # One write a line, so that two voices speaking at once do not mix their lines.
            f.write("#!/bin/sh\nline=\"$(date +%%s.%%N)\t$(tr '\\n' ' ')\"\n"
                    "printf '%%s\\n' \"$line\" >> '%s'\n" % speech_file)

    def accessibility_bus(self):
        reply = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                                "--object-path", "/org/a11y/bus", "--method",
                                "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True,
                               text=True, check=True).stdout
        return re.search(r"'([^']+)'", reply).group(1)


class EventLog:
    """Every signal on the accessibility bus, with its time and sender, as dbus-monitor saw it."""

    SIGNAL = re.compile(r"^signal time=([\d.]+) sender=(\S+) .*interface=org\.a11y\.atspi\.Event\."
                        r"(\w+); member=(\w+)")

    def __init__(self, world, path):
        self.world = world
        self.address = world.accessibility_bus()
        self.path = path
        world.start(["dbus-monitor", "--address", self.address, "type='signal'"],
                    stdout=open(path, "w"), stderr=subprocess.DEVNULL)
        self.owners = {}

    def pid_of(self, sender):
        if sender not in self.owners:
            reply = subprocess.run(
                ["gdbus", "call", "--address", self.address, "--dest", "org.freedesktop.DBus",
                 "--object-path", "/org/freedesktop/DBus", "--method",
                 "org.freedesktop.DBus.GetConnectionUnixProcessID", sender],
                env=self.world.env, capture_output=True, text=True).stdout
            found = re.search(r"uint32 (\d+)", reply)
            self.owners[sender] = int(found.group(1)) if found else None
        return self.owners[sender]

    def events(self, pid, start, end):
        """The kinds of the program's events between the two times, each with its detail (the
        state or property changed) where it has one."""
        kinds = []
        with open(self.path, errors="replace") as f:
            lines = f.readlines()
        for at, line in enumerate(lines):
            found = self.SIGNAL.match(line)
            if not found or not start <= float(found.group(1)) <= end:
                continue
            if self.pid_of(found.group(2)) != pid:
                continue
            detail = re.match(r'\s*string "([^"]+)"', lines[at + 1]) if at + 1 < len(lines) else None
            kinds.append(f"{found.group(3)}:{found.group(4)}"
                         + (f":{detail.group(1)}" if detail else ""))
        return kinds


def press(world, key):
    subprocess.run(["xdotool", "key", key], env=world.env, check=True)


def run_once(program, root):
    """On a desktop of its own, starts the program, gives every command once, and returns each
    command's latency in ms, the kinds of events sent before the utterance it was timed to, and
    whether Qt's bridge gave up on a key; None where Orca lost its way (as when it waits out a
    call to a program that is itself waiting on Orca)."""
    world = TimedWorld(root)
    speech = TimedSpeech(os.path.join(root, "speech.txt"))
    world.speech = speech
    log_path = os.path.join(root, "program.log")
    figures = {}
    try:
        world.start_desktop(speech)
        events = EventLog(world, os.path.join(root, "events.txt"))
        with open(log_path, "w") as log:
            process = world.start([program], stdout=log, stderr=log)
        speech.take([FRAME], "start")
        for name, before, key, caption in COMMANDS:
            if name in NAMES:
                subprocess.run(["xdotool", "type", "--delay", "60", NAMES[name]], env=world.env,
                               check=True)
                speech.take([r"."], f"typing before {name}", strict=False)
            for opening, said in before:
                for _ in range(3):
                    press(world, opening)
                    if speech.said_since_step(said, walk.STEP_TIMEOUT / 4):
                        break
                    press(world, "Escape")
                speech.take([said], f"{opening} before {name}")
            stamped_before = len(list(speech.stamped_lines()))
            pressed = time.time()
            press(world, key)
            speech.take([caption or r"."], name, strict=False)
            if not caption:
                continue
            said = [(at, words) for at, words in list(speech.stamped_lines())[stamped_before:]
                    if at >= pressed and not KEY_ECHO.match(words)]
            named = [at for at, words in said if re.search(caption, words)]
            if named or said:
                at = named[0] if named else said[0][0]
                figures[name] = Figure((at - pressed) * 1000,
                                       events.events(process.pid, pressed, at), bool(named))
            else:
                figures[name] = None  # Orca said nothing of the window
    except walk.WalkFailed as failure:
        print(f"a run of {program} given up: {failure}", file=sys.stderr)
        return None
    finally:
        world.stop()
    with open(log_path, errors="replace") as f:
        return figures, "keyEventError" in f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--velmora", required=True)
    parser.add_argument("--twin", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--events", action="store_true")
    args = parser.parse_args()
    missing = [tool for tool in walk.TOOLS + ["dbus-monitor", "gdbus"] if not shutil.which(tool)]
    if missing:
        sys.exit(f"orca_latency.py: {', '.join(missing)} not installed "
                 "(tools/install-deps.sh tests)")

    # Stopped from outside, the benchmark still takes its desktop down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    programs = [("velmora", args.velmora), ("twin", args.twin)]
    runs = {name: [] for name, _ in programs}
    key_errors = {name: 0 for name, _ in programs}
    lost = {name: 0 for name, _ in programs}
    # A run given up is run again, up to as many times as were asked for.
    for run in range(2 * args.runs):
        if all(len(runs[name]) >= args.runs for name in runs):
            break
        for name, program in programs if run % 2 == 0 else reversed(programs):
            if len(runs[name]) >= args.runs:
                continue
            root = tempfile.mkdtemp(prefix="velmora-orca-bench-")
            result = run_once(program, root)
            if result:
                runs[name].append(result[0])
                key_errors[name] += result[1]
                shutil.rmtree(root, ignore_errors=True)
            else:
                lost[name] += 1
                print(f"(its files are kept in {root})", file=sys.stderr)
            print(f"round {run + 1}: {name}", file=sys.stderr)
    if not all(runs.values()):
        print("no run of a program came through", file=sys.stderr)
        return 1

    print(f"{'command':24} {'Velmora':>8} {'twin':>7}  {'ratio':>5}  {'events V / twin':>15}"
          f"  {'goal':>6}  unnamed, silent V / twin")
    for figure in FIGURES:
        timed = {name: [r[figure] for r in runs[name] if r[figure]] for name in runs}
        if not all(timed.values()):
            said = [f"{name} {statistics.median(f.ms for f in timed[name]):.0f} ms"
                    for name in runs if timed[name]]
            print(f"{figure:24} Orca said nothing of it in any run of "
                  + " or ".join(name for name in runs if not timed[name])
                  + (f" ({said[0]})" if said else ""))
            continue
        ms = {name: statistics.median(f.ms for f in timed[name]) for name in runs}
        count = {name: statistics.median(len(f.events) for f in timed[name]) for name in runs}
        unnamed = {name: sum(not f.named for f in timed[name]) for name in runs}
        silent = {name: len(runs[name]) - len(timed[name]) for name in runs}
        ratio = ms["velmora"] / ms["twin"]
        print(f"{figure:24} {ms['velmora']:6.0f} ms {ms['twin']:4.0f} ms  {ratio:5.2f}"
              f"  {count['velmora']:7.0f} / {count['twin']:<5.0f}"
              f"  {'met' if ratio <= 1 else 'MISSED':>6}  {unnamed['velmora']}, {silent['velmora']}"
              f" / {unnamed['twin']}, {silent['twin']}")
    print(f"(medians of {len(runs['velmora'])} and {len(runs['twin'])} interleaved runs; key event "
          f"errors in Velmora's logs: {key_errors['velmora']} runs, the twin's: {key_errors['twin']}; "
          f"runs given up: Velmora {lost['velmora']}, the twin {lost['twin']})")

    if args.events:
        for figure in FIGURES:
            timed = {name: [r[figure] for r in runs[name] if r[figure]] for name in runs}
            if not all(timed.values()):
                continue
            kinds = {kind for name in runs for f in timed[name] for kind in f.events}
            median = {name: {kind: statistics.median(collections.Counter(f.events)[kind]
                                                     for f in timed[name]) for kind in kinds}
                      for name in runs}
            differ = [f"{kind} {median['velmora'][kind]:g}/{median['twin'][kind]:g}"
                      for kind in sorted(kinds) if median["velmora"][kind] != median["twin"][kind]]
            print(f"{figure}: " + (", ".join(differ) or "the same kinds, as often"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
