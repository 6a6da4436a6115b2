#!/usr/bin/env python3
"""A soak: one simulated hour of a person using the headless app, then a check that nothing leaked.

The app runs headless on its simulated clock and reads its script from a named pipe; this driver plays the
person: after each step it reads the scene (dump-scene) and picks the next one from what is on the screen:
tabs, parts, the grid and the tab strip scrolled, colours from the palette and the picker, the gallery,
the menu with random, clear and reset, saves into slots and loads from them, exports with their alert,
shares, the consent and rating panels, the promotional banners (served from 127.0.0.1), the unlock offer
with its video or its memory game, the slot window's extra slots, the simulated phone's full-screen ads,
the back key, pauses and turns of the screen. Every ten simulated minutes it prints the app's resident memory. At the
end it quits the app as a person would and fails when the sanitizers reported anything (a leak among
them) or when resident memory grew after the warm-up.

Usage: scripts/soak.py [--binary build-sanitize/src/avatar-maker] [--minutes 60] [--seed 1]
       [--report-every 10] [--keep DIR]
"""

import argparse
import http.server
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = (1080, 1920)
# After this many simulated minutes the caches are full: later growth is what counts. Until then the person
# gives up every memory game and closes every video before its reward, so that the unlock offer keeps
# coming back; afterwards games are played out and videos sometimes watched, and the highs of those
# moments belong to the warm-up's end.
WARM_UP_MINUTES = 10
# After the warm-up, the later highs of resident memory may pass the earlier ones by this much, or this
# share of them when more (the allocator's bookkeeping; the sanitizers' quarantine of freed memory makes
# their figures wander by tens of MiB): in the normal build a leak of 20 MiB an hour passes it.
ALLOWED_GROWTH_MIB = 8
ALLOWED_GROWTH_SHARE = 0.05


def png(width, height, rgb):
    """A one-colour RGB PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\0" + bytes(rgb) * width
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * height)) +
            chunk(b"IEND", b""))


class BannerServer:
    """The promotional banners' configuration and pictures, served on 127.0.0.1 only."""

    def __init__(self):
        files = {"/b11.png": png(640, 100, (240, 180, 60)), "/b12.png": png(640, 100, (60, 160, 220))}
        banners = [{"id": i, "rate": 1, "age": 0, "pcBundle": "app.sibling%d" % i,
                    "pcUrl": "https://example.invalid/pc/%d" % i, "banner": "BASE/b%d.png" % i} for i in (11, 12)]
        config = json.dumps({"version": 5, "banners": banners})

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = urllib.parse.urlparse(self.path).path
                body = files.get(path)
                if path == "/config.json":
                    body = config.replace("BASE", "http://127.0.0.1:%d" % self.server.server_port).encode()
                self.send_response(200 if body else 404)
                self.send_header("Content-Length", str(len(body or b"")))
                self.end_headers()
                self.wfile.write(body or b"")

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.config_url = "http://127.0.0.1:%d/config.json" % self.server.server_port

    def close(self):
        self.server.shutdown()


class App:
    """The headless app reading its script line by line from a named pipe, with its simulated clock."""

    def __init__(self, binary, work, banners):
        self.work = work
        self.frames = 0
        self.dumps = 0
        pipe = os.path.join(work, "script")
        os.mkfifo(pipe)
        environment = dict(os.environ)
        environment.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        environment.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        self.errors = open(os.path.join(work, "stderr.txt"), "w+")
        self.process = subprocess.Popen(
            [binary, "--headless", "--screen", "%dx%d@480" % SCREEN, "--region", "DE", "--platform", "android",
             "--seed", "1",
             "--data-dir", os.path.join(work, "data"), "--gallery-dir", os.path.join(work, "gallery"),
             "--log", os.path.join(work, "log.txt"), "--set", "OfflineAds.configLink=" + banners.config_url,
             "--set", "InternetChecker.pingAddress=127.0.0.1", "--script", pipe],
            stdout=subprocess.DEVNULL, stderr=self.errors, env=environment)
        self.script = open(pipe, "w")
        # What the person did, as a script that runs the same hour again.
        self.transcript = open(os.path.join(work, "transcript.txt"), "w")

    def run(self, line, frames):
        """Sends one script line; `frames` is how many frames it runs, for the simulated clock."""
        self.script.write(line + "\n")
        self.script.flush()
        if not line.startswith("dump-scene "):
            self.transcript.write(line + "\n")
        self.frames += frames

    def tap(self, name, index=0):
        self.run('tap-object "%s" %d' % (name, index), 2)

    def tap_at(self, x, y):
        self.run("tap %d %d" % (x, y), 2)

    def drag(self, x1, y1, x2, y2, seconds):
        self.run("drag %d %d %d %d %.2f" % (x1, y1, x2, y2, seconds), max(1, round(seconds * 60)) + 2)

    def key(self, name):
        self.run("key " + name, 1)

    def wait(self, seconds):
        self.run("wait %.2f" % seconds, math.ceil(seconds * 60 - 1e-6))

    def minutes(self):
        return self.frames / 3600

    def scene(self):
        """The active objects of the scene once every line sent so far has run, or None when the app ended."""
        self.dumps += 1
        dump = os.path.join(self.work, "scene-%d.json" % self.dumps)
        self.run("dump-scene " + dump, 0)
        while not os.path.exists(dump):
            if self.process.poll() is not None:
                return None
            time.sleep(0.002)
        with open(dump) as file:
            objects = json.load(file)["objects"]
        os.remove(dump)
        return Scene([o for o in objects if o.get("active")])

    def resident_mib(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0

    def quit(self):
        """Closes the editor as a person would; the app's exit status and what it wrote to stderr."""
        try:
            self.run("quit", 0)
            self.script.close()
        except BrokenPipeError:
            pass
        status = self.process.wait()
        self.errors.seek(0)
        return status, self.errors.read()


class Scene:
    """What a dump shows: the active objects, by name, and which of them a press can reach."""

    def __init__(self, objects):
        self.objects = objects

    def shown(self, name):
        return any(o["name"] == name for o in self.objects)

    def pressable(self, name):
        """The indexes (among the active objects of that name, as tap-object counts them) of the enabled
        buttons so named whose centre is on the screen."""
        found = []
        for index, o in enumerate(x for x in self.objects if x["name"] == name):
            x, y, w, h = o["rect"]
            centre = (x + w / 2, y + h / 2)
            on_screen = 0 <= centre[0] < SCREEN[0] and 0 <= centre[1] < SCREEN[1]
            if on_screen and o.get("button", {}).get("interactable"):
                found.append(index)
        return found

    def rect(self, name):
        return next((o["rect"] for o in self.objects if o["name"] == name), None)

    def names_starting(self, prefix):
        return sorted({o["name"] for o in self.objects if o["name"].startswith(prefix)})

    def gallery_cell(self):
        """The index of the grid's gallery cell (the first of the background grid) among the cells, or None.
        The dump lists a cell's picture right after the cell."""
        cell = None
        for o in self.objects:
            if o["name"] == "Icon":
                cell = 0 if cell is None else cell + 1
            elif o["path"].endswith("/Icon/Image") and o.get("image", {}).get("sprite") == "MediaIcon":
                return cell
        return None


class Person:
    """Picks what to do next from what the screen shows, the way a person might."""

    MENU = ["randombutton"] * 4 + ["savebutton"] * 4 + ["loadbutton"] * 4 + ["ExportAvatar"] * 2 + \
           ["ShareAvatar", "gdprButton", "clearbutton", "restoredata", "clearlayerbutton", "close"] + ["close"] * 2

    def __init__(self, app, seed, picture):
        self.app = app
        self.random = random.Random(seed)
        self.picture = picture
        self.screen = SCREEN
        # The cards turned in the memory game showing, and how many this person turns before giving up
        # (None: the game is played out).
        self.cards_turned = 0
        self.patience = None

    def step(self, scene):
        app, pick = self.app, self.random.choice
        if not scene.shown("MiniGame"):
            self.cards_turned = 0
        if scene.shown("exporter"):
            app.wait(0.5)
        elif scene.shown("TestRewardedVideo") or scene.shown("TestInterstitial"):
            self.watch_the_ad(scene)
        elif scene.pressable("gdpryes"):
            app.tap(pick(["gdpryes", "gdprno"]))
        elif scene.shown("AlertDialog") and scene.pressable("OK"):
            app.tap("OK")
        elif scene.pressable("ClickCancel"):
            app.tap(pick(["ClickOK", "ClickCancel"]))
        elif scene.shown("MiniGame"):
            self.play_the_game(scene)
        elif scene.shown("UnlockPanel"):
            self.consider_the_offer(scene)
        elif scene.shown("saveLoadWindow"):
            slots = [(n, i) for n in scene.names_starting("slot") for i in scene.pressable(n)]
            chance = self.random.random()
            if chance < 0.05 and scene.pressable("MoreSlots"):
                app.tap("MoreSlots")
            elif slots and chance < 0.85:
                app.tap(*pick(slots))
            else:
                app.key("escape")
            app.wait(0.3)
        elif any(scene.shown(panel) for panel in ("ShareSheet", "GalleryList")):
            app.wait(self.random.uniform(0.5, 3))
            app.key("escape")
        elif scene.shown("menuPanel"):
            self.use_the_menu(scene)
        else:
            self.edit(scene)

    def watch_the_ad(self, scene):
        """Watches a full-screen ad for a while; after the warm-up a video is sometimes watched to its end."""
        # A video earns its reward after five seconds on the screen.
        patient = self.app.minutes() >= WARM_UP_MINUTES and self.random.random() < 0.3
        watched = scene.shown("TestRewardedVideo") and patient
        self.app.wait(self.random.uniform(5.5, 8) if watched else self.random.uniform(0.5, 2))
        if self.random.random() < 0.5 and scene.pressable("CloseTestAd"):
            self.app.tap("CloseTestAd")
        else:
            self.app.run("ads close", 1)
        self.app.wait(0.5)

    def consider_the_offer(self, scene):
        """Takes the unlock offer or leaves it; the simulated network fills or fails the next video, so
        that the offer is a video one time and the memory game another."""
        self.app.run("ads %s rewarded" % self.random.choice(["fill", "fail"]), 0)
        chance = self.random.random()
        if chance < 0.6 and scene.pressable("StartUnlockProcess"):
            self.app.tap("StartUnlockProcess")
        elif chance < 0.8 and scene.pressable("CloseUnlockPanel"):
            self.app.tap("CloseUnlockPanel")
        else:
            self.app.key("escape")
        self.app.wait(1)

    def play_the_game(self, scene):
        """Turns cards at a person's pace, without much of a memory. In the warm-up every game is given up
        after a few cards; later games are played out, won or lost on time, and a few are given up."""
        cards = [name for name in ("Card%d" % card for card in range(12)) if scene.pressable(name)]
        if self.cards_turned == 0:
            self.patience = self.random.randint(3, 12) if self.app.minutes() < WARM_UP_MINUTES else None
        self.cards_turned += 1
        if self.patience is not None:
            giving_up = self.cards_turned > self.patience
        else:
            giving_up = self.random.random() < 0.03
        if giving_up:
            self.app.key("escape")
        elif cards:
            self.app.tap(self.random.choice(cards))
        self.app.wait(self.random.uniform(0.4, 2.5))

    def use_the_menu(self, scene):
        choice = self.random.choice(self.MENU)
        if choice != "close" and scene.pressable(choice):
            self.app.tap(choice)
            self.app.wait(3 if choice == "ExportAvatar" else 0.5)
        else:
            self.app.key("escape")
            self.app.wait(0.3)

    def edit(self, scene):
        app, chance = self.app, self.random.random()
        cells = scene.pressable("Icon")
        tabs = [(n, i) for n in scene.names_starting("Icon ") for i in scene.pressable(n)]
        gallery = scene.gallery_cell()
        if chance < 0.30 and cells:
            if gallery in cells and self.random.random() < 0.3:
                app.run("gallery-pick " + self.picture, 0)
                app.tap("Icon", gallery)
            else:
                app.tap("Icon", self.random.choice(cells))
            app.wait(self.random.uniform(0.3, 4))
        elif chance < 0.45 and tabs:
            app.tap(*self.random.choice(tabs))
            app.wait(self.random.uniform(0.3, 2))
        elif chance < 0.55:
            self.scroll(scene)
        elif chance < 0.70 and scene.shown("colorPicker"):
            self.colour(scene)
        elif chance < 0.82:
            app.tap("menuButton")
            app.wait(0.3)
        elif chance < 0.83 and scene.pressable("Offline banner"):
            app.tap("Offline banner")
            app.wait(1)
        elif chance < 0.84 and scene.pressable("unlockButton"):
            app.tap("unlockButton")
            app.wait(0.5)
        elif chance < 0.85:
            self.screen = self.screen[::-1]
            app.run("resize %d %d" % self.screen, 1)
            app.wait(2)
            self.screen = self.screen[::-1]
            app.run("resize %d %d" % self.screen, 1)
        elif chance < 0.86:
            app.run("pause", 1)
            app.wait(5)
            app.run("resume", 1)
        else:
            app.wait(self.random.uniform(5, 40))

    def scroll(self, scene):
        """Drags the grid of parts up or down, or the tab strip sideways."""
        strip, grid = scene.rect("tabViewController"), scene.rect("tableViewController")
        if strip and (self.random.random() < 0.3 or not grid):
            x, y, w, h = strip
            ends = (x + w * 0.8, x + w * 0.2) if self.random.random() < 0.5 else (x + w * 0.2, x + w * 0.8)
            self.app.drag(ends[0], y + h / 2, ends[1], y + h / 2, 0.3)
        elif grid:
            x, y, w, h = grid
            ends = (y + h * 0.8, y + h * 0.3) if self.random.random() < 0.6 else (y + h * 0.3, y + h * 0.8)
            self.app.drag(x + w / 2, ends[0], x + w / 2, ends[1], self.random.uniform(0.15, 0.6))
        self.app.wait(self.random.uniform(0.5, 2))

    def colour(self, scene):
        """Picks a colour of the palette, or drags in the picker's square or along its hue."""
        swatches = scene.pressable("colorPrefab")
        square, hue = scene.rect("SVSquare"), scene.rect("HueTrack")
        chance = self.random.random()
        if chance < 0.4 and swatches:
            self.app.tap("colorPrefab", self.random.choice(swatches))
        elif chance < 0.8 and square:
            x, y, w, h = square
            point = lambda: (x + self.random.uniform(0.05, 0.95) * w, y + self.random.uniform(0.05, 0.95) * h)
            self.app.drag(*point(), *point(), self.random.uniform(0.2, 0.8))
        elif hue:
            x, y, w, h = hue
            self.app.drag(x + w / 2, y + h * self.random.random(), x + w / 2, y + h * self.random.random(), 0.4)
        elif scene.pressable("hideRGBButton"):
            self.app.tap("hideRGBButton")
        self.app.wait(self.random.uniform(0.3, 2))


def soak(arguments, work):
    banners = BannerServer()
    picture = os.path.join(work, "holiday.png")
    with open(picture, "wb") as file:
        file.write(png(800, 600, (90, 150, 90)))
    app = App(arguments.binary, work, banners)
    person = Person(app, arguments.seed, picture)
    app.wait(1.5)
    app.run("wait-downloads 10", 2)
    samples, minute, steps = [], 1, 0
    started = time.monotonic()
    while minute <= arguments.minutes:
        scene = app.scene()
        if scene is None:
            break
        # Counted every simulated minute, between exports, whose pictures come and go within seconds.
        if app.minutes() >= minute and not scene.shown("exporter"):
            samples.append((minute, app.resident_mib()))
            if minute % arguments.report_every == 0:
                print("minute %3d: resident memory %7.1f MiB (%d steps, %.0f s of real time)" %
                      (minute, samples[-1][1], steps, time.monotonic() - started), flush=True)
            minute += 1
            continue
        person.step(scene)
        steps += 1
        # A window draws every frame that changed; headless, a frame is drawn when its pixels are read.
        if steps % 4 == 0:
            app.run("screenshot " + os.path.join(work, "screen.png"), 0)
    status, errors = app.quit()
    banners.close()
    return status, errors, samples


def highest_by_halves(samples):
    """The highest figure of the earlier and of the later half of the samples, each with its minutes.
    Resident memory is what the allocator kept at the busiest moment so far (an export's pictures, a full
    slot window) and seldom falls back: a leak shows as later highs above the earlier ones."""
    half = len(samples) // 2
    return [(max(mib for _, mib in part), part[0][0], part[-1][0]) for part in (samples[:half], samples[half:])]


def verdict(status, errors, samples, minutes):
    """What went wrong, one line each; none when the soak passed."""
    faults = []
    if status != 0:
        faults.append("the app ended with status %d" % status)
    for mark in ("ERROR: LeakSanitizer", "ERROR: AddressSanitizer", "runtime error:"):
        if mark in errors:
            faults.append("the sanitizers reported: " + mark)
    if not samples or samples[-1][0] < minutes:
        faults.append("the app did not run the whole %d minutes" % minutes)
    settled = [(minute, mib) for minute, mib in samples if minute > WARM_UP_MINUTES]
    if len(settled) >= 10:
        (earlier, first, middle), (later, _, last) = highest_by_halves(settled)
        print("after the warm-up: resident memory at most %.1f MiB in minutes %d to %d, at most %.1f MiB in "
              "minutes %d to %d (%+.1f MiB)" % (earlier, first, middle, later, middle + 1, last, later - earlier))
        if later - earlier > max(ALLOWED_GROWTH_MIB, ALLOWED_GROWTH_SHARE * earlier):
            faults.append("resident memory grew by %.1f MiB after the warm-up" % (later - earlier))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build-sanitize", "src", "avatar-maker"))
    parser.add_argument("--minutes", type=int, default=60, help="simulated minutes (default 60)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--report-every", type=int, default=10, help="simulated minutes between memory figures")
    parser.add_argument("--keep", help="keep the data folder, log and stderr in this folder")
    arguments = parser.parse_args()
    if not os.access(arguments.binary, os.X_OK):
        sys.exit("No app at %s: build it first (scripts/run-tests.sh builds build-sanitize)" % arguments.binary)
    if arguments.keep:
        os.makedirs(arguments.keep, exist_ok=True)
        result = soak(arguments, arguments.keep)
    else:
        with tempfile.TemporaryDirectory(prefix="avatar-soak-") as work:
            result = soak(arguments, work)
    status, errors, samples = result
    faults = verdict(status, errors, samples, arguments.minutes)
    for fault in faults:
        print("FAILED: " + fault)
    if faults and errors:
        print(errors[-4000:])
    print("soak passed" if not faults else "soak failed")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
