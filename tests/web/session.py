"""The headless host's session scripts, carried out in a browser on a demo's page.

Input goes through Chromium's own input pipeline, as a person's would; every expectation reads
pixels back from the canvas and waits (up to a limit) for them, since the browser runs on real
time. `shot` has nothing to compare against here and is passed over.
"""

import json
import time


def widen(six):
    return (six << 2) | (six >> 4)


# The 16 colours at power-on, as six-bit DAC components, and the Mac look's changes to them.
VGA = [(0, 0, 0), (0, 0, 42), (0, 42, 0), (0, 42, 42), (42, 0, 0), (42, 0, 42), (42, 21, 0),
       (42, 42, 42), (21, 21, 21), (21, 21, 63), (21, 63, 21), (21, 63, 63), (63, 21, 21),
       (63, 21, 63), (63, 63, 21), (63, 63, 63)]
MAC_LOOK = {3: (0, 32, 32), 8: (27, 27, 21), 1: (36, 36, 63), 9: (54, 54, 63), 14: (45, 45, 42)}


def palette(changes=None):
    six = list(VGA)
    for index, colour in (changes or {}).items():
        six[index] = colour
    return [tuple(widen(c) for c in colour) for colour in six]


# Script key names to DOM key values, codes and Windows key codes.
NAMED = {
    "esc": ("Escape", "Escape", 27), "tab": ("Tab", "Tab", 9), "enter": ("Enter", "Enter", 13),
    "space": (" ", "Space", 32), "backspace": ("Backspace", "Backspace", 8),
    "up": ("ArrowUp", "ArrowUp", 38), "down": ("ArrowDown", "ArrowDown", 40),
    "left": ("ArrowLeft", "ArrowLeft", 37), "right": ("ArrowRight", "ArrowRight", 39),
    "home": ("Home", "Home", 36), "end": ("End", "End", 35), "pgup": ("PageUp", "PageUp", 33),
    "pgdn": ("PageDown", "PageDown", 34), "ins": ("Insert", "Insert", 45),
    "del": ("Delete", "Delete", 46),
}
for n in range(1, 11):
    NAMED[f"f{n}"] = (f"F{n}", f"F{n}", 111 + n)
MODIFIERS = {"lshift": ("Shift", "ShiftLeft", 16, 8), "rshift": ("Shift", "ShiftRight", 16, 8),
             "ctrl": ("Control", "ControlLeft", 17, 2), "alt": ("Alt", "AltLeft", 18, 1)}


POINTER = (12, 19)  # the machine's arrow, from its hot spot at the top left
START = (320, 240)  # where the mouse driver puts the pointer


def character(ch):
    """The key value, code and key code that type `ch` on a US keyboard."""
    if ch.isalpha() and ch.isascii():
        return ch, "Key" + ch.upper(), ord(ch.upper())
    if ch.isdigit():
        return ch, "Digit" + ch, ord(ch)
    if ch == " ":
        return NAMED["space"]
    return ch, "", 0


class Session:
    def __init__(self, browser, colours, timeout=5.0):
        self.browser = browser
        self.colours = colours
        self.timeout = timeout
        self.held = 0  # the DOM modifier bits of the keys held by `hold`
        # The pointer where the machine starts it, whatever the browser last saw of the mouse.
        self.mouse("mouseMoved", *START)

    # Input.
    def point(self, x, y):
        r = self.browser.evaluate(
            "JSON.stringify(document.getElementById('screen').getBoundingClientRect())")
        r = json.loads(r)
        return r["left"] + (x + 0.5) * r["width"] / 640, r["top"] + (y + 0.5) * r["height"] / 480

    def mouse(self, kind, x, y, buttons=0):
        cx, cy = self.point(x, y)
        params = {"type": kind, "x": cx, "y": cy, "buttons": buttons}
        if kind != "mouseMoved":
            params.update(button="left", clickCount=1)
        self.browser.page("Input.dispatchMouseEvent", **params)
        self.x, self.y = x, y

    def key_event(self, kind, key, code, vk, modifiers, text=None):
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk,
                  "modifiers": modifiers}
        if text and kind == "keyDown":
            params["text"] = text
        self.browser.page("Input.dispatchKeyEvent", **params)

    def stroke(self, key, code, vk, modifiers, text=None):
        self.key_event("keyDown", key, code, vk, modifiers, text)
        self.key_event("keyUp", key, code, vk, modifiers)

    def hold(self, name, down):
        key, code, vk, bit = MODIFIERS[name]
        self.held = self.held | bit if down else self.held & ~bit
        self.key_event("keyDown" if down else "keyUp", key, code, vk, self.held)

    def key(self, name):
        """One keystroke: a named key, a character, shift+tab, alt+LETTER or ctrl+LETTER."""
        if "+" in name and len(name) > 1:
            modifier, rest = name.split("+", 1)
            chord = {"shift": "lshift", "alt": "alt", "ctrl": "ctrl"}[modifier]
            self.hold(chord, True)
            self.key(rest)
            self.hold(chord, False)
            return
        if name in NAMED:
            key, code, vk = NAMED[name]
            self.stroke(key, code, vk, self.held, key if key == " " else None)
            return
        key, code, vk = character(name)
        if self.held & 8:
            key = key.upper()
        text = None if self.held & 3 else key
        self.stroke(key, code, vk, self.held, text)

    # Expectations.
    def rect_is(self, x1, y1, x2, y2, index):
        """None when every pixel of the rectangle has colour `index`, apart from those under the
        machine's pointer, which the headless host's expectations do not see either."""
        r, g, b = self.colours[index]
        width = x2 - x1 + 1
        found = self.browser.evaluate(f"""(() => {{
          const d = document.getElementById('screen').getContext('2d')
              .getImageData({x1}, {y1}, {width}, {y2 - y1 + 1}).data;
          for (let i = 0; i < d.length; i += 4) {{
            const x = {x1} + i / 4 % {width}, y = {y1} + Math.floor(i / 4 / {width});
            if (x >= {self.x} && x < {self.x + POINTER[0]} && y >= {self.y} &&
                y < {self.y + POINTER[1]}) continue;
            if (d[i] !== {r} || d[i + 1] !== {g} || d[i + 2] !== {b})
              return [i / 4, d[i], d[i + 1], d[i + 2]];
          }}
          return null;
        }})()""")
        return found

    def expect_rect(self, x1, y1, x2, y2, index, where):
        end = time.monotonic() + self.timeout
        while True:
            found = self.rect_is(x1, y1, x2, y2, index)
            if found is None:
                return
            if time.monotonic() > end:
                width = x2 - x1 + 1
                at, r, g, b = found
                raise AssertionError(
                    f"{where}: ({x1 + at % width}, {y1 + at // width}) is #{r:02X}{g:02X}{b:02X}, "
                    f"not colour {index}")
            time.sleep(0.02)

    def ended(self):
        return self.browser.evaluate("!document.getElementById('ended').hidden")

    def expect_ended(self, where):
        self.browser.wait_for(f"{where}: the page to say that the program ended", self.ended,
                              self.timeout)

    def expect_tone(self, hz, ms, where):
        """Since the previous `expect tone`, the speaker was set to `hz` and changed again `ms`
        later on the audio clock: never shorter than 3 ms less (the clocks are mapped at each
        change), and longer by at most 30 ms, since on real time a busy machine may resume the
        program late from its Delay, and the tone then lasts as long as it really did."""
        def found():
            tones = self.browser.evaluate("Bevel.tones")[self.tones_seen:]
            for i in range(len(tones) - 1):
                if tones[i][1] == hz:
                    self.tones_seen += i + 2
                    return (tones[i + 1][0] - tones[i][0]) * 1000
            return None
        length = self.browser.wait_for(f"{where}: a tone of {hz} Hz", found, self.timeout)
        if not ms - 3 <= length <= ms + 30:
            raise AssertionError(f"{where}: the tone of {hz} Hz lasted {length:.1f} ms, not {ms}")

    # Scripts.
    def run(self, text, name):
        self.tones_seen = 0
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.split("#", 1)[0].strip() if not raw.lstrip().startswith("type ") else raw.strip()
            if not line:
                continue
            self.step(line, f"{name}:{number}")

    def step(self, line, where):
        word, _, rest = line.partition(" ")
        args = rest.split()
        if word == "wait":
            time.sleep(int(args[0]) / 1000)
        elif word == "move":
            self.mouse("mouseMoved", int(args[0]), int(args[1]), 1 if self.down_held else 0)
        elif word in ("down", "up"):
            self.down_held = word == "down"
            self.mouse("mousePressed" if self.down_held else "mouseReleased", self.x, self.y,
                       1 if self.down_held else 0)
        elif word == "click":
            self.down_held = False
            self.step(f"move {args[0]} {args[1]}", where)
            self.step("down", where)
            time.sleep(0.12)
            self.step("up", where)
            time.sleep(0.12)
        elif word == "key":
            self.key(args[0])
            time.sleep(0.03)
        elif word == "type":
            for ch in rest:
                self.key(ch)
                time.sleep(0.03)
        elif word in ("hold", "let"):
            self.hold(args[0], word == "hold")
        elif word == "shot":
            pass
        elif word == "expect":
            kind, values = args[0], [int(v) for v in args[1:]]
            if kind == "pixel":
                self.expect_rect(values[0], values[1], values[0], values[1], values[2], where)
            elif kind == "rect":
                self.expect_rect(*values, where)
            elif kind == "ended":
                self.expect_ended(where)
            elif kind == "tone":
                self.expect_tone(values[0], values[1], where)
            else:
                raise ValueError(f"{where}: unknown expectation {kind}")
        else:
            raise ValueError(f"{where}: unknown command {word}")

    down_held = False
