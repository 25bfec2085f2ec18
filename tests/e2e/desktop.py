"""A real desktop for end-to-end runs: Xvfb with the openbox window manager, one program in it,
real mouse clicks and key presses through the XTEST extension (xdotool), and screenshots
(ImageMagick's import).

    with Desktop(screenshots_dir) as desktop:
        program = desktop.start("/path/to/wordquiz")
        form = desktop.wait_for_window("Тест \"Острые ощущения\"")
        desktop.click(form, 300, 560)          # client coordinates, in pixels
        desktop.screenshot(form, "form1")
        assert desktop.wait_exit() == 0

A test script is registered with CTest as
    add_test(NAME NAME COMMAND python3 SCRIPT $<TARGET_FILE:PROGRAM> SCREENSHOT_DIR)
and reads the two arguments with desktop.arguments().
"""

import os
import re
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass


class Failure(Exception):
    """What went wrong, in words a reader of the CTest log can act on."""


@dataclass
class Window:
    id: str
    title: str
    x: int
    y: int
    width: int
    height: int


def arguments():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM SCREENSHOT_DIR")
    return sys.argv[1], sys.argv[2]


def wait_until(condition, what, timeout):
    """Polls condition() until it gives a true value, which it returns; fails saying what it waited for."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"{what} (waited {timeout:.0f} s)")


def check_focus_mark(what, by_key, by_click, by_click_then_tab):
    """A form reached by a key shows the focus mark on its first control from the start; reached by
    a click it shows none, until Tab and Shift+Tab bring the focus back with the mark."""
    if by_click == by_click_then_tab:
        raise Failure(f"{what}: Tab and Shift+Tab changed nothing on the first control; no focus mark to compare")
    if by_key != by_click_then_tab:
        raise Failure(f"{what}: reached by a key, the first control does not show the focus mark")


def main(scenario):
    """Runs scenario() and turns a Failure into a clear message and exit status 1."""
    try:
        scenario()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print("end-to-end run passed")


class Desktop:
    def __init__(self, screenshots, size=(1280, 1024), window_manager=True):
        """window_manager=False leaves the X server bare: every window at the same corner, and the
        program gives the keyboard focus to its windows itself."""
        self.screenshots = screenshots
        self.size = size
        self.window_manager = window_manager
        self.processes = []
        self.program = None
        self.env = None

    def __enter__(self):
        for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "convert", "tesseract"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed; ./setup installs it")
        os.makedirs(self.screenshots, exist_ok=True)
        read_end, write_end = os.pipe()
        width, height = self.size
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as displayfd:
            display = displayfd.readline().strip()
        if not display:
            self.__exit__(None, None, None)
            raise Failure("Xvfb did not start")
        self.env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.env.update(DISPLAY=f":{display}", QT_QPA_PLATFORM="xcb")
        self.env.setdefault("LSAN_OPTIONS",
                            f"suppressions={os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lsan.supp')}")
        if self.window_manager:
            self.processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root"),
                            "the window manager did not start")
        return self

    def __exit__(self, *exc):
        for process in reversed(([self.program] if self.program else []) + self.processes):
            if process.poll() is None:
                process.kill()
                process.wait()
        return False

    # Processes and windows.

    def run(self, *command, check=False):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def start(self, program):
        self.program = subprocess.Popen([program], env=self.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)
        return self.program

    def wait_until(self, condition, what, timeout=10.0):
        return wait_until(condition, what, timeout)

    def windows(self):
        """The program's mapped top-level windows."""
        if not self.program or self.program.poll() is not None:
            return []
        ids = self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)).split()
        found = []
        for wid in ids:
            title = self.run("xdotool", "getwindowname", wid).rstrip("\n")
            # xwininfo tells where the client area is on the screen, frame or not.
            info = self.run("xwininfo", "-id", wid)
            numbers = {key: int(value) for key, value in re.findall(
                r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
            if len(numbers) != 4:
                continue
            found.append(Window(wid, title, numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"],
                                numbers["Width"], numbers["Height"]))
        return found

    def only_window(self):
        shown = self.windows()
        if len(shown) != 1:
            raise Failure(f"expected exactly one window, found {[w.title for w in shown]}")
        return shown[0]

    def wait_for_window(self, title, timeout=10.0):
        """Waits until the program shows exactly one window and it has this title; returns it."""
        def settled():
            shown = self.windows()
            return shown[0] if len(shown) == 1 and shown[0].title == title else None
        try:
            return self.wait_until(settled, f"no single window titled {title!r}", timeout)
        except Failure:
            shown = [w.title for w in self.windows()]
            raise Failure(f"expected the one window {title!r}, the program shows {shown}"
                          f"{self.exit_note()}") from None

    def exit_note(self):
        if self.program and self.program.poll() is not None:
            output = self.program.stdout.read() if self.program.stdout else ""
            return f"; the program exited with status {self.program.returncode}: {output.strip()}"
        return ""

    def wait_exit(self, timeout=10.0):
        try:
            return self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program is still running after {timeout:.0f} s") from None

    # Input, as a person gives it.

    def wait_for_keyboard(self, window):
        """Waits until the window has the keyboard focus, which it must take by itself."""
        self.wait_until(lambda: self.run("xdotool", "getwindowfocus").strip() == window.id,
                        f"window {window.title!r} did not take the keyboard focus by itself")

    def click(self, window, x, y):
        """A real left click at (x, y) of the window's client area."""
        self.run("xdotool", "mousemove", "--sync", "--window", window.id, str(x), str(y), check=True)
        time.sleep(0.05)
        self.run("xdotool", "click", "1", check=True)
        time.sleep(0.15)

    def click_series(self, window, x, y, clicks, gap_ms):
        """A double or triple click (clicks presses, gap_ms apart) at (x, y) of the window's client
        area, as a pupil's quick hand gives it: the pointer stays where it is between the presses."""
        self.run("xdotool", "mousemove", "--sync", "--window", window.id, str(x), str(y), check=True)
        time.sleep(0.05)
        self.run("xdotool", "click", "--repeat", str(clicks), "--delay", str(gap_ms), "1", check=True)

    def park_pointer(self):
        """Moves the pointer to the screen's far corner, off every window, so that no hover shows."""
        self.run("xdotool", "mousemove", "--sync", str(self.size[0] - 1), str(self.size[1] - 1), check=True)
        time.sleep(0.2)

    def frame_extents(self, window):
        """The window manager's frame around the client area: left, right, top, bottom."""
        extents = self.run("xprop", "-id", window.id, "_NET_FRAME_EXTENTS")
        if "=" not in extents:
            return 0, 0, 0, 0
        return tuple(int(v) for v in extents.split("=", 1)[1].split(","))

    def click_close_box(self, window):
        """A real click on the close box at the right end of the title bar."""
        top = self.frame_extents(window)[2]
        if top == 0:
            raise Failure(f"window {window.title!r} has no title bar to close it by")
        self.click(window, window.width - 8, -(top // 2))

    def key(self, *keys):
        """Real key presses (X keysym names: Tab, shift+Tab, space, Return, Right) to the focused window."""
        for key in keys:
            self.run("xdotool", "key", "--delay", "30", key, check=True)
            time.sleep(0.1)

    # Looking.

    def pixels(self, window, box=None):
        """The client area's pixels (or a box of it: left, top, width, height) as raw RGB bytes."""
        left, top, width, height = box or (0, 0, window.width, window.height)
        crop = f"{width}x{height}+{window.x + left}+{window.y + top}"
        result = subprocess.run(["import", "-window", "root", "-crop", crop, "+repage", "-depth", "8", "rgb:-"],
                                env=self.env, capture_output=True)
        if result.returncode != 0 or len(result.stdout) != width * height * 3:
            raise Failure(f"could not read the pixels of {window.title!r}: {result.stderr.decode().strip()}")
        return result.stdout

    def unhovered_pixels(self, window, box=None):
        """pixels(), once the pointer is parked off the window so that no hover shows."""
        self.park_pointer()
        return self.pixels(window, box)

    def read(self, window):
        """The text in the window's client area, read off the screen by OCR (tesseract, Russian), as
        a pupil reads it: Qt gives no other way to a message box's text on X."""
        path = os.path.join(self.screenshots, f"read_{window.id}.png")
        width, height = window.width, window.height
        raw = self.pixels(window)
        # Four times as large, in grey: what tesseract reads screen text best from (import itself
        # cannot scale).
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgb:-", "-scale", "400%",
                        "-colorspace", "Gray", path], input=raw, check=True)
        result = subprocess.run(["tesseract", path, "-", "-l", "rus", "--psm", "6"], capture_output=True, text=True)
        if result.returncode != 0:
            raise Failure(f"tesseract could not read {window.title!r}: {result.stderr.strip()}")
        return result.stdout

    def screenshot(self, window, name):
        """The window with its frame, as a PNG in the screenshots folder."""
        left, right, top, bottom = self.frame_extents(window)
        path = os.path.join(self.screenshots, f"{name}.png")
        crop = f"{window.width + left + right}x{window.height + top + bottom}+{window.x - left}+{window.y - top}"
        self.run("import", "-window", "root", "-crop", crop, "+repage", path, check=True)
        return path
