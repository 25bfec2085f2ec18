"""Both programs come up on a Wayland desktop without X.

For each program: a headless weston of its own (no GPU, no rendering) in a fresh private
XDG_RUNTIME_DIR, and the program with DISPLAY unset and only WAYLAND_DISPLAY pointing there, so
that Qt has to choose its Wayland platform by itself. The libwayland protocol log
(WAYLAND_DEBUG=client) must show the first window: a toplevel titled with Form1's caption, and a
buffer attached to its surface and committed, holding a content area of Form1's size, which weston
puts on its output. Then the program and weston are stopped by SIGTERM. That ends the program at
once, so LeakSanitizer has no say here; the X runs, which end the programs as a pupil does, check
for leaks.

    python3 wayland_start.py PATH/TO/wordquiz PATH/TO/tallyquiz
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Failure, main, wait_until  # noqa: E402

# Form1 of each program: its caption and its client area in twips (15 to a pixel).
FORM1 = {
    "wordquiz": ("Тест \"Острые ощущения\"", (11685, 9255)),
    "tallyquiz": ("Тест \"Проверь свою смелость\"", (12150, 8025)),
}

SOCKET = "wayland-selftest"
WAIT = 20.0  # seconds for weston and for a first window, on a loaded machine too

# One line of the client log: a request, "[1234567.890]  -> xdg_toplevel@14.set_title("…")", or an
# event from the compositor, the same without the arrow. The time, in milliseconds, is padded to
# seven digits with blanks, which a small one (the clock wraps every 71 minutes) starts with.
STAMP = r"^\[ *\d+\.\d+\]"
MESSAGE = re.compile(STAMP + r".*?(-> )?(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")


def printed_string(argument):
    """The value of a string argument as the log prints it. libwayland 1.21 writes its raw bytes
    between double quotes, without escaping the quotes of the title itself, so the argument is
    everything between the first and the last quote; a later libwayland may escape them."""
    if len(argument) < 2 or argument[0] != '"' or argument[-1] != '"':
        return None
    value = argument[1:-1]
    return re.sub(r'\\(["\\])', r"\1", value) if "\\" in value else value


@dataclass
class FirstWindow:
    """What the log tells of the first titled toplevel."""
    title: str = None
    buffer: tuple = None  # width, height of the first buffer committed on its surface
    opaque: list = field(default_factory=list)  # the rectangles of its opaque region then
    shown: bool = False  # weston has put the surface on its output since


def first_window(log):
    """Follows the requests in order: ids are reused once an object is gone, so each is read as
    what it names at that point of the log."""
    xdg_surfaces, toplevels, buffers, regions, opaque, attached = {}, {}, {}, {}, {}, {}
    window, surface = FirstWindow(), None
    for line in log.splitlines():
        match = MESSAGE.match(line)
        if not match:
            continue
        arrow, interface, oid, request, arguments = match.groups()
        if not arrow:
            if window.buffer and interface == "wl_surface" and oid == surface and request == "enter":
                window.shown = True
                break
            continue
        numbers = [int(n) for n in re.findall(r"-?\d+", arguments)]
        if request == "get_xdg_surface":
            ids = re.findall(r"@(\d+)", arguments)
            xdg_surfaces[ids[0]] = ids[1]
        elif request == "get_toplevel":
            toplevels[re.search(r"@(\d+)", arguments).group(1)] = xdg_surfaces.get(oid)
        elif interface == "xdg_toplevel" and request == "set_title" and window.title is None:
            window.title, surface = printed_string(arguments), toplevels.get(oid)
        elif request == "create_buffer":
            buffers[re.search(r"@(\d+)", arguments).group(1)] = (numbers[-4], numbers[-3])
        elif request == "create_region":
            regions[re.search(r"@(\d+)", arguments).group(1)] = []
        elif interface == "wl_region" and request == "add":
            regions.setdefault(oid, []).append(tuple(numbers))
        elif interface == "wl_surface" and request == "set_opaque_region":
            found = re.search(r"wl_region@(\d+)", arguments)
            opaque[oid] = list(regions.get(found.group(1), [])) if found else []
        elif interface == "wl_surface" and request == "attach":
            found = re.search(r"wl_buffer@(\d+)", arguments)
            attached[oid] = buffers.get(found.group(1)) if found else None
        elif (interface == "wl_surface" and request == "commit" and oid == surface and attached.get(oid)
              and not window.buffer):
            window.buffer, window.opaque = attached[oid], opaque.get(oid, [])
    return window


class Compositor:
    """A headless weston on a socket of its own, in a private runtime directory that goes away
    with it. Each process gets a process group of its own, so that nothing it started outlives
    a failed run."""

    def __init__(self):
        self.runtime = None
        self.weston = None
        self.program = None
        self.name = None
        self.log_path = None

    def __enter__(self):
        if not shutil.which("weston"):
            raise Failure("weston is not installed; ./setup installs it")
        self.runtime = tempfile.mkdtemp(prefix="wayland-")  # mode 0700, as Wayland requires
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_DEBUG")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--no-config",
             "--width=1280", "--height=1024", f"--log={os.path.join(self.runtime, 'weston.log')}"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        socket = os.path.join(self.runtime, SOCKET)
        try:
            wait_until(lambda: os.path.exists(socket) or self.weston.poll() is not None, "weston made no socket",
                       WAIT)
            if self.weston.poll() is not None:
                raise Failure(f"weston exited with status {self.weston.returncode}: {self.weston_log()}")
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, failure, *_):
        # After a failure, whatever is left of either process group goes too.
        for process in (self.program, self.weston):
            if process and (process.poll() is None or failure):
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def weston_log(self):
        try:
            with open(os.path.join(self.runtime, "weston.log"), errors="replace") as log:
                return log.read()[-2000:].strip()
        except OSError:
            return "(no log)"

    def start(self, program):
        """The program as a Wayland-only desktop starts it, its protocol log written to a file."""
        self.name = os.path.basename(program)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET", "XDG_SESSION_TYPE")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET, WAYLAND_DEBUG="client")
        self.log_path = os.path.join(self.runtime, "client.log")
        with open(self.log_path, "wb") as log:
            self.program = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                            stderr=subprocess.STDOUT, start_new_session=True)

    def wait_for_first_window(self):
        name = self.name

        def shown():
            if self.program.poll() is not None:
                raise Failure(f"{name} exited with status {self.program.returncode} before its first window "
                              f"was shown; it printed:\n{own_lines(self.log())}")
            window = first_window(self.log())
            return window if window.shown else None

        try:
            return wait_until(shown, f"weston put no titled toplevel of {name}'s with a buffer on its output", WAIT)
        except Failure as failure:
            if self.program.poll() is not None:
                raise
            window = first_window(self.log())
            raise Failure(f"{failure}; first title {window.title!r}, first buffer {window.buffer}; {name} "
                          f"printed:\n{own_lines(self.log())}") from None

    def log(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode("utf-8", errors="replace")

    def stop(self):
        """SIGTERM to the program, then to weston: each must end by it, and weston with status 0."""
        self.program.terminate()
        try:
            status = self.program.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} did not end within 10 s of SIGTERM") from None
        if status != -signal.SIGTERM:
            raise Failure(f"{self.name} ended with status {status} instead of by SIGTERM; it printed:\n"
                          f"{own_lines(self.log())}")
        self.weston.terminate()
        try:
            status = self.weston.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("weston did not end within 10 s of SIGTERM") from None
        if status != 0:
            raise Failure(f"weston ended with status {status}: {self.weston_log()}")


def own_lines(log):
    """What the program itself printed, without the protocol log, for a failure message."""
    lines = [line for line in log.splitlines() if not re.match(STAMP, line)]
    return "\n".join(lines[-30:]) or "(nothing)"


def check(program):
    name = os.path.basename(program)
    if name not in FORM1:
        raise Failure(f"{program}: not one of {sorted(FORM1)}")
    title, (width, height) = FORM1[name]
    size = (width // 15, height // 15)
    with Compositor() as compositor:
        compositor.start(program)
        window = compositor.wait_for_first_window()
        if window.title != title:
            raise Failure(f"{name}'s first toplevel is titled {window.title!r}, expected {title!r}")
        # The buffer also holds the frame that Qt draws around the content; the content is opaque.
        buffer_width, buffer_height = window.buffer
        if not any((w, h) == size and x >= 0 and y >= 0 and x + w <= buffer_width and y + h <= buffer_height
                   for x, y, w, h in window.opaque):
            raise Failure(f"{name}'s first buffer is {window.buffer[0]} x {window.buffer[1]} with opaque "
                          f"region {window.opaque}; expected a {size[0]} x {size[1]} content area in it")
        compositor.stop()
    print(f"{name}: {title!r}, first buffer {window.buffer[0]} x {window.buffer[1]} around a "
          f"{size[0]} x {size[1]} content area")


def scenario():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} WORDQUIZ TALLYQUIZ")
    for program in sys.argv[1:]:
        check(program)


if __name__ == "__main__":
    main(scenario)
