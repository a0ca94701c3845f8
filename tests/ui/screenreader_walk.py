#!/usr/bin/env python3
"""Walks Velmora by keys with the Orca screen reader listening, and checks what Orca says.

Everything runs in a world of its own: a private X server (Xvfb picks a free display), a window
manager, a private session bus (which starts the accessibility bus), a speech server whose only
voice writes each utterance to a file, and Orca with a home of its own, so that neither the user's
settings nor a parallel test can reach it. Each step presses real keys (xdotool), waits until
Orca has said what the step must bring and has then fallen silent, and checks the words.

  screenreader_walk.py PROGRAM [--record FILE]

--record writes Orca's words at each step to FILE and checks nothing. Without the tools the walk
is skipped (status 77), except under CI, where that is a failure.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOOLS = ["Xvfb", "openbox", "dbus-daemon", "speech-dispatcher", "orca", "xdotool", "xprop"]

# The longest any one step may take to be spoken before it counts as silent, on a busy machine.
STEP_TIMEOUT = 40
# Orca speaks a step in bursts, a few tenths of a second apart; this long without a new word
# means the step has been said.
SILENCE = 1.5


class WalkFailed(Exception):
    pass


class Speech:
    """What the speech server was given to say, one utterance a line, as it arrives."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0

    def all_lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return [line.rstrip("\n") for line in f]
        except FileNotFoundError:
            return []

    def new_lines(self):
        return self.all_lines()[self.read_to:]

    def said_since_step(self, pattern, timeout):
        """Waits until an utterance since the last step matches, and leaves it to the step."""
        deadline = time.monotonic() + timeout
        while not any(re.search(pattern, line) for line in self.new_lines()):
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def take(self, expected, what, strict=True):
        """Waits until every expected pattern has been spoken since the last step, in order, and
        the speech has then stopped; returns the step's utterances."""
        deadline = time.monotonic() + STEP_TIMEOUT
        last_count, last_change = -1, time.monotonic()
        while True:
            lines = self.new_lines()
            now = time.monotonic()
            if len(lines) != last_count:
                last_count, last_change = len(lines), now
            said = follows(lines, expected)
            if said and now - last_change >= SILENCE:
                break
            if now > deadline:
                if said or not strict:
                    break
                raise WalkFailed(
                    f"{what}: Orca never said {describe(expected)}; it said {lines!r}")
            time.sleep(0.1)
        self.read_to += len(lines)
        return lines


def follows(lines, expected):
    """Whether the patterns each match an utterance, in this order."""
    at = 0
    for pattern in expected:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            return False
        at += 1
    return True


def describe(expected):
    return " then ".join(repr(p) for p in expected)


def spawn(command, env, **kwargs):
    return subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, start_new_session=True,
                            **kwargs)


class World:
    """The private desktop the walk runs on, torn down as a whole."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        self.orca_options = []
        self.env = self.private_environment()

    def private_environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "DBUS_", "AT_SPI", "SPEECHD", "QT_", "LC_"))
               and key not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LANG", "HOME")}
        for name in ("home", "config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        env.update({
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "LC_ALL": "C.UTF-8",
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
        })
        return env

    def start(self, command, **kwargs):
        process = spawn(command, self.env, **kwargs)
        self.processes.append(process)
        return process

    def start_x(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten",
                    "tcp", "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise WalkFailed("Xvfb gave no display")
        self.env["DISPLAY"] = ":" + display

    def start_session_bus(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address"],
                         stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

    def start_window_manager(self):
        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
            capture_output=True).stdout, "the window manager")

    def start_speech(self, speech_file):
        config = os.path.join(self.root, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "capture" "sd_generic" "capture.conf"\n'
                    'DefaultModule capture\nDefaultLanguage "en"\nAudioOutputMethod "libao"\n')
        # One utterance a line; Orca's own line breaks within one become spaces.
        capture = os.path.join(config, "capture")
        with open(capture, "w") as f:
            f.write("#!/bin/sh\n{ tr '\\n' ' '; echo; } >> '%s'\n" % speech_file)
        os.chmod(capture, 0o755)
        with open(os.path.join(config, "modules", "capture.conf"), "w") as f:
            f.write('GenericExecuteSynth "printf %%s \\\'$DATA\\\' | %s"\n' % capture)
            f.write('GenericMaxChunkLength 100000\n'
                    'GenericLanguage "en" "en" "utf-8"\nAddVoice "en" "MALE1" "capture"\n')
        socket = os.path.join(self.root, "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--communication-method", "unix_socket", "--socket-path", socket,
                    "--config-dir", config, "--log-dir", self.root],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: os.path.exists(socket), "the speech server")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def start_orca(self, speech):
        # Orca refuses to start while any other Orca of the user runs, in whatever session
        # (it asks `pgrep -u UID -x orca` through the shell); this one has a desktop of its own,
        # so the pgrep it finds first reports none.
        tools = os.path.join(self.root, "bin")
        os.makedirs(tools)
        with open(os.path.join(tools, "pgrep"), "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        self.env["PATH"] = tools + os.pathsep + self.env.get("PATH", os.defpath)
        log = open(os.path.join(self.root, "orca.log"), "w")
        # Never --replace: that kills every Orca of the user, those of parallel walks included.
        self.start(["orca", *self.orca_options], stdout=log, stderr=log)
        speech.take([r"(?i)screen reader on"], "Orca starting")

    def start_desktop(self, speech):
        """The X server, its window manager, the session bus, the voice and Orca, listening."""
        self.start_x()
        self.start_session_bus()
        self.start_window_manager()
        self.start_speech(speech.path)
        self.start_orca(speech)

    def wait_for(self, ready, what, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not ready():
            if time.monotonic() > deadline:
                raise WalkFailed(f"{what} did not start")
            time.sleep(0.1)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def press(world, *keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], env=world.env, check=True)


def type_text(world, text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], env=world.env, check=True)


class Step:
    """Keys to press, the patterns Orca must speak in that order, and checks on all it said."""

    def __init__(self, name, keys, expected, checks=()):
        self.name = name
        self.keys = keys
        self.expected = expected
        self.checks = checks

    def problems(self, lines):
        for check in self.checks:
            problem = check(lines)
            if problem:
                yield problem


def never(pattern):
    def check(lines):
        spoken = [line for line in lines if re.search(pattern, line)]
        return f"said {spoken!r}" if spoken else None
    return check


def once(pattern):
    """Said no more than once: neither repeated nor cut short and said again."""
    def check(lines):
        spoken = [line for line in lines if re.search(pattern, line)]
        return f"said {len(spoken)} times: {spoken!r}" if len(spoken) > 1 else None
    return check


def last(pattern):
    """The focused control's words come last: nothing after them takes the user elsewhere."""
    def check(lines):
        words = [line for line in lines if line.strip()]
        if not words or not re.search(pattern, words[-1]):
            return f"the last words were not {pattern!r}"
        return None
    return check


def spoken_whole(*parts):
    """A long text is read to its end, not only its first line."""
    def check(lines):
        said = " ".join(lines)
        missing = [part for part in parts if part not in said]
        return f"never said {missing!r}" if missing else None
    return check


def keys(*names):
    return lambda world: press(world, *names)


def from_menu(menu_key, first_item, item_key):
    """Opens a menu, and chooses its item once the menu is open: Orca has said its first item.
    While Orca is slow to answer the program's questions about keys, the access key can reach
    the program apart from its Alt, which then only takes the focus to the menu bar; the walk
    leaves the menu bar and tries again, as a user would."""
    def choose(world):
        for _ in range(3):
            press(world, menu_key)
            if world.speech.said_since_step(first_item, STEP_TIMEOUT / 4):
                press(world, item_key)
                return
            press(world, "Escape")
        raise WalkFailed(f"{menu_key}: Orca never said {first_item!r}")
    return choose


# What Orca says of the frame when it is where the focus is.
FRAME = r"^Velmora 2.0 - Kestrane frame"


def typed(text):
    return lambda world: type_text(world, text)


def information_window(name, item_key, caption, button, close_key, first_words, whole, last_line,
                       opening_checks=()):
    """A Help window's text is read whole when it opens and by Say All, and flat review reaches
    its button and the text's last line; closing it leaves the user at the frame."""
    read_whole = spoken_whole(*whole)
    return [
        Step(name, from_menu("alt+h", r"^What Is Numerology", item_key),
             [caption, rf"^{button} push button", first_words], [read_whole, *opening_checks]),
        Step(f"Tab in {name}", keys("Tab"), []),
        Step(f"Say All in {name}", keys("KP_Add"), [rf"^{button} push button", first_words],
             [read_whole]),
        Step(f"flat review in {name}", keys("KP_8"), [button]),
        Step(f"flat review, the text above in {name}", keys("KP_7"), [last_line]),
        Step(f"close {name}", keys("KP_Subtract", close_key), [r"Leaving flat review", FRAME]),
    ]


STEPS = [
    Step("start", lambda world: None, [FRAME]),
    Step("New", from_menu("alt+f", r"^New", "n"), [r"^Data Entry Form - Velmora 2.0", r"^Name text"],
         [never(r"layered pane"), last(r"Please enter your name here")]),
    Step("window menu", keys("alt+minus"), [r"^Data Entry Form - Velmora 2\.0 +popup menu"],
         [never(r"Kestrane frame"), last(r"popup menu")]),
    Step("leave the window menu", keys("Escape"), [r"^Name text"],
         [never(r"frame|popup menu"), last(r"Please enter your name here")]),
    Step("type a name", typed("Alice Smith"), [r"^h"]),
    Step("right-click menu", keys("Menu"), [r"^Name popup menu"], [last(r"popup menu")]),
    Step("leave the right-click menu", keys("Escape"), [r"^Name text", r"^Alice Smith"],
         [never(r"popup menu"), last(r"Please enter your name here")]),
    Step("Tab to Month", keys("Tab"), [r"^Month", r"List with 12 items", r"^January"],
         [last(r"^January")]),
    Step("Tab to Date", keys("Tab"), [r"^Date", r"List with 31 items", r"^1\.?$"],
         [last(r"^1\.?$")]),
    Step("Tab to Predict", keys("Tab"), [r"^Predict push button"]),
    Step("Tab to Name", keys("Tab"), [r"^Name text", r"^Alice Smith selected"],
         [once(r"Alice Smit"), never(r"unselected")]),
    Step("Predict", keys("alt+p"), [r"^Predictions - Velmora 2.0", r"^Close push button"],
         [never(r"layered pane"), never(r"unselected"), last(r"Click Here To Close This Window")]),
    Step("Tab to the name reading", keys("Tab"),
         [r"^Predictions Based On Your Name read only text", r"Your Characteristic Number"]),
    Step("Tab to the lucky colours", keys("Tab"), [r"^Your Lucky Colours read only text"]),
    Step("Tab to the jewels", keys("Tab"), [r"^Your Lucky Jewels/Stones read only text"]),
    Step("Tab to the date of birth reading", keys("Tab"),
         [r"^Predictions Based On Your Date Of Birth read only text"]),
    Step("Tab to the lucky days", keys("Tab"), [r"^Your Lucky Days read only text"]),
    Step("Tab to the birth number", keys("Tab"),
         [r"^Your Birth Number \(Lucky Number\) read only text", r"selected"],
         [once(r"\d")]),
    Step("Tab to the periods", keys("Tab"), [r"^Your Best Periods In The Year read only text"],
         [never(r"unselected")]),
    Step("Tab to Close", keys("Tab"), [r"^Close push button"]),
    Step("window menu at Close", keys("alt+minus"), [r"^Predictions - Velmora 2\.0 +popup menu"],
         [never(r"Kestrane frame"), last(r"popup menu")]),
    Step("leave the window menu at Close", keys("Escape"), [r"^Close push button"],
         [never(r"popup menu"), last(r"Click Here To Close This Window")]),
    Step("Close", keys("alt+c"), [FRAME]),
    Step("New again", from_menu("alt+f", r"^New", "n"), [r"^Data Entry Form - Velmora 2.0", r"^Name text"]),
    Step("type a short name", typed("Al"), [r"^l"]),
    Step("Predict a short name", keys("alt+p"),
         [r"^Velmora 2.0 - Kestrane$", r"^Enter Name push button",
          r"^Please Enter Your Full Name For Better Calculations"],
         [never(r"layered pane")]),
    Step("Tab to the message", keys("Tab"), [r"^Suggestion text", r"Please Enter Your Full Name"]),
    Step("Tab to Enter Name", keys("Tab"), [r"^Enter Name push button"]),
    Step("Enter Name", keys("alt+e"), [r"^Data Entry Form - Velmora 2.0", r"^Name text"],
         [last(r"Please enter your name here")]),
    Step("close the entry window", keys("ctrl+w"), [FRAME]),
    *information_window("What Is Numerology?", "w", r"^What Is Numerology\?$", "Close", "alt+c",
                        r"^Numerology is a study of numbers", ("Pythagoras", "year by year"),
                        r"year by year", [never(r"Kestrane frame")]),
    Step("About", from_menu("alt+h", r"^What Is Numerology", "a"), [r"^About Velmora 2.0$", r"^OK push button"],
         [never(r"layered pane")]),
    Step("Tab to the icon", keys("Tab"), [r"^Program icon image"]),
    Step("Tab to the description", keys("Tab"),
         [r"^Velmora 2.0 read only text", r"^This computer program"]),
    Step("Tab to the disclaimer", keys("Tab"),
         [r"^Please Note read only text", r"^This software is provided 'as is'"]),
    Step("Tab to REFERENCES", keys("Tab"), [r"^REFERENCES push button"]),
    Step("REFERENCES", keys("Return"),
         [r"Some References Have Been Made To 'Dravek's Numerology And Astrology'"]),
    Step("close the message", keys("Return"), [r"^REFERENCES push button"]),
    Step("Tab to OK", keys("Tab"), [r"^OK push button"]),
    Step("close About", keys("Return"), [FRAME]),
    *information_window("Comments And Bugs", "c", r"^Comments And Bug Reports - Velmora 2.0$", "OK",
                        "alt+o", r"^Send all your comments to",
                        ("some bugs might have crept in", "Please write to"), r"Please write to"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--record")
    args = parser.parse_args()

    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print(f"screen reader walk skipped: {', '.join(missing)} not installed "
              "(tools/install-deps.sh tests)")
        return 1 if os.environ.get("CI") == "true" else SKIP

    # Stopped from outside (as a test's time runs out), the walk still takes its desktop down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    root = tempfile.mkdtemp(prefix="velmora-orca-")
    world = World(root)
    speech = Speech(os.path.join(root, "speech.txt"))
    world.speech = speech
    record = []
    failures = []
    try:
        world.start_desktop(speech)
        world.start([args.program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        for step in STEPS:
            step.keys(world)
            lines = speech.take([r"."] if args.record else step.expected, step.name,
                                strict=not args.record)
            record.append((step.name, lines))
            if not args.record:
                for problem in step.problems(lines):
                    failures.append(f"{step.name}: {problem}\n    Orca said: {lines!r}")
    except WalkFailed as failure:
        failures.append(str(failure))
    finally:
        world.stop()

    if args.record:
        with open(args.record, "w") as f:
            for name, lines in record:
                f.write(f"== {name}\n")
                for line in lines:
                    f.write(f"   {line}\n")
    for name, lines in record:
        print(f"== {name}")
        for line in lines:
            print(f"   {line}")
    for failure in failures:
        print("FAIL " + failure)
    if not failures:
        shutil.rmtree(root, ignore_errors=True)
    else:
        print(f"(the walk's files are kept in {root})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
